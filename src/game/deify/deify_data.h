// The office rank: the rank arithmetic over the main role's ACTOR_WARPATH_ID, the rank table, and the red dot that
// tells the player a promotion is possible.
#pragma once

#include <optional>

#include "base/singleton.h"
#include "config/client_global_cfg.h"
#include "config/office_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"

namespace tavo {

namespace RemindName {
inline constexpr char OfficeUpGrade[] = "OfficeUpGrade";
}  // namespace RemindName

struct SCOfficeResult;

class DeifyData : public BaseData, public Singleton<DeifyData> {
 public:
  static constexpr int kStepsPerPhase = 6;
  static constexpr int kLastPhase = 22;

  DeifyData();

  // The rank in the upper 16 bits of the value; the main role's when none is given.
  static int GetLevel(std::optional<int64_t> value = {});
  // Ranks go six to a phase: 1 to 6 are phase 1. Phase 23 is shown as 22.
  static int GetPhase(int rank);
  // The step of a rank within its phase, 1 to 6; 0 for rank 0.
  static int GetStep(int rank);
  // No further rank can be reached now: the last rank, or the next one's day has not come.
  static bool IsMax();
  static std::optional<std::string> GetOfficeName(int rank);
  static int GetOfficeEffect_id(int rank);
  static const std::vector<Consume>* GetConsumes(int rank);
  static std::vector<TypedAttr> GetAttrs(int rank);
  static const std::vector<OfficeTask>& GetOfficeTaskList();
  static int GetRemindIndex();
  static int GetRemindNum(std::string_view remind_name);

  // Nothing of the answer is kept: the rank arrives as an attribute.
  void SetOfficeResults(const SCOfficeResult&) {}

 private:
  static const OfficeConfig::Rank* Row(int rank);
};

}  // namespace tavo
