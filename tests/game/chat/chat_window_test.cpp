/*
 * Plays the chat window inside a running game: chat lines are pushed in as protocol messages,
 * links and taps move between tabs, and the outcome is read from the list data, the nodes on
 * screen and the events fired. The fixture reaches the live view through ChatCtrl, so its helpers
 * need that view to exist. Nearly each step is followed by a wait, because opening, closing and
 * drawing take game time, and a check made at once would see the old state. Some tests skip the
 * window and call ChatItemRender or ChatListView directly, to pin down the markup of a line and
 * the reuse of rows.
 */
#include "base/clock.h"
#include "engine/animate_sprite.h"
#include "engine/sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_list_view.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_list_view.h"
#include "game/chat/chat_view.h"
#include "game/common/chat_pane.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"
#include "tests/support/test_views.h"

namespace tavo {
namespace {

// Each line comes from role 77, whatever the name, and fields not set here, such as the guild
// post, keep their defaults; a test that needs one sets it on the result before pushing.
SCChannelChatAck LineFrom(std::string name, CHANNEL_TYPE channel, std::string text) {
  return {.channel_type = channel, .role_id = 77, .name = std::move(name), .content = std::move(text)};
}

class ChatWindow : public PlayingTest {
 protected:
  ChatView& View() { return *ChatCtrl::GetView(); }
  ChatListView& List(int tab) { return *View().GetTabList(tab); }
  // The part after # picks the tab, and a bare "Chat" lands on the first one. The wait lets the
  // window finish opening before a caller looks at it.
  void OpenLink(std::string_view link) {
    ViewDef(link).Open();
    Wait(1);
  }
  // The texts of a tab's rows, top first.
  std::vector<std::string> Rows(int tab) {
    std::vector<std::string> rows;
    // Rows count from 1, as in GetItemAt, while the data list is indexed from 0: row 1 reads
    // element 0.
    for (int i = 1; i <= List(tab).GetCount(); ++i) {
      rows.push_back(List(tab).GetDataList()[i - 1]->content);
    }
    return rows;
  }
};

TEST_F(ChatWindow, ALinkOpensItsTabWithItsChannels) {
  OpenLink("Chat#Troops");
  EXPECT_EQ(View().GetTabIndex(), ChatViewIndex::Team);
  EXPECT_EQ(View().GetChannel(), CHANNEL_TYPE::TEAM);
  EXPECT_TRUE(List(ChatViewIndex::Team).GetView()->isVisible());
  EXPECT_FALSE(List(ChatViewIndex::All).GetView()->isVisible());
  ViewDef("Chat").Close();
  Wait(0.5);
  EXPECT_FALSE(View().IsOpen());
  OpenLink("Chat");
  EXPECT_EQ(View().GetTabIndex(), ChatViewIndex::All);
  EXPECT_EQ(View().GetChannel(), CHANNEL_TYPE::ALL);
  // Reading and speaking differ on the first tab: it shows ALL, but its input goes to NEAR.
  EXPECT_EQ(ChatView::InputChannel(ChatViewIndex::All), CHANNEL_TYPE::NEAR);
  Shot("chat_all");
}

// The pictures and texts of the HUD that the window's right edge runs through.
std::vector<std::string> CutByTheWindow(float edge) {
  std::vector<std::string> cut;
  // A std::function rather than auto, since the lambda calls itself through this name; each call
  // passes down the path so far, so a failure shows where the cut node sits.
  const std::function<void(Node&, const std::string&)> visit = [&](Node& node, const std::string& above) {
    // A hidden or nearly transparent node ends the walk for its whole subtree, so children that
    // are themselves visible under a hidden parent are not reported.
    if (!node.isVisible() || node.getOpacity() < 16) return;
    const std::string path = above + "/" + (node.getName().empty() ? "?" : node.getName());
    // Containers may span the edge without anything looking cut, so only nodes of these types are
    // reported; the children of the others are still walked.
    const bool drawn = dynamic_cast<XImage*>(&node) || dynamic_cast<XButton*>(&node) || dynamic_cast<Sprite*>(&node) ||
                       dynamic_cast<XText*>(&node) || dynamic_cast<XRichText*>(&node) ||
                       dynamic_cast<AnimateSprite*>(&node);
    const Rect box = node.getWorldBoundingBox();
    // A node must reach more than 2 units past the edge on both sides. With the edge at 400, a box
    // from 397 to 403 is cut, while one from 390 to 402 just touches it and passes.
    if (drawn && box.width > 0 && box.x < edge - 2 && box.Right() > edge + 2) {
      cut.push_back(path);
    }
    for (const NodePtr& child : node.getChildren()) visit(*child, path);
  };
  visit(*ViewDef("MainUi").view_obj->GetRealRootNode(), "");
  return cut;
}

// The window holds the strip's lines whole, and its edge would cut the bar, the icon rows and a target's head in two.
TEST_F(ChatWindow, NothingOfTheHudShowsCutByTheWindowsEdge) {
  // One full round: open, measure, close. It leaves the window closed, so the caller can check at
  // once that what was hidden has come back.
  const auto open_and_look = [&](const std::string& when) {
    OpenLink("Chat");
    // A new speaker line arrives while the window is open, and must not bring the HUD's strip back
    // underneath it.
    Push(LineFrom("s1.喊话人", CHANNEL_TYPE::SPEAKER, "再喊一次"));
    Wait(0.3);
    const float edge = View().GetRootNode()->getWorldBoundingBox().Right();
    EXPECT_THAT(CutByTheWindow(edge), testing::IsEmpty()) << when << ", at x " << edge;
    EXPECT_FALSE(Find("chat_strip"));
    ViewDef("Chat").Close();
    Wait(0.5);
    EXPECT_TRUE(Find("chat_strip"));
  };
  // The rows have to be up to begin with; without them the search for cut nodes would find nothing
  // and prove nothing.
  ASSERT_TRUE(Find("Explore#RareTreasure"));
  // Invitations above the bar go with it while the window shows and come back with it.
  for (const MAINUI_TIP_TYPE kind : {MAINUI_TIP_TYPE::SOCIETY, MAINUI_TIP_TYPE::MAIL, MAINUI_TIP_TYPE::GUILD_INVITE}) {
    MainuiCtrl::InvateTip(kind, 1);
  }
  Wait(3);
  ASSERT_TRUE(Find("tip_9"));
  Push(LineFrom("s1.喊话人", CHANNEL_TYPE::SPEAKER, "出售极品装备，有意者私聊"));
  open_and_look("the rows up");
  EXPECT_TRUE(Find("Explore#RareTreasure")) << "the rows come back";
  EXPECT_TRUE(Find("tip_9")) << "and the invitations";

  Gm("@monster 101");  // a boss, whose head shows where the rows fold away
  Gm("@monster 1");
  Wait(1);
  // Kept in a local so that both searches and both end() checks use iterators of the same list.
  const auto monsters = Scene::Instance().GetMonsterList();
  const auto boss = std::ranges::find(monsters, 101, &Monster::GetMonsterId);
  const auto slime = std::ranges::find(monsters, 1, &Monster::GetMonsterId);
  ASSERT_TRUE(boss != monsters.end() && slime != monsters.end());
  // Selecting through the event puts the boss's head up without a tap on the scene. The iterator
  // yields a pointer, hence the two stars.
  GlobalEventSystem().Fire(ObjectEventType::BE_SELECT, **boss, SelectSource::Scene);
  Wait(0.3);
  ASSERT_TRUE(Shows("野猪王"));
  open_and_look("a boss's head up");
  EXPECT_TRUE(Shows("野猪王")) << "the boss's head comes back";
  // Selecting the slime takes the boss's head away, which lets the rows unfold again.
  GlobalEventSystem().Fire(ObjectEventType::BE_SELECT, **slime, SelectSource::Scene);
  Wait(0.5);
  EXPECT_TRUE(Find("Explore#RareTreasure")) << "and the rows, once it goes";

  Tap("img_arrow");  // folded by the player, they stay so
  Wait(0.5);
  open_and_look("the rows folded");
  EXPECT_FALSE(Find("Explore#RareTreasure"));
}

TEST_F(ChatWindow, OpenPrivateOpensSwitchesOrRedraws) {
  // The three calls meet three states: the window closed, open on another tab, and already on the
  // private tab.
  ChatCtrl::OpenPrivate(1);
  Wait(1);
  EXPECT_TRUE(ChatCtrl::IsPrivateOpen());
  OpenLink("Chat#Nearby");
  EXPECT_FALSE(ChatCtrl::IsPrivateOpen());
  ChatCtrl::OpenPrivate(1);
  Wait(0.5);
  EXPECT_EQ(View().GetTabIndex(), ChatViewIndex::Private);
  // With the private tab already showing, the call must leave it open and not act as a toggle.
  ChatCtrl::OpenPrivate(1);
  Wait(0.5);
  EXPECT_TRUE(ChatCtrl::IsPrivateOpen());
}

TEST_F(ChatWindow, ATeamLineOnAnotherTabLightsItsDotUntilShown) {
  // A tab with no event yet reads as false, because operator[] adds a missing key with that value.
  // A false for the World tab therefore covers both "never lit" and "put out".
  std::map<int, bool> dots;
  // Declared after the map, so it is destroyed first, while the map that the lambda writes to by
  // reference still exists.
  const Handle listening =
      GlobalEventSystem().Bind(MainUIEventType::CHAT_REMIND_CHANGE, [&](int tab, bool shown) { dots[tab] = shown; });
  OpenLink("Chat#World");
  Push(LineFrom("s1.青锋", CHANNEL_TYPE::TEAM, "集合了"));
  Push(LineFrom("s1.青锋", CHANNEL_TYPE::WORLD, "世界你好"));
  Wait(0.3);
  EXPECT_TRUE(dots[ChatViewIndex::Team]);
  EXPECT_FALSE(dots[ChatViewIndex::World]) << "the shown tab takes no dot";
  EXPECT_EQ(ChatData::Instance().GetChannel(CHANNEL_TYPE::WORLD)->unread_num, 0) << "the shown channel was read";
  EXPECT_EQ(ChatData::Instance().GetChannel(CHANNEL_TYPE::TEAM)->unread_num, 1);
  EXPECT_FALSE(Find("img_chat_remind")) << "the HUD's chat point goes with the bar that the window hides";
  ViewDef("Chat").Close();
  Wait(0.3);
  EXPECT_TRUE(Find("img_chat_remind")) << "the bar is back, and the team tab still has its dot";
  OpenLink("Chat#Troops");
  // This entry was true above, so it can be false only if an event put the dot out when the team
  // tab was shown.
  EXPECT_FALSE(dots[ChatViewIndex::Team]);
  EXPECT_EQ(Rows(ChatViewIndex::Team), std::vector<std::string>{"集合了"});
  ViewDef("Chat").Close();
  Wait(0.3);
  EXPECT_FALSE(Find("img_chat_remind")) << "no tab has a dot";
}

// Lines that came while the window was closed light their tabs when it opens on another one, as the HUD's chat point
// promised; the tab it opens on takes none.
TEST_F(ChatWindow, LinesThatCameWhileClosedLightTheirTabsOnceItOpens) {
  Gm("@level 80");  // a newcomer's tabs show no dots
  Wait(0.5);
  // testing::Value turns the matcher into a plain bool, so one helper serves both EXPECT_TRUE and
  // EXPECT_FALSE. The result of Find is dereferenced, so the window must be open when this is
  // called.
  const auto dotted = [this](const char* tab) {
    return testing::Value(ShownPictures(*Find(tab)), testing::Contains(testing::HasSubstr("remind_flag")));
  };
  // The first pass meets a window that this test has not opened yet, the second one that has
  // already been shown on the World tab. The dots must come out the same.
  for (const bool seen_before : {false, true}) {
    if (seen_before) {
      OpenLink("Chat#World");
      ViewDef("Chat").Close();
      Wait(0.5);
    }
    // One unread line for each of two tabs: the team line belongs to tab_5, the private one to
    // tab_6. Opening on the team tab should clear the first and leave the second.
    Push(LineFrom("s1.青锋", CHANNEL_TYPE::TEAM, "集合了"));
    Push(SCPrivateChat{.role_id = 77, .name = "s1.紫烟", .content = "在吗"});
    Wait(0.3);
    EXPECT_TRUE(Find("img_chat_remind")) << "the HUD's chat point";
    OpenLink("Chat#Troops");
    EXPECT_FALSE(dotted("tab_5")) << "the tab it opened on, seen before " << seen_before;
    EXPECT_TRUE(dotted("tab_6")) << "seen before " << seen_before;
    ViewDef("Chat").Close();
    Wait(0.5);
    EXPECT_TRUE(Find("img_chat_remind")) << "the private tab is still unread";
    // Visiting the private tab as well clears the last dot, so the HUD's point can go out and the
    // next pass starts with nothing unread.
    OpenLink("Chat#Troops");
    Tap("tab_6");
    Wait(0.5);
    EXPECT_FALSE(dotted("tab_6"));
    ViewDef("Chat").Close();
    Wait(0.5);
    EXPECT_FALSE(Find("img_chat_remind"));
  }
  Push(LineFrom("s1.青锋", CHANNEL_TYPE::TEAM, "出发"));
  Wait(0.3);
  // Showing the first tab does not count as reading the team channel, so tab_5 stays lit.
  OpenLink("Chat");
  EXPECT_TRUE(dotted("tab_5")) << "opened on all lines";
  EXPECT_FALSE(dotted("tab_1"));
}

// Every tab shows its lines, whichever tab the window opened on.
TEST_F(ChatWindow, EveryTabShowsItsLinesWhicheverTabTheWindowOpenedOn) {
  Push(LineFrom("s1.青锋", CHANNEL_TYPE::WORLD, "世界你好"));
  Push(LineFrom("s1.紫烟", CHANNEL_TYPE::NEAR, "附近有人"));
  // The window is first opened on World and closed, then opened on Guild, so the tabs tapped below
  // are not the one it last opened on.
  OpenLink("Chat#World");
  ViewDef("Chat").Close();
  Wait(0.5);
  OpenLink("Chat#Guild");
  Tap("tab_3");
  Wait(0.5);
  EXPECT_EQ(View().GetTabIndex(), ChatViewIndex::World);
  EXPECT_EQ(Rows(ChatViewIndex::World), std::vector<std::string>{"世界你好"});
  EXPECT_THAT(Texts(), Has("世界你好"));
  Tap("tab_2");
  Wait(0.5);
  EXPECT_EQ(View().GetTabIndex(), ChatViewIndex::Near);
  EXPECT_THAT(Texts(), Has("附近有人"));
  // The first tab gathers the lines of both channels.
  Tap("tab_1");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("世界你好"));
  EXPECT_THAT(Texts(), Has("附近有人"));
}

TEST_F(ChatWindow, ARecentContactTappedBecomesThePartnerAndKeepsItsNameInView) {
  Push(SCPrivateChat{.role_id = 77, .name = "s1.紫烟", .content = "在吗"});
  OpenLink("Chat#PrivateChat");
  Tap("s1.紫烟");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("对s1.紫烟说")) << "the input speaks to the contact";
  EXPECT_THAT(Texts(), Has("加为好友")) << "the contact's menu opened";
  const NodePtr name = Find("lbl_name");
  ASSERT_TRUE(name);
  // Siblings are drawn in order of their local z, so a visible one with a higher value would cover
  // the name. The strict comparison also rules out a tie, where the order would hang on which was
  // added first.
  for (const NodePtr& other : name->getParent()->getChildren()) {
    if (other != name && other->isVisible()) {
      EXPECT_LT(other->getLocalZOrder(), name->getLocalZOrder());
    }
  }
}

