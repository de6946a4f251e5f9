// The game server's clock. It sends the heartbeat, and announces the change of day.
#pragma once

#include "base/clock.h"
#include "game/common/base_controller.h"
#include "game/common/hub_list.h"

namespace tavo {

// A reading of the server's clock: the date, the weekday and the day of the year.
struct ServerDate : Date {
  int yday = 1;  // from 1
};

class TimeCtrl : public BaseController, public Singleton<TimeCtrl> {
 public:
  static constexpr double HeartBeatTime = 10;

  TimeCtrl();

  // Unix seconds. It runs on with the game clock between two messages, and is the game clock before the first.
  static double GetServerTime() {
    return Find() ? Find()->server_time_ + (NOW_TIME - Find()->last_req_time_) : NOW_TIME;
  }
  // 0 until the server has said.
  int64_t GetServerStartTime() const { return server_start_time_; }
  // The day since the server opened, from 1, as the feature that keeps it answers; 0 while none does.
  static int GetCurOpenServerDay();
  static HubList<int, int()>& OpenServerDays();
  // What the keepers of days do when the server's day changes, before PASS_DAY is fired.
  static HubList<int, void()>& DayTurns();

  // These three use the device's time zone.
  static ServerDate GetServerTimeFormat();
  // From 23:58:00 to 00:05:59.
  static bool IsPassDayTimeNow();
  // Days, with their fraction, from the midnight before the earlier time to the later; negative when `second` is
  // the earlier.
  static double GetDayIndex(double first, double second);

 private:
  void StartHeartBeat();
  void SendTimeReq();
  void SetDelayTime();
  void SetServerTime(int64_t time);

  double server_time_ = 0;
  double last_req_time_ = 0;  // The game clock when `server_time_` came.
  int64_t server_start_time_ = 0;
  double send_time_ = 0;
  int send_count_ = 0;           // Requests that are not answered yet.
  double cheak_delay_time_ = 0;  // Heartbeat time since `send_count_` was last written off.
  Handle timer_quest_;
};

}  // namespace tavo
