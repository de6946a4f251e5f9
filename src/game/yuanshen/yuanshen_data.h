// The yuanshen: a level that the server keeps in the low half of ACTOR_YUANSHEN_LEVEL, raised one level at a time for
// yuanqi or, at a breakthrough, for items; the day's exchanges of experience for yuanqi; and its red dot.
#pragma once

#include <optional>

#include "base/singleton.h"
#include "config/growth_cfg.h"
#include "game/common/base_data.h"

namespace tavo {

namespace RemindName {
inline constexpr char CanYuanShen[] = "CanYuanShen";
}  // namespace RemindName

struct YuanShenCost {
  bool breakthrough = false;  // paid in items, shown as cells
  std::vector<Consume> consumes;
};

class YuanShenData : public BaseData, public Singleton<YuanShenData> {
 public:
  static constexpr Event<> LEVEL_EXCHANGE_TIMES_CHANGE{"level_exchange_times_change"};

  YuanShenData();

  // The server counts the exchanges made; the page shows those left.
  void SetLeftExchangeTimes(int used);
  int GetLeftExchangeTimes() const { return left_exchange_times_; }
  bool IsCanExchange() const;
  // Whether `level` lies beyond the table; callers ask it of the current level + 1.
  static bool IsMax(std::optional<int> level = {});

  static int GetYuanShenLevel();
  static bool IsOpen();
  static YuanShenCost GetConsumeCfg(std::optional<int> level = {});
  static const std::vector<TypedAttr>* GetAttrCfg(std::optional<int> level = {});
  static const YuanShenExchange* GetExchangeCfg();
  int GetRemindNum() const;

 private:
  int left_exchange_times_ = 0;
};

}  // namespace tavo
