/*
 * Checks what the chat keeps and which lines it lets through. ChatStore puts lines straight into
 * ChatData and reads back the channels, contacts, partners and queues. ChatMessages goes the
 * longer way, through pushed server messages and ChatCtrl, and also watches the events that tell
 * the windows of a change. ChatLimits logs in by itself, since the platform and the operator's web
 * reply have to be set before the game starts.
 */
#include "config/chat_stranger_auto.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/game_vo.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "gameui/tools/rich_text_util.h"
#include "platform/platform.h"
#include "sandbox/sandbox.h"
#include "sandbox/web_server.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const KnownTables kTables{chat_stranger_auto};

ChatMsgInfo Line(CHANNEL_TYPE channel, std::string name, uint32_t role_id = 0, std::string content = "你好") {
  return {.channel_type = channel, .role_id = role_id, .name = std::move(name), .content = std::move(content)};
}

// Keeps the order of the list, so the comparisons below check the place of each contact as well as
// its presence.
std::vector<std::string> Names(const std::vector<NearChatRole>& list) {
  std::vector<std::string> names;
  for (const NearChatRole& entry : list) names.push_back(entry.name);
  return names;
}

std::vector<std::string> Contents(const ChatChannel& channel) {
  std::vector<std::string> contents;
  for (const ChatMsgPtr& line : channel.msg_list) contents.push_back(line->content);
  return contents;
}

class ChatStore : public PlayingTest {
 protected:
  ChatData& data() { return ChatData::Instance(); }
  // For known channels only: GetChannel gives null for others, and the result is dereferenced
  // here.
  const ChatChannel& Channel(CHANNEL_TYPE channel) { return *data().GetChannel(channel); }
};

TEST_F(ChatStore, ChannelsKeepTheirNewestHundredAndAllTakesAllButTheSpeaker) {
  // One line over the limit of 100, so the oldest, "1", falls out and "2" becomes the front. The
  // unread count stops at 100 too, while the message ids run on to 101.
  for (int i = 1; i <= 101; ++i) data().AddChannelMsg(Line(CHANNEL_TYPE::WORLD, "路人", 7, std::to_string(i)));
  EXPECT_EQ(Channel(CHANNEL_TYPE::WORLD).msg_list.size(), 100u);
  EXPECT_EQ(Channel(CHANNEL_TYPE::WORLD).msg_list.front()->content, "2");
  EXPECT_EQ(Channel(CHANNEL_TYPE::WORLD).unread_num, 100);
  EXPECT_EQ(Channel(CHANNEL_TYPE::ALL).msg_list.back()->msg_id, 101);

  data().AddChannelMsg(Line(CHANNEL_TYPE::SPEAKER, "喇叭手", 8, "喇叭"));
  EXPECT_EQ(Contents(Channel(CHANNEL_TYPE::SPEAKER)), std::vector<std::string>{"喇叭"});
  EXPECT_NE(Channel(CHANNEL_TYPE::ALL).msg_list.back()->content, "喇叭");

  data().AddChannelMsg(Line(CHANNEL_TYPE::SYSTEM, "", 0, "系统"));
  EXPECT_EQ(Channel(CHANNEL_TYPE::ALL).msg_list.back()->content, "系统");
  // The system line has no name, so it adds no contact.
  EXPECT_THAT(Names(data().GetChatRoleList(CHANNEL_TYPE::SYSTEM)), IsEmpty());
  // The speaker's contact is listed under ALL although the line itself is not. The newest contact
  // comes first.
  EXPECT_THAT(Names(data().GetChatRoleList(CHANNEL_TYPE::ALL)), ElementsAre("喇叭手", "路人"));

  data().RemoveChannelMsg(CHANNEL_TYPE::WORLD);
  EXPECT_THAT(Channel(CHANNEL_TYPE::WORLD).msg_list, IsEmpty());
  EXPECT_EQ(Channel(CHANNEL_TYPE::WORLD).unread_num, 0);
  // The 101 world lines and the system line had already filled ALL to its limit of 100.
  EXPECT_EQ(Channel(CHANNEL_TYPE::ALL).msg_list.size(), 100u) << "the world lines stay in ALL";
  data().RemoveChannelMsg(CHANNEL_TYPE::ALL);
  EXPECT_THAT(Channel(CHANNEL_TYPE::ALL).msg_list, IsEmpty());
  // Clearing ALL empties the other channels too, even the speaker's, whose lines ALL does not
  // hold.
  EXPECT_THAT(Channel(CHANNEL_TYPE::SPEAKER).msg_list, IsEmpty());
  EXPECT_FALSE(data().GetChatRoleList(CHANNEL_TYPE::ALL).empty()) << "contacts outlive a clean-up";

  EXPECT_EQ(data().GetChannel(static_cast<CHANNEL_TYPE>(77)), nullptr);
  data().AddChannelMsg(Line(static_cast<CHANNEL_TYPE>(77), "", 0, "无名频道"));
  // A line of an unknown channel has no list of its own but is still kept in ALL.
  EXPECT_THAT(Contents(Channel(CHANNEL_TYPE::ALL)), ElementsAre("无名频道"));
  // An unknown channel counts as still cooling down, and no end time can be set for it.
  EXPECT_FALSE(data().GetChannelCdIsEnd(static_cast<CHANNEL_TYPE>(77)));
  EXPECT_FALSE(data().SetChannelCdEndTime(static_cast<CHANNEL_TYPE>(77)));
  // The world's cooldown is ten seconds, and the call returns the time at which it ends.
  EXPECT_EQ(data().SetChannelCdEndTime(CHANNEL_TYPE::WORLD), Status::NowTime + 10);
  EXPECT_FALSE(data().GetChannelCdIsEnd(CHANNEL_TYPE::WORLD));
  Wait(10.1);
  EXPECT_TRUE(data().GetChannelCdIsEnd(CHANNEL_TYPE::WORLD));
}

