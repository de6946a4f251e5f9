// The noble red packets of the day: how many ordinary and privileged packets have been triggered, and how many the
// privilege cards allow.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

struct SCZsVipRedpackerInfo;

namespace RemindName {
inline constexpr char ZsVipRedpacker[] = "ZsVipRedpacker";
}  // namespace RemindName

struct RedpackerCounts {
  int done_num = 0;
  int tq_done_num = 0;
  int tq_add_num = 0;
};

class ZsVipRedpackerData : public BaseData, public Singleton<ZsVipRedpackerData> {
 public:
  static constexpr Event<const RedpackerCounts&> INFO_CHANGE{"ZsVipRedpackerData_info_change"};

  void SetProData(const SCZsVipRedpackerInfo& message);
  const RedpackerCounts& Counts() const { return counts_; }
  // The packets still to come today.
  int GetRewardRemind() const;

 private:
  RedpackerCounts counts_;
};

}  // namespace tavo
