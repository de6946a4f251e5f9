// A role in the game: its record, GM lines, the clock and the server's days.
#include "tests/support/playing_test.h"

#include "game/common/events/other_event_type.h"
#include "game/common/feature_tables.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_def.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "gamenet/game_net.h"
#include "platform/global_config.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_255_login.h"
#include "tests/support/log_check.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;
using testing::ElementsAre;
using testing::SizeIs;

TEST_F(PlayingTest, ANewRoleArrivesAndFollowsGmLines) {
  const RoleData& data = RoleData::Instance();
  EXPECT_EQ(data.GetRoleName(), "s1.云游");
  EXPECT_EQ(data.GetAttr(ENTITY_MODEL_ID), 10);
  EXPECT_GT(data.GetHp(), 1);
  EXPECT_EQ(data.GetHp(), data.GetMaxHp());
  EXPECT_NEAR(TimeCtrl::GetServerTime(), static_cast<double>(server().UnixTime()), 1);
  EXPECT_EQ(OtherData::GetOpenServerDays(), 1);

  // Read first, as only the difference is checked: whatever the new role owns, the GM line has to
  // add exactly 500.
  const int64_t coin = data.GetAttr(ACTOR_COIN);
  for (const char* line : {"@level 80", "@circle 2", "@addmoney 1 500", "@openday 9"}) Gm(line);
  EXPECT_EQ(data.GetLevel(), 80);
  EXPECT_EQ(data.GetCircle(), 2);
  EXPECT_EQ(data.GetAttr(ACTOR_COIN), coin + 500);
  EXPECT_EQ(OtherData::GetOpenServerDays(), 9);
  EXPECT_EQ(TimeCtrl::GetCurOpenServerDay(), 9);  // the time model asks the keeper of the day
  EXPECT_EQ(DescribeRole()["level"].AsInt(), 80);
}

// Only a request opens a step of the login road; an answer outside one would take the session apart.
TEST_F(PlayingTest, ALoginAnswerThatNoRequestAskedForIsLoggedAndDropped) {
  const LogCapture log;
  // Five answers that would each mean something at login: an empty role list, a list with a
  // strange role, a creation, the deletion of the role in play and a failed login. Five log lines
  // below mean that none was dropped in silence.
  Push(SCRoleListAck{.account_id = 1});
  Push(SCRoleListAck{.account_id = 1, .role_list = {{.role_id = 99, .role_name = "s1.别人", .level = 3}}});
  Push(SCCreateRoleAck{.role_id = 98});
  Push(SCDelRoleAck{.role_id = role().id});
  Push(SCLoginFailAck{});
  Wait(1);
  EXPECT_EQ(std::ranges::count_if(log.lines(), [](const auto& line) { return Contains(line, "no request asked for"); }),
            5);
  EXPECT_TRUE(HasRole());
  EXPECT_EQ(RoleData::Instance().GetRoleName(), "s1.云游");
  EXPECT_TRUE(ViewDef("MainUi").IsOpen());
  EXPECT_NE(Find("btn_bag"), nullptr);
  EXPECT_EQ(GameVoManager::Instance().GetUserVo().GetNowRole(), role().id);
  Gm("@level 7");
  EXPECT_EQ(RoleData::Instance().GetLevel(), 7);
}

// A sum of money is counted in gold at the price list's rate, 200 gold a unit with the packaged lists.
TEST_F(PlayingTest, AChargeSumIsCountedAtThePriceListsRate) {
  // 6 units at 200 gold make 1200, so a sum of 1199 is one short and 1200 just meets the
  // condition.
  FeatureTables::Instance().Add(*Value::ParseJson(R"({"conditions": {"Charged6": {"ChargeGoldSum": 6}}})"), "test");
  TestNet net;
  net.Deliver(SCChargeInfoData{.charge_gold_sum = 1199});
  Wait(1);  // conditions are checked again a moment later
  EXPECT_FALSE(GameCondMgr::Instance().GetValue("Charged6"));
  net.Deliver(SCChargeInfoData{.charge_gold_sum = 1200});
  Wait(1);
  EXPECT_TRUE(GameCondMgr::Instance().GetValue("Charged6"));
}

