// The war drum: its level follows the role's war-soul value through the table's thresholds, each level giving the
// role's profession attributes and standing as a virtual item; and the day's exchanges of items for war soul.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "config/item_config.h"
#include "config/prestige_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "protocolcommon/protocol/protocol_215_collections.h"

namespace tavo {

namespace RemindName {
inline constexpr char Weiwang[] = "Weiwang";
}  // namespace RemindName

namespace ZHANGUDUIHUANEVENT {
// One exchange row's count has changed.
inline constexpr Event<> RESULT{"zhangu_duihuan_result"};
}  // namespace ZHANGUDUIHUANEVENT

// A drum level: its row, and its number from 1; 0 for none reached.
struct PrestigeLevel {
  const PrestigeLevelRow* row = nullptr;
  int index = 0;
};

// An exchange row with today's state.
struct PrestigeExchange {
  PrestigeChangeRow cfg;
  int had_times = 0;
  int64_t can_duihuan_count = 0;
  int is_can_duihuan = 0;
};

class PrestigeData : public BaseData, public Singleton<PrestigeData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[PrestigeData] Attemp to create a singleton twice !";

  // Adds what it shows to the item tip.
  PrestigeData();

  static bool IsPrestigeItem(const ItemConfig& config) {
    return config.item_id >= 10000 && config.type == ItemType{1000};
  }

  static const PrestigeSysCfg& GetAllPrestigeCfg();
  static const std::vector<PrestigeLevelRow>& GetPrestigeCfg() { return GetAllPrestigeCfg().levelcfg; }
  // The value is the role's war soul when absent.
  static PrestigeLevel GetNowPrestigeByTotalValue(std::optional<int64_t> value = {});
  static PrestigeLevel GetNextPrestigeByTotalValue(std::optional<int64_t> value = {});
  static AttrList GetNowPrestigeAttributeByJob();
  static AttrList GetNextPrestigeAttributeByJob();
  // Whether the current level is the top.
  static bool IsTopLevel();
  // What the level that the item stands for gives the role's profession.
  static AttrList GetAttrDataByItemId(int item_id);
  static std::optional<int> GetCurVirtualItemIdByValue(int64_t value);
  // The war soul that the next level needs; 0 at the top.
  static int64_t GetNextNeedValue(int64_t value);

  void setPrestigeTaskResult(const SCPrestigeTaskResult& message);
  void setDuiHuanCishu(const SCDuiHuanCishu& message);
  int GetHadTimes(int order) const;

  // 0 once the day's exchanges are used up; else the exchange items held.
  static int64_t GetIsCanDuiHuan(int limit, int had_times, const std::vector<int>& item_ids);
  // The exchangeable rows first, then by order.
  std::vector<PrestigeExchange> GetCfgList() const;
  int GetCanDuiHuan() const;
  // The stacks handed in for one exchange of the row: as the server expects them, one more than the exchanges asked.
  static std::pair<int, std::vector<ItemSeries>> ExchangeRequest(const PrestigeExchange& exchange);

 private:
  std::map<int, int> duihuan_list_;  // Row order to today's exchanges.
};

}  // namespace tavo