TEST_F(ChatStore, RecentContactsKeepTheirPlace) {
  const std::string own = RoleData::Instance().GetRoleName();
  data().AddChannelMsg(Line(CHANNEL_TYPE::WORLD, own));
  EXPECT_THAT(Names(data().GetChatRoleList(CHANNEL_TYPE::WORLD)), IsEmpty()) << "the player's own public line";
  ChatMsgInfo own_private = Line(CHANNEL_TYPE::PRIVATE, own);
  // For the player's own private line the contact is the receiver. The role id stays 0, since the
  // line carries only the receiver's name.
  own_private.to_name = "小青";
  data().AddChannelMsg(own_private);
  EXPECT_THAT(Names(data().GetChatRoleList(CHANNEL_TYPE::PRIVATE)), ElementsAre("小青"));
  EXPECT_EQ(data().GetChatRoleList(CHANNEL_TYPE::PRIVATE)[0].role_id, 0u);

  data().AddChannelMsg(Line(CHANNEL_TYPE::NEAR, "甲", 1));
  data().AddChannelMsg(Line(CHANNEL_TYPE::NEAR, "乙", 2));
  data().AddChannelMsg(Line(CHANNEL_TYPE::NEAR, "甲", 1));
  // The second line from 甲 does not move that contact to the front; 乙, added later, stays ahead.
  EXPECT_THAT(Names(data().GetChatRoleList(CHANNEL_TYPE::NEAR)), ElementsAre("乙", "甲"));
  data().AddChannelMsg(Line(CHANNEL_TYPE::NEAR, "甲改名", 1));
  // Contacts are matched by role id, so a new name replaces the old one and the entry keeps its
  // place.
  EXPECT_THAT(Names(data().GetChatRoleList(CHANNEL_TYPE::NEAR)), ElementsAre("乙", "甲改名"));
  // With the last argument true the listed name wins: the call leaves the entry alone and returns
  // that name instead of the one passed in.
  EXPECT_EQ(data().AddNearChatRole("又改", 1, CHANNEL_TYPE::NEAR, true), "甲改名");
  EXPECT_THAT(Names(data().GetChatRoleList(CHANNEL_TYPE::NEAR)), ElementsAre("乙", "甲改名"));
  for (int i = 0; i < 20; ++i) data().AddNearChatRole("路人" + std::to_string(i), 100 + i, CHANNEL_TYPE::NEAR);
  // Twenty new roles join the two already there, and the list is cut to the newest 15, with the
  // last one added in front.
  EXPECT_EQ(data().GetChatRoleList(CHANNEL_TYPE::NEAR).size(), 15u);
  EXPECT_EQ(data().GetChatRoleList(CHANNEL_TYPE::NEAR)[0].name, "路人19");
}

