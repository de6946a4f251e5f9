/*
 * Tests the bar at the bottom of the HUD: the experience bar, the loudspeaker panel, the chat
 * strip, its red dot and the special-skill button. Chat lines mostly enter as pushed server
 * messages and come out as rows of rich text, whose boxes on screen are compared with the strip's
 * frame. Other cases call the bar or fire its events directly, to choose exact values. Much of the
 * behaviour hangs on time or distance, so the waits and drag lengths are part of what is tested.
 * World coordinates grow upwards: a box's y is its bottom edge.
 */
#include "game/mainui/mainui_chat.h"
#include "base/clock.h"
#include "base/event_system.h"
#include "base/format.h"
#include "engine/director.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity/activity_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/node_name.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/skill/skill_data.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_views.h"

namespace tavo {
namespace {

class BottomBar : public PlayingTest {
 protected:
  static MainuiChat& Bar() { return *MainuiCtrl::GetView().FindPart<MainuiChat>(); }
  // Gives an empty string when the text is not found, so a missing widget fails the comparison
  // instead of crashing the test.
  std::string ExpText() const {
    const NodePtr text = Find("rich_txt");
    return text ? text->getShownText() : "";
  }
};

TEST_F(BottomBar, TheExperienceBarReadsTheRolesExperience) {
  Wait(0.5);
  Shot("bottom_bar");
  const RoleData& role = RoleData::Instance();
  EXPECT_THAT(ExpText(), testing::HasSubstr(Format("EXP: %d/%d", role.GetExp(), role.GetMaxExp())));
  Shot("bottom_bar");

  // Percentages are cut, not rounded, to two places.
  struct Case {
    int64_t exp, max_exp;
    const char* shown;
  };
  // 33339 of 100000 is 33.339%, which rounding would turn into 33.34. 900 of 500 would be 180%, so
  // the percentage stops at 100 while the numbers stay as given.
  for (const Case& c : {Case{1200, 5000, "EXP: 1200/5000  (24%)"}, Case{33339, 100000, "(33.33%)"},
                        Case{50, 100, "(50%)"}, Case{900, 500, "(100%)"}}) {
    Bar().SetExpProgValue(c.exp, c.max_exp);
    EXPECT_THAT(ExpText(), testing::HasSubstr(c.shown)) << c.exp;
  }
  // The text still holds 900/500 from the last case above, which is how an ignored call shows;
  // there is no percentage to work out from a maximum of 0.
  Bar().SetExpProgValue(7, 0);
  EXPECT_THAT(ExpText(), testing::HasSubstr("900/500")) << "a maximum of 0 changes nothing";

  // After a level-up the bar runs on to the end and starts again from empty.
  const auto bar = std::dynamic_pointer_cast<XLoadingBar>(Find(NodeName::MainuiRoleExp));
  ASSERT_TRUE(bar);
  // The last accepted value left the bar full, so it needs the wait to settle at 80 before the
  // next step can start from a known place.
  Bar().SetExpProgValue(80, 100);
  Wait(1.5);
  EXPECT_NEAR(bar->getPercent(), 80, 0.01);
  // A value below the one shown is taken for a level-up: from 80 the bar runs up to 100 and then
  // from 0 to 20. A tenth of a second in, it must still be on the first leg.
  Bar().SetExpProgValue(20, 100);
  Wait(0.1);
  EXPECT_GT(bar->getPercent(), 80) << "on towards the end, not back";
  Wait(1.5);
  EXPECT_NEAR(bar->getPercent(), 20, 0.01);
  // 205 of 1000 is 20.5%, only 0.5 above the 20 shown. There is no wait before the check, so a bar
  // that animated this step would fail it.
  Bar().SetExpProgValue(205, 1000);
  EXPECT_NEAR(bar->getPercent(), 20.5, 0.01) << "half a point shows at once";
}

TEST_F(BottomBar, ALoudspeakerLineStaysFiveSecondsFromTheLastOne) {
  const auto shout = [&](const char* text) {
    Push(SCChannelChatAck{.channel_type = CHANNEL_TYPE::SPEAKER, .role_id = 7, .name = "s1.路人", .content = text});
  };
  // The colour markup must be gone from the shown text, leaving only the words inside it.
  shout("收购{color;ff0000;屠龙刀}");
  EXPECT_TRUE(Shows("s1.路人:收购屠龙刀")) << "the server's loudspeaker line reaches the panel";
  EXPECT_FALSE(Shows("[喇叭]")) << "but not the strip";
  Shot("bottom_bar_horn");
  Wait(4);
  // Sent four seconds after the first line. The check four seconds later comes at second 8, past
  // the first line's own five seconds, so it passes only if the second line restarted the time;
  // 1.2 s more makes 5.2 s since the second, and the panel must be gone.
  shout("再喊一次");
  Wait(4);
  EXPECT_TRUE(Shows("s1.路人:再喊一次"));
  Wait(1.2);
  EXPECT_FALSE(Shows("再喊一次"));
}

TEST_F(BottomBar, ALongLoudspeakerLineIsCutToThreeLines) {
  // Looks the text up on each call, so the checks after the second line do not rest on a node kept
  // from the first.
  const auto horn = [&] { return std::dynamic_pointer_cast<XRichText>(Find("horn_text")); };
  // The panel's height is that of the text's box, which hangs 6 px below the panel's top.
  const auto panel_height = [&] { return horn()->getPositionY() + 6; };
  Bar().OpenHorn({.name = "s1.路人", .content = "一行"});
  ASSERT_TRUE(horn());
  EXPECT_FLOAT_EQ(panel_height(), 50) << "one line still takes the least height";
  // The height of a single line, measured here while the text is short, is the unit for the
  // three-line limit below.
  const float line = horn()->getInnerContainerSize().height;

  std::string shouted;
  for (int i = 0; i < 12; ++i) shouted += "收购屠龙刀，价高者得，";
  Bar().OpenHorn({.name = "s1.路人", .content = shouted});
  Wait(0.1);
  const float box = horn()->getContentSize().height;
  // Proves that the text really is too long; without it the height limit below could pass on a
  // text that fits.
  EXPECT_GT(horn()->getInnerContainerSize().height, box) << "the text runs on past three lines";
  EXPECT_NEAR(box, 3 * line + 2, 1);
  // The 12 are the 6 px above the text box and as much again below it.
  EXPECT_FLOAT_EQ(panel_height(), box + 12);
  EXPECT_TRUE(horn()->isClippingEnabled()) << "what runs on is not drawn";
  Shot("bottom_bar_horn_long");
}

TEST_F(BottomBar, TheChatStripShowsEveryChannelButTheLoudspeaker) {
  ChatData& chat = ChatData::Instance();
  for (const auto& [channel, text] :
       {std::pair{CHANNEL_TYPE::WORLD, "有人组队打野猪王吗"}, std::pair{CHANNEL_TYPE::SPEAKER, "大喇叭收购屠龙刀"}}) {
    // The line is stored first and the event fired after it, because the event carries only the
    // channel and the id of a message that must already be in the data.
    const ChatMsgPtr line =
        chat.AddChannelMsg({.channel_type = channel, .role_id = 7, .name = "s1.路人", .content = text});
    GlobalEventSystem().Fire(MainUIEventType::CHAT_CHANGE, channel, line->msg_id);
  }
  Wait(0.5);
  // The expected time is read from the stored message, so the test does not depend on the second
  // in which it runs.
  const ChatMsgPtr world = chat.GetChannel(CHANNEL_TYPE::WORLD)->msg_list.back();
  EXPECT_THAT(Texts(), Has(FormatDate("%Y-%m-%d  %H:%M:%S", world->recv_time) + " s1.路人：有人组队打野猪王吗"))
      << "the strip reads a line as the chat's own rows do";
  EXPECT_FALSE(Shows("大喇叭收购屠龙刀"));
  Shot("bottom_bar_chat");
}

// The rows of the strip that it draws, top first, each with its text and the box that its text is drawn in.
std::vector<std::pair<std::string, Rect>> StripRows(Node& strip) {
  std::vector<std::pair<std::string, Rect>> rows;
  strip.walk([&](Node& inner) {
    if (!inner.isVisible()) return false;
    auto* rich = dynamic_cast<XRichText*>(&inner);
    if (!rich) return true;
    rows.emplace_back(rich->getShownText(), rich->getInnerContainer()->getWorldBoundingBox());
    return false;
  });
  // The higher box has the larger y, so the descending order puts the oldest visible row first and
  // the newest at the back, which the tests rely on when they read rows.back().
  std::ranges::sort(rows, [](const auto& a, const auto& b) { return a.second.y > b.second.y; });
  return rows;
}

TEST_F(BottomBar, MalformedMarkupInALineCannotBreakTheStrip) {
  // Covers empty and missing arguments, unknown values, tags that never close, nested tags and
  // stray braces.
  const char* kBadLines[] = {
      "{face;}",
      "{face;99}",
      "{face;01",
      "{i;ff0000;}",
      "{i;zzzzzz;名字;一:二:三}",
      "{point;龙城;x;y}",
      "{teleport;求助}",
      "{color;ff0000;没有收尾",
      "{color;;}",
      "{wordcolor;00ff00;{face;01}}",
      "{image;../../../etc/passwd;}",
      "{viewLink;}",
      "{{{",
      "}}{i",
      "{;;;;}",
  };
  for (const char* line : kBadLines) {
    // The sender's name has braces too: unlike the content, a name must not be read as markup.
    Push(SCChannelChatAck{.channel_type = CHANNEL_TYPE::WORLD, .role_id = 9, .name = "s1.{路人}", .content = line});
  }
  // A plain line after the bad ones shows that the strip still takes and lays out new rows.
  Push(SCChannelChatAck{.channel_type = CHANNEL_TYPE::WORLD, .role_id = 9, .name = "s1.{路人}", .content = "最后一句"});
  Wait(0.5);
  Shot("bottom_bar_bad_markup");

  const NodePtr strip = Find("chat_strip");
  ASSERT_TRUE(strip);
  const Rect frame = strip->getWorldBoundingBox();
  const auto rows = StripRows(*strip);
  ASSERT_FALSE(rows.empty());
  EXPECT_THAT(rows.back().first, testing::HasSubstr("最后一句")) << "the newest line is the last row";
  const Rect newest = rows.back().second;
  // A row without height would pass the position checks below while showing nothing.
  EXPECT_GT(newest.height, 0);
  // Half a pixel of slack, here and in the checks below, absorbs rounding in the layout.
  EXPECT_GE(newest.y, frame.y - 0.5f) << "the newest line is drawn inside the strip, not under it";
  EXPECT_LE(newest.Top(), frame.Top() + 0.5f);
  EXPECT_THAT(rows.back().first, testing::EndsWith(" s1.{路人}：最后一句")) << "a name is shown as it is";
  // With the rows sorted top first, each row's top edge may reach the bottom edge of the row
  // before it but not pass it.
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_LE(rows[i].second.Top(), rows[i - 1].second.y + 0.5f) << "rows overlap: " << rows[i].first;
  }
}

TEST_F(BottomBar, TheStripIsTheChatsOwnListAndKeepsUpWhileTheWindowReadsTheSameLines) {
  Gm("@voice 2");
  // Together with the voice line from the command above this makes the two rows counted below.
  Push(SCChannelChatAck{.channel_type = CHANNEL_TYPE::NEAR, .role_id = 9, .name = "s1.路人", .content = "第一句"});
  Wait(0.5);
  const NodePtr strip = Find("chat_strip");
  ASSERT_TRUE(strip);
  EXPECT_EQ(StripRows(*strip).size(), 2u);
  const NodePtr bubble = strip->findByName("chat_record");
  ASSERT_TRUE(bubble) << "a voice line has its bubble on the strip too";
  Tap(*bubble);
  Wait(0.3);
  EXPECT_FALSE(ViewDef("Chat").IsOpen()) << "a tap on the bubble is the bubble's, not the strip's";

  ViewDef("Chat#Synthesize").Open();  // the window shows the same lines and reads their count
  Wait(0.5);
  // The open window has read the lines and set the shared count to 0, so a strip that relied on
  // that count to notice new lines would miss the next one.
  EXPECT_EQ(ChatData::Instance().GetChannel(CHANNEL_TYPE::ALL)->unread_num, 0);
  Push(SCChannelChatAck{.channel_type = CHANNEL_TYPE::NEAR, .role_id = 9, .name = "s1.路人", .content = "第二句"});
  Wait(0.5);
  EXPECT_FALSE(Find("chat_strip")) << "the strip hides under the window";
  ViewDef("Chat").Close();
  Wait(0.5);
  // Uses the node found before the window opened, now that the strip shows again. Two rows from
  // before and the one pushed under the window make three.
  const auto rows = StripRows(*strip);
  ASSERT_EQ(rows.size(), 3u) << "and shows the line that came meanwhile";
  EXPECT_THAT(rows.back().first, testing::EndsWith("：第二句"));
}

TEST_F(BottomBar, TheStripFollowsTheNewestLineUntilThePlayerScrollsBack) {
  const auto say = [&](int i) {
    Push(SCChannelChatAck{
        .channel_type = CHANNEL_TYPE::NEAR, .role_id = 9, .name = "s1.路人", .content = Format("第%d句", i)});
    // Gives the strip time to lay out each line before the next one comes.
    Wait(0.3);
  };
  for (int i = 1; i <= 8; ++i) say(i);
  const NodePtr strip = Find("chat_strip");
  ASSERT_TRUE(strip);
  const Rect frame = strip->getWorldBoundingBox();
  // True only when the row is drawn and lies wholly within the strip, so a row that is hidden,
  // scrolled away or cut at an edge counts as not in view.
  const auto in_view = [&](std::string_view text) {
    for (const auto& [shown, box] : StripRows(*strip)) {
      if (shown.ends_with(text)) return box.y >= frame.y - 0.5f && box.Top() <= frame.Top() + 0.5f;
    }
    return false;
  };
  EXPECT_TRUE(in_view("第8句"));
  for (const auto& [shown, box] : StripRows(*strip)) {
    // A box that overlaps the frame at all must lie wholly inside it; rows entirely outside are
    // scrolled away and do not matter here.
    const bool partly = box.Top() > frame.y + 0.5f && box.y < frame.Top() - 0.5f;
    EXPECT_FALSE(partly && (box.y < frame.y - 0.5f || box.Top() > frame.Top() + 0.5f))
        << shown << " is cut by the strip's edge";
  }
  Shot("bottom_bar_strip");

  // Pulls the content 60 px down, which brings older lines into the strip and pushes the newest
  // out below.
  Drag(frame.Center() + Vec2(0, 30), frame.Center() - Vec2(0, 30));
  Wait(1);
  // The next check means something only if the strip has left the bottom, so the test stops here
  // otherwise.
  ASSERT_FALSE(in_view("第8句")) << "scrolled back to older lines";
  say(9);
  EXPECT_FALSE(in_view("第9句")) << "a new line leaves the player reading";

  // 230 px upwards, much more than the 60 px scrolled back, so the strip surely ends at the
  // bottom.
  Drag(frame.Center() - Vec2(0, 30), frame.Center() + Vec2(0, 200));
  Wait(1);
  say(10);
  EXPECT_TRUE(in_view("第10句")) << "back at the bottom, the strip follows again";
}

// Lines long enough to wrap: the strip shows the newest at the bottom and, above it, only what fits whole, never the
// lower half of an older line; scrolled back, the player sees every row.
TEST_F(BottomBar, TheStripShowsWrappedLinesWholeWithTheNewestAtTheBottom) {
  for (int i = 1; i <= 4; ++i) {
    Push(SCChannelChatAck{.channel_type = CHANNEL_TYPE::WORLD,
                          .role_id = 9,
                          .name = "s1.紫烟",
                          .content = Format("第%d句：有人一起去打野猪王吗？龙城门口等你", i)});
    Wait(0.5);
  }
  const NodePtr strip = Find("chat_strip");
  ASSERT_TRUE(strip);
  const Rect frame = strip->getWorldBoundingBox();
  auto rows = StripRows(*strip);
  ASSERT_FALSE(rows.empty());
  EXPECT_THAT(rows.back().first, testing::HasSubstr("第4句"));
  // Guards the premise of the test: if the text fitted on one line, the checks on cut rows would
  // prove little.
  EXPECT_GT(rows.back().second.height, 30) << "the line wraps";
  for (const auto& [shown, box] : rows) {
    EXPECT_GE(box.y, frame.y - 0.5f) << shown;
    EXPECT_LE(box.Top(), frame.Top() + 0.5f) << shown << " is cut by the strip's top edge";
  }
  Shot("bottom_bar_strip_wrapped");

  Drag(frame.Center() + Vec2(0, 20), frame.Center() - Vec2(0, 20));
  Wait(1);
  // At rest, an older row that would not fit whole is hidden; scrolling back must bring such rows
  // out again, so more are counted than before.
  EXPECT_GT(StripRows(*strip).size(), rows.size()) << "scrolled back, the older rows show";
}

TEST_F(BottomBar, ATapOnTheStripOpensTheChatButADragDoesNot) {
  const NodePtr strip = Find("chat_strip");
  ASSERT_TRUE(strip);
  const Vec2 centre = strip->getWorldBoundingBox().Center();
  // The drag comes first because the tap after it opens the chat window, which hides the strip.
  Drag(centre, centre + Vec2(0, 10));
  Wait(0.3);
  EXPECT_FALSE(ViewDef("Chat").IsOpen()) << "10 px is a drag";
  // The finger moves about 12.7 px in a straight line, but only 9 on each axis. The limit is held
  // against each axis on its own, so this is still a tap.
  Drag(centre, centre + Vec2(9, -9));
  Wait(0.3);
  EXPECT_TRUE(ViewDef("Chat").IsOpen()) << "under 10 px on both axes is a tap";
}

TEST_F(BottomBar, TheChatDotWaitsForBothTabs) {
  // 5 and 6 are the two tabs. Both are raised and only 5 is cleared, so the dot must stay for 6; a
  // single flag overwritten by the last event would already have put it out.
  GlobalEventSystem().Fire(MainUIEventType::CHAT_REMIND_CHANGE, 5, true);
  GlobalEventSystem().Fire(MainUIEventType::CHAT_REMIND_CHANGE, 6, true);
  GlobalEventSystem().Fire(MainUIEventType::CHAT_REMIND_CHANGE, 5, false);
  Wait(0.1);
  EXPECT_TRUE(Find("img_chat_remind"));
  GlobalEventSystem().Fire(MainUIEventType::CHAT_REMIND_CHANGE, 6, false);
  Wait(0.1);
  EXPECT_FALSE(Find("img_chat_remind"));
}

TEST_F(BottomBar, TheSpecialSkillButtonCastsTheCentreSkill) {
  Wait(0.5);
  const auto icon = [&] { return Find("special_skill"); };
  ASSERT_TRUE(icon());
  // The button holds the second profession's special skill by default, which a role of the first does not learn.
  ASSERT_EQ(SettingData::GetOneShowSkill(HOT_KEY::SKILL_BAR_0), SkillBarEntry::Skill(123));
  EXPECT_TRUE(icon()->isGrey());
  // Swaps in the special skill of the role's own profession; the same button must lose its grey
  // without being built anew by the test.
  SettingCtrl::Instance().SetOneShowSkill(SkillBarEntry::Skill(SkillData::GetMainRoleSpecSkillId()),
                                          HOT_KEY::SKILL_BAR_0);
  Wait(0.3);
  EXPECT_FALSE(icon()->isGrey()) << "its own, which it was born with";
  Tap("special_skill");
  EXPECT_TRUE(Shows("技能CD中...")) << "nothing to attack nearby";

  // A skill that is used ends the automatic escort; an area skill is used once it is armed.
  Gm("@level 30");
  // The skill has to be learned before it goes on the button, or the tap would only say that it is
  // not known.
  Gm("@skill 14");
  SettingCtrl::Instance().SetOneShowSkill(SkillBarEntry::Skill(14), HOT_KEY::SKILL_BAR_0);
  Wait(1);
  ActivityCtrl::StartAutoEscort();
  // Without the escort running, the check that the tap ends it would pass for nothing.
  ASSERT_TRUE(ActivityData::IsAutoYabiao());
  Tap("special_skill");
  // The tap only arms the area skill and records its id, yet that already counts as use and ends
  // the escort.
  EXPECT_EQ(MainuiData::GetAreaSkillId(), 14);
  EXPECT_FALSE(ActivityData::IsAutoYabiao());

  // A skill the role has not learned is grey, and says so.
  constexpr int kUnlearned = 999;
  SettingCtrl::Instance().SetOneShowSkill(SkillBarEntry::Skill(kUnlearned), HOT_KEY::SKILL_BAR_0);
  Wait(0.3);
  EXPECT_TRUE(icon()->isGrey());
  Tap("special_skill");
  EXPECT_TRUE(Shows("尚未学会该技能"));

  // An empty button opens the choice of skills on a second tap within half a second.
  SettingCtrl::Instance().SetOneShowSkill(std::nullopt, HOT_KEY::SKILL_BAR_0);
  Wait(0.3);
  EXPECT_FALSE(icon()->isGrey());
  Tap("special_skill");  // each tap is followed by a quarter of a second
  // The quarter second that follows a tap and these 0.35 s put the second tap 0.6 s after the
  // first, past the half second. The third comes 0.25 s after the second, so a tap that came too
  // late still counts as the first of a new pair.
  Wait(0.35);
  Tap("special_skill");
  EXPECT_FALSE(ViewDef("Skill#SelectSkill").IsOpen()) << "0.6 s apart";
  Tap("special_skill");
  EXPECT_TRUE(ViewDef("Skill#SelectSkill").IsOpen());
}

// The strip, the loudspeaker panel and the special-skill button stay on the screen whatever its shape.
class BottomBarWindow : public LoginTest, public testing::WithParamInterface<Size> {};

TEST_P(BottomBarWindow, KeepsToTheBottomCentre) {
  const Size frame = GetParam();
  // The frame size has to be set at launch, which is why this suite starts the game itself.
  ASSERT_TRUE(Play({.launch = {.frame_size = frame}}));
  Push(SCChannelChatAck{
      .channel_type = CHANNEL_TYPE::WORLD, .role_id = 9, .name = "s1.路人", .content = "世界{face;02}"});
  Push(SCChannelChatAck{.channel_type = CHANNEL_TYPE::SPEAKER, .role_id = 9, .name = "s1.路人", .content = "喇叭"});
  Wait(0.5);
  const Size screen = Director::getInstance().getWinSize();
  // Built from the director's own size and not from the frame parameter, as the nodes' boxes are
  // in the director's units.
  const Rect window{0, 0, screen.width, screen.height};
  for (const char* name : {"chat_strip", "horn_text", "special_skill", "orb_hp", "rich_txt"}) {
    const NodePtr node = Find(name);
    ASSERT_TRUE(node) << name;
    const Rect box = node->getWorldBoundingBox();
    // Checking the two opposite corners is enough to show that the whole box lies on the screen.
    EXPECT_TRUE(window.Contains(box.Origin()) && window.Contains({box.Right(), box.Top()})) << name;
  }
  EXPECT_NEAR(Find("chat_strip")->getWorldBoundingBox().Center().x, screen.width / 2, 1);
  Shot(fmt::format("bottom_bar_{}x{}", frame.width, frame.height));
}

// One 4:3 screen and one much wider, at the same height, so only the width differs between the
// runs.
INSTANTIATE_TEST_SUITE_P(Shapes, BottomBarWindow, testing::Values(Size{1024, 768}, Size{1800, 768}));

}  // namespace
}  // namespace tavo