TEST_F(ChatWindow, ClearingATabLeavesItsLinesInTheFirstAndSpeakerLinesStayInTheirStrip) {
  OpenLink("Chat#World");
  Push(LineFrom("s1.青锋", CHANNEL_TYPE::WORLD, "第一句"));
  Push(LineFrom("s1.喊话人", CHANNEL_TYPE::SPEAKER, "喇叭喊话"));
  Wait(0.3);
  EXPECT_EQ(View().GetSpeakerList()->GetCount(), 1);
  // Clears the tab being shown, World. The copy in the first tab has to survive, as the rows read
  // below show.
  Tap("btn_clear");
  Wait(0.3);
  EXPECT_EQ(List(ChatViewIndex::World).GetCount(), 0);
  OpenLink("Chat#Synthesize");
  EXPECT_EQ(Rows(ChatViewIndex::All), std::vector<std::string>{"第一句"}) << "no speaker line in the first tab";
}

TEST_F(ChatWindow, ALineShowsTheTimeItArrivedWhereverAndWheneverItIsDrawn) {
  Push(LineFrom("s1.青锋", CHANNEL_TYPE::WORLD, "早到的话"));
  const ChatMsgPtr stored = ChatData::Instance().GetChannel(CHANNEL_TYPE::WORLD)->msg_list.back();
  // Worked out before the clock is moved, so the expected text holds the arrival time and not the
  // time of drawing.
  const std::string arrived = FormatDate("%Y-%m-%d  %H:%M:%S", stored->recv_time);
  Gm("@time 23:30");  // the list that draws it later draws the same time
  Wait(0.5);
  OpenLink("Chat#World");
  ASSERT_EQ(List(ChatViewIndex::World).GetCount(), 1);
  EXPECT_THAT(ChatItemRender::LineMarkup(*stored), testing::HasSubstr(arrived));
  EXPECT_THAT(Texts(), Has(arrived));
}