TEST_F(ChatStore, PartnersSpeakerQueueAndUnreadLists) {
  // A message from a role that is no partner yet makes it one, with one unread line.
  data().AddPrivateMsg(5, PrivateMsgInfo{{.name = "丙", .content = "在吗"}, 5});
  data().AddPrivateObj(6, PrivateObj{.role_id = 6, .username = "丁"});
  // The id is already there, so the first entry stays, name included.
  data().AddPrivateObj(6, PrivateObj{.role_id = 6, .username = "不换"});
  ASSERT_EQ(data().GetPrivateObjCount(), 2);
  EXPECT_EQ(data().GetPrivateObjByRoleId(5)->username, "丙");
  EXPECT_EQ(data().GetPrivateObjByRoleId(5)->unread_num, 1);
  EXPECT_EQ(data().GetPrivateObjByRoleId(6)->username, "丁");
  // Partners are numbered from 1, which leaves 0 to mean that there is no such partner.
  EXPECT_EQ(data().GetPrivateIndex(6), 2);
  // Past the end of the two partners, so nothing is removed; the next call takes out the first.
  data().RemovePrivateObjByIndex(3);
  data().RemovePrivateObjByIndex(1);
  EXPECT_EQ(data().GetPrivateIndex(5), 0);
  EXPECT_EQ(data().GetPrivateObjByRoleId(5), nullptr);
  // The object passed in has only a role id, and that is enough to find the partner.
  data().RemovePrivateObj(PrivateObj{.role_id = 6});
  EXPECT_EQ(data().GetPrivateObjCount(), 0);

  // The queue holds ten. The eleventh pushes out the first, so 喊话2 comes out first, and nine more
  // pops empty the queue.
  for (int i = 1; i <= 11; ++i) data().AddTransmitInfo({.username = "喊话" + std::to_string(i)});
  EXPECT_EQ(data().PopTransmit()->username, "喊话2");
  for (int i = 0; i < 9; ++i) data().PopTransmit();
  EXPECT_FALSE(data().PopTransmit());

  auto from = [](uint32_t id) {
    auto msg = std::make_shared<PrivateMsgInfo>();
    msg->from_uid = id;
    return msg;
  };
  data().AddPrivateUnreadMsg(from(1));
  data().AddPrivateUnreadMsg(from(2));
  data().AddPrivateUnreadMsg(from(1));
  // Removes both messages of role 1, not just the first one found, and leaves the one between
  // them.
  data().RemPrivateUnreadMsg(1);
  ASSERT_EQ(data().GetPrivateUnreadList().size(), 1u);
  EXPECT_EQ(data().GetPrivateUnreadList()[0]->from_uid, 2u);
}

// --- The server's messages.

class ChatMessages : public PlayingTest {
 protected:
  const ChatChannel& Channel(CHANNEL_TYPE channel) { return *ChatData::Instance().GetChannel(channel); }
};

