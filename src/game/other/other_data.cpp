/*
 * Keeps the server's age and the charge sums as the server last sent them, and tells the rest of
 * the game when they change. The constructor registers condition checks that read these fields
 * live, so a setter must store its values before it has conditions rechecked or fires events.
 * Between messages the day turn moves the open-server day on through PassDay.
 */
#include "game/other/other_data.h"

#include <cmath>

#include "game/chongzhi/chongzhi_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/time/time_ctrl.h"
#include "protocolcommon/protocol/protocol_201_session.h"

namespace tavo {
namespace {

// A range without its last day has no end.
bool IsInRange(int day, const Value& range) { return day >= range[0].AsInt() && day <= range[1].AsInt(day); }

// Stores first, then tells whether the value differed, so an event fired on true already finds the
// new figure in place.
bool Update(int64_t& stored, int64_t value) { return std::exchange(stored, value) != value; }

}  // namespace

OtherData::OtherData() {
  Own(TimeCtrl::OpenServerDays().Add(0, [this] { return open_server_day_; }));
  Own(TimeCtrl::DayTurns().Add(0, [this] { PassDay(); }));
  const auto add = [this](const char* type, GameCondMgr::CheckFunc check) {
    Own(GameCondMgr::Instance().ResgisterCheckFunc(type, std::move(check)));
  };
  add(GameCondType::OpenServerDay, [this](const Value& day) { return day.AsInt() <= open_server_day_; });
  add(GameCondType::OpenServerRange, [this](const Value& range) { return IsInRange(open_server_day_, range); });
  add(GameCondType::CombindDayRange, [this](const Value& range) { return IsInRange(combined_server_day_, range); });
  // Money is turned into gold before comparing: at a rate of 10, a condition of 6 needs a charge
  // sum of 60.
  add(GameCondType::ChargeGoldSum, [this](const Value& money) {
    return static_cast<double>(charge_gold_sum_) >= money.AsDouble() * ChongzhiData::GetRechargeRate();
  });
}

bool OtherData::IsCombindServer() const { return combined_server_time_ > COMMON_CONSTS::SERVER_TIME_OFFSET; }

void OtherData::SetOpenServerDays(const SCOpenServerDays& days) {
  // All four fields are set before the first event, so that a listener to one change does not read
  // an old value of another.
  const int old_open_day = std::exchange(open_server_day_, days.open_server_day);
  const int old_combined_day = std::exchange(combined_server_day_, days.combined_server_day);
  open_server_time_ = days.open_server_time;
  combined_server_time_ = days.combined_server_time;

  if (open_server_day_ != old_open_day) Fire(OtherEventType::OPEN_DAY_CHANGE, open_server_day_);
  if (combined_server_day_ != old_combined_day) Fire(OtherEventType::COMBINED_DAY_CHANGE, combined_server_day_);
  Fire(OtherEventType::OPEN_DAY_GET);
  using namespace GameCondType;
  for (const char* type : {OpenServerDay, OpenServerRange, CombindDayRange}) {
    GameCondMgr::Instance().CheckCondType(type);
  }
}

void OtherData::SetChargeData(const SCChargeInfoData& sums) {
  using namespace OtherEventType;
  if (Update(day_charge_gold_num_, sums.day_charge_gold_num)) Fire(TODAY_CHARGE_GOLD_CHANGE, day_charge_gold_num_);
  if (Update(day_consume_gold_num_, sums.day_consume_gold_num)) Fire(TODAY_CONSUME_GOLD_CHANGE, day_consume_gold_num_);
  if (Update(charge_gold_sum_, sums.charge_gold_sum)) {
    GameCondMgr::Instance().CheckCondType(GameCondType::ChargeGoldSum);
    Fire(CHARGE_GOLD_CHANGE, charge_gold_sum_);
  }
  if (Update(day_consume_diamond_num_, sums.day_consume_diamond_num)) {
    Fire(TODAY_CONSUME_DIAMOND_CHANGE, day_consume_diamond_num_);
  }
}

void OtherData::PassDay() {
  // Without an opening time there is nothing to count from, and the day stays as it is.
  if (open_server_time_ <= 0) return;
  const double elapsed = TimeCtrl::GetServerTime() - static_cast<double>(DayStart(open_server_time_));
  // Part days round up: 12 hours after the start of the opening day is 0.5 and gives day 1, 36
  // hours is 1.5 and gives day 2.
  open_server_day_ = static_cast<int>(Truncate(std::ceil(elapsed / 86400)));
}

}  // namespace tavo