TEST_F(ChatWindow, LinesReadAsTheirKindAndNamesStayPlain) {
  // On the player's own private line the partner in to_name takes the place of the sender's name.
  const ChatMsgInfo own{.channel_type = CHANNEL_TYPE::PRIVATE, .name = "我", .content = "你好", .to_name = "s1.紫烟"};
  EXPECT_THAT(ChatItemRender::LineMarkup(own),
              testing::HasSubstr("{wordcolor;e6dfb9;您对}{rolename;00ff00;s1.紫烟;0}{wordcolor;e6dfb9;说}：你好"));
  // Marks are written in braces with fields split by semicolons. Put in unchanged, this name would
  // close the rolename mark after "a;b" and open a red color mark of its own for the text that
  // follows.
  const ChatMsgInfo sly{.channel_type = CHANNEL_TYPE::WORLD, .role_id = 5, .name = "a;b}{color;ff0000;x", .vip = 3};
  const std::string markup = ChatItemRender::LineMarkup(sly);
  EXPECT_THAT(markup, testing::HasSubstr("{ZsVip;3}"));
  EXPECT_THAT(markup, testing::Not(testing::HasSubstr("{color;ff0000;"))) << "a name cannot open a mark of its own";
  // No arrival time is set, so the expected date is that of time 0. The text follows the date
  // directly, with no sender in between.
  const ChatMsgInfo system{.channel_type = CHANNEL_TYPE::SYSTEM, .content = "维护公告"};
  EXPECT_THAT(ChatItemRender::LineMarkup(system),
              testing::EndsWith("  " + FormatDate("%Y-%m-%d  %H:%M:%S", 0) + " 维护公告"));
  EXPECT_THAT(ChatItemRender::LineMarkup(ChatMsgInfo{.name = "x"}), testing::Not(testing::HasSubstr("ZsVip")));
  // A channel number from outside the usual ones, as a cast allows; the line must still be built,
  // just without an image mark.
  const ChatMsgInfo odd{.channel_type = static_cast<CHANNEL_TYPE>(77), .content = "无名频道"};
  EXPECT_THAT(ChatItemRender::LineMarkup(odd), testing::Not(testing::HasSubstr("{image;")))
      << "a channel without a badge shows its line without one";
}

