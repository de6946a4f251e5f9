/*
 * Holds the owned appearances in three tables by item id, one for each kind, and derives costs,
 * attributes and red dots from them and the configuration. Server messages enter through the
 * setters: wardrobe items pass through Store, which files them by item type and recounts the red
 * dot of their kind. The free-fashion state is replaced as a whole by its own message, then its
 * red dots, its game condition and its event follow in that order. The red-dot and condition
 * callbacks registered in the constructor read this same state, so it has to be updated before a
 * recount is asked for.
 */
#include "game/fashion/fashion_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "base/value.h"
#include "config/level_cfg.h"
#include "config/novice_welfare_cfg.h"
#include "game/bag/bag_data.h"
#include "game/charge_gift/charge_gift_data.h"
#include "game/common/common_consts.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/hud_tips.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/investment/investment_data.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/privilege/privilege_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/zs_vip/zs_vip_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kResolveTree = 11;
constexpr int kFlagBits = 32;
constexpr char kSupremeGift[] = "LimitPreferential#SupremeGift";

// Bit 0 becomes entry 0, which stands for pack 1. A word of 5, binary 101, therefore marks packs 1
// and 3.
std::array<bool, kFlagBits> Expand(uint32_t word) {
  std::array<bool, kFlagBits> flags{};
  for (int bit = 0; bit < kFlagBits; ++bit) flags[bit] = (word >> bit) & 1;
  return flags;
}

int RoleSex() { return RoleData::Instance().GetSex(); }

void RecountKind(int kind) { RecountRemind(FashionData::RemindOf(kind)); }

}  // namespace

FashionData::FashionData() {
  for (int kind = FashionKind::HuanWu; kind <= FashionKind::ZhenQi; ++kind) {
    Own(RemindManager::Instance().RegisterCheckRemind(RemindOf(kind), [this, kind] { return GetRemindIndex(kind); }));
  }
  for (int pack = 1; pack <= kFreePacks; ++pack) {
    Own(RemindManager::Instance().RegisterCheckRemind("FreeFashion_" + std::to_string(pack),
                                                      [this, pack] { return GetFreeFashionRemind(pack); }));
  }
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::FreeFashion,
                                                 [this](const Value& param) { return CheckFreeFashion(param); }));
  // Only items with an appearance type matter here. The notice does not say which kind was
  // touched, so all three are recounted.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [](const BagNotice& notice) {
    if (!notice.MayAffect([](int item_id) { return KindOf(ItemData::GetItemConfig(item_id).type) != 0; })) return;
    for (int kind = FashionKind::HuanWu; kind <= FashionKind::ZhenQi; ++kind) RecountKind(kind);
  });

  // Flattens the ids of all selectable welfare awards into one set, which SetRecycleData consults
  // when an item is taken away.
  if (const auto welfare = FindConfig(NewActorWelfareCfg)) {
    for (const auto& row : welfare->selawards) {
      for (const auto& pick : row) new_actor_welfare_list_.insert(pick.id.begin(), pick.id.end());
    }
  }
  if (const auto trees = FindConfig(ItemSynthesisConfig)) {
    const ComposeTree* tree = FindIn(*trees, kResolveTree);
    const ComposeGroup* group = tree && !tree->list.empty() ? &tree->list.front() : nullptr;
    // Recipes are keyed by the item they consume first, so a later recipe for the same item
    // replaces an earlier one. The index counts skipped recipes too: if the second has no consume,
    // the third still gets index 3, its true place in the group. The recipe pointer refers into
    // the configuration table.
    for (int i = 0; group && i < std::ssize(group->itemList); ++i) {
      const ComposeRecipe& recipe = group->itemList[i];
      if (recipe.consume.empty()) continue;
      resolve_cfg_[recipe.consume.front().id] = {.index = i + 1, .recipe = &recipe};
    }
  }
}

FashionData::~FashionData() = default;

// Kinds start at 1, so callers can use the result directly as a test for whether the type is an
// appearance.
int FashionData::KindOf(ItemType type) {
  switch (type) {
    case ItemType::itWuHuan: return FashionKind::HuanWu;
    case ItemType::itFashion: return FashionKind::Fashion;
    case ItemType::itGenuineQi: return FashionKind::ZhenQi;
    default: return 0;
  }
}

// The inverse of KindOf for kinds 1 to 3 only. Any other number, 0 included, gives the fashion
// type, so check the kind first.
ItemType FashionData::TypeOf(int kind) {
  switch (kind) {
    case FashionKind::HuanWu: return ItemType::itWuHuan;
    case FashionKind::ZhenQi: return ItemType::itGenuineQi;
    default: return ItemType::itFashion;
  }
}

