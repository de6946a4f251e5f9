#include "base/clock.h"
#include "core/render_unit.h"
#include "engine/bitmap.h"
#include "engine/director.h"
#include "game/activity/activity_child_view.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/common/hud_tips.h"
#include "game/common/view_def.h"
#include "game/escort/escort_data.h"
#include "game/item/item_data.h"
#include "tests/support/shown.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using namespace DAILY_ACTIVITY_TYPE;

// Tuesday, 29 December 2026, at that time of day on the device's clock.
double Tuesday(int hour, int minute, int second = 0) {
  return double(ToTime({.year = 2026, .month = 12, .day = 29, .hour = hour, .min = minute, .sec = second}));
}

std::vector<ScheduleEntry> EntriesOf(const std::vector<ScheduleEntry>& list, int type) {
  std::vector<ScheduleEntry> found;
  for (const ScheduleEntry& entry : list)
    if (entry.type == type) found.push_back(entry);
  return found;
}

using ActivitySchedule = PlayingTest;

TEST_F(ActivitySchedule, TimesOfDayReadHourZeroAsMidnightOnlyAtAnEnd) {
  const struct {
    const char* text;
    bool is_end;
    int seconds;
  } cases[] = {{"21:0", false, 75600}, {"21:0", true, 75600}, {"0:0", true, 86400}, {"0:30", true, 88200},
               {"0:30", false, 1800},  {"0:0", false, 0},     {"", true, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ActivityData::GetDayTimeByStr(c.text, c.is_end), c.seconds) << c.text << (c.is_end ? " as an end" : "");
}

TEST_F(ActivitySchedule, WeekdaysCountSundayAsSevenAndALeadingZeroAsEveryDay) {
  const double sunday = Tuesday(12, 0) + 5 * 86400;
  ASSERT_EQ(ToDate(int64_t(sunday)).weekday, 0);
  const struct {
    std::vector<int> wdays;
    double now;
    bool open;
  } cases[] = {
      {{0, 3}, Tuesday(12, 0), true},     {{7}, sunday, true}, {{1, 0}, sunday, false}, {{2, 4}, Tuesday(12, 0), true},
      {{1, 3, 5}, Tuesday(12, 0), false}, {{}, sunday, false}};
  for (const auto& c : cases)
    EXPECT_EQ(ActivityData::IsTodayOpen({.wdays = c.wdays}, c.now), c.open) << testing::PrintToString(c.wdays);
}

// A second controller or model is reported with its own line, and the first stays the one that answers.
TEST_F(ActivitySchedule, ASecondControllerLeavesTheFirstInCharge) {
  ActivityCtrl& first = ActivityCtrl::Instance();
  {
    const ExpectedError error("[ActivityCtrl] attempt to create singleton twice!");
    const ExpectedError its_model("[ActivityData]:Attempt to create singleton twice!");
    const ExpectedError its_windows("[ViewManager]:Attempt to create");
    const ExpectedError its_messages("协议重复注册");
    const ActivityCtrl second;
    EXPECT_EQ(&ActivityCtrl::Instance(), &first);
  }
  EXPECT_EQ(&ActivityCtrl::Instance(), &first);
  EXPECT_NE(ActivityData::Find(), nullptr);
}

// The pass-guarding activity runs from 0:00 to 1:00: open after its first 30 seconds, neither open nor over at its
// end second, over after it.
TEST_F(ActivitySchedule, ARangeFromMidnightOpensAfterItsFirstSecondsAndEndsAtItsEnd) {
  const struct {
    double now;
    bool is_open, is_over;
  } cases[] = {{Tuesday(0, 0, 0), false, false},  {Tuesday(0, 0, 29), false, false}, {Tuesday(0, 0, 30), true, false},
               {Tuesday(0, 59, 59), true, false}, {Tuesday(1, 0, 0), false, false},  {Tuesday(1, 0, 1), false, true}};
  for (const auto& c : cases) {
    const auto entries = EntriesOf(ActivityData::AllActivitiesOpenTimeCfg(80, c.now), BI_GUAN);
    ASSERT_EQ(entries.size(), 3u) << "three daily ranges give three entries";
    const auto first = std::ranges::find(entries, std::string("0:0-1:0"), &ScheduleEntry::time_str);
    ASSERT_NE(first, entries.end());
    EXPECT_EQ(first->is_open, c.is_open) << FormatDate("%X", int64_t(c.now));
    EXPECT_EQ(first->is_over, c.is_over) << FormatDate("%X", int64_t(c.now));
    EXPECT_TRUE(first->is_open_today);
  }
}

TEST_F(ActivitySchedule, TheListPutsWhatRunsFirstAndLeavesOutWhatTheLevelDoesNotReach) {
  // 20:10 on a Tuesday: the guild boss (20:00) and the worship (10:00) run; the treasure fight is not today.
  const std::vector<ScheduleEntry> list = ActivityData::AllActivitiesOpenTimeCfg(80, Tuesday(20, 10));
  ASSERT_GE(list.size(), 4u);
  EXPECT_EQ(list[0].type, HANG_HUI_BOSS) << "of two running, the later start first";
  EXPECT_EQ(list[1].type, MO_BAI);
  EXPECT_TRUE(list[0].IsRunning() && list[1].IsRunning());
  EXPECT_EQ(list[0].time_str, "20:0-20:30");
  EXPECT_FALSE(list.back().is_open_today) << "what does not run today comes last";
  for (size_t i = 2; i < list.size(); ++i) EXPECT_FALSE(list[i].IsRunning()) << list[i].type;
  const auto not_over =
      std::ranges::find_if(list, [](const auto& e) { return e.is_open_today && !e.is_over && !e.is_open; });
  const auto over = std::ranges::find_if(list, [](const auto& e) { return e.is_open_today && e.is_over; });
  ASSERT_NE(not_over, list.end());
  EXPECT_LT(not_over - list.begin(), over - list.begin()) << "today's coming ranges before today's ended ones";

  EXPECT_TRUE(EntriesOf(ActivityData::AllActivitiesOpenTimeCfg(44, Tuesday(20, 10)), HANG_HUI_BOSS).empty())
      << "the guild boss lists from level 45";
  EXPECT_EQ(EntriesOf(ActivityData::AllActivitiesOpenTimeCfg(45, Tuesday(20, 10)), HANG_HUI_BOSS).size(), 1u);
}

class ActivityReminders : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 80");
    // A Wednesday, when no siege is held.
    Gm("@weekday 3");
    Gm("@time 20:10");
    Wait(0.5);
  }
  // Taps the first row of that activity, as the list orders it now.
  void SelectRow(int type) {
    const std::vector<ScheduleEntry> list = ActivityData::AllActivitiesOpenTimeCfg();
    const auto found = std::ranges::find(list, type, &ScheduleEntry::type);
    ASSERT_NE(found, list.end()) << type;
    Tap("ph_activity_type_list/item_" + std::to_string(found - list.begin() + 1));
    Wait(0.3);
  }
  std::map<MAINUI_TIP_TYPE, std::pair<int, std::function<void()>>> tips_;
  Handle drawer_ = HudTips::Drawers().Add(-1000, [this](MAINUI_TIP_TYPE type, int count, std::function<void()> on_tap) {
    tips_[type] = {count, std::move(on_tap)};
  });
};