TEST_F(ChatWindow, AGuildLineNamesTheSendersPost) {
  // Only the channel and the post vary, so any difference between two results comes from these.
  const auto markup = [](CHANNEL_TYPE channel, int post) {
    return ChatItemRender::LineMarkup(
        {.channel_type = channel, .role_id = 5, .name = "s1.青锋", .content = "集合", .vdl_occupation = post});
  };
  EXPECT_THAT(markup(CHANNEL_TYPE::GUILD, 6),
              testing::HasSubstr(" {wordcolor;feef00;[会长]}{rolename;e6dfb9;s1.青锋;5}"));
  EXPECT_THAT(markup(CHANNEL_TYPE::GUILD, 1), testing::HasSubstr("[青龙堂主]"));
  // feef00 is the color of the post's title, so its absence means no title. Posts 0, 99 and -1
  // have none, and post 6, which has one in GUILD, must not show it in WORLD. The first entry
  // spells out std::pair so that the bare braces after it take the same type.
  for (const auto& [channel, post] : {std::pair{CHANNEL_TYPE::GUILD, 0},
                                      {CHANNEL_TYPE::GUILD, 99},
                                      {CHANNEL_TYPE::GUILD, -1},
                                      {CHANNEL_TYPE::WORLD, 6}}) {
    EXPECT_THAT(markup(channel, post), testing::Not(testing::HasSubstr("feef00"))) << post;
  }
  SCChannelChatAck line = LineFrom("s1.青锋", CHANNEL_TYPE::GUILD, "今晚八点守城");
  line.vdl_occupation = 5;
  Push(line);
  OpenLink("Chat#Guild");
  EXPECT_THAT(Texts(), Has("[副会长]s1.青锋：今晚八点守城"));
  Shot("chat_guild");
}

