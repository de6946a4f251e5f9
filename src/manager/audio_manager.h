// Plays the music and the sound effects within the player's settings, sheds effects when the game is busy, and lends
// the speakers to voice messages.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "base/listener.h"
#include "base/singleton.h"

namespace tavo {

// Ids for ResPath::GetAudioBgResPath.
namespace AudioBg {
enum : int { Default = 10004, LoginView = 10000, OpeningAnimation = 10000 };
// Indexed by scene type.
inline constexpr std::array kBySceneType = {10004, 10008, 10010, 10004, 10005, 10010, 10006};
}  // namespace AudioBg

// Ids for ResPath::GetAudioEffectResPath.
namespace AudioEffect {
enum : int {
  ClickBtn = 1,
  DrinkHP,
  PickCoin,
  UpLevel,
  BeHitMale,
  BeHitFemale,
  DeadMale,
  DeadFemale,
  Move,
  Run,
  AtkWuqi,
  Atk,
  NPCBtn = 21,
  Transmit,
  ShopOpen = 27,
  ShopClose,
  PutOnWuqi = 61,
  WearEquip,
  OpenTip,
};
}  // namespace AudioEffect

// The seconds that must pass before the same sound plays again.
namespace AudioInterval {
inline constexpr double Attack = 0;
inline constexpr double Common = 0.6;
inline constexpr double FindTarget = 3;
inline constexpr double MonsterBeHit = 2;
inline constexpr double RoleBeHit = 2;
}  // namespace AudioInterval

// How far the chat input is with a voice message.
enum class RecordState { Free, Recording, Uploading };

class AudioManager : public Singleton<AudioManager>, private Listener {
 public:
  AudioManager();
  ~AudioManager();

  // While music is off the path is only remembered.
  void PlayMusic(const std::string& path);
  void StopMusic();
  void SetBgMusicOnOff(bool on);
  bool GetBgMusicOnOff() const { return bg_music_on_off_; }
  // Volumes go from 0 to 1.
  void SetMusicVolume(double volume);
  double GetMusicVolume() const { return music_volume_ / 100.0; }

  // An effect that cannot play now is dropped, not queued.
  void PlayEffect(const std::string& path, double interval = AudioInterval::Common);
  void PlayEffect(int sound_id, double interval = AudioInterval::Common);
  void PlayOpenCloseUiEffect() { PlayEffect(AudioEffect::ClickBtn); }
  void StopEffect(const std::string& path);
  void ClearAllEffect();
  void SetEffectOnOff(bool on);
  bool GetEffectOnOff() const { return effect_on_off_; }
  void SetEffectsVolume(double volume);
  double GetEffectsVolume() const { return voice_volume_ / 100.0; }

  // Pauses nest; `force` ends them all.
  void Pause();
  void Resume(bool force = false);
  bool IsPause() const { return pause_count_ > 0; }
  int GetPauseCount() const { return pause_count_; }
  bool IsSceneLoading() const { return is_scene_loading_; }

  // Everything else is silent while a voice message is recorded or played.
  bool StartMediaRecord();
  // The path of the clip; "" when nothing was recorded.
  std::string StopMediaRecord();
  // `done` runs when the playback ends or is ended. Dropping the handle only withdraws `done`.
  Handle PlayChatRecord(const std::string& path, double duration, std::function<void()> done);
  void StopChatRecord();

 private:
  struct Effect {
    unsigned handle = 0;
    double play_time = 0;
  };

  void OnSysSettingChange(int type, bool closed);
  void SaveSettings() const;
  bool TakeEffectSlot();

  bool bg_music_on_off_ = true;
  bool effect_on_off_ = true;
  int music_volume_ = 0;  // Percent.
  int voice_volume_ = 0;
  std::string bg_music_path_;
  std::map<std::string, Effect> effect_list_;
  std::deque<double> effect_playtime_list_;
  int pause_count_ = 0;
  bool is_scene_loading_ = false;
  bool is_recording_ = false;
  Handle chat_record_time_quest_;
};

}  // namespace tavo
