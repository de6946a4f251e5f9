#include "engine/audio_engine.h"
#include "game/common/res_path.h"
#include "manager/audio_manager.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using SceneMusic = PlayingTest;

// A scene with a row of its own plays that row's music; one without plays the music of its kind of scene.
TEST_F(SceneMusic, AScenePlaysItsOwnMusicElseThatOfItsType) {
  AudioManager::Instance().SetBgMusicOnOff(true);
  const auto music_in = [this](int scene_id, int x, int y) {
    Gm(Format("@teleport %d %d %d", scene_id, x, y));
    Wait(3);
    return AudioEngine::getInstance().getMusicPath();
  };
  EXPECT_EQ(music_in(3, 50, 50), ResPath::GetAudioBgResPath(10003));
  EXPECT_EQ(music_in(86, 50, 50), ResPath::GetAudioBgResPath(AudioBg::kBySceneType[0]));
  EXPECT_EQ(music_in(2, 99, 94), ResPath::GetAudioBgResPath(10002));
}

}  // namespace
}  // namespace tavo
