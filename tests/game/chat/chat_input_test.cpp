/*
 * Plays the chat input from the box to the request: typed lines, speaker lines, items, faces and
 * voice clips. ChatInput types into the open chat window and presses send, and the tests then
 * compare the requests in TestNet, the text left in the box and the texts on screen. Voice adds an
 * input box of its own and device answers that stand for a microphone. ChatMsgInput::record_state
 * is static, so input boxes share it, and a test that sets it by hand has to put it back.
 */
#include <filesystem>
#include <fstream>
#include "engine/animate_sprite.h"

#include "engine/widgets/x_button.h"
#include "engine/widgets/x_edit_box.h"
#include "game/bag/bag_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_list_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_record.h"
#include "game/chat/chat_record_view.h"
#include "game/chat/chat_transmit.h"
#include "game/chat/chat_view.h"
#include "game/common/dev_console.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "game/setting/setting_protect_data.h"
#include "gameui/xui.h"
#include "host/device_bridge.h"
#include "host/util_ex.h"
#include "platform/platform_adapter.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_216_mail.h"
#include "sandbox/inventory.h"
#include "sandbox/sound_clips.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class ChatInput : public PlayingTest {
 protected:
  void OpenWorld() {
    ViewDef("Chat#World").Open();
    Wait(1);
  }
  // Needs the chat window open, since the view is used without a null check. The text is set
  // directly, so the send button is the first step that acts as a player would.
  void Say(std::string_view text) {
    ChatCtrl::GetView()->GetInputEdit()->setText(text);
    Tap("btn_send");
    Wait(0.2);
  }
};

TEST_F(ChatInput, AWorldLineWaitsTenSecondsANearLineDoesNot) {
  OpenWorld();
  TestNet net;
  Say("世界第一句");
  EXPECT_EQ(net.TakeOne<CSChatReq>().channel_type, CHANNEL_TYPE::WORLD);
  EXPECT_EQ(ChatCtrl::GetView()->GetInputEdit()->getText(), "") << "sent, so cleared";
  EXPECT_THAT(Texts(), Has("等待(10)"));
  Say("太快了");
  EXPECT_TRUE(net.Take<CSChatReq>().empty());
  EXPECT_EQ(ChatCtrl::GetView()->GetInputEdit()->getText(), "太快了") << "a line refused for the cooldown stays";
  // The cooldown runs from the first line. The two short waits in Say have already used 0.4 s of
  // it, so ten more seconds are sure to pass its end.
  Wait(10);
  EXPECT_THAT(Texts(), Has("发送"));
  Say("太快了");
  EXPECT_EQ(net.Take<CSChatReq>().size(), 1u);

  ViewDef("Chat#Nearby").Open();
  Wait(0.5);
  Say("附近一");
  Say("附近二");
  EXPECT_EQ(net.Take<CSChatReq>().size(), 2u);
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("附近二")) << "the server sent the line back";
}

TEST_F(ChatInput, DeveloperLinesAreNeverSentAsChat) {
  OpenWorld();
  std::vector<std::string> ran;
  const Handle runner = DevConsole::Runners().Add(-100, [&](std::string_view line) { ran.emplace_back(line); });
  TestNet net;
  Say("/cmd fps 1");
  Say("/cmd");
  Say("/gmx 任意");
  Say("/gm type:text");
  // A runner gets what follows "/cmd ", here "fps 1". The bare "/cmd" has nothing to run, and the
  // two gm lines do not reach the runners, yet all four are taken out of the box and kept from the
  // chat.
  EXPECT_EQ(ran, std::vector<std::string>{"fps 1"});
  EXPECT_TRUE(net.Take<CSChatReq>().empty());
  EXPECT_EQ(ChatCtrl::GetView()->GetInputEdit()->getText(), "");
}