TEST_F(ChatWindow, LinesWithBrokenMarksShowWhatTheyCan) {
  OpenLink("Chat#World");
  // The four texts are a mark that is never closed, marks with odd or unfinished values, stray
  // braces, and a mark with empty fields before plain text. Each must still become a row, hence
  // the count of 4, and the plain text around a bad mark must still be drawn.
  for (const char* text : {"半个{color;ff0000;标记", "{face;99}{i;zz;}{point;龙城}", "}{{}", "{rolename;;;x}尾巴"}) {
    Push(LineFrom("s1.青锋", CHANNEL_TYPE::WORLD, text));
  }
  Wait(0.5);
  EXPECT_EQ(List(ChatViewIndex::World).GetCount(), 4);
  EXPECT_THAT(Texts(), Has("半个"));
  EXPECT_THAT(Texts(), Has("尾巴"));
}

TEST_F(ChatWindow, AnotherWindowsPaneShowsEveryPrivateLine) {
  ViewDef("Society").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("Society").view_obj);
  std::unique_ptr<ChatPane> pane =
      ChatPanes::Create(ViewDef("Society").view_obj->GetRootNode(), {200, 200, 500, 300}, {200, 120, 500, 64});
  ASSERT_TRUE(pane);
  pane->SetChannel(CHANNEL_TYPE::PRIVATE);
  // Naming a partner does not filter the list: the line from the other sender has to show as well.
  pane->SetPrivateRoleName("s1.紫烟");
  Push(SCPrivateChat{.role_id = 8, .name = "s1.紫烟", .content = "找你有事"});
  Push(SCPrivateChat{.role_id = 9, .name = "s1.青锋", .content = "不是对你说的"});
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("找你有事"));
  EXPECT_THAT(Texts(), Has("不是对你说的")) << "the lines of every partner, in one list";
  EXPECT_EQ(ChatCtrl::GetEditTextByCurPanel(), pane->GetInputEdit()) << "an item's show goes into the open pane";
  // The pane is still held here, so the window closes first and the pane is destroyed only when
  // the test ends.
  ViewDef("Society").Close();
  Wait(0.3);
}

