// The scripted players as the client meets them.
#include "game/chat/chat_data.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using ScriptedPlayers = PlayingTest;

TEST_F(ScriptedPlayers, AWhisperReachesThePrivateChatAndAnOfflinePlayerIsSaidToBeSo) {
  Gm("@bot s1.紫烟 whisper 你好");
  // Bound by reference, so the size check at the end reads the live list after the second whisper.
  const auto& lines = ChatData::Instance().GetChannel(CHANNEL_TYPE::PRIVATE)->msg_list;
  // Fatal, since back() on an empty list is undefined.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.back()->name, "s1.紫烟");
  EXPECT_EQ(lines.back()->content, "你好");

  Gm("@bot s1.玄机 whisper 你好");
  Wait(0.2);
  EXPECT_THAT(Texts(), Has("对方不在线"));
  // Still the first whisper alone: the refused one left no line.
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace tavo
