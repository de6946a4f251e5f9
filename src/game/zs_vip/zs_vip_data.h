// The noble VIP levels.
#pragma once

#include <optional>
#include <string>

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

class ZsVipData : public BaseData, public Singleton<ZsVipData> {
 public:
  // Tells the HUD about its icon.
  ZsVipData();

  // TODO(game/zs_vip): the role's noble VIP level; 0 for a role that has none.
  static int GetZsVipLv() { return 0; }

  struct InvestInfo {
    int buy_tag = 0;  // 1 once bought
    std::string name;
  };
  // TODO(game/zs_vip): the noble investment of that grade, and its name from NobleInvestmentsCfg.
  static std::optional<InvestInfo> GetInvestInfo(int /*grade*/) { return std::nullopt; }
};

}  // namespace tavo
