// Refining experience: which of the day's refines are used and the counted login day, from the server; the day's
// remaining refines and whether the entry shows, from the table.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/claim_flags.h"
#include "base/singleton.h"
#include "config/refining_exp_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_215_collections.h"

namespace tavo {

namespace RemindName {
inline constexpr char RefiningExp[] = "RefiningExp";
}  // namespace RemindName

namespace GameCondType {
inline constexpr char IsRefindExpShow[] = "IsRefindExpShow";
}  // namespace GameCondType

class RefiningExpData : public BaseData, public Singleton<RefiningExpData> {
 public:
  static constexpr Event<> REFINING_EXP_MSG_CHANGE{"refining_exp_msg_change"};

  RefiningExpData();

  void SetRefiningExpMsg(const SCGetRefiningExpMsg& message);

  bool HasTable() const { return table_ != nullptr; }
  int GetMaxCount() const;
  int GetActOpenDay() const;
  int GetLoginDay() const { return login_day_; }
  int GetUsedCount() const { return rew_sign_.Count(32); }
  // 0 without the table.
  int GetIndexRemindTime() const;
  bool GetIconIsOpen() const;
  int GetNextIndex() const { return GetUsedCount() + 1; }
  // The next refine of the day; null when there is none.
  const ExpRefineEntry* GetNextEntry() const;
  // The role has reached its rebirth circle's level cap.
  static bool IsAtLevelCap();

 private:
  std::shared_ptr<const ExpRefiningCfg> table_;  // Null without the table.
  ClaimFlags rew_sign_;
  int login_day_ = 1;
};

}  // namespace tavo
