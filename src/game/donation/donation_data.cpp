/*
 * Keeps the latest record of each donation type and derives a red dot and a made-up buff from it.
 * SetDonationData replaces a record whole, then recounts the dot and tells the listeners. The
 * static readers find the object themselves and give an empty record while there is none. The
 * buff's state and text are worked out at each query, so they need no update of their own.
 */
#include "game/donation/donation_data.h"

#include "base/format.h"
#include "config/donation_cfg.h"
#include "game/common/made_up_buffs.h"
#include "game/common/remind_manager.h"
#include "game/donation/donation_strings.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

std::string RemindOf(int type) { return Format("Donation_%d", type); }

// Each donation type has a made-up buff, 200 + type, while the role has donated of it.
constexpr int kBuffBase = 200;
constexpr int kShownPlace = 30;
constexpr int kTextPlace = 10;

// Buff 201 gives type 1 and 202 type 2; any other id gives nullopt, meaning that it is no donation
// buff.
std::optional<int> TypeOfBuff(int buff_id) {
  const int type = buff_id - kBuffBase;
  if (type != DonationData::kGold && type != DonationData::kDiamond) return std::nullopt;
  return type;
}

// The role's place in the ranking of that type, and what its band gives.
std::string BuffLines(int type) {
  const DonationRecord record = DonationData::GetData(type);
  if (record.mine_count <= 0) return "";
  std::string text = Format(Language::Donation::BuffRank, record.mine_rank);
  const DonationRanking* ranking = DonationData::GetRanking(type);
  if (!ranking) return text;
  const DonationRanking::Band* band = ranking->BandOf(record.mine_rank);
  // A role that has donated but falls in no band gets the attributes for taking part.
  for (const AttrRow& row : RoleData::FormatRoleAttrStr(band ? band->attrs : ranking->joinAttrs)) {
    text += "\n" + row.type_str + "+" + row.value_str;
  }
  if (band && !band->add_show.empty()) text += "\n" + band->add_show;
  return text;
}

}  // namespace

DonationData::DonationData() {
  TakeInstance();  // a second object has been reported and takes over
  for (const int type : {kGold, kDiamond}) {
    Own(RemindManager::Instance().RegisterCheckRemind(RemindOf(type), [type] { return GetRemindIndex(type); }));
  }
  Own(MadeUpBuffs::Showing().Add(kShownPlace, [](int buff_id) -> std::optional<bool> {
    const std::optional<int> type = TypeOfBuff(buff_id);
    // This differs from false: nullopt leaves a foreign buff undecided, while false says that a
    // donation buff is not showing.
    if (!type) return std::nullopt;
    return GetData(*type).mine_count > 0;
  }));
  Own(MadeUpBuffs::Texts().Add(kTextPlace, [](int buff_id) -> std::optional<std::string> {
    const std::optional<int> type = TypeOfBuff(buff_id);
    if (!type) return std::nullopt;
    return BuffLines(*type);
  }));
}

// Returns a copy, so the caller's record is not changed by the next message.
DonationRecord DonationData::GetData(int type) {
  if (!Find()) return {};
  const auto found = Find()->records_.find(type);
  return found == Find()->records_.end() ? DonationRecord{} : found->second;
}

const DonationRanking* DonationData::GetRanking(int type) {
  // Held statically so that the returned pointer into the table outlives this call.
  static std::shared_ptr<const DonationRankings> rankings;
  rankings = FindConfig(JuanXianRankingCfg);
  if (!rankings) return nullptr;
  if (type == kGold) return &rankings->ybjxRanking;
  if (type == kDiamond) return &rankings->zsjxRanking;
  return nullptr;
}

void DonationData::SetDonationData(const SCDonationData& message) {
  // Stored before the recount, because the remind check reads the record back through GetData.
  // Another type is stored too, but has no red dot registered to recount.
  records_[message.type] = {.sum = message.sum,
                            .rank_list = message.rank_list,
                            .sign = message.sign,
                            .rank_sign = message.rank_sign,
                            .mine_rank = message.mine_rank,
                            .mine_count = message.mine_count};
  if (message.type == kGold || message.type == kDiamond) RecountRemind(RemindOf(message.type));
  DispatchEvent(DATA_CHANGE);
}

}  // namespace tavo