TEST_F(PlayingTest, AttributeChangesAreAnnouncedOneByOneAndOnlyRealOnesAsALevel) {
  TestNet net;
  std::vector<int> circles;
  const Handle level = GlobalEventSystem().Bind(OtherEventType::MAIN_ROLE_LEVEL_CHANGE,
                                                [&] { circles.push_back(RoleData::Instance().GetCircle()); });
  // The level is announced before the circle that follows it in the list is written, so the
  // handler reads circle 0. The repeated 50 changes nothing and is not announced; 49 is, and by
  // then the circle is 3.
  net.Deliver(SCMainRoleAttrChange{.attr_list = {{CREATURE_LEVEL, 50}, {ACTOR_CIRCLE, 3}}});
  net.Deliver(SCMainRoleAttrChange{.attr_list = {{CREATURE_LEVEL, 50}}});
  net.Deliver(SCMainRoleAttrChange{.attr_list = {{CREATURE_LEVEL, 49}}});
  EXPECT_THAT(circles, ElementsAre(0, 3));
}

TEST_F(PlayingTest, TheHeartbeatMeasuresTheDelayAndWritesOffLostRequests) {
  TestNet net;
  Wait(20);
  EXPECT_THAT(net.Take<CSHeartBeatReq>(), SizeIs(2));
  EXPECT_LT(GameNet::Instance().GetDelayTime(), 0.1);

  server().SetSilent(true);
  // Requests sent during these 100 seconds stay unanswered. The first answer afterwards leaves the
  // delay at 10, which stands for unknown, and the next one gives a measured value again.
  for (int second = 0; second < 100; ++second) Frame(1);
  const SCHeartBeatAck ack{.server_time = server().UnixTime()};
  net.Deliver(ack);
  EXPECT_EQ(GameNet::Instance().GetDelayTime(), 10) << "unknown";
  net.Deliver(ack);
  EXPECT_LT(GameNet::Instance().GetDelayTime(), 10);
}

TEST_F(PlayingTest, TheDayChangesWithTheUnixDayAndIsRecountedFirst) {
  TestNet net;
  std::vector<int> days;
  const Handle pass =
      GlobalEventSystem().Bind(OtherEventType::PASS_DAY, [&] { days.push_back(OtherData::GetOpenServerDays()); });
  const auto set_clock = [&](int64_t time) { net.Deliver(SCHeartBeatAck{.server_time = time}); };
  // The integer division drops the part of the day already gone, so this is the start of the next
  // Unix day.
  const int64_t turn = (kStartTime / 86400 + 1) * 86400;
  // At turn + 1 exactly three days have passed since the opening, which makes it day 4; two
  // seconds earlier it is still day 3. The single entry 4 shows that the days are recounted before
  // PASS_DAY is sent, and that an hour later it is not sent again.
  net.Deliver(SCOpenServerDays{.open_server_day = 3, .open_server_time = turn + 1 - 3 * 86400});
  for (const int64_t time : {turn - 1, turn + 1, turn + 3600}) set_clock(time);
  EXPECT_THAT(days, ElementsAre(4));

  const int64_t midnight = DayStart(kStartTime);
  // The window around midnight includes its start and excludes its end: from 120 seconds before up
  // to, but not including, 360 seconds after.
  for (const auto& [offset, near] : {std::pair(-121, false), {-120, true}, {359, true}, {360, false}}) {
    set_clock(midnight + offset);
    EXPECT_EQ(TimeCtrl::IsPassDayTimeNow(), near) << offset;
  }
  // 129600 seconds are a day and a half. The second time counts from the start of its day, so its
  // 100 seconds drop out, and the result is negative as the first time lies later.
  EXPECT_EQ(TimeCtrl::GetDayIndex(midnight + 129600.0, midnight + 100.0), -1.5);

  // The driver's calendar starts on 11 June 2025, the 162nd day of the year.
  set_clock(midnight + 3600);
  const ServerDate date = TimeCtrl::GetServerTimeFormat();
  EXPECT_EQ(std::tuple(date.month, date.day, date.hour, date.weekday, date.yday), std::tuple(6, 11, 1, 3, 162));
}

TEST_F(PlayingTest, DaysAndSumsAreAnnouncedOnlyWhenTheyChange) {
  TestNet net;
  std::vector<std::string> heard;
  HandleSet bindings;
  const auto record = [&](const auto&... events) {
    (bindings.Add(GlobalEventSystem().Bind(events, [&heard, name = events.name] { heard.push_back(name); })), ...);
  };
  using namespace OtherEventType;
  record(OPEN_DAY_CHANGE, COMBINED_DAY_CHANGE, OPEN_DAY_GET, TODAY_CHARGE_GOLD_CHANGE, CHARGE_GOLD_CHANGE);
  EXPECT_FALSE(OtherData::Instance().IsCombindServer());
  // The first round changes the combined day and the charge sum; the open day is 1 already and
  // today's sum is not set, so neither of those is heard. The second round changes nothing, and
  // only open_day_get follows, as it comes with each day message.
  for (int time = 0; time < 2; ++time) {
    net.Deliver(SCOpenServerDays{.open_server_day = 1, .combined_server_day = 2, .combined_server_time = kStartTime});
    net.Deliver(SCChargeInfoData{.charge_gold_sum = 600});
  }
  EXPECT_THAT(heard, ElementsAre("combined_day_change", "open_day_get", "charge_gold_change", "open_day_get"));
  EXPECT_TRUE(OtherData::Instance().IsCombindServer());
}