TEST_F(ChatInput, TheChannelColumnSetsWhereTheInputSends) {
  OpenWorld();
  Tap("btn_channel");
  Wait(0.3);
  Tap("btn_channel_3");
  Wait(0.3);
  EXPECT_FALSE(Find("btn_channel_3")) << "a choice closes the column";
  TestNet net;
  Say("行会见");
  EXPECT_EQ(net.TakeOne<CSChatReq>().channel_type, CHANNEL_TYPE::GUILD);
  // The channel of the input and the channel of the tab are two values: the column changes the
  // first and leaves the second.
  EXPECT_EQ(ChatCtrl::GetView()->GetChannel(), CHANNEL_TYPE::WORLD) << "the tab still shows the world";

  Tap("btn_channel");
  Wait(0.3);
  Tap(Vec2{1200, 400});
  Wait(0.3);
  EXPECT_FALSE(Find("btn_channel_3")) << "a tap beside it closes it too";
  EXPECT_TRUE(Find("btn_channel"));

  ChannelSelectView* first = ChannelSelectView::Find();
  ASSERT_TRUE(first) << "the controller's column is the one instance";
  {
    // The inner scope ends the second view before the last check. That check therefore covers its
    // destructor too, which must not clear the instance that the first one registered.
    const ExpectedError twice("[ChannelSelectView]:Attempt to create singleton twice!");
    ChannelSelectView second;
    EXPECT_EQ(ChannelSelectView::Find(), first);
  }
  EXPECT_EQ(ChannelSelectView::Find(), first) << "the second leaves the first in place";
}

TEST_F(ChatInput, APrivateLineNeedsAPartner) {
  ViewDef("Chat#PrivateChat").Open();
  Wait(1);
  TestNet net;
  Say("你好");
  EXPECT_THAT(Texts(), Has("请先选择私聊对象"));
  EXPECT_TRUE(net.Take<CSPrivateChatReq>().empty());
}

class Voice : public ChatInput {
 protected:
  // Builds an input box outside the chat window, with its record button and state view. It sends
  // to the nearby channel, so the world's cooldown plays no part in these tests.
  std::unique_ptr<ChatMsgInput> Recorder() {
    auto input = std::make_unique<ChatMsgInput>(400, 60, [] {});
    input->CreateRecordBtn();
    input->CreateRecordState();
    input->SetChannel(CHANNEL_TYPE::NEAR);
    return input;
  }
  // Writes a clip file and has the device report a successful start and, on stopping, the path of
  // that file. The tone is the same for each recording; the length in the clip's name comes from
  // the time between Start and Finish instead.
  std::string Recording() {
    const std::string path = PlatformAdapter::GetCachePath() + "recorded.amr";
    std::filesystem::create_directories(PlatformAdapter::GetCachePath());
    std::ofstream(path, std::ios::binary) << sandbox::ToneClip(1);
    device().setAnswer("call_start_media_record", "true");
    device().setAnswer("call_stop_media_record", path);
    return path;
  }
};

// The last number of a name is the length in tenths of a second, so 35 stands for 3.5 s. A name
// without a readable number there has the length 0.
TEST(VoiceClips, NamesCarryTheirLengthAndOnlyPlainNamesAreClips) {
  EXPECT_EQ(ChatRecordMgr::MakeClipName(500, 7, 35), "sound_500_7_35.amr");
  for (const auto& [name, tenths] : std::vector<std::pair<std::string, int>>{
           {"sound_500_7_35.amr", 35}, {"sound_500_7_x.amr", 0}, {"sound.amr", 0}, {"", 0}}) {
    EXPECT_EQ(ChatRecordMgr::GetDuration(name), tenths) << name;
  }
  // The name becomes part of a path in the cache, so a separator of either kind would lead out of
  // the folder. An empty name is refused as well.
  for (const char* bad : {"../sound_1_2_30.amr", "a/sound_1_2_30.amr", "a\\b.amr", ""}) {
    EXPECT_FALSE(ChatRecordMgr::IsClipName(bad)) << bad;
  }
  EXPECT_TRUE(ChatRecordMgr::IsClipName("sound_1_2_30.amr"));
}

TEST_F(Voice, TheDesktopCannotRecord) {
  auto input = Recorder();
  // No device answer is set here, so the recording fails to start, and the shared state must be
  // Free again for the next attempt.
  input->Start();
  EXPECT_THAT(Texts(), Has("录音失败"));
  EXPECT_EQ(ChatMsgInput::record_state, RecordState::Free);
}

