/*
 * Keeps the game server's clock, measures the network delay and announces a change of day.
 * Entering the game server starts a repeating heartbeat request, and a disconnection cancels it. A
 * heartbeat reply first lowers the count of open requests, then measures the delay from that
 * count, then sets the clock. Setting the clock compares the Unix day before and after, and on a
 * change runs the DayTurns callbacks ahead of PASS_DAY.
 */
#include "game/time/time_ctrl.h"

#include <algorithm>
#include <cmath>

#include "base/timer_quest.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "gamenet/game_net.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_201_session.h"

namespace tavo {
namespace {

constexpr double kDay = 86400;
// After so much heartbeat time, requests that are still unanswered count as lost.
constexpr double kWriteOffSeconds = 100;

}  // namespace

TimeCtrl::TimeCtrl() {
  RegisterProtocol<SCHeartBeatAck>([this](const SCHeartBeatAck& ack) {
    // A late reply can arrive after the write-off has already zeroed the count, so it stops at 0.
    send_count_ = std::max(send_count_ - 1, 0);
    SetDelayTime();
    SetServerTime(ack.server_time);
  });
  RegisterProtocol<SCServerTime>([this](const SCServerTime& message) {
    SetServerTime(message.server_time);
    server_start_time_ = message.open_server_time;
  });
  Bind(LoginEventType::ENTER_GAME_SERVER_SUCC, [this] { StartHeartBeat(); });
  Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [this] { timer_quest_.Cancel(); });
}

int TimeCtrl::GetCurOpenServerDay() {
  int day = 0;
  OpenServerDays().ForEach([&day](int, const auto& of) {
    day = of();
    return true;
  });
  return day;
}

HubList<int, int()>& TimeCtrl::OpenServerDays() {
  // Built at the first call, so a feature may register from its own static initialisation,
  // whatever the order of the source files.
  static HubList<int, int()> list;
  return list;
}

HubList<int, void()>& TimeCtrl::DayTurns() {
  static HubList<int, void()> list;
  return list;
}

ServerDate TimeCtrl::GetServerTimeFormat() {
  ServerDate date{ToDate(Truncate(GetServerTime()))};
  constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
  // 1 March is 59 + 1 = 60, or 61 in a leap year. The clamp keeps the month inside the table.
  date.yday = kDaysBefore[std::clamp(date.month, 1, 12) - 1] + date.day + (leap && date.month > 2 ? 1 : 0);
  return date;
}

bool TimeCtrl::IsPassDayTimeNow() {
  const Date now = GetServerTimeFormat();
  return (now.hour == 23 && now.min >= 58) || (now.hour == 0 && now.min <= 5);
}

double TimeCtrl::GetDayIndex(double first, double second) {
  // From 18:00 to 06:00 the next day is 30 hours after the first midnight, so 1.25; with the
  // arguments swapped it is -1.25.
  if (second < first) return -GetDayIndex(second, first);
  return (second - static_cast<double>(DayStart(Truncate(first)))) / kDay;
}

void TimeCtrl::StartHeartBeat() {
  // Entering again while the timer runs must not start a second heartbeat beside it.
  if (timer_quest_) return;
  SendTimeReq();
  timer_quest_ = GlobalTimerQuest().AddRunQuest([this] { SendTimeReq(); }, HeartBeatTime);
}

void TimeCtrl::SendTimeReq() {
  send_time_ = NOW_TIME;
  ++send_count_;
  cheak_delay_time_ += HeartBeatTime;
  Send(CSHeartBeatReq{.client_time = static_cast<uint32_t>(Truncate(NOW_TIME * 1000))});
}

void TimeCtrl::SetDelayTime() {
  // `send_time_` holds just the latest request, so the delay is measured when no other is open.
  // One lost reply would keep the count above 0 and stop the measuring for good, hence the
  // write-off.
  if (send_count_ == 0) {
    GameNet::Instance().SetDelayTime(NOW_TIME - send_time_);
  } else if (cheak_delay_time_ >= kWriteOffSeconds) {
    send_count_ = 0;
    cheak_delay_time_ = 0;
  }
}

// Days are those of the Unix clock here, whatever the device's time zone.
void TimeCtrl::SetServerTime(int64_t time) {
  // Read before the two fields below change, since it is computed from them. They are set before
  // the callbacks run, so these already read the new time.
  const double previous = GetServerTime();
  const auto now = static_cast<double>(time);
  server_time_ = now;
  last_req_time_ = NOW_TIME;
  if (std::floor(previous / kDay) == std::floor(now / kDay)) return;
  DayTurns().ForEach([](int, const auto& turn) {
    turn();
    return false;
  });
  Fire(OtherEventType::PASS_DAY);
}

}  // namespace tavo