TEST_F(ChatMessages, SystemMessagesActByTheirKindBits) {
  std::vector<std::pair<CHANNEL_TYPE, int>> changes;
  const Handle bound = GlobalEventSystem().Bind(
      MainUIEventType::CHAT_CHANGE, [&](CHANNEL_TYPE channel, int id) { changes.emplace_back(channel, id); });
  // 6 is 4 + 2. The bit 4 stores the line once, and the line keeps the whole number as its type,
  // not the single bit.
  Push(SCSystemTipsMsg{.tips_type = 6, .content = "获得经验100"});
  EXPECT_THAT(Texts(), Has("获得经验100")) << "the notice at the upper right";
  EXPECT_EQ(Channel(CHANNEL_TYPE::SYSTEM).msg_list.size(), 1u);
  EXPECT_EQ(Channel(CHANNEL_TYPE::SYSTEM).msg_list[0]->tips_type, 6);

  Push(SCSystemTipsMsg{.tips_type = 20, .content = "{color;ff0000;两次}"});
  // One line from the first message and two from this one, since 20 is 16 + 4 and each of these
  // bits stores a line.
  EXPECT_EQ(Channel(CHANNEL_TYPE::SYSTEM).msg_list.size(), 3u) << "16 and 4 both store";
  EXPECT_EQ(Channel(CHANNEL_TYPE::SYSTEM).msg_list.back()->content, "{color;ff0000;两次}") << "never masked";

  Push(SCSystemTipsMsg{.tips_type = 32, .content = "首领出现"});
  Push(SCSystemTipsMsg{.tips_type = -1, .content = "无"});
  Push(SCSystemTipsMsg{.tips_type = 0, .content = "无"});
  EXPECT_EQ(Channel(CHANNEL_TYPE::SYSTEM).msg_list.size(), 3u);
  // One event for each stored line. The messages of type 32, -1 and 0 stored nothing, so they
  // raised none.
  EXPECT_EQ(changes.size(), 3u);

  Push(SCCleanUpChat{.channel_id = CHANNEL_TYPE::ALL});
  EXPECT_THAT(Channel(CHANNEL_TYPE::SYSTEM).msg_list, IsEmpty());
  // Clearing ALL reaches the system channel as well, and is announced with the message id 0.
  EXPECT_EQ(changes.back(), std::pair(CHANNEL_TYPE::ALL, 0));
}

TEST_F(ChatMessages, ChannelLinesComeBackMaskedAndPrivateLinesAreKeptAtOnce) {
  int team_dots = 0;
  // Notes how many private lines are stored at the moment of the event, which is how the order of
  // storing and announcing is checked.
  std::vector<size_t> private_lines_at_dot;
  const Handle bound = GlobalEventSystem().Bind(MainUIEventType::CHAT_REMIND_CHANGE, [&](int tab, bool) {
    if (tab == 5) ++team_dots;
    if (tab == 6) private_lines_at_dot.push_back(Channel(CHANNEL_TYPE::PRIVATE).msg_list.size());
  });
  ChatCtrl::SendChannelChat(CHANNEL_TYPE::WORLD, "有人盗号{face;01}");
  Wait(0.2);
  ASSERT_EQ(Channel(CHANNEL_TYPE::WORLD).msg_list.size(), 1u) << "stored when the server sends it back";
  // The forbidden word comes back as stars, while the face mark beside it is left whole.
  EXPECT_EQ(Channel(CHANNEL_TYPE::WORLD).msg_list[0]->content, "有人**{face;01}");
  // One's own line adds no contact, also when it returns by way of the server.
  EXPECT_THAT(ChatData::Instance().GetChatRoleList(CHANNEL_TYPE::WORLD), IsEmpty());

  Push(SCChannelChatAck{.channel_type = CHANNEL_TYPE::TEAM, .role_id = 99, .name = "队友", .content = "集合"});
  EXPECT_EQ(team_dots, 1);

  ChatCtrl::SendChannelChat(CHANNEL_TYPE::WORLD, "");
  EXPECT_THAT(Texts(), Has("发送的内容不能为空"));

  ChatCtrl::SendPrivateChatMsg(0, "远方的人", "晚上好");
  Wait(0.2);
  const ChatChannel& own = Channel(CHANNEL_TYPE::PRIVATE);
  ASSERT_EQ(own.msg_list.size(), 1u);
  // The receiver is offline and known by name only, yet the line is stored and the name becomes a
  // contact.
  EXPECT_EQ(own.msg_list[0]->to_name, "远方的人");
  EXPECT_EQ(own.msg_list[0]->role_id, 0u);
  EXPECT_THAT(Names(ChatData::Instance().GetChatRoleList(CHANNEL_TYPE::PRIVATE)), ElementsAre("远方的人"));
  EXPECT_THAT(Texts(), Has("对方不在线"));

  Push(SCPrivateChat{.role_id = 42, .name = "远方的人", .content = "盗号了"});
  EXPECT_EQ(own.msg_list.back()->content, "**了");
  // The one event came from the answer, when the player's own line and the answer were both
  // stored. The player's own line raised none.
  EXPECT_THAT(private_lines_at_dot, ElementsAre(2u)) << "the dot comes once the line is kept";
}