TEST_F(ActivityReminders, TheOpenReminderHidesWhileAWindowCoversTheGame) {
  std::vector<ScheduleEntry> soon = ActivityData::AllActivitiesOpenTimeCfg();
  if (soon.size() > 2) soon.resize(2);
  ActivityCtrl::ShowOpenRemind(soon);
  Wait(0.3);
  Shot("activity_open_remind");
  const View* remind = ViewDef("ActOpenRemind").view_obj;
  ASSERT_TRUE(remind && remind->GetRootNode());
  EXPECT_TRUE(remind->GetRootNode()->isVisible());
  // Its rows lie over no button of the HUD, as they would at the top right corner.
  const Node* own = remind->GetRootNode().get();
  const auto rows = ShownTextBoxes(*own);
  ASSERT_FALSE(rows.empty());
  int buttons = 0;
  const auto walk = [&](const NodePtr& node, const auto& self) -> void {
    if (node.get() == own || !node->isVisible()) return;
    if (node->getName().starts_with("btn_")) {
      ++buttons;
      for (const auto& [text, box] : rows) {
        EXPECT_FALSE(box.Intersects(node->getWorldBoundingBox())) << text << " lies over " << node->getName();
      }
    }
    for (const NodePtr& child : node->getChildren()) self(child, self);
  };
  walk(Director::getInstance().getScene().shared_from_this(), walk);
  EXPECT_GT(buttons, 10) << "the HUD's buttons were looked at";
  ViewDef("Activity").Open();
  Wait(0.5);
  EXPECT_FALSE(remind->GetRootNode()->isVisible()) << "it would show through the window";
  ViewDef("Activity").Close();
  Wait(0.5);
  EXPECT_TRUE(remind->GetRootNode()->isVisible());
}

