// Prices: whether the role can pay one, how many times, and how it reads. They are called through BagData:
// BagData::CheckConsumesCount(row.consumes).
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "config/award.h"

namespace tavo {

// Amounts by item and by currency.
struct ConsumeTotals {
  std::map<int, int64_t> item_id;
  std::map<tagAwardType, int64_t> type;

  bool empty() const { return item_id.empty() && type.empty(); }
};

struct ConsumeCheck {
  bool enough = false;
  ConsumeTotals missing;

  explicit operator bool() const { return enough; }
};

// Lines of markup.
struct ConsumeLines {
  std::vector<std::string> items;
  std::vector<std::string> currencies;
};

// No check passes for an empty price: a growth table's last row has none, and cannot be raised.
class BagConsumes {
 public:
  using List = std::span<const Consume>;

  // What the role has of an item, or of the currency `type`. Transfer stones count in uses, a part-used one as a
  // fraction; a caller that shows or counts whole pieces takes the whole part.
  static double GetConsumesCount(int id, tagAwardType type = tagAwardType::qatEquipment,
                                 std::optional<int> is_bind = {});
  static double GetConsumesCount(const Consume& consume);

  // Quiet checks of each entry on its own: two entries of one item are not added up.
  static bool CheckOneConsume(const Consume& consume);
  static bool CheckConsumesCount(List list);
  // The same when `reserved` is already promised elsewhere.
  static bool ContinueCheckConsumesCount(List list, const ConsumeTotals& reserved = {});

  // Checks of the sums. When something is short they open a tip on how to get it, or to buy it if `offer_buy`.
  static ConsumeCheck CheckConsumesCount2(List list, bool offer_buy = false);
  static ConsumeCheck OnceCheckConsumesCount(const ConsumeTotals& needed, bool offer_buy = false);
  // Adds the list to `totals`.
  static void ContinueRecordConsumesCount(List list, ConsumeTotals& totals);

  // How many times the list can be paid.
  static int64_t GetConsumeNum(List list);
  // How many times a recipe can be made, from 1 (also when it cannot be) to `cap`.
  static int64_t GetNumByCompose(List list, std::optional<int64_t> cap = {});

  // The entries after the first currency are not shown.
  static ConsumeLines GetConsumeRichText(List list);
  // Picks, where an entry names an item for each sex, the one for `sex` or for the main role.
  static std::vector<Consume> GetConsumesByFormat(List list, std::optional<int> sex = {});
  static std::string GetIconByType(tagAwardType type);
};

}  // namespace tavo
