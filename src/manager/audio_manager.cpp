/*
 * Holds the player's audio settings and the state that decides whether a sound may start, and
 * drives the audio engine accordingly. The settings are read from the preferences on construction
 * and are all written back when one changes. Events flip the switches and mark the loading of a
 * scene, during which effects are refused. Recording and playing a voice message each take one
 * pause and give it back through Resume, so these calls must stay paired.
 */
#include "manager/audio_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/clock.h"
#include "base/timer_quest.h"
#include "core/fps_sample_util.h"
#include "engine/audio_engine.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/events/setting_event_type.h"
#include "game/common/res_path.h"
#include "game/common/setting_type.h"
#include "host/user_default.h"
#include "platform/platform_binder.h"

namespace tavo {
namespace {

constexpr int kMinFpsForEffects = 50;
constexpr size_t kMaxEffectsPerSecond = 3;
// Read ahead once the first loading is over, so that their first play does not wait for the disk.
constexpr int CACHE_AUDIO[] = {1, 2, 11, 12, 18, 22, 29, 35, 39, 41, 44, 48, 49, 53, 55, 56, 57, 61, 62, 63};

// An absent key reads 0, so switches are stored as 1 and 2, and volumes as their percent plus 1.
constexpr std::string_view kMusicSwitchKey = "bg_music_on_off";
constexpr std::string_view kEffectSwitchKey = "effect_on_off";
constexpr std::string_view kMusicVolumeKey = "bg_music_per";
constexpr std::string_view kEffectVolumeKey = "effect__per";
constexpr int kOn = 1;
constexpr int kOff = 2;

// Everything but a stored 2 counts as on, so sound is on for a player who never chose.
bool StoredSwitch(std::string_view key) { return UserDefault::getInstance().getIntegerForKey(key) != kOff; }

// A stored 31 means 30 percent and a stored 1 means silent. 0, as from an absent key, gives the
// fallback, and anything above 101 is held at 100.
int StoredVolume(std::string_view key, int fallback) {
  const int stored = UserDefault::getInstance().getIntegerForKey(key);
  return stored > 0 ? std::min(stored - 1, 100) : fallback;
}

int ToPercent(double volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * 100)); }

// The epsilon lets an interval count as over when rounding leaves the clock a hair short of it.
bool HasPassed(double seconds, double since) { return since + seconds <= Status::NowTime + kTimeEpsilon; }

AudioEngine& Engine() { return AudioEngine::getInstance(); }

}  // namespace

AudioManager::AudioManager()
    : bg_music_on_off_(StoredSwitch(kMusicSwitchKey)),
      effect_on_off_(StoredSwitch(kEffectSwitchKey)),
      music_volume_(StoredVolume(kMusicVolumeKey, 30)),
      voice_volume_(StoredVolume(kEffectVolumeKey, 60)) {
  Engine().setMusicVolume(GetMusicVolume());
  Engine().setEffectsVolume(GetEffectsVolume());

  Bind(SettingEventType::SYSTEM_SETTING_CHANGE, [this](int type, bool closed) { OnSysSettingChange(type, closed); });
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int, int, int) {
    is_scene_loading_ = true;
    Engine().stopAllEffects();
  });
  Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { is_scene_loading_ = false; });
  Bind(LoginEventType::LOADING_COMPLETED, [] {
    for (const int id : CACHE_AUDIO) Engine().preloadEffect(ResPath::GetAudioEffectResPath(id));
  });
}

AudioManager::~AudioManager() {
  StopMusic();
  ClearAllEffect();
}

void AudioManager::OnSysSettingChange(int type, bool closed) {
  if (type == SETTING_TYPE::CLOSE_BG_MUSIC) SetBgMusicOnOff(!closed);
  if (type == SETTING_TYPE::CLOSE_SOUND_EFFECT) SetEffectOnOff(!closed);
}

void AudioManager::SaveSettings() const {
  UserDefault& store = UserDefault::getInstance();
  store.setIntegerForKey(kMusicSwitchKey, bg_music_on_off_ ? kOn : kOff);
  store.setIntegerForKey(kEffectSwitchKey, effect_on_off_ ? kOn : kOff);
  store.setIntegerForKey(kMusicVolumeKey, music_volume_ + 1);
  store.setIntegerForKey(kEffectVolumeKey, voice_volume_ + 1);
}

void AudioManager::PlayMusic(const std::string& path) {
  // Asking for the track that is already set does not start it over.
  if (path.empty() || path == bg_music_path_) return;
  StopMusic();
  // Set before the switch is looked at, so that SetBgMusicOnOff can start the track later.
  bg_music_path_ = path;
  if (!bg_music_on_off_) return;
  Engine().playMusic(path, true);
  // A track that is set during a pause is started and held at once, which gives the last Resume
  // something to resume.
  if (IsPause()) Engine().pauseMusic();
}

void AudioManager::StopMusic() {
  // The path is forgotten even while music is off; otherwise switching it on would start a track
  // that was stopped.
  if (!std::exchange(bg_music_path_, {}).empty()) Engine().stopMusic();
}