// The reminder stands over the world as the tracker beside it does, on a backing as dark as the tracker's: the names
// and figures of the world behind it lie faint under it, not readable through it as through a light shade.
TEST_F(ActivityReminders, TheWorldBehindTheOpenReminderShowsOnlyFaintlyThroughIt) {
  ViewDef("ActOpenRemind").Open();
  Wait(0.3);
  const View* remind = ViewDef("ActOpenRemind").view_obj;
  ASSERT_TRUE(remind && remind->GetRootNode());
  const NodePtr panel = Find("layout_act_open_remind");
  ASSERT_TRUE(panel && !panel->getChildren().empty());
  // Its backing alone, without its texts, over the world; then the world alone.
  for (size_t i = 1; i < panel->getChildren().size(); ++i) panel->getChildren()[i]->setVisible(false);
  const Bitmap covered = Director::getInstance().capture();
  remind->GetRootNode()->setVisible(false);
  const Bitmap world = Director::getInstance().capture();
  remind->GetRootNode()->setVisible(true);
  const Rect box = panel->getWorldBoundingBox();
  const float scale = 1.f * world.width() / HandleRenderUnit().GetSize().width;
  const auto light = [](Color4B c) { return c.r + c.g + c.b; };
  int bright = 0, through = 0;
  for (int y = static_cast<int>(box.y * scale) + 4; y < (box.y + box.height) * scale - 4; ++y) {
    for (int x = static_cast<int>(box.x * scale) + 4; x < (box.x + box.width) * scale - 4; ++x) {
      const int row = world.height() - 1 - y;
      if (light(world.at(x, row)) < 360) continue;
      ++bright;
      through += light(covered.at(x, row)) * 3 > light(world.at(x, row));
    }
  }
  ASSERT_GT(bright, 100) << "the world behind has bright pixels";
  EXPECT_LT(through, bright / 10) << through << " of " << bright << " bright pixels read through the panel";
}

TEST_F(ActivityReminders, RunningActivitiesLightTheDotAndTheirInvitations) {
  ActivityCtrl& ctrl = ActivityCtrl::Instance();
  EXPECT_EQ(ctrl.GetActivityRemindNum(), 1) << "two activities run and the window is closed";
  EXPECT_EQ(tips_[MAINUI_TIP_TYPE::DAILY_ACT_9].first, 1);
  EXPECT_EQ(tips_[MAINUI_TIP_TYPE::DAILY_ACT_5].first, 1);
  for (const auto kind : {MAINUI_TIP_TYPE::DAILY_ACT_1, MAINUI_TIP_TYPE::DAILY_ACT_8, MAINUI_TIP_TYPE::DAILY_ACT_11})
    EXPECT_EQ(tips_[kind].first, 0) << "what does not run is hidden";
  EXPECT_FALSE(DailyActTipType(12)) << "the HUD has no kind beyond the eleventh";

  // The worship's invitation opens the list on its row.
  ASSERT_TRUE(tips_[MAINUI_TIP_TYPE::DAILY_ACT_5].second);
  tips_[MAINUI_TIP_TYPE::DAILY_ACT_5].second();
  Wait(1);
  EXPECT_TRUE(ViewDef("Activity#Activity").IsOpen());
  EXPECT_TRUE(Shows("活动名称：膜拜城主"));
  Shot("activity_list");
  EXPECT_EQ(ctrl.GetActivityRemindNum(), 0) << "no dot while the window is open";

  // Later the time passes the guild boss's end: the list's states follow at its next rebuild.
  Gm("@time 21:00");
  Wait(301);
  EXPECT_TRUE(Shows("已结束"));
  ViewDef("Activity").Close();
  Wait(0.5);
  EXPECT_EQ(ctrl.GetActivityRemindNum(), 1) << "the worship still runs";
  EXPECT_EQ(tips_[MAINUI_TIP_TYPE::DAILY_ACT_9].first, 0);
}

