// The shop items that a growth window offers for direct purchase, and the trees of the bag's compose page.
#pragma once

#include "config/table.h"

namespace tavo {

enum class ClientQuickyBuyType {
  zhuangsheng = 1,
  wuxianshoutao = 2,
  jianding = 3,
  baoshi_1 = 4,
  fengshen = 5,
  lunhui = 6,
  yupei = 7,  // This and the next four are the slots of the god furnace, in order.
  hudun = 8,
  baoshi = 9,
  hunzhu = 10,
  shending = 11,
  yuanshen = 12,
};

struct QuickBuyRow {
  int item_id = 0;
  int shop_index = 0;        // The shop tab in which its price and limit are looked up.
  bool is_auto_use = false;  // The server uses it as soon as it is bought.
  int64_t yq_affect = 0;     // The growth resource that one adds.

  void Fields(TableReader& r) {
    r("item_id", item_id)("shop_index", shop_index)("is_auto_use", is_auto_use).Opt("yq_affect", yq_affect);
  }
};
inline constexpr ClientTable<std::map<ClientQuickyBuyType, std::vector<QuickBuyRow>>> ClientQuickyBuylistCfg{
    "client_common_quick_buy"};

struct ComposePageCfg {
  std::vector<int> ClientComposeCfg;  // Categories of the server's synthesis table.

  void Fields(TableReader& r) { r("ClientComposeCfg", ClientComposeCfg); }
};
inline constexpr ClientTable<ComposePageCfg> kComposePageCfg{"client_compose_cfg"};

}  // namespace tavo