// The strip follows its newest speaker line as the rows grow to their lines, and a line wraps before the strip's edge.
TEST_F(ChatWindow, TheSpeakerStripShowsItsNewestLineWholeWithinItsEdges) {
  // Long enough to need more than one row of text, so the rows grow beyond their default height
  // and the strip must scroll further to keep the last one whole.
  for (int i = 0; i < 3; ++i) Push(LineFrom("s1.喊话人", CHANNEL_TYPE::SPEAKER, "出售极品装备，有意者私聊，价格面议"));
  OpenLink("Chat#World");
  Wait(1);
  ChatListView& strip = *View().GetSpeakerList();
  ASSERT_EQ(strip.GetCount(), 3);
  const Rect box = strip.GetView()->getWorldBoundingBox();
  const Rect newest = strip.GetItemAt(3)->GetView()->getWorldBoundingBox();
  EXPECT_GT(newest.height, ChatItemRender::DefH) << "the line wraps";
  // Heights run upwards: y is the lower edge and Top() the upper, so the two checks together put
  // the newest row inside the strip.
  EXPECT_GE(newest.y, box.y) << "the newest line is in view whole";
  EXPECT_LE(newest.Top(), box.Top());
  for (int i = 1; i <= strip.GetCount(); ++i) {
    for (const NodePtr& child : strip.GetItemAt(i)->GetView()->getChildren()) {
      const auto rich = std::dynamic_pointer_cast<XRichText>(child);
      if (!rich) continue;
      // The rich text's left edge in world units plus its content width is the limit at which it
      // wraps. Checking this and not the glyphs catches a limit that is too wide even when the
      // text happens to break early.
      const float wrap = rich->convertToWorldSpace({}).x + rich->getContentSize().width;
      EXPECT_LE(wrap, box.Right()) << "row " << i << " wraps past the strip";
    }
  }
}

