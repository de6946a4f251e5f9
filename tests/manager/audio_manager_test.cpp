/*
 * Drives the audio manager inside a running game and reads the outcome from the audio engine, the
 * stored user defaults and the device bridge. The manager and the engine are both singletons, so a
 * test acts on the one and then asks the other what sounds or is paused.
 */
#include "manager/audio_manager.h"

#include "engine/audio_engine.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/events/setting_event_type.h"
#include "game/common/res_path.h"
#include "game/common/setting_type.h"
#include "host/device_bridge.h"
#include "host/user_default.h"
#include "tests/support/game_test.h"

namespace tavo {
namespace {

struct AudioManagerTest : GameTest {
  static AudioManager& audio() { return AudioManager::Instance(); }
  static AudioEngine& engine() { return AudioEngine::getInstance(); }

  // Goes by the engine's count of started effects, so a dropped one gives false. A true result is
  // a real start and counts towards the limits of later calls.
  static bool Plays(int sound_id, double interval = AudioInterval::Common) {
    const unsigned before = engine().getPlayedEffectCount();
    audio().PlayEffect(sound_id, interval);
    return engine().getPlayedEffectCount() > before;
  }

  const std::string town = ResPath::GetAudioBgResPath(AudioBg::Default);
  const std::string clip = ResPath::GetAudioEffectResPath(1);
};

TEST_F(AudioManagerTest, SettingsAreSavedTogetherAndHoldAtTheNextLaunch) {
  EXPECT_FLOAT_EQ(engine().getMusicVolume(), 0.3f);
  GlobalEventSystem().Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::CLOSE_BG_MUSIC, true);
  const std::pair<const char*, int> stored[] = {
      {"bg_music_on_off", 2}, {"effect_on_off", 1}, {"bg_music_per", 31}, {"effect__per", 61}};
  // Closing the music alone writes all four keys. The music volume of 0.3 is stored as 31, one
  // above its percentage.
  for (const auto& [key, value] : stored) EXPECT_EQ(UserDefault::getInstance().getIntegerForKey(key), value) << key;
  audio().SetEffectsVolume(0);
  audio().SetMusicVolume(0.57);

  ASSERT_TRUE(Boot());
  EXPECT_EQ(engine().getEffectsVolume(), 0);
  audio().PlayMusic(town);
  // The music is still off after the second boot, so the request is just remembered; switching it
  // on starts that track.
  EXPECT_EQ(engine().getMusicPath(), "");
  audio().SetBgMusicOnOff(true);
  EXPECT_EQ(engine().getMusicPath(), town);
  EXPECT_FLOAT_EQ(engine().getMusicVolume(), 0.57f);
}

TEST_F(AudioManagerTest, EffectsKeepTheirIntervalAndThreeASecond) {
  EXPECT_TRUE(Plays(1));
  Wait(0.5);
  EXPECT_FALSE(Plays(1));
  Wait(0.1);
  EXPECT_TRUE(Plays(1));
  EXPECT_TRUE(Plays(1, AudioInterval::Attack));
  // Starts so far are at 0, 0.6 and 0.6 s. At 0.9 s that makes three within a second, so even
  // another sound is refused; at 1.0 s the first no longer counts.
  Wait(0.3);
  EXPECT_FALSE(Plays(2));
  Wait(0.1);
  EXPECT_TRUE(Plays(2));
}

TEST_F(AudioManagerTest, EffectsAreShedWhenOffOrBusy) {
  audio().SetEffectOnOff(false);
  EXPECT_FALSE(Plays(1));
  audio().SetEffectOnOff(true);

  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 1, 0, 0);
  EXPECT_FALSE(Plays(1));
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  EXPECT_TRUE(Plays(1));

  // 100 frames at 45 a second take about 2.2 s, so neither the interval nor the limit of three a
  // second explains the refusal below; the slow frames do.
  for (int frame = 0; frame < 100; ++frame) Frame(1.0 / 45);
  EXPECT_FALSE(Plays(2));
}

TEST_F(AudioManagerTest, RecordingAndPausesNest) {
  EXPECT_FALSE(audio().StartMediaRecord());
  EXPECT_FALSE(audio().IsPause());

  device().setAnswer("call_start_media_record", "true");
  device().setAnswer("call_stop_media_record", "/clip.amr");
  EXPECT_EQ(audio().StopMediaRecord(), "");
  EXPECT_TRUE(audio().StartMediaRecord());
  EXPECT_FALSE(audio().StartMediaRecord());
  audio().Pause();
  audio().Pause();
  audio().PlayMusic(town);
  // Stopping ends the recording but not the two explicit pauses, which Resume(true) then drops
  // together.
  EXPECT_EQ(audio().StopMediaRecord(), "/clip.amr");
  EXPECT_TRUE(engine().isMusicPaused());
  EXPECT_FALSE(Plays(1));
  audio().Resume(true);
  EXPECT_FALSE(engine().isMusicPaused());
}

TEST_F(AudioManagerTest, VoiceClipEndsTheOneBeforeIt) {
  audio().PlayMusic(town);
  std::string ended;
  const Handle first = audio().PlayChatRecord(clip, 5, [&] { ended += "a"; });
  const Handle second = audio().PlayChatRecord(clip, 1, [&] { ended += "b"; });
  EXPECT_EQ(ended, "a");
  EXPECT_EQ(audio().GetPauseCount(), 1);
  Wait(1.1);
  EXPECT_EQ(ended, "ab");

  // Cancelling the handle drops the callback but not the clip: the music stays paused until the
  // clip's time has run out.
  audio().PlayChatRecord(clip, 1, [&] { ended += "c"; }).Cancel();
  EXPECT_TRUE(engine().isMusicPaused());
  Wait(5);
  EXPECT_EQ(ended, "ab");
  EXPECT_FALSE(engine().isMusicPaused());
}

}  // namespace
}  // namespace tavo
