// The server's age and the role's charge figures. Their changes are global events of OtherEventType.
#pragma once

#include "game/common/base_data.h"

namespace tavo {

struct SCChargeInfoData;
struct SCOpenServerDays;

namespace GameCondType {
inline constexpr char OpenServerDay[] = "OpenServerDay";      // The first day.
inline constexpr char OpenServerRange[] = "OpenServerRange";  // [first, last]
inline constexpr char CombindDayRange[] = "CombindDayRange";  // [first] or [first, last]
inline constexpr char ChargeGoldSum[] = "ChargeGoldSum";      // An amount of money, not of gold.
}  // namespace GameCondType

enum class SUPER_CHEST_STATE_ENUM { DATA_IS_DISABLE = -1, CAN_NOT_REC = 0, CAN_REC = 1, ALREADY_REC = 2 };

class OtherData : public BaseData, public Singleton<OtherData> {
 public:
  OtherData();

  // 1 on the day the server opened; 0 until it has said.
  static int GetOpenServerDays() { return Find() ? Find()->open_server_day_ : 0; }
  int64_t GetOpenServerTime() const { return open_server_time_; }
  // 0 on a server that was never combined with others.
  int GetCombindDays() const { return combined_server_day_; }
  int64_t GetCombindTime() const { return combined_server_time_; }
  bool IsCombindServer() const;

  int64_t GetDayChargeGoldNum() const { return day_charge_gold_num_; }
  int64_t GetDayConsumeGoldNum() const { return day_consume_gold_num_; }
  int64_t GetChargeGoldSum() const { return charge_gold_sum_; }
  int64_t GetDayConsumeDiamondNum() const { return day_consume_diamond_num_; }
  SUPER_CHEST_STATE_ENUM GetSuperChestState() const { return super_chest_state_; }

  void SetOpenServerDays(const SCOpenServerDays& days);
  void SetChargeData(const SCChargeInfoData& sums);
  void SetSuperChestState(SUPER_CHEST_STATE_ENUM state) { super_chest_state_ = state; }
  // Recounts the open-server day from the clock, quietly.
  void PassDay();

 private:
  int open_server_day_ = 0;
  int combined_server_day_ = 0;
  int64_t open_server_time_ = 0;
  int64_t combined_server_time_ = 0;
  int64_t day_charge_gold_num_ = 0;
  int64_t day_consume_gold_num_ = 0;
  int64_t charge_gold_sum_ = 0;
  int64_t day_consume_diamond_num_ = 0;
  SUPER_CHEST_STATE_ENUM super_chest_state_ = SUPER_CHEST_STATE_ENUM::DATA_IS_DISABLE;
};

}  // namespace tavo