TEST_F(Voice, AClipUnderASecondIsTooShortAndOneOfASecondIsSent) {
  Recording();
  auto input = Recorder();
  TestNet net;
  input->Start();
  EXPECT_EQ(ChatMsgInput::record_state, RecordState::Recording);
  EXPECT_TRUE(input->IsStateViewOpen());
  Wait(0.9);
  // True asks for the clip to be sent. At 0.9 s it is dropped for its length, and the state goes
  // straight back to Free without an upload.
  input->Finish(true);
  EXPECT_THAT(Texts(), Has("录音时间太短"));
  EXPECT_EQ(ChatMsgInput::record_state, RecordState::Free);

  Recording();
  input->Start();
  // Just over the limit of one second, while still ten whole tenths, which gives the name its
  // ending "_10".
  Wait(1.02);
  input->Finish(true);
  EXPECT_EQ(ChatMsgInput::record_state, RecordState::Uploading);
  input->Start();
  EXPECT_EQ(ChatMsgInput::record_state, RecordState::Uploading) << "nothing starts while a clip uploads";
  // The line is sent once the upload is done, so the state and the request are read after this
  // wait.
  Wait(1);
  EXPECT_EQ(ChatMsgInput::record_state, RecordState::Free);
  const CSChatReq line = net.TakeOne<CSChatReq>();
  EXPECT_EQ(line.content_type, CHAT_CONTENT_TYPE::AUDIO);
  EXPECT_THAT(line.content, testing::EndsWith("_10.amr"));
  // The content of a voice line is the name of its file, the same name under which the server
  // holds the upload.
  EXPECT_TRUE(server().State<sandbox::SoundClips>().files.contains(line.content)) << "uploaded to the sound address";
}

TEST_F(Voice, SlidingOffTheButtonCancels) {
  Recording();
  auto input = Recorder();
  input->Start();
  // Long enough to be sent, so it is the false passed to Finish that drops the clip, not its
  // length.
  Wait(2);
  input->Finish(false);
  EXPECT_EQ(ChatMsgInput::record_state, RecordState::Free);
  EXPECT_FALSE(input->IsStateViewOpen());
}

TEST_F(Voice, TheRecordPanelRecordsApartFromTheInputBoxesAndWaitsOnTheWorld) {
  Recording();
  auto button = XUI::CreateLayout({300, 300}, {200, 40});
  // The button joins the scene through the parent of a node that is already on screen, and is
  // taken out by hand further down.
  Find("chat_strip")->getParent()->addChild(button);
  std::vector<std::string> sent;
  ChatRecordView panel(button, [&](const std::string& clip) { sent.push_back(clip); }, {300, 450});
  panel.SetChannel(CHANNEL_TYPE::WORLD);
  ChatMsgInput::record_state = RecordState::Uploading;  // an input box is busy
  panel.Start();
  EXPECT_EQ(panel.GetState(), RecordState::Recording) << "the panel has a state of its own";
  // Puts the shared state back, which would otherwise stay on Uploading for the input boxes of
  // later tests.
  ChatMsgInput::record_state = RecordState::Free;
  Wait(1.5);
  panel.Finish(true);
  Wait(1);
  ASSERT_EQ(sent.size(), 1u);
  // 1.5 s makes 15 tenths; the margin of one allows for the frame in which the recording starts or
  // ends.
  EXPECT_NEAR(ChatRecordMgr::GetDuration(sent[0]), 15, 1);
  // The cooldown is ten seconds and about one has passed since Finish, so 9 or 10 are left on the
  // button. The bound of 8 leaves room for rounding.
  EXPECT_GE(panel.GetCdTime(), 8) << "a world clip starts the world's cooldown";
  EXPECT_FALSE(button->isTouchEnabled()) << "the button takes no touch during the cooldown";
  EXPECT_THAT(Texts(), testing::Contains(testing::MatchesRegex("\\((9|10)\\)")));
  button->removeFromParent();

  // With neither a button nor a callback, Start and Finish(false) have to cope with null for both.
  ChatRecordView unset(nullptr, nullptr, {300, 450});
  unset.Start();
  EXPECT_EQ(unset.GetState(), RecordState::Recording) << "before a channel is set the chat level is enough";
  unset.Finish(false);
}