TEST_F(ChatMessages, ClientLinesAndGreetings) {
  ChatCtrl::AddSystemMsg("背包已满", Driver::kStartTime);
  const ChatMsgPtr line = Channel(CHANNEL_TYPE::SYSTEM).msg_list.back();
  // The time passed in becomes the text of the line's clock.
  EXPECT_EQ(line->send_time_str, "10:00:00");
  EXPECT_FALSE(line->content_type);
  ChatData::Instance().SetPingBiChannel(CHANNEL_TYPE::SYSTEM, true);
  ChatCtrl::AddSystemMsg("不会记下");
  // The channel is switched off by the call before, so the second line is dropped and the count
  // stays at 1.
  EXPECT_EQ(Channel(CHANNEL_TYPE::SYSTEM).msg_list.size(), 1u);

  const std::string greeting = ChatCtrl::GetRandomContent();
  // The greeting is picked at random, so the check accepts any of the three.
  EXPECT_THAT((std::vector<std::string>{"你好，交个朋友吧！", "一起去打怪升级吗？", "在吗？组个队一起做任务吧。"}),
              testing::Contains(greeting));
}

TEST_F(ChatMessages, MalformedMarkupInALineIsStoredAndShownSafely) {
  // Marks with empty fields, with words where numbers belong, and with braces that are left open
  // or closed too often.
  const char* kLines[] = {"{face;}", "{i;ff0000;}", "{point;龙城;x;y}", "{teleport;求助}", "{{{", "}}{i"};
  for (const char* line : kLines) {
    Push(SCChannelChatAck{.channel_type = CHANNEL_TYPE::WORLD, .role_id = 9, .name = "路人", .content = line});
    // Parses the content as it was stored, after all the steps that a line goes through on its way
    // in.
    const auto rich = RichTextUtil::ParseRichText(nullptr, Channel(CHANNEL_TYPE::WORLD).msg_list.back()->content);
    EXPECT_TRUE(rich) << line;
  }
  EXPECT_EQ(Channel(CHANNEL_TYPE::WORLD).msg_list.size(), std::size(kLines));

  const LogCapture log;
  Push(SCChannelChatAck{.channel_type = static_cast<CHANNEL_TYPE>(77), .role_id = 9, .name = "路人", .content = "哪"});
  EXPECT_EQ(Channel(CHANNEL_TYPE::ALL).msg_list.back()->content, "哪") << "a line of an unknown channel is kept";
  EXPECT_TRUE(log.Contains("channel 77"));
}