const char* FashionData::RemindOf(int kind) {
  switch (kind) {
    case FashionKind::HuanWu: return RemindName::FashionHuanWu;
    case FashionKind::ZhenQi: return RemindName::FashionZhenQi;
    default: return RemindName::FashionShiZhuang;
  }
}

const OwnedFashions& FashionData::GetByKind(int kind) const {
  switch (kind) {
    case FashionKind::HuanWu: return huanwu_list_;
    case FashionKind::ZhenQi: return zhenqi_list_;
    default: return fashion_list_;
  }
}

// The kind is tested before GetByKind, which would hand back the fashion table for kind 0 and let
// unrelated items into it. The cast only removes the const added by that getter, as this method
// itself runs on a non-const object.
OwnedFashions* FashionData::TableOf(ItemType type) {
  const int kind = KindOf(type);
  return kind ? &const_cast<OwnedFashions&>(GetByKind(kind)) : nullptr;
}

// Goes through Find, so it gives an empty list when the data object does not exist. The items are
// copies in order of item id and stay valid after the tables change.
std::vector<ItemDataWrapper> FashionData::GetFashionDataByItemType(ItemType type) {
  const FashionData* data = Find();
  const int kind = KindOf(type);
  std::vector<ItemDataWrapper> items;
  if (!data || !kind) return items;
  for (const auto& [id, item] : data->GetByKind(kind)) items.push_back(item);
  return items;
}

// A zhuan_level of 1 marks the item as the shown one. If several had it, the lowest item id would
// win. The pointer leads into the table, so do not keep it across a setter that may erase or clear
// entries.
const ItemDataWrapper* FashionData::GetHadHuanhuaFashonData(const OwnedFashions& table) {
  for (const auto& [id, item] : table) {
    if (item.zhuan_level == 1) return &item;
  }
  return nullptr;
}

const ItemDataWrapper* FashionData::Owned(int kind, int item_id) const { return FindIn(GetByKind(kind), item_id); }

// Both bounds are strict: use_time must lie before the server's present time and above the offset
// plus the item's configured time. An item whose use_time is at or below that second bound does
// not count as over time, nor does one without a configuration.
bool FashionData::GetFashionIsOverTime(const ItemDataWrapper& item) {
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  if (config.id == 0) return false;
  const double now = TimeCtrl::GetServerTime();
  return item.use_time < now && item.use_time > COMMON_CONSTS::SERVER_TIME_OFFSET + config.time;
}

// Looks up the kind, then the item's suit, then its rows. Items with the same kind and suit share
// their rows. The static empty vector lets every failed lookup still return a valid reference.
const std::vector<ImageUpgradeRow>& FashionData::UpgradeRows(int item_id) {
  static const std::vector<ImageUpgradeRow> kNone;
  const ItemConfig& config = ItemData::GetItemConfig(item_id);
  const int kind = KindOf(config.type);
  const auto table = kind ? FindConfig(ImageUpgradeCfg) : nullptr;
  const auto* suits = table ? FindIn(*table, kind) : nullptr;
  const auto* rows = suits ? FindIn(*suits, config.suitId) : nullptr;
  return rows ? *rows : kNone;
}

std::optional<Consume> FashionData::NextNeed(int kind, int item_id) const {
  const ItemDataWrapper* owned = Owned(kind, item_id);
  if (!owned) return Consume{.id = item_id, .count = 1};
  const auto& rows = UpgradeRows(item_id);
  // Rows start at 0 and levels at 1, so the current level is also the position of the next row: an
  // item at level 2 reads rows[2], the row of level 3. Past the last row there is nothing to find,
  // which means the top.
  const ImageUpgradeRow* next = FindAt(rows, owned->fashion_lv.value_or(0));
  if (!next) return std::nullopt;
  // A next row without consumes is a level that exists but asks for nothing. It gives an id and
  // count of 0, to keep it apart from the empty result at the top.
  if (next->consumes.empty()) return Consume{.id = 0, .count = 0};
  return next->consumes.front().ForSex(RoleSex());
}

std::vector<Consume> FashionData::NextConsumes(int kind, int item_id) const {
  const ItemDataWrapper* owned = Owned(kind, item_id);
  const ImageUpgradeRow* next = owned ? FindAt(UpgradeRows(item_id), owned->fashion_lv.value_or(0)) : nullptr;
  std::vector<Consume> costs;
  if (next) {
    for (const Consume& cost : next->consumes) costs.push_back(cost.ForSex(RoleSex()));
  }
  return costs;
}

