/*
 * Holds the offering count and turns it into a stage and a percentage.
 */
#include "game/boss/chi_you/chi_you_data.h"

#include <algorithm>

namespace tavo {

void ChiYouData::SetChiyouTime(int64_t count) {
  chiyou_time_ = count;
  DispatchEvent(CHIYOU_BOSS_NUM);
}

// With thresholds 10, 20 and 30, a count of 10 gives stage 2 and a count of 30 gives stage 1.
int ChiYouData::GetStage(const ChiYouJieZhenTable& table, int64_t count) {
  for (size_t i = 0; i < table.throwMax.size(); ++i) {
    if (count < table.throwMax[i]) return static_cast<int>(i) + 1;
  }
  return 1;
}

// Never below 1, so GetPercent can divide by it.
int64_t ChiYouData::LastThreshold(const ChiYouJieZhenTable& table) {
  return table.throwMax.empty() || table.throwMax.back() <= 0 ? 1 : table.throwMax.back();
}

int ChiYouData::GetPercent(const ChiYouJieZhenTable& table, int64_t count) {
  return static_cast<int>(std::min<int64_t>(100, count * 100 / LastThreshold(table)));
}

}  // namespace tavo
