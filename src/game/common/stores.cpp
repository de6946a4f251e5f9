/*
 * Passes each question about the stores to the answers that Supply last put in the one shared
 * holder, and gives a neutral value when there are none. A caller therefore cannot tell a missing
 * shop from an empty store.
 */
#include "game/common/stores.h"

#include "game/common/hub_list.h"

namespace tavo::Stores {
namespace {

Supplied<StoreAnswers>& Shop() {
  static Supplied<StoreAnswers> shop;
  return shop;
}

}  // namespace

Handle Supply(StoreAnswers answers) { return Shop().Supply(std::move(answers)); }

std::vector<StoreRow> Rows(int store) { return Shop().Ask(&StoreAnswers::rows, std::vector<StoreRow>(), store); }
std::optional<StoreRow> Row(int store, int item_id) {
  return Shop().Ask(&StoreAnswers::row, std::optional<StoreRow>(), store, item_id);
}
std::optional<StoreRow> Price(int item_id, std::optional<MoneyType> money) {
  return Shop().Ask(&StoreAnswers::price, std::optional<StoreRow>(), item_id, money);
}
bool Sells(int item_id) { return Shop().Ask(&StoreAnswers::sells, false, item_id); }
// An empty result means unknown, which is not the same as 0 left.
std::optional<int> BuysLeft(int row_id) { return Shop().Ask(&StoreAnswers::buys_left, std::optional<int>(), row_id); }
// With no shop the order is dropped, and the caller hears nothing of it.
void Buy(int buy_id, int count, int item_id, bool auto_use) {
  Shop().Tell(&StoreAnswers::buy, buy_id, count, item_id, auto_use);
}
std::string MoneyIcon(MoneyType type) { return Shop().Ask(&StoreAnswers::money_icon, std::string(), type); }
int64_t MoneyHeld(MoneyType type) { return Shop().Ask(&StoreAnswers::money_held, int64_t{0}, type); }

}  // namespace tavo::Stores