// Each row holds the full bonus of its level, not a step. So the total is the item's static
// attributes plus one row, and the rise is that row less the one below. If row 1 gives 30 and row
// 2 gives 50, an item at level 2 adds 50 and shows a rise of 20. At level 1 the rise is the whole
// row; at level 0, or when not owned, it is empty and the total is the static part.
std::pair<AttrList, AttrList> FashionData::GetAvdAttr(int item_id) const {
  const ItemConfig& config = ItemData::GetItemConfig(item_id);
  AttrList total = ItemData::GetStaitcAttrs(config);
  AttrList rise;
  const int kind = KindOf(config.type);
  const ItemDataWrapper* owned = kind ? Owned(kind, item_id) : nullptr;
  const int level = owned ? owned->fashion_lv.value_or(0) : 0;
  const auto& rows = UpgradeRows(item_id);
  if (const ImageUpgradeRow* row = level > 0 ? FindAt(rows, level - 1) : nullptr) {
    total = CommonDataManager::AddAttr(total, row->attrs);
    rise = row->attrs;
    if (const ImageUpgradeRow* below = level > 1 ? FindAt(rows, level - 2) : nullptr) {
      for (TypedAttr& up : rise) {
        for (const TypedAttr& before : below->attrs) {
          if (before.type == up.type) up.value -= before.value;
        }
      }
    }
  }
  return {total, rise};
}

AttrList FashionData::GetAllAvdAttr(ItemType type) const {
  const int kind = KindOf(type);
  AttrList sum;
  if (!kind) return sum;
  for (const auto& [id, item] : GetByKind(kind)) sum = CommonDataManager::AddAttr(sum, GetAvdAttr(id).first);
  // Sorting by type gives a fixed order of lines, whatever items contributed to the sum.
  std::ranges::sort(sum, {}, [](const TypedAttr& attr) { return static_cast<int>(attr.type); });
  return sum;
}

int64_t FashionData::GetPower(ItemType type) const {
  return CommonDataManager::GetAttrSetScore(GetAllAvdAttr(type), RoleData::Instance().GetRoleBaseProf());
}

// A row must suit both the number of days the server has been open and the role's sex, so the
// result can change from one day to the next without any message.
std::vector<FashionPreviewRow> FashionData::PreviewRows(int kind) {
  std::vector<FashionPreviewRow> shown;
  const auto* rows = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).fashion_preview, kind);
  if (!rows) return shown;
  const int day = OtherData::GetOpenServerDays();
  for (const FashionPreviewRow& row : *rows) {
    if (row.IsShown(day, RoleSex())) shown.push_back(row);
  }
  return shown;
}

// One affordable row is enough for the dot. Items not owned count as well, since NextNeed asks for
// one piece of the item itself, while items at the top level have no need and are passed over.
int FashionData::GetRemindIndex(int kind) const {
  for (const FashionPreviewRow& row : PreviewRows(kind)) {
    const std::optional<Consume> need = NextNeed(kind, row.id);
    if (need && BagData::CheckOneConsume(*need)) return 1;
  }
  return 0;
}

const FreeFashionPack* FashionData::FreePack(int pack) {
  const auto table = FindConfig(FreeFashionCfg);
  return table ? FindIn(table->fashions, pack) : nullptr;
}

// Tasks 1 to 4 ask the data of other systems with the row's target, except task 3, which ignores
// it. Tasks 5 and 6 compare the same numbers that the window shows, so a task at 100 of 100 is
// done and one at 99 is not.
bool FashionData::FreeTaskDone(int pack, int task_id, const FreeFashionTaskRow& row) const {
  const int target = row.Target();
  switch (task_id) {
    case 1: return PrivilegeData::IsTeQuan(target);
    case 2: return !ZsVipData::CheckInvestBuyTag(target);
    case 3: return InvestmentData::GetBossInvestmentTag() == 1;
    case 4: {
      const auto state = ChargeGiftData::GetDailyGiftBagData(target);
      return state && state->buy_num == 1;
    }
    case 5:
    case 6: {
      const auto progress = FreeTaskProgress(pack, task_id, row);
      return progress && progress->first >= progress->second;
    }
    default: return false;
  }
}

std::optional<std::pair<int64_t, int64_t>> FashionData::FreeTaskProgress(int pack, int task_id,
                                                                         const FreeFashionTaskRow& row) const {
  if (task_id == 5) return std::pair<int64_t, int64_t>{OtherData::Instance().GetChargeGoldSum(), row.Target()};
  if (task_id != 6) return std::nullopt;
  // The count of task 6 comes from the server's record of the pack. Without a record or without
  // that task the progress is 0 of the target, not an empty result.
  int64_t done = 0;
  if (const FreeFashionRecord* record = FindIn(free_fashion_data_.list, pack)) {
    for (const FreeFashionTask& task : record->task_list) {
      if (task.task_id == 6) done = task.count;
    }
  }
  return std::pair<int64_t, int64_t>{done, row.Target()};
}

