// The pieces that the reward, draw and activity pages share: the countdown, the draw's hold on the bag, the record
// list and the award strip.
#include "base/time_util.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/game_vo_manager.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/countdown_label.h"
#include "game/widgets/draw_hold.h"
#include "game/widgets/record_list.h"
#include "gameui/tools/rich_text_util.h"
#include "tests/gallery/gallery.h"
#include "tests/gameui/blank_screen_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kSword = 2, kPotion = 5937, kLuxury = 1353;

class RewardWidgetsTest : public BlankScreenTest {
 protected:
  std::string Shown(Node& node) { return Join(ShownTexts(node), ""); }
};

TEST(CountdownText, StylesOfThePages) {
  struct Case {
    CountdownStyle style;
    double left;
    const char* text;
  };
  const Case cases[] = {
      {CountdownStyle::Words, 90061, "1天1小时"}, {CountdownStyle::Words, 42, "42秒"},
      {CountdownStyle::Clock, 3723, "01:02:03"},  {CountdownStyle::ShortClock, 123, "02:03"},
      {CountdownStyle::Seconds, 42, "42"},        {CountdownStyle::Clock, -5, "00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(CountdownLabel::FormatLeft(c.left, c.style), c.text) << c.left;
}

TEST(CountdownText, TheDayEndsAtTheNextMidnight) {
  const int64_t noon = ToTime({.year = 2026, .month = 3, .day = 31, .hour = 12});
  EXPECT_EQ(TimeUtil::NowDayTimeStart(noon), ToTime({.year = 2026, .month = 3, .day = 31}));
  EXPECT_EQ(TimeUtil::NowDayTimeEnd(noon), ToTime({.year = 2026, .month = 4, .day = 1}));
  EXPECT_EQ(TimeUtil::NowDayTimeEnd(noon) - noon, 12 * 3600);
}

TEST_F(RewardWidgetsTest, CountdownRecomputesFromTheClockStopsAtZeroAndCallsBack) {
  const auto rich = Add(XRichText::create(), {300, 400});
  const auto plain = Add(XText::create(), {300, 300});
  CountdownLabel words, clock;
  words.Create(rich, {.pattern = "剩余刷新时间：{color;1eff00;%s}", .ended = "已结束"});
  clock.Create(plain, {.clock = CountdownClock::Game, .style = CountdownStyle::Clock, .pattern = "(%s)"});
  int ended = 0;
  words.Start(TimeCtrl::GetServerTime() + 3, [&] { ++ended; });
  clock.Start(NOW_TIME + 65);
  EXPECT_EQ(Shown(*rich), "剩余刷新时间：3秒");
  EXPECT_EQ(plain->getString(), "(00:01:05)");

  Wait(1.5);
  EXPECT_EQ(Shown(*rich), "剩余刷新时间：2秒");
  EXPECT_EQ(plain->getString(), "(00:01:04)");
  // A frame of three seconds is one tick, yet the texts show the time that is really left.
  Frame(3);
  EXPECT_EQ(Shown(*rich), "已结束");
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(words.IsRunning());
  EXPECT_EQ(plain->getString(), "(00:01:00)");
  Wait(3);
  EXPECT_EQ(ended, 1);

  // A deadline already past ends at once; a stop is silent and keeps the text.
  words.Start(TimeCtrl::GetServerTime() - 10, [&] { ++ended; });
  EXPECT_EQ(ended, 2);
  clock.Stop();
  const std::string stopped = plain->getString();
  Wait(2);
  EXPECT_EQ(plain->getString(), stopped);
}

TEST_F(RewardWidgetsTest, CountdownToTheEndOfTheDayAndAfterItsLabelWent) {
  auto rich = Add(XRichText::create(), {300, 400});
  CountdownLabel day;
  day.Create(rich, {.pattern = "今日剩余：%s"});
  day.StartDayEnd();
  const double left = static_cast<double>(TimeUtil::NowDayTimeEnd(static_cast<int64_t>(TimeCtrl::GetServerTime()))) -
                      TimeCtrl::GetServerTime();
  EXPECT_NEAR(day.Left(), std::floor(left), 1);
  EXPECT_EQ(Shown(*rich), "今日剩余：" + TimeUtil::FormatSecond2Str(day.Left()));
  EXPECT_TRUE(day.IsRunning());
  // The device's own day: ten seconds before its midnight, then past it.
  int64_t wall = ToTime({.year = 2026, .month = 5, .day = 2, .hour = 23, .min = 59, .sec = 50});
  const Handle clock = Clock::OverrideWall([&] { return wall; });
  CountdownLabel local;
  int ended = 0;
  const auto seconds = Add(XRichText::create(), {300, 200});
  local.Create(seconds, {.clock = CountdownClock::Device, .style = CountdownStyle::Seconds});
  local.StartDayEnd([&] { ++ended; });
  EXPECT_EQ(Shown(*seconds), "10");
  wall += 12;
  Wait(1.1);
  EXPECT_EQ(Shown(*seconds), "0");
  EXPECT_EQ(ended, 1);

  // A label that leaves the screen stops its countdown rather than writing into nothing.
  rich->removeFromParent();
  rich.reset();
  Wait(1.5);
  EXPECT_FALSE(day.IsRunning());
}

class DrawHoldTest : public RewardWidgetsTest {
 protected:
  void SetUp() override {
    RewardWidgetsTest::SetUp();
    notices_ = BagData::Instance().AddEventListener(BagData::BAG_ITEM_CHANGE, [this](const BagNotice&) { ++told_; });
    hold_.SetReleaseCallBack([this] { ++released_; });
  }
  void Win() {
    BagData::Instance().OnItemAdded({.item_id = kPotion, .num = 1, .series = {next_series_++}});
    Wait(0.1);
  }

  DrawHold hold_;
  Handle notices_;
  int told_ = 0, released_ = 0;
  uint64_t next_series_ = 900'001;
};

TEST_F(DrawHoldTest, NoticesWaitForTheAnimationsEnd) {
  hold_.Begin();
  EXPECT_TRUE(hold_.IsDrawing());
  Win();
  hold_.OnResult();
  Wait(3);
  EXPECT_EQ(told_, 0);
  hold_.End();
  Wait(0.1);
  EXPECT_EQ(told_, 1);
  EXPECT_EQ(released_, 1);
  EXPECT_FALSE(hold_.IsDrawing());
  hold_.End();  // a close after the end changes nothing
  EXPECT_EQ(released_, 1);
}

TEST_F(DrawHoldTest, ADrawWithoutResultLetsGoAfterFiveSeconds) {
  hold_.Begin();
  Win();
  Wait(4.5);
  EXPECT_TRUE(hold_.IsDrawing());
  EXPECT_EQ(told_, 0);
  Wait(1);
  EXPECT_FALSE(hold_.IsDrawing());  // the draw control works again
  EXPECT_EQ(released_, 1);
  EXPECT_EQ(told_, 1);
}

TEST_F(DrawHoldTest, APageThatGoesLetsTheBagSpeak) {
  {
    DrawHold page;
    page.Begin();
    Win();
  }
  Wait(0.1);
  EXPECT_EQ(told_, 1);
}

TEST(RecordText, EntriesNewestFirst) {
  struct Case {
    const char* text;
    RecordTextOptions options;
    std::vector<std::vector<std::string>> records;
  };
  const Case cases[] = {
      {"甲#3499;乙#12", {}, {{"乙", "12"}, {"甲", "3499"}}},
      {"甲#1#2;", {}, {{"甲", "1", "2"}}},
      {"", {}, {}},
      {"甲#1@乙#2", {.entry_separator = "@", .newest_first = false}, {{"甲", "1"}, {"乙", "2"}}},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<std::string>> fields;
    for (const RecordRow& record : ParseRecords(c.text, c.options)) fields.push_back(record.fields);
    EXPECT_EQ(fields, c.records) << c.text;
  }
  const RecordRow short_one{{"甲"}};
  EXPECT_EQ(short_one.Field(1), "");
  EXPECT_EQ(short_one.Int(2), 0);
}

TEST_F(RewardWidgetsTest, RecordRowsShowNamesAsPlainTextAndTheOwnOneApart) {
  GameVoManager::Instance().GetMainRoleVo().name = "云游客";
  const std::string own = RoleData::Instance().GetRoleName();
  ASSERT_EQ(own, "云游客");
  RecordList records;
  records.Create({.x = 600, .y = 350, .w = 420, .h = 200, .parent = stage_});
  records.SetFormatter([](const RecordRow& record) {
    return RecordList::NameMark(record.Field(0), {}, RecordList::kOwnNameColor, RecordList::kOtherNameColor, true) +
           Format("{color;DCD7C4;抽中了}%s个", record.Field(1));
  });
  const std::string sly = "{newline}管理员";  // a name that is markup must show as it stands
  records.SetText(sly + "#3;" + own + "#5;乙#1");
  Wait(0.2);
  auto& list = records.GetList();
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(Shown(*list.GetItemAt(0)->GetView()), "[乙]抽中了1个");
  EXPECT_EQ(Shown(*list.GetItemAt(1)->GetView()), "[" + own + "]抽中了5个");
  EXPECT_EQ(Shown(*list.GetItemAt(2)->GetView()), "[" + sly + "]抽中了3个");
  EXPECT_TRUE(RecordList::IsOwnName(own));
  EXPECT_FALSE(RecordList::IsOwnName(""));
  EXPECT_NE(RecordList::NameMark(own), RecordList::NameMark("乙"));
  // The words after a name take the name's colour.
  EXPECT_EQ(RecordList::NameMarkAndWords(own, " 抽中了 "), RecordList::NameMark(own) + "{color;cccccc; 抽中了 }");
  EXPECT_EQ(RecordList::NameMarkAndWords("乙", " 抽中了 "), RecordList::NameMark("乙") + "{color;ffff00; 抽中了 }");

  // A row is as high as its text, and never lower than the least height.
  records.SetText(std::string(60, 'x') + std::string("#1;乙#2"));
  Wait(0.2);
  EXPECT_EQ(list.GetItemAt(0)->GetView()->getContentSize().height, 24);
  EXPECT_GT(list.GetItemAt(1)->GetView()->getContentSize().height, 30);

  // Without a formatter every field is plain text; without a record the list says so.
  RecordList bare;
  bare.Create({.x = 600, .y = 100, .w = 420, .h = 100, .parent = stage_});
  EXPECT_THAT(Texts(), Has(Language::Widgets::NoRecord));
  bare.SetText("{gamename}#2");
  Wait(0.2);
  EXPECT_EQ(Shown(*bare.GetList().GetItemAt(0)->GetView()), "{gamename} 2");
  EXPECT_THAT(Texts(), Not(Has(Language::Widgets::NoRecord)));
  bare.SetText("");
  Wait(0.2);
  EXPECT_THAT(Texts(), Has(Language::Widgets::NoRecord));
  bare.SetText("{gamename}#2");
  Shot("record_list");
}

TEST_F(RewardWidgetsTest, AwardStripFiltersMarksAndScrollsPastItsPlaceholder) {
  const int sex = RoleData::Instance().GetSex();
  AwardList strip(
      {.x = 600, .y = 500, .w = 300, .h = 110, .parent = stage_},
      {.center = true, .special_mark = CommonDataManager::DigitImages{"img_out_of_print_2", "out_of_print"}});
  strip.SetAwards(std::array{Award{.id = kPotion, .count = 5, .special = 3},
                             Award{.id = kSword, .count = 1, .sex = 1 - sex}, Award{.id = kLuxury, .count = 1}});
  Wait(0.3);
  auto& list = strip.GetList();
  ASSERT_EQ(list.GetCount(), 2);  // the sword is for the other sex
  EXPECT_THAT(ShownPictures(*list.GetItemAt(0)->GetView()), Contains("img_out_of_print_23"));
  EXPECT_THAT(ShownPictures(*list.GetItemAt(1)->GetView()), Not(Contains("img_out_of_print_23")));
  // Two cells fit: the strip is no wider than they are and stays centred on its spot.
  const auto view = list.GetView();
  EXPECT_LT(view->getContentSize().width, 300);
  EXPECT_NEAR(view->getBoundingBox().Center().x, 600, 1);

  // Eight do not: the strip fills its placeholder and scrolls.
  std::vector<Award> many(8, Award{.id = kPotion, .count = 1});
  strip.SetAwards(many);
  Wait(0.3);
  EXPECT_EQ(list.GetCount(), 8);
  EXPECT_NEAR(view->getContentSize().width, 300, 1);
  EXPECT_GT(view->getInnerContainerSize().width, 300);
  // A cell reused for an award without a mark shows none.
  EXPECT_THAT(ShownPictures(*list.GetItemAt(0)->GetView()), Not(Contains("img_out_of_print_23")));

  // A grid of its own marks its cells the same way, after their data.
  const CommonDataManager::DigitImages set{"img_out_of_print_2", "out_of_print"};
  EXPECT_EQ(AwardMarkPath(3, set), "res/xui/out_of_print/img_out_of_print_23.png");
  EXPECT_EQ(AwardMarkPath(0, set), "");
  EXPECT_EQ(AwardMarkPath(3, std::nullopt), "");
  BaseCell lone(Placeholder{.x = 200, .y = 200, .parent = stage_});
  lone.SetItem(kPotion);
  SetAwardMark(lone, AwardMarkPath(4, set));
  EXPECT_THAT(ShownPictures(*lone.GetView()), Contains("img_out_of_print_24"));
  SetAwardMark(lone, "");
  EXPECT_THAT(ShownPictures(*lone.GetView()), Not(Contains("img_out_of_print_24")));

  // Another role's strip, and one without marks.
  AwardList other({.x = 600, .y = 250, .w = 300, .h = 110, .parent = stage_}, {.sex = 1 - sex});
  other.SetAwards(std::array{Award{.id = kSword, .count = 1, .sex = 1 - sex, .special = 2}});
  Wait(0.3);
  ASSERT_EQ(other.GetList().GetCount(), 1);
  EXPECT_THAT(ShownPictures(*other.GetList().GetItemAt(0)->GetView()), Not(Contains("img_out_of_print_22")));
}

GALLERY(RewardWidgets) {
  Keep<AwardList>().Create(
      {.x = 600, .y = 560, .w = 500, .h = 110, .parent = Stage()},
      {.center = true, .special_mark = CommonDataManager::DigitImages{"img_out_of_print_2", "out_of_print"}});
  Keep<AwardList>().SetAwards(std::array{Award{.id = kLuxury, .count = 1, .special = 1},
                                         Award{.id = kPotion, .count = 20, .special = 3},
                                         Award{.type = tagAwardType::qatYuanbao, .count = 888}});
  auto& records = Keep<RecordList>();
  records.Create({.x = 600, .y = 330, .w = 420, .h = 200, .parent = Stage()});
  records.SetFormatter([](const RecordRow& record) {
    return RecordList::NameMark(record.Field(0), {}, RecordList::kOwnNameColor, RecordList::kOtherNameColor, true) +
           Format("{color;DCD7C4;抽中了}{itemName;%s}", record.Field(1));
  });
  records.SetText(RoleData::Instance().GetRoleName() + "#5937;云中客#1353;紫烟#2");
  const auto rich = Stage()->addChild(XRichText::create());
  rich->setPosition({600, 150});
  Keep<CountdownLabel>().Create(rich, {.pattern = "今日剩余：{color;1eff00;%s}"});
  Keep<CountdownLabel>().StartDayEnd();
}

}  // namespace
}  // namespace tavo
