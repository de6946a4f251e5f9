/*
 * Drives the server's clock with GM lines and checks both where it lands and what the client is
 * told. The server clock is the state that the tests share: each reads it, moves it by a line or a
 * step, then compares the new time, the open-server day and the messages sent. Crossing a midnight
 * forward starts the day's counters anew for roles with and without a client, while moving back or
 * a malformed line must not.
 */
#include "sandbox/calendar.h"

#include <gmock/gmock.h>

#include "base/clock.h"
#include "protocolcommon/protocol/protocol_139_growth.h"
#include "protocolcommon/protocol/protocol_139_lunhui.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "tests/sandbox/played_role.h"
#include "tests/support/log_check.h"

namespace tavo::sandbox {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr int64_t kDay = 86400;

struct CalendarTest : PlayedRole {
  int64_t Midnight() const { return DayStart(server.UnixTime()); }
};

TEST_F(CalendarTest, TimeOfDayWeekdayAndPassingDaysMoveTheClockThatClientsSee) {
  const int64_t midnight = Midnight();
  std::vector<Bytes> got = Gm("@time 23:59:50");
  EXPECT_EQ(server.UnixTime(), midnight + kDay - 10);
  EXPECT_THAT(OfType<SCServerTime>(got), ElementsAre(Field(&SCServerTime::server_time, midnight + kDay - 10)));
  EXPECT_THAT(OfType<SCOpenServerDays>(got), IsEmpty());

  // Ten seconds before midnight, a step of 15 crosses it, so the day turns by running time and not
  // only by a GM line.
  got = Step(15);
  EXPECT_EQ(OpenDay(server), 2);
  EXPECT_THAT(OfType<SCOpenServerDays>(got), ElementsAre(Field(&SCOpenServerDays::open_server_day, 2)));

  // The GM line counts Sunday as 7 and the date as 0, hence the modulo. A move goes forward by 0
  // to 6 whole days and keeps the time of day: asking for today's weekday stays, asking for
  // yesterday's goes 6 days ahead.
  for (int weekday = 1; weekday <= 7; ++weekday) {
    const int64_t before = server.UnixTime();
    Gm(fmt::format("weekday {}", weekday));
    EXPECT_EQ(ToDate(server.UnixTime()).weekday, weekday % 7);
    EXPECT_GE(server.UnixTime(), before);
    EXPECT_LT(server.UnixTime(), before + 7 * kDay);
    EXPECT_EQ((server.UnixTime() - before) % kDay, 0);
  }

  const int day = OpenDay(server);
  got = Gm("passday 3");
  EXPECT_EQ(OpenDay(server), day + 3);
  // One message for each midnight passed, not one for the whole jump.
  EXPECT_THAT(OfType<SCOpenServerDays>(got), testing::SizeIs(3));
  // Back to the morning of the same day: no day has passed.
  got = Gm("time 06:00");
  EXPECT_EQ(OpenDay(server), day + 3);
  EXPECT_THAT(OfType<SCServerTime>(got), testing::SizeIs(1));
}

TEST_F(CalendarTest, ADayThatPassesResetsTheDaysCountersOfEveryRoleOnlyGoingForward) {
  Role& offline = CreateAccountRole(server, "other", "s1.离线", 2, 1);
  std::vector<std::string> resets;
  OnNewDay(server, [&](Role& who) { resets.push_back(who.name); });
  // Day count and total start equal at 600, so the checks below can tell the one that is cleared
  // from the one that is kept.
  role.State<SCChargeInfoData>() = {.day_charge_gold_num = 600, .charge_gold_sum = 600};
  offline.State<SCChargeInfoData>().day_consume_gold_num = 50;

  Gm("time 23:00");
  EXPECT_THAT(resets, IsEmpty());
  const std::vector<Bytes> got = Gm("passday");
  EXPECT_THAT(resets, testing::UnorderedElementsAre("s1.试玩", "s1.离线"));
  const std::vector<SCChargeInfoData> sums = OfType<SCChargeInfoData>(got);
  ASSERT_EQ(sums.size(), 1u);
  EXPECT_EQ(sums[0].day_charge_gold_num, 0);
  EXPECT_EQ(sums[0].charge_gold_sum, 600);
  // No client plays this role, so its reset shows only in its state.
  EXPECT_EQ(offline.State<SCChargeInfoData>().day_consume_gold_num, 0);
  // The features' own counts of the day start again too.
  EXPECT_THAT(OfType<SCYuanShenExchangeTimes>(got), ElementsAre(Field(&SCYuanShenExchangeTimes::exchange_num, 0)));
  EXPECT_THAT(OfType<SCZhuanShengExchangeTimes>(got), ElementsAre(Field(&SCZhuanShengExchangeTimes::times, 0)));
  EXPECT_THAT(OfType<SCUSeSpecialItemNum>(got), ElementsAre(Field(&SCUSeSpecialItemNum::jianzhu_use_time, IsEmpty())));
  // This counter holds the exchanges left, so a new day fills it rather than setting it to 0.
  const std::vector<SCLunHuiResult> karma = OfType<SCLunHuiResult>(got);
  ASSERT_EQ(karma.size(), 1u);
  EXPECT_GT(karma[0].lunhui_info.lh_left_exchange_num, 0);

  // Setting the clock back a day crosses a midnight too, but starts nothing anew.
  resets.clear();
  Gm("time 00:00");
  server.SetUnixTime(server.UnixTime() - 1);
  Step();
  EXPECT_THAT(resets, IsEmpty());
}

TEST_F(CalendarTest, BadWordsChangeNothing) {
  const int64_t before = server.UnixTime();
  for (const char* line : {"time 24:00", "time 7", "time 12:60", "time noon", "weekday 0", "weekday 8", "weekday"}) {
    // A fresh capture for each line, so an earlier line's message cannot satisfy the check.
    LogCapture log;
    EXPECT_THAT(OfType<SCServerTime>(Gm(line)), IsEmpty()) << line;
    EXPECT_TRUE(log.Contains("[sandbox]")) << line;
  }
  EXPECT_EQ(server.UnixTime(), before);
}

}  // namespace
}  // namespace tavo::sandbox