TEST_F(Voice, ABubbleDownloadsPlaysAndStopsAClip) {
  Gm("@voice 2");
  Wait(0.5);
  OpenWorld();
  // Rows count from 1, and the voice line is the first row of the world list. GetRecord is checked
  // before use, as the rest of the test works on that one bubble.
  ChatItemRender* row = ChatCtrl::GetView()->GetTabList(ChatViewIndex::World)->GetItemAt(1);
  ASSERT_TRUE(row && row->GetRecord());
  ChatMsgItemRecord& bubble = *row->GetRecord();
  EXPECT_THAT(Texts(), Has("2〃"));
  // With the world channel's auto-play option on, the bubble downloads and plays as soon as it shows.
  if (!SettingProtectData::SettingPlayNow(CHANNEL_TYPE::WORLD)) Tap(*bubble.GetView());
  Wait(0.5);
  EXPECT_TRUE(bubble.IsPlaying()) << "downloaded, converted and playing";
  ASSERT_TRUE(bubble.PlayAnimation());
  EXPECT_TRUE(bubble.PlayAnimation()->isPlaying());
  const std::string name = *bubble.GetSoundName();
  const std::string cached = ChatRecordMgr::GetCacheSoundPath(name);
  EXPECT_TRUE(ChatRecordMgr::Instance().GetIsDownLoad(name));
  EXPECT_TRUE(std::filesystem::exists(cached));
  // A weak pointer does not keep the animation alive. After the stop, the animation may be
  // destroyed or merely off the tree, and the check below accepts both.
  const std::weak_ptr<AnimateSprite> playing = bubble.PlayAnimation();
  Tap(*bubble.GetView());
  EXPECT_FALSE(bubble.IsPlaying());
  EXPECT_FALSE(bubble.PlayAnimation()) << "stopping the clip stops its animation";
  EXPECT_TRUE(playing.expired() || !playing.lock()->getParent());
  Tap(*bubble.GetView());
  EXPECT_TRUE(bubble.IsPlaying());
  EXPECT_TRUE(bubble.PlayAnimation() && bubble.PlayAnimation()->isVisible()) << "and the next playback shows one";
  // Longer than the two seconds of the clip, counted from the tap that started it again.
  Wait(2.5);
  EXPECT_FALSE(bubble.IsPlaying()) << "its length has passed";

  // Drops the note that the clip is downloaded, so the next tap has to go through the download
  // again.
  ChatRecordMgr::Instance().RemoveRecordDownLoad(name);
  Tap(*bubble.GetView());
  Wait(0.5);
  EXPECT_TRUE(bubble.IsPlaying()) << "a clip that counts as not downloaded is fetched again";
  // Stops the clip, so it is not playing when its row is cleared.
  Tap(*bubble.GetView());

  // The row takes another line: the clip's file goes, and so does its download.
  Tap("btn_clear");
  Push(SCChannelChatAck{.channel_type = CHANNEL_TYPE::WORLD, .role_id = 9, .name = "s1.紫烟", .content = "文字"});
  Wait(0.5);
  EXPECT_FALSE(ChatRecordMgr::Instance().GetIsDownLoad(name));
  EXPECT_FALSE(std::filesystem::exists(cached));
}

// What a player's machine made of a cached clip does not keep it from playing: each play fetches it again, and a
// folder in its place is set aside.
TEST_F(Voice, ADamagedCachedClipIsFetchedAgainAndPlays) {
  Gm("@voice 2");
  Wait(0.5);
  OpenWorld();
  ChatItemRender* row = ChatCtrl::GetView()->GetTabList(ChatViewIndex::World)->GetItemAt(1);
  ASSERT_TRUE(row && row->GetRecord());
  ChatMsgItemRecord& bubble = *row->GetRecord();
  // A tap on a playing bubble stops it, so the test taps only where auto-play has not started the
  // clip by itself.
  if (!SettingProtectData::SettingPlayNow(CHANNEL_TYPE::WORLD)) Tap(*bubble.GetView());
  Wait(0.5);
  ASSERT_TRUE(bubble.IsPlaying());
  Tap(*bubble.GetView());
  const std::string name = *bubble.GetSoundName();
  const std::string cached = ChatRecordMgr::GetCacheSoundPath(name);
  // The bytes of the good file, against which each repaired one is compared.
  const std::optional<std::string> clip = UtilEx::readText(cached);
  ASSERT_TRUE(clip);
  // An empty file, a file of other bytes, and a folder standing where the file should be.
  for (const std::string damaged : {"", "cut", "folder"}) {
    // Clears the path first: a folder cannot be made while a file of that name exists, nor a file
    // written over a folder.
    std::filesystem::remove_all(cached);
    UtilEx::writeText(damaged == "folder" ? cached + "/inside" : cached, damaged);
    // A new capture for each round, made before the tap, so a message found in it belongs to this
    // kind of damage.
    const LogCapture log;
    ChatRecordMgr::Instance().RemoveRecordDownLoad(name);
    Tap(*bubble.GetView());
    Wait(0.5);
    EXPECT_TRUE(bubble.IsPlaying()) << damaged;
    EXPECT_EQ(UtilEx::readText(cached), clip) << damaged;
    if (damaged == "folder") {
      EXPECT_TRUE(log.Contains(cached + " is unreadable and was set aside as"));
    }
    // Stops the clip; otherwise the tap of the next round would stop it instead of starting it.
    Tap(*bubble.GetView());
  }
}

