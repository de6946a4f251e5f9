#include "game/common/tip_openers.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo {
namespace {

// With no supplier nothing opens and nothing is used; a supplier's openers get the arguments while its handle lasts,
// and the latest supplier wins until it drops its handle.
TEST(TipOpeners, ReachTheLatestSupplierWhileItsHandleLasts) {
  EXPECT_FALSE(Tips::DoubleClickUseItem(ItemDataWrapper{.item_id = 7}, EquipTip::FROM_BAG));
  Tips::OpenItem(ItemDataWrapper{.item_id = 7});
  Tips::OpenAlert("text", [] {});

  std::string seen;
  Handle first = Tips::Supply({.open_item =
                                   [&seen](const ItemDataWrapper& item, EquipTip from, const TipParams&) {
                                     seen += "first " + std::to_string(item.item_id) + " " +
                                             std::to_string(static_cast<int>(from)) + ";";
                                   },
                               .use_at_once = [](const ItemDataWrapper& item, EquipTip) { return item.item_id == 7; }});
  Tips::OpenItem(ItemDataWrapper{.item_id = 7}, EquipTip::FROM_BAG);
  EXPECT_TRUE(Tips::DoubleClickUseItem(ItemDataWrapper{.item_id = 7}, EquipTip::FROM_BAG));
  EXPECT_FALSE(Tips::DoubleClickUseItem(ItemDataWrapper{.item_id = 8}, EquipTip::FROM_BAG));
  Tips::OpenGetStuffTip(7);  // not supplied: nothing happens

  Handle second = Tips::Supply({.open_ways_to_buy = [&seen](int id, int64_t num) {
    seen += "buy " + std::to_string(id) + "x" + std::to_string(num) + ";";
  }});
  Tips::OpenGetNewStuffTip(9);
  Tips::OpenItem(ItemDataWrapper{.item_id = 7});  // the second supplies no item tip
  second.Cancel();
  Tips::OpenItem(ItemDataWrapper{.item_id = 5});
  first.Cancel();
  Tips::OpenItem(ItemDataWrapper{.item_id = 6});
  EXPECT_EQ(seen, "first 7 " + std::to_string(static_cast<int>(EquipTip::FROM_BAG)) + ";buy 9x1;first 5 " +
                      std::to_string(static_cast<int>(EquipTip::FROM_NORMAL)) + ";");
}

}  // namespace
}  // namespace tavo
