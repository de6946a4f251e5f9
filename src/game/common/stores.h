// The stores' rows, prices and purchases as the shared models, widgets and dialogs ask them, without knowing the shop.
// The shop answers while it runs; while it does not, no row is sold, no price or icon is known and nothing is bought.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "config/store_cfg.h"

namespace tavo {

// What the shop answers; a member left empty answers as for a store that sells nothing.
struct StoreAnswers {
  // Stores count from 1; on a cross server only the rows sold there.
  std::function<std::vector<StoreRow>(int store)> rows;
  std::function<std::optional<StoreRow>(int store, int item_id)> row;
  // The first row of any store that sells the item, for that money if one is given.
  std::function<std::optional<StoreRow>(int item_id, std::optional<MoneyType> money)> price;
  std::function<bool(int item_id)> sells;
  // Nothing for a row that the server has not named.
  std::function<std::optional<int>(int row_id)> buys_left;
  // `buy_id` is the store row's id. It checks neither money nor limits nor bag space: callers do.
  std::function<void(int buy_id, int count, int item_id, bool auto_use)> buy;
  // A currency's icon beside an amount, and how much of it the main role holds.
  std::function<std::string(MoneyType type)> money_icon;
  std::function<int64_t(MoneyType type)> money_held;
};

namespace Stores {

// Holds the answers while the handle lasts; the latest supplier wins.
Handle Supply(StoreAnswers answers);

std::vector<StoreRow> Rows(int store);
std::optional<StoreRow> Row(int store, int item_id);
std::optional<StoreRow> Price(int item_id, std::optional<MoneyType> money = {});
bool Sells(int item_id);
std::optional<int> BuysLeft(int row_id);
void Buy(int buy_id, int count, int item_id, bool auto_use = false);
std::string MoneyIcon(MoneyType type);
int64_t MoneyHeld(MoneyType type);

}  // namespace Stores
}  // namespace tavo