void AudioManager::SetBgMusicOnOff(bool on) {
  if (std::exchange(bg_music_on_off_, on) == on) return;
  SaveSettings();
  if (!on) {
    Engine().stopMusic();
  } else if (!bg_music_path_.empty()) {
    Engine().playMusic(bg_music_path_, true);
  }
}

void AudioManager::SetMusicVolume(double volume) {
  // Compared in whole percents: going from 0.301 to 0.304 stays at 30 and neither saves nor
  // reaches the engine.
  if (std::exchange(music_volume_, ToPercent(volume)) == ToPercent(volume)) return;
  SaveSettings();
  Engine().setMusicVolume(GetMusicVolume());
}

void AudioManager::PlayEffect(const std::string& path, double interval) {
  if (!effect_on_off_ || is_scene_loading_ || IsPause() || path.empty()) return;
  if (FpsSampleUtil::Instance().GetFps() < kMinFpsForEffects) return;
  Effect& effect = effect_list_[path];
  // The slot is asked for last, because TakeEffectSlot counts a play when it succeeds; an effect
  // refused for its own interval must not use one up.
  if (!HasPassed(interval, effect.play_time) || !TakeEffectSlot()) return;
  effect = {Engine().playEffect(path), Status::NowTime};
}

void AudioManager::PlayEffect(int sound_id, double interval) {
  PlayEffect(ResPath::GetAudioEffectResPath(sound_id), interval);
}

bool AudioManager::TakeEffectSlot() {
  if (effect_playtime_list_.size() == kMaxEffectsPerSecond) {
    if (!HasPassed(1, effect_playtime_list_.front())) return false;
    effect_playtime_list_.pop_front();
  }
  effect_playtime_list_.push_back(Status::NowTime);
  return true;
}

void AudioManager::StopEffect(const std::string& path) {
  if (const auto found = effect_list_.find(path); found != effect_list_.end())
    Engine().stopEffect(found->second.handle);
}

void AudioManager::ClearAllEffect() {
  // Dropping the entries also forgets when each sound last played, so the intervals start afresh.
  for (const auto& [path, effect] : std::exchange(effect_list_, {})) Engine().unloadEffect(path);
}

void AudioManager::SetEffectOnOff(bool on) {
  if (std::exchange(effect_on_off_, on) == on) return;
  SaveSettings();
  if (!on) Engine().stopAllEffects();
}

void AudioManager::SetEffectsVolume(double volume) {
  if (std::exchange(voice_volume_, ToPercent(volume)) == ToPercent(volume)) return;
  SaveSettings();
  Engine().setEffectsVolume(GetEffectsVolume());
}

void AudioManager::Pause() {
  ++pause_count_;
  if (bg_music_on_off_) Engine().pauseMusic();
  Engine().stopAllEffects();
}

void AudioManager::Resume(bool force) {
  // Held at 0, so a Resume without a Pause does not cancel out a later one. After two pauses the
  // first Resume leaves the count at 1 and the music silent.
  pause_count_ = force ? 0 : std::max(0, pause_count_ - 1);
  if (bg_music_on_off_ && !IsPause()) Engine().resumeMusic();
}

bool AudioManager::StartMediaRecord() {
  // Only the answer "false" is a refusal; any other text counts as started. The pause is taken
  // after this, so a refusal leaves the count untouched.
  if (is_recording_ || PlatformBinder::Instance().JsonCall("call_start_media_record") == "false") return false;
  is_recording_ = true;
  Pause();
  return true;
}

std::string AudioManager::StopMediaRecord() {
  // Without a recording there is no pause to give back, and a Resume here would end one that
  // belongs to something else.
  if (!std::exchange(is_recording_, false)) return "";
  Resume();
  return PlatformBinder::Instance().JsonCall("call_stop_media_record");
}

Handle AudioManager::PlayChatRecord(const std::string& path, double duration, std::function<void()> done) {
  // The callback of the clip that ends here may start yet another, whose pause would never be undone.
  while (chat_record_time_quest_) StopChatRecord();
  Pause();
  Engine().playEffect(path);
  // Shared by the timer and the returned handle: withdrawing `done` leaves the timer running, so
  // the pause is still given back and the clip unloaded.
  const auto callback = std::make_shared<Callback<>>(std::move(done));
  // `done` comes last, when this clip's pause is over, so that it can start another clip, which
  // takes a pause of its own.
  const auto finish = [this, path, callback] {
    Resume();
    Engine().unloadEffect(path);
    callback->CallOnce();
  };
  chat_record_time_quest_ = GlobalTimerQuest().AddDelayTimer(finish, duration);
  return Handle(callback);
}

// Relies on EndQuest to run `finish` early and to empty the handle; the loop in PlayChatRecord
// ends only when the handle is empty.
void AudioManager::StopChatRecord() { TimerQuest::EndQuest(chat_record_time_quest_); }

}  // namespace tavo
