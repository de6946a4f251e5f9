/*
 * Joins each act's configuration with its stored data and hands the pages plain rows. Nothing is
 * cached here: a call reads both sources again, so a row is a snapshot and a page must ask anew
 * after the data changes. The shelf and the ladder are built in configuration order and sorted at
 * the end, while the privilege pack is read through small separate queries.
 */
#include "game/activity_brilliant/shop/act_direct_offers.h"

#include <algorithm>
#include <map>

#include "base/format.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/item/item_data.h"

namespace tavo::ActDirectOffers {
using namespace ActQuery;

std::vector<ItemDataWrapper> AwardItems(const std::vector<Award>& awards) {
  std::vector<ItemDataWrapper> items;
  for (const Award& award : awards) {
    // An award for which InitItemDataByCfg gives nothing is dropped, so the result can be shorter
    // than `awards` and its positions need not match.
    if (auto item = ItemData::InitItemDataByCfg(award)) items.push_back(std::move(*item));
  }
  return items;
}

std::string RechargeType(int act_id) {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(act_id);
  return Format("%d|%d", act_id, cfg ? cfg->cmd_id : 0);
}

std::vector<ShelfOffer> ShelfOffers() {
  std::vector<ShelfOffer> offers;
  const Value& bought = ActivityBrilliantData::GetActData(ACT_ID::ACT_103);
  for (const Value* grade : EntriesOf(ConfigOf(ActNum(ACT_ID::ACT_103))["grades"])) {
    const int64_t rmb = (*grade)["rmb"].AsInt64();
    const int most = (*grade)["maxbuytms"].AsInt();
    // Purchases are stored under the price written as text: with `maxbuytms` 5 and 2 under "30",
    // the offer at 30 has 3 left.
    offers.push_back({.rmb = rmb,
                      .srcrmb = (*grade)["srcrmb"].AsInt64(),
                      .name = (*grade)["name"].AsString(),
                      .awards = ActAwards((*grade)["awards"]),
                      .maxbuytms = most,
                      .left = most - bought[std::to_string(rmb)].AsInt()});
  }
  // The stable sort keeps offers of equal price in configuration order.
  std::ranges::stable_sort(offers, {}, &ShelfOffer::rmb);
  return offers;
}

std::vector<LadderGrade> LadderGrades() {
  const Value& data = ActivityBrilliantData::GetActData(ACT_ID::ACT_104);
  const std::vector<const Value*> grades = EntriesOf(ConfigOf(ActNum(ACT_ID::ACT_104))["grades"]);
  // The grade on sale is the further of the two indexes: 2 and 4 give 4.
  const int current = std::max(data["all_index"].AsInt(), data["mine_index"].AsInt());
  // A first pass finds the last grade and all names, because a row needs its predecessor's name
  // and the entries may come in any order.
  int top = 0;
  std::map<int, std::string> names;
  for (const Value* grade : grades) {
    top = std::max(top, (*grade)["indx"].AsInt());
    names[(*grade)["indx"].AsInt()] = (*grade)["name"].AsString();
  }
  std::vector<LadderGrade> rows;
  for (const Value* grade : grades) {
    const int k = (*grade)["indx"].AsInt();
    const std::vector<Award> back = ActAwards((*grade)["retawards"]);
    // `sign` packs two flags per grade, `k` for bought and `k + 16` for claimed, so grade 3 reads
    // 3 and 19. Outside 1 to 16 both stay 0; without that bound grade 17 would read grade 1's
    // claimed flag as its own purchase.
    rows.push_back({.indx = k,
                    .rmb = (*grade)["rmb"].AsInt64(),
                    .name = (*grade)["name"].AsString(),
                    .awards = ActAwards((*grade)["awards"]),
                    .ret_award = back.empty() ? std::nullopt : std::optional(back.front()),
                    .bought = k >= 1 && k <= 16 ? ActivityBrilliantData::FlagOf(data["sign"], k) : 0,
                    .claimed = k >= 1 && k <= 16 ? ActivityBrilliantData::FlagOf(data["sign"], k + 16) : 0,
                    .current = current,
                    .top = top,
                    .previous_name = names.contains(k - 1) ? names[k - 1] : std::string()});
  }
  std::ranges::stable_sort(rows, {}, &LadderGrade::indx);
  return rows;
}

std::optional<LadderGrade> LadderGradeOf(int indx) {
  for (LadderGrade& grade : LadderGrades()) {
    // The ladder is a temporary built for this call, so its row can be moved out.
    if (grade.indx == indx) return std::move(grade);
  }
  return std::nullopt;
}

std::optional<int64_t> PrivilegePrice() {
  const Value& rmb = ConfigOf(ActNum(ACT_ID::ACT_105))["rmb"];
  if (rmb.IsNull() || rmb.AsInt64() <= 0) return std::nullopt;
  return rmb.AsInt64();
}

// Tells "no data yet" from "not bought", since PrivilegeBought answers false to both.
bool HasPrivilegeData() { return ActivityBrilliantData::GetActData(ACT_ID::ACT_105).Has("sign"); }

bool PrivilegeBought() {
  const Value& sign = ActivityBrilliantData::GetActData(ACT_ID::ACT_105)["sign"];
  return !sign.IsNull() && sign.AsInt() != 0;
}

}  // namespace tavo::ActDirectOffers
