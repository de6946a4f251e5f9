// What the real-money pages of acts 103, 104 and 105 read of the store: the gift shelf by price with what is left
// to buy, the grade ladder with each grade's state, the privilege pack, and the recharge type that names an act's
// offer on the payment road.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "protocolcommon/item_record.h"

namespace tavo {

// An offer of the gift shelf (act 103).
struct ShelfOffer {
  int64_t rmb = 0;  // the price in yuan, also the key of its purchases
  int64_t srcrmb = 0;
  std::string name;  // markup
  std::vector<Award> awards;
  int maxbuytms = 0;
  int left = 0;  // purchases left
};

// A grade of the ladder (act 104) and its state against the current grade.
struct LadderGrade {
  int indx = 0;
  int64_t rmb = 0;
  std::string name;
  std::vector<Award> awards;
  std::optional<Award> ret_award;  // the first return reward
  int bought = 0;
  int claimed = 0;
  int current = 0;            // the grade on sale
  int top = 0;                // the ladder's last grade
  std::string previous_name;  // the name of the grade before it, whose purchase unlocks it

  bool IsCurrent() const { return indx == current; }
  // Its button claims the return reward.
  bool CanClaim() const { return bought == 1 && claimed == 0; }
  // Its button buys the grade: it is on sale and not yet bought.
  bool CanBuy() const { return IsCurrent() && bought == 0; }
};

namespace ActDirectOffers {

// The cells of an offer's awards, without those meant for another sex or profession.
std::vector<ItemDataWrapper> AwardItems(const std::vector<Award>& awards);
// "act|cmd", the act's cmd_id 0 when it has no configuration.
std::string RechargeType(int act_id);
// Sorted by price, lowest first.
std::vector<ShelfOffer> ShelfOffers();
// Sorted by `indx`.
std::vector<LadderGrade> LadderGrades();
// The grade of that `indx`, read again from the store.
std::optional<LadderGrade> LadderGradeOf(int indx);
// The pack's price; none when the configuration has none.
std::optional<int64_t> PrivilegePrice();
// Bought once the data's `sign` is set; not before the first data.
bool PrivilegeBought();
bool HasPrivilegeData();

}  // namespace ActDirectOffers
}  // namespace tavo