int FashionData::GetFreeFashionRemind(int pack) const {
  const FreeFashionRecord* record = FindIn(free_fashion_data_.list, pack);
  const FreeFashionPack* row = FreePack(pack);
  // The test for empty tasks is needed because the loop below would find nothing undone in such a
  // pack and light its dot.
  if (!record || record->linqu_tag != 0 || !row || row->tasks.empty()) return 0;
  for (const auto& [task_id, task] : row->tasks) {
    // A task the client does not know asks nothing of the red dot, though its row never shows as done.
    if (task_id >= 1 && task_id <= 6 && !FreeTaskDone(pack, task_id, task)) return 0;
  }
  return 1;
}

// With a pack number the answer rests on the server's record alone. With a null parameter the
// packs on record are searched, and one without a configuration row is skipped because its awards
// are unknown.
bool FashionData::CheckFreeFashion(const Value& param) const {
  if (!param.IsNull()) {
    const FreeFashionRecord* record = FindIn(free_fashion_data_.list, param.AsInt());
    return record && record->linqu_tag == 0;
  }
  for (const auto& [pack, record] : free_fashion_data_.list) {
    const FreeFashionPack* row = FreePack(pack);
    if (!row) continue;
    if (!row->tasks.empty() && record.linqu_tag == 0) return true;
    if (!row->giftAwards.empty() && !free_fashion_data_.Claimed(pack)) return true;
  }
  return false;
}

// Files the item under its id, replacing any earlier record, so adding and updating share this
// path. An item whose type is no appearance is refused. The recount comes after the write because
// the red-dot check reads the table.
bool FashionData::Store(const ItemDataWrapper& item) {
  OwnedFashions* table = TableOf(ItemData::GetItemConfig(item.item_id).type);
  if (!table) return false;
  (*table)[item.item_id] = item;
  RecountKind(KindOf(ItemData::GetItemConfig(item.item_id).type));
  return true;
}

// The list is the whole wardrobe, so the tables are emptied first; otherwise items that the server
// no longer lists would remain.
void FashionData::SetAllFashionData(const std::vector<ItemDataWrapper>& list) {
  fashion_list_.clear();
  huanwu_list_.clear();
  zhenqi_list_.clear();
  for (const ItemDataWrapper& item : list) Store(item);
}

void FashionData::SetAddData(const ItemDataWrapper& item) {
  Store(item);
  GlobalEventSystem().Fire(NewFashionEvent::FaShionAdd);
}

void FashionData::SetUpdataData(const ItemDataWrapper& item) {
  Store(item);
  GlobalEventSystem().Fire(NewFashionEvent::FaShionUpdate);
}

void FashionData::SetRecycleData(ItemSeries series) {
  std::optional<int> removed;
  for (OwnedFashions* table : {&fashion_list_, &huanwu_list_, &zhenqi_list_}) {
    // The message names a series while the tables are keyed by item id, so each is searched by
    // value. The id is copied out before the erase, which makes the iterator invalid.
    const auto found = std::ranges::find_if(*table, [&](const auto& entry) { return entry.second.series == series; });
    if (found == table->end()) continue;
    removed = found->first;
    table->erase(found);
  }
  // Losing an item from the welfare awards invites the player to the gift window, provided that
  // window can open now. The click opens it and then sets the same invitation to 0.
  if (removed && new_actor_welfare_list_.contains(*removed) && ViewDef(kSupremeGift).CanOpen()) {
    HudTips::Invite(MAINUI_TIP_TYPE::FASHION_OVERDUE, 1, [] {
      ViewDef(kSupremeGift).Open();
      HudTips::Invite(MAINUI_TIP_TYPE::FASHION_OVERDUE, 0);
    });
  }
  // Fires even when no table held the series, so listeners should not assume that something was
  // removed.
  GlobalEventSystem().Fire(NewFashionEvent::FaShionDelete);
}

// Each message replaces the full state, so a pack left out of the list loses its record. The dots
// are recounted, the condition checked and the event sent only after the last write, so that each
// of them sees the new flags and records together.
void FashionData::SetFreeFashionData(const SCFreeFashionData& message) {
  free_fashion_data_.buy_sign = Expand(message.buy_sign);
  free_fashion_data_.award_sign = Expand(message.award_sign);
  free_fashion_data_.list.clear();
  for (const FreeFashionRecord& record : message.list) free_fashion_data_.list[record.index] = record;
  for (int pack = 1; pack <= kFreePacks; ++pack) RecountRemind("FreeFashion_" + std::to_string(pack));
  GameCondMgr::Instance().CheckCondType(GameCondType::FreeFashion);
  DispatchEvent(FREE_FASHION_CHANGE);
}

}  // namespace tavo
