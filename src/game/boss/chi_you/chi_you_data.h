// The altar: how many offerings the server has counted, and the stage that the count has reached.
#pragma once

#include "base/singleton.h"
#include "config/boss_cfg.h"
#include "game/common/base_data.h"

namespace tavo {

class ChiYouData : public BaseData, public Singleton<ChiYouData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[ChiYouData] attempt to create singleton twice!";

  static constexpr Event<> CHIYOU_BOSS_NUM{"chiyou_chiyou_time"};

  static int64_t GetChiyouTime() { return Find() ? Find()->chiyou_time_ : 0; }
  void SetChiyouTime(int64_t count);

  // From 1: the first threshold that the count is still below; 1 at or above them all.
  static int GetStage(const ChiYouJieZhenTable& table, int64_t count);
  // The count against the last threshold (1 when there is none), at most 100.
  static int GetPercent(const ChiYouJieZhenTable& table, int64_t count);
  static int64_t LastThreshold(const ChiYouJieZhenTable& table);

 private:
  int64_t chiyou_time_ = 0;
};

}  // namespace tavo
