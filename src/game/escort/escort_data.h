// The escort window's data: the escorts left, the last refresh of the cart's quality, and the carts' awards.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/activity_rows_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/item_record.h"

namespace tavo {

struct SCEscortLeftTimes;
struct SCRefreshQualityResultPost;

// The cart's quality and the refreshes used, as the last refresh left them.
struct EscortRefreData {
  int quality = 0;
  int times = 0;
};

// An award with the name that the window gives it.
struct NamedItem {
  ItemDataWrapper item;
  std::string name;
};

class EscortData : public BaseData, public Singleton<EscortData> {
 public:
  static constexpr Event<> LEFT_TIMES_CHANGE{"left_times_change"};
  static constexpr int kQualities = 4;

  // The escort's row of the daily activities; an empty row without one.
  static const ActivityRowCfg& GetEscortCfg();
  // Qualities 1 to 4, as far as the row has them.
  static std::vector<ActivityRowCfg::Cart> GetEscortCarCfg();
  // By quality; a quality without awards has no entry.
  static std::map<int, std::vector<ItemDataWrapper>> GetAwardsCfg();
  static std::map<int, std::vector<NamedItem>> GetOtherAwardsCfg();

  void SetRefreQualityData(const SCRefreshQualityResultPost& message);
  EscortRefreData& GetRefreQualityData() { return refre_data_t_; }
  void SetEscortLeftTimes(const SCEscortLeftTimes& message);
  int GetEscortLeftTimes() const { return left_times_; }

 private:
  int left_times_ = 0;
  EscortRefreData refre_data_t_;
};

}  // namespace tavo