TEST_F(Voice, AClipThatDoesNotDownloadOrConvertIsLoggedAndTheBubbleStaysIdle) {
  Gm("@voice 2");
  Wait(0.5);
  // The line stays in the chat but the server no longer has its file, so the download must fail.
  server().State<sandbox::SoundClips>().files.clear();
  OpenWorld();
  ChatItemRender* row = ChatCtrl::GetView()->GetTabList(ChatViewIndex::World)->GetItemAt(1);
  ASSERT_TRUE(row && row->GetRecord());
  ChatMsgItemRecord& bubble = *row->GetRecord();
  const LogCapture log;
  Wait(1);
  // Auto-play may have tried already. The tap comes only if no download is under way and none has
  // failed.
  if (!bubble.IsDownloading() && !log.Contains("did not download")) Tap(*bubble.GetView());
  Wait(1);
  EXPECT_TRUE(log.Contains("did not download"));
  EXPECT_FALSE(bubble.IsPlaying());
  EXPECT_FALSE(ChatRecordMgr::Instance().GetIsDownLoad(*bubble.GetSoundName()));

  Gm("@voice 3");
  Wait(0.5);
  // This clip comes after the server's files were cleared, so it can be downloaded; now it is the
  // conversion that the device refuses.
  device().setAnswer("call_amr_to_wave", "false");
  ChatItemRender* second = ChatCtrl::GetView()->GetTabList(ChatViewIndex::World)->GetItemAt(2);
  ASSERT_TRUE(second && second->GetRecord());
  if (!log.Contains("did not convert")) Tap(*second->GetRecord()->GetView());
  Wait(1);
  EXPECT_TRUE(log.Contains("did not convert"));
  EXPECT_FALSE(second->GetRecord()->IsPlaying());
}

TEST_F(Voice, ALineThatNamesAPathIsNoClip) {
  Push(SCChannelChatAck{.channel_type = CHANNEL_TYPE::WORLD,
                        .role_id = 9,
                        .name = "s1.紫烟",
                        .content = "../../settings.json",
                        .content_type = CHAT_CONTENT_TYPE::AUDIO});
  OpenWorld();
  ChatItemRender* row = ChatCtrl::GetView()->GetTabList(ChatViewIndex::World)->GetItemAt(1);
  ASSERT_TRUE(row && row->GetRecord());
  EXPECT_THAT(Texts(), Has("0〃"));
  // The name is no clip name, so the bubble shows a length of 0 and the tap starts no download.
  Tap(*row->GetRecord()->GetView());
  EXPECT_FALSE(row->GetRecord()->IsDownloading());
}

TEST_F(ChatInput, ASpeakerLineUsesItsItemOrAsksForGold) {
  Give(ChatTransmitPopView::kSmallItem);
  TestNet net;
  ChatCtrl::OpenTransmitPopView(1);
  Wait(0.5);
  Retype("edit_contentbg_0", "出售屠龙刀");
  Tap("btn_send");
  Wait(0.5);
  const CSSpeakerReq line = net.TakeOne<CSSpeakerReq>();
  EXPECT_FALSE(line.use_gold);
  EXPECT_FALSE(Find("edit_contentbg_0")) << "sent, so closed";
  EXPECT_EQ(ChatData::Instance().GetChannel(CHANNEL_TYPE::SPEAKER)->msg_list.back()->content, "出售屠龙刀");
  // The one item given at the start is spent, which is why the request above does not use gold.
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(ChatTransmitPopView::kSmallItem), 0);

  ChatCtrl::OpenTransmitPopView(2);
  Wait(0.5);
  Retype("edit_contentbg_0", "全服喊话");
  Tap("btn_send");
  Wait(0.5);
  // Without an item the window asks first, and nothing is sent until the question is answered.
  EXPECT_TRUE(net.Take<CSSpeakerReq>().empty());
  EXPECT_THAT(Texts(), Has("是否花费30钻石发送"));
  EXPECT_TRUE(Find("edit_contentbg_0")) << "the pop-up waits for the answer";
  Gm("@charge 100");
  // Read after the charge, so the difference below is the price of 30 alone.
  const int64_t gold = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD);
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_TRUE(net.TakeOne<CSSpeakerReq>().use_gold);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD), gold - 30);
  EXPECT_EQ(ChatData::Instance().GetChannel(CHANNEL_TYPE::SPEAKER)->msg_list.back()->content, "全服喊话");
}