TEST_F(ChatWindow, AFullListTakesNewLinesByRecyclingItsFirstRows) {
  OpenLink("Chat#World");
  for (int i = 1; i <= 100; ++i) Push(LineFrom("s1.青锋", CHANNEL_TYPE::WORLD, "行" + std::to_string(i)));
  Wait(1);
  ChatListView& list = List(ChatViewIndex::World);
  ASSERT_EQ(list.GetCount(), 100);
  // Row pointers are kept to tell a moved row from a rebuilt one. The one named second is row 4,
  // the first to survive when three new lines push out rows 1 to 3.
  ChatItemRender* first = list.GetItemAt(1);
  ChatItemRender* second = list.GetItemAt(4);
  for (int i = 101; i <= 103; ++i)
    ChatData::Instance().AddChannelMsg(
        {.channel_type = CHANNEL_TYPE::WORLD, .name = "s1.青锋", .content = "行" + std::to_string(i)});
  ChatListView::UpdateContentListView(&list, ChatData::Instance().GetChannel(CHANNEL_TYPE::WORLD)->msg_list, 3);
  EXPECT_EQ(list.GetCount(), 100);
  EXPECT_EQ(list.GetItemAt(98), first) << "the first rows moved to the end";
  EXPECT_EQ(list.GetItemAt(1), second) << "the fourth row keeps its line and is now first";
  EXPECT_EQ(list.GetDataList().front()->content, "行4");
  Wait(0.5);  // the moved rows draw their new lines through the step pool
  EXPECT_EQ(list.GetItemAt(100)->GetMsgId(), list.GetDataList().back()->msg_id);

  // An empty message list clears the rows, even though no new lines are announced.
  ChatListView::UpdateContentListView(&list, {}, 0);
  EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
}  // namespace tavo