// Day conditions over the open-server and combined-server days that the server sends.
TEST_F(PlayingTest, DayConditionsFollowTheServersDays) {
  // A single number is a lower bound, as is a range with one entry; a range with two includes both
  // ends.
  FeatureTables::Instance().Add(*Value::ParseJson(R"({"conditions": {
      "Day3": {"OpenServerDay": 3}, "Days2to4": {"OpenServerRange": [2, 4]},
      "Combined3On": {"CombindDayRange": [3]}, "Combined3to5": {"CombindDayRange": [3, 5]}}})"),
                                "test");
  TestNet net;
  // Day 5 still meets Day3 but has left Days2to4. The last row steps back to 4, so a condition
  // that has turned false must be able to turn true again.
  const struct {
    int open_day, combined_day;
    bool day3, days2to4, combined3on, combined3to5;
  } kCases[] = {{1, 0, false, false, false, false},
                {3, 3, true, true, true, true},
                {5, 6, true, false, true, false},
                {4, 5, true, true, true, true}};
  for (const auto& c : kCases) {
    net.Deliver(SCOpenServerDays{.open_server_day = c.open_day, .combined_server_day = c.combined_day});
    Wait(1);  // conditions are checked again a moment later
    GameCondMgr& conditions = GameCondMgr::Instance();
    EXPECT_EQ(std::tuple(conditions.GetValue("Day3"), conditions.GetValue("Days2to4"),
                         conditions.GetValue("Combined3On"), conditions.GetValue("Combined3to5")),
              std::tuple(c.day3, c.days2to4, c.combined3on, c.combined3to5))
        << c.open_day << " " << c.combined_day;
  }
}

// The server may name a newer package, open a view with parameters and close it again.
TEST_F(PlayingTest, TheServerSetsThePackageVersionAndOpensAndClosesViews) {
  TestNet net;
  const int64_t version = GLOBAL_CONFIG.package_info.version;
  net.Deliver(SCPackageVersion{.version = 0});
  EXPECT_EQ(GLOBAL_CONFIG.package_info.version, version) << "0 names no version";
  // The message field is an int and the version is 64 bits wide, so the cast is needed: braces do
  // not allow the narrowing.
  net.Deliver(SCPackageVersion{.version = static_cast<int>(version) + 7});
  EXPECT_EQ(GLOBAL_CONFIG.package_info.version, version + 7);

  net.Deliver(SCOpenView{.view_type = 170, .is_close = 0, .param_str = "1,2"});
  EXPECT_TRUE(RunUntil([] { return ViewDef("ChargeFirst").IsOpen(); }, 2));
  net.Deliver(SCOpenView{.view_type = 170, .is_close = 1});
  EXPECT_TRUE(RunUntil([] { return !ViewDef("ChargeFirst").IsOpen(); }, 2));
  net.Deliver(SCOpenView{.view_type = 999});
  Wait(0.5);
  EXPECT_FALSE(ViewDef("ChargeFirst").IsOpen()) << "a type without a link opens nothing";
}

TEST_F(PlayingTest, ATickSilencesOnlyTheServerAlertThatWasTicked) {
  const auto asks = [this](const std::string& question) {
    // Both questions use the same alert type and differ in their text alone, so a tick that
    // silenced by type would swallow sell along with repair.
    Push(SCServerOpenAlert{.type = SERVER_ALERT_TYPE::COMMON_DESC,
                           .content = question + "?{btn;0;好的;" + question + "}{btn;0;算了;no}{checkbox;0;不再询问}"});
    Wait(1);
    return Shows(question + "?");
  };
  ASSERT_TRUE(asks("repair"));
  Tap("btn_nohint_checkbox");
  Shot("server_alert");
  Tap("好的");
  EXPECT_FALSE(asks("repair"));
  ASSERT_TRUE(asks("sell"));
  // The tick from repair must not carry over; sell is answered without one and so is asked again.
  EXPECT_FALSE(Find("img_nohint_hook"));
  Tap("好的");
  EXPECT_TRUE(asks("sell"));
}

}  // namespace
}  // namespace tavo