TEST_F(ChatInput, AnItemShownFromTheAddPanelGoesOutAsItsLink) {
  OpenWorld();
  Tap("btn_bag");
  Wait(0.5);
  Tap("ph_grid/item_1");
  Wait(0.5);
  ASSERT_THAT(Texts(), Has("展示"));
  // Presses the first of the four buttons that exists and can take a tap, and no other.
  for (const char* button : {"btn_0", "btn_1", "btn_2", "btn_3"}) {
    const NodePtr node = Find(button);
    if (node && Shows("展示") && Driver::CanTap(*node)) {
      Tap(*node);
      break;
    }
  }
  Wait(0.5);
  XEditBox* edit = ChatCtrl::GetView()->GetInputEdit();
  // The box shows the item as its name in brackets. The link stays in ChatData's records and takes
  // the name's place on sending.
  ASSERT_THAT(edit->getText(), testing::MatchesRegex("\\[.+\\]"));
  ChatCtrl::CloseAdd();
  Wait(0.3);
  TestNet net;
  Tap("btn_send");
  Wait(0.3);
  EXPECT_THAT(net.TakeOne<CSChatReq>().content, testing::StartsWith("{i;")) << "sent as the item's link";
}

// The item panel's two tabs: the one whose items fill the grid is the one lit, also after a second tap on it.
TEST_F(ChatInput, TheItemPanelLightsTheTabItShows) {
  ChatCtrl::OpenItem();
  Wait(0.5);
  // Gives the state of both buttons, bag first, so that both lit or neither lit fails just as the
  // wrong one does.
  const auto lit = [this] {
    const auto pressed = [this](const char* name) {
      const auto button = std::dynamic_pointer_cast<XButton>(Find(name));
      return button && button->isTogglePressed();
    };
    return std::pair{pressed("btn_bag"), pressed("btn_worn")};
  };
  EXPECT_EQ(lit(), std::pair(true, false)) << "the bag at first";
  // The second tap on btn_worn is the case that matters: a toggle button would go dark on it while
  // its items still fill the grid.
  for (const auto& [tab, bag] : {std::pair{"btn_worn", false}, {"btn_worn", false}, {"btn_bag", true}}) {
    Tap(tab);
    Wait(0.3);
    EXPECT_EQ(lit(), std::pair(bag, !bag)) << "after " << tab;
  }
  ChatCtrl::CloseItem();
}

TEST_F(ChatInput, FacesStopAtFiveAndThePlaceAtOne) {
  OpenWorld();
  XEditBox* edit = ChatCtrl::GetView()->GetInputEdit();
  ChatCtrl::OpenFace(edit);
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("免\n费")) << "the free page's button, its caption in a column";
  // Each tap adds "/03". The sixth is refused, so the box keeps five and shows the hint.
  for (int i = 0; i < 6; ++i) Tap("face_3");
  EXPECT_EQ(edit->getText(), "/03/03/03/03/03");
  EXPECT_THAT(Texts(), Has("每条消息最多发送5个表情"));
  ChatCtrl::CloseFace();
  edit->setText("");
  // Emptying the box leaves the records in place, so they are cleared separately before the part
  // about places.
  ChatData::ClearInput();

  Tap("btn_bag");
  Wait(0.5);
  Tap("tab_4");
  Wait(0.3);
  EXPECT_THAT(edit->getText(), testing::MatchesRegex(".+\\([0-9]+,[0-9]+\\)"));
  EXPECT_FALSE(Find("ph_grid")) << "the panel closed";
  const std::string placed = edit->getText();
  Tap("btn_bag");
  Wait(0.5);
  Tap("tab_4");
  Wait(0.3);
  // The second tap on the place tab must leave the box as it was, rather than add a place or
  // replace the first.
  EXPECT_EQ(edit->getText(), placed) << "one place a line";
  EXPECT_THAT(Texts(), Has("每条消息只能发送1个坐标"));
  ChatData::ClearInput();
}

}  // namespace
}  // namespace tavo
