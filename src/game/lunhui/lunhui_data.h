// Reincarnation: the grade, level, karma and exchanges left that the server keeps, what the next step needs and
// grants, and two red dots: a step can be taken, and karma can be bought with experience today.
#pragma once

#include <optional>
#include <string>

#include "base/singleton.h"
#include "config/lunhui_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_139_lunhui.h"

namespace tavo {

namespace RemindName {
inline constexpr char CanLunHui[] = "CanLunHui";
inline constexpr char CanExchangeLunHui[] = "CanExchangeLunHui";
}  // namespace RemindName

struct LunHuiAttrRows {
  std::vector<TypedAttr> current;
  std::vector<TypedAttr> next;
};

class LunHuiData : public BaseData, public Singleton<LunHuiData> {
 public:
  static constexpr Event<> LUNHUI_DATA_CHANGE{"lunhui_data_change"};
  static constexpr int kLevelsPerGrade = 7;

  LunHuiData();

  void SetAllData(const SCLunHuiResult& message);

  int GetLunGrade() const { return lunhui_info_.lh_grade; }
  int GetLunLevel() const { return lunhui_info_.lh_level; }
  int64_t GetConsumeNum() const { return lunhui_info_.lh_consume; }
  int GetLunLeftExchangeNum() const { return lunhui_info_.lh_left_exchange_num; }
  bool IsLunHuiMax() const;
  std::optional<int> GetLunHuiMaxLevel() const;
  int64_t GetNextLevelConsumeNum() const;
  // The rows of the step and of the one after; the stored step and the role's profession when absent.
  LunHuiAttrRows GetRoleLunHuiAttrCfg(std::optional<int> grade = {}, std::optional<int> level = {},
                                      std::optional<int> prof = {}) const;
  static const LunHuiExchangeRow* GetExchangeCfg();
  int GetSeverLevelByGradeAndLevel(std::optional<int> grade = {}, std::optional<int> level = {}) const;
  // For display: the grade from 1 and the level from 0.
  static std::pair<int, int> GetGradeAndLevelBySeverLevel(int server_level = 0);
  // The one name of a reincarnation value wherever it shows: "二阶·一重", "天·一阶·零重".
  static std::string GetStepName(int server_level);
  int GetLunHuiRemind(std::string_view remind_name) const;
  // The exchange's red dot without the top test: exchanges are left and the role may make one.
  bool CanExchange() const;

 private:
  LunHuiInfo lunhui_info_;
};

}  // namespace tavo