TEST_F(ChatMessages, PrivateChatStartsFromTheRoleMenuAndTheServersAnswer) {
  ChatCtrl::AddPrivateRequset("小青", 31);
  EXPECT_THAT(Texts(), Has("65级以后才能使用该频道"));
  // A refused request leaves no trace among the contacts either.
  EXPECT_THAT(ChatData::Instance().GetChatRoleList(CHANNEL_TYPE::PRIVATE), IsEmpty());

  Gm("@level 65");
  Wait(0.5);
  ChatData::Instance().AddNearChatRole("青儿", 31, CHANNEL_TYPE::PRIVATE);
  ChatCtrl::AddPrivateRequset("小青", 31);
  EXPECT_THAT(Names(ChatData::Instance().GetChatRoleList(CHANNEL_TYPE::PRIVATE)), ElementsAre("青儿"))
      << "a listed role keeps its name";
  // The list keeps 青儿 for role 31, while the selected partner takes the name from this request, so
  // the two can differ.
  EXPECT_EQ(ChatData::Instance().private_select_name(), "小青");

  ChatCtrl::AddPrivateResponse({.role_id = RoleData::Instance().GetRoleVo().role_id, .role_name = "自己"});
  EXPECT_EQ(ChatData::Instance().GetPrivateObjCount(), 0) << "no private chat with oneself";
  ChatCtrl::AddPrivateResponse({.role_id = 31, .role_name = "小青", .prof = 2, .level = 70});
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("已与对方开始私聊"));
  ChatCtrl::AddPrivateResponse({.role_id = 31, .role_name = "改名", .level = 71});
  ASSERT_EQ(ChatData::Instance().GetPrivateObjCount(), 1);
  // The second answer for role 31 is ignored as a whole: name and profession are still those of
  // the first.
  EXPECT_EQ(ChatData::Instance().GetPrivateObjByIndex(1)->username, "小青");
  EXPECT_EQ(ChatData::Instance().GetPrivateObjByIndex(1)->role_profession, 2);
}

TEST_F(ChatMessages, HelpTransmissionSendsTheLinkClickedLast) {
  TestNet net;
  ChatCtrl::ClickHelpTran(11, 1, 2, 3);
  // Clicked while the question of the first link is still open. The single OK below then sends the
  // values of this link, and one request in all.
  ChatCtrl::ClickHelpTran(12, 4, 5, 6);
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("是否传送到求助者的身边？"));
  Tap("btn_OK");
  const CSSendHelpTranReq sent = net.TakeOne<CSSendHelpTranReq>();
  EXPECT_EQ(std::tuple(sent.role_handle, sent.scene_id, sent.pos_x, sent.pos_y), std::tuple(12, 4, 5, 6));
}

// --- The operator's limits, which a Windows build does not apply.

class ChatLimits : public LoginTest {
 protected:
  // The route has to stand before Play, because the reply is wanted from the login on. The handler
  // outlives this call, so it holds its own copy of the text. A body that is not valid JSON is
  // answered as an empty value.
  void Start(const char* limits, Platform platform) {
    const std::string body = limits;
    sandbox().web().Route("/api/chat_limit.php", [body](const sandbox::WebRequest&) -> sandbox::WebReply {
      return Value::ParseJson(body).value_or(Value());
    });
    ASSERT_TRUE(Play({.launch = {.platform = platform}}));
    Wait(0.5);
  }
  size_t WorldLines() { return ChatData::Instance().GetChannel(CHANNEL_TYPE::WORLD)->msg_list.size(); }
  void Say(const char* text) {
    ChatCtrl::SendChannelChat(CHANNEL_TYPE::WORLD, text);
    Wait(0.2);
  }
};

// Numbers come both as text and as numbers. The level "50" and the vip 2 both count, whereas a
// flag has to be the text "1": private_chat, given as a number, stays off.
constexpr char kAllLimits[] = R"({"ret": 0, "data": {"continuous": "1", "block_word": "1", "private_chat": 1,
                                  "new_server": {"level": "50", "vip": 2}}})";