TEST_F(ActivityReminders, SelectingAnotherActivityRedrawsItsRewardsAndTexts) {
  ViewDef("Activity#Activity").Open();
  Wait(1);
  SelectRow(HANG_HUI_BOSS);
  EXPECT_TRUE(Shows("活动名称：行会BOSS"));
  EXPECT_TRUE(Shows("300")) << "the guild boss's second reward";
  // The worship has no rewards: the guild boss's cells are emptied, not kept.
  SelectRow(MO_BAI);
  EXPECT_TRUE(Shows("活动名称：膜拜城主"));
  EXPECT_FALSE(Shows("300"));
  // The world boss has five: the first four show.
  // Below the list's fold: chosen the way the HUD's invitation chooses.
  ViewDef("Activity#Activity").Flush(0, "all", Value::Object({{"select_type", int(SHI_JIE_BOSS)}}));
  Wait(0.3);
  ASSERT_TRUE(Shows("活动名称：世界BOSS"));
  EXPECT_TRUE(Shows("500"));
  EXPECT_FALSE(Shows("活动名称：膜拜城主"));
}

// The escort's entry shows what a cart pays, its best cart's awards, one a cell and none left empty.
TEST_F(ActivityReminders, TheEscortsRewardsAreWhatItsBestCartPays) {
  const std::vector<ItemDataWrapper> shown = ActivityData::GetOneTypeActivityAwardCfg(YA_SONG);
  const auto carts = EscortData::GetAwardsCfg();
  ASSERT_FALSE(carts.empty());
  const std::vector<ItemDataWrapper>& paid = carts.rbegin()->second;
  ASSERT_EQ(shown.size(), paid.size());
  EXPECT_EQ(shown.size(), 4u) << "every cell of the page holds one";
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].item_id, paid[i].item_id) << i;
    EXPECT_EQ(shown[i].num, paid[i].num) << i;
  }
}

// The worship's details name what its reward cells show, and no reward that they do not.
TEST_F(ActivityReminders, TheWorshipsDetailsNameTheRewardsOfItsCells) {
  const DailyActivityConfig* row = ActivityData::GetOneTypeActivityCfg(MO_BAI);
  ASSERT_NE(row, nullptr);
  const std::vector<ItemDataWrapper> shown = ActivityData::GetOneTypeActivityAwardCfg(MO_BAI);
  ASSERT_FALSE(shown.empty());
  bool diamonds = false;
  for (const ItemDataWrapper& award : shown) {
    const std::string& name = ItemData::GetItemName(award.item_id);
    EXPECT_NE(row->desc.find(name), std::string::npos) << name << " in " << row->desc;
    diamonds = diamonds || name.find("钻石") != std::string::npos;
  }
  if (!diamonds) {
    EXPECT_EQ(row->desc.find("钻石"), std::string::npos) << row->desc;
  }
}

// A time reads as a clock does. A row of the list reads its event's time description, the same on each row of an event
// of several daily ranges.
TEST_F(ActivityReminders, TimesReadAsAClockAndTheListsRowsReadTheirEventsTimeDescription) {
  for (const auto& [text, shown] : {std::pair{"20:0-21:0", "20:00-21:00"}, std::pair{"0:0-1:30", "00:00-01:30"},
                                    std::pair{"", ""}, std::pair{"早上-晚上", "早上-晚上"}}) {
    EXPECT_EQ(ScheduleEntry{.time_str = text}.TimeText(), shown) << text;
  }
  ViewDef("Activity#Activity").Open();
  Wait(1);
  SelectRow(MO_BAI);
  EXPECT_TRUE(Shows("每天10:00-22:00"));
  EXPECT_TRUE(Shows("每天11:00、18:00")) << "the escort's row";
  EXPECT_FALSE(Shows("11:00-12:00")) << "not the range of the row";
}

// Join goes by the row's quick-teleport point into the activity's scene, where the sandbox sends its record.
TEST_F(ActivityReminders, JoiningFliesIntoTheActivityWhichOpensItsPanels) {
  ViewDef("Activity#Activity").Open();
  Wait(1);
  SelectRow(HANG_HUI_BOSS);
  ASSERT_TRUE(Shows("活动名称：行会BOSS"));
  Tap("btn_join");
  Wait(2);
  EXPECT_FALSE(ViewDef("Activity").IsOpen());
  EXPECT_EQ(ActivityData::GetActivityID(), HANG_HUI_BOSS);
  EXPECT_TRUE(ViewDef("ActRanking").IsOpen());
  EXPECT_TRUE(ViewDef("ActBossInspire").IsOpen());
  EXPECT_TRUE(ViewDef("ActGuildBoss").IsOpen());
  EXPECT_TRUE(Shows("第一只BOSS"));
  Shot("activity_guild_boss");
}

}  // namespace
}  // namespace tavo
