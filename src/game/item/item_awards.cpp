// Award rows as items, and the virtual items that stand for currencies.
#include "config/store_cfg.h"
#include "game/common/common_consts.h"
#include "game/common/game_vo_manager.h"
#include "game/item/item_data.h"
#include "protocolcommon/role_enums.h"

namespace tavo {
namespace {

using enum tagAwardType;

// The row's own sex and job decide whether a check is needed, so a row open to everyone passes
// without reading the main role. An argument left out falls back to the main role, while kAnySex
// or kAnyProf switches that half of the check off.
bool IsFor(const Award& row, std::optional<int> sex, std::optional<int> prof) {
  if (row.sex != ItemData::kAnySex) {
    if (!sex) sex = static_cast<int>(GameVoManager::Instance().GetMainRoleVo().attr.Get(OBJ_ATTR::ACTOR_SEX));
    if (sex != ItemData::kAnySex && sex != row.sex) return false;
  }
  if (row.job == ItemData::kAnyProf) return true;
  // The role's profession is reduced to its base one before it is compared with the row's job. The
  // lower bound matters because a 0 here would equal kAnyProf and let rows of every profession
  // through.
  if (!prof)
    prof = std::max<int>(
        BaseProf(static_cast<int>(GameVoManager::Instance().GetMainRoleVo().attr.Get(OBJ_ATTR::ACTOR_PROF))),
        GameEnum::ROLE_PROF_1);
  return prof == ItemData::kAnyProf || prof == row.job;
}

}  // namespace

std::optional<int> ItemData::GetVirtualItemId(tagAwardType type) { return VirtualItemIdOf(type); }

std::optional<OBJ_ATTR> ItemData::GetRoleAttrEnumByType(tagAwardType type) {
  return type == qatRingCrystal ? std::optional(OBJ_ATTR::ACTOR_RING_CRYSTAL) : std::nullopt;
}

std::optional<ItemDataWrapper> ItemData::InitItemDataByCfg(const Award& row, std::optional<int64_t> count,
                                                           std::optional<int> sex, std::optional<int> prof) {
  // A type without a virtual item ends in nullopt here, whatever the row's sex and job say.
  const std::optional<int> item_id = row.IsItem() ? row.id : GetVirtualItemId(row.type);
  if (!item_id || !IsFor(row, sex, prof)) return std::nullopt;
  // A given count replaces the row's own even when it is 0. Job and sex are carried over only
  // where the row states them, so an unset one stays distinct from a default value.
  return ItemDataWrapper{.item_id = *item_id,
                         .num = count.value_or(row.count),
                         .is_bind = row.bind,
                         .effectId = row.effectId,
                         .is_virtual = !row.IsItem(),
                         .job = row.has_job ? std::optional(row.job) : std::nullopt,
                         .sex = row.has_sex ? std::optional(row.sex) : std::nullopt};
}

std::optional<ItemDataWrapper> ItemData::InitItemDataByCfg(const Consume& cost, std::optional<int64_t> count) {
  // The cost borrows the award path, so currencies map to the same virtual items. Without a count
  // of its own or a given one, the item shows 0.
  return InitItemDataByCfg(Award{.type = cost.type, .id = cost.id, .count = cost.count.value_or(0)}, count);
}

std::vector<ItemDataWrapper> ItemData::InitItemListByCfg(std::span<const Award> rows) {
  std::vector<ItemDataWrapper> items;
  for (const Award& row : rows) {
    // Rows that are filtered out leave no gap, so the result can be shorter than `rows` and its
    // indexes need not match.
    if (auto item = InitItemDataByCfg(row)) items.push_back(std::move(*item));
  }
  return items;
}

ItemDataWrapper ItemData::FormatItemData(const Award& row) {
  // A row without a type that gives an item_id shows that item as a stand-in.
  if (!row.IsItem() || !row.has_type) {
    // The row's own item_id wins over the currency's virtual item. When neither exists, control
    // falls through to the plain form below with row.id.
    if (const std::optional<int> shown = row.item_id > 0 ? row.item_id : GetVirtualItemId(row.type)) {
      return {.item_id = *shown, .num = row.count, .is_virtual = true};
    }
  }
  return {.item_id = row.id, .num = row.count, .is_bind = row.bind, .effectId = row.effectId};
}

int MoneyTypeDef(MoneyType type) {
  // The optional is dereferenced unchecked, so each type passed in below must have a virtual item.
  const auto of = [](tagAwardType award) { return *ItemData::GetVirtualItemId(award); };
  switch (type) {
    case MoneyType::BindCoin: return of(qatBindMoney);
    case MoneyType::Coin: return of(qatMoney);
    case MoneyType::BindYuanbao: return of(qat_7);
    case MoneyType::Yuanbao: return of(qatYuanbao);
    case MoneyType::Energy: return of(qat_59);
    case MoneyType::Yongzhe: return of(qatBravePoint);
    case MoneyType::RedDiamond: return of(qatRedDiamonds);
    case MoneyType::StorePoint:
    case MoneyType::Honour:
    case MoneyType::ZhanXun:
    case MoneyType::Ticket: return *PointItemOf(type);
  }
  // Reached by any value without a case above.
  return 0;
}

}  // namespace tavo