TEST_F(ChatLimits, OnAPhoneTheOperatorsLimitsRefuseLines) {
  Start(kAllLimits, Platform::Android);
  Say("你好");
  // The level is checked before the VIP grade; the role fails both here and is told of the level.
  EXPECT_THAT(Texts(), Has("50级以后才能发言"));
  Gm("@level 60");
  Wait(0.5);
  Say("你好");
  EXPECT_THAT(Texts(), Has("VIP2以后才能发言"));
  role().Set(OBJ_ATTR::ACTOR_VIP_GRADE, 2);
  Wait(0.5);
  Say("你好");
  Say("你好");
  EXPECT_THAT(Texts(), Has("请不要重复发送相同的内容"));
  Say("卖盗号工具");
  EXPECT_THAT(Texts(), Has("发送的内容含有不允许的字词"));
  Say("再见");
  // The same words as before pass now, since only the last content is compared and 再见 came
  // between.
  Say("你好");
  // 你好, 再见 and 你好 again; the refused lines were not stored.
  EXPECT_EQ(WorldLines(), 3u);

  // A reference to the live list, so the checks below see lines that are added later.
  const auto& own_private = ChatData::Instance().GetChannel(CHANNEL_TYPE::PRIVATE)->msg_list;
  ChatCtrl::SendPrivateChatMsg(0, "陌生人", "你好");
  // The last line sent to the world was 你好, so the same words to a stranger count as a repeat.
  EXPECT_THAT(own_private, IsEmpty()) << "the last content is shared with the channels";
  ChatCtrl::SendPrivateChatMsg(0, "陌生人", "晚上好");
  EXPECT_THAT(own_private, testing::SizeIs(1)) << "a number 1 is no flag, so a stranger may be told";
}

TEST_F(ChatLimits, OnWindowsNoLimitApplies) {
  Start(kAllLimits, Platform::Windows);
  Say("你好");
  Say("你好");
  Say("卖盗号工具");
  // The same limits as on the phone, yet the repeat and the forbidden word both go out, and
  // neither level nor VIP grade is asked for.
  EXPECT_EQ(WorldLines(), 3u);
}

// A publishing channel of the listed ones chats at home, and on a cross server sends nothing and offers only the first
// tab of the chat window.
TEST_F(ChatLimits, AListedChannelCannotChatOnACrossServer) {
  ASSERT_TRUE(Play({.launch = {.channel = "q23", .platform = Platform::Android}}));
  Wait(0.5);
  Say("你好");
  EXPECT_EQ(WorldLines(), 1u);

  IS_ON_CROSSSERVER = true;
  // The flag is global. The destructor resets it however the test ends, so that later tests do not
  // run as if on a cross server.
  const struct Home {
    ~Home() { IS_ON_CROSSSERVER = false; }
  } home;
  Say("再见");
  EXPECT_THAT(Texts(), Has("跨服中无法使用此功能"));
  // Still the one line that was said at home.
  EXPECT_EQ(WorldLines(), 1u);
  ChatCtrl::SendPrivateChatMsg(0, "远方的人", "晚上好");
  EXPECT_THAT(ChatData::Instance().GetChannel(CHANNEL_TYPE::PRIVATE)->msg_list, IsEmpty());

  ViewDef("Chat").Open();
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("综合"));
  EXPECT_THAT(Texts(), testing::Not(Has("世界")));
  // 综合 is the first tab; the world's and the guild's are not offered at all.
  EXPECT_THAT(Texts(), testing::Not(Has("行会")));
}

TEST_F(ChatLimits, ABadReplyLeavesEveryLimitOff) {
  Start(R"({"ret": 1, "data": {"continuous": "1"}})", Platform::Android);
  Say("你好");
  Say("你好");
  // The data asks for no repeats, but a ret other than 0 voids the whole reply, so the second 你好
  // goes out too.
  EXPECT_EQ(WorldLines(), 2u);
  // Nothing of the refused reply is kept, so reading a limit gives a null value.
  EXPECT_TRUE(ChatData::Instance().GetChatLimitData("continuous").IsNull());
}

}  // namespace
}  // namespace tavo
