/*
 * Answers questions about inner power from the role's attributes, the level table of the role's
 * profession and the pill counts that SetEquipNum stores. Most methods derive their result afresh
 * on each call; only the counts and the id of the level-up item are kept. Changes of level, bag or
 * counts recount the red dots, whose check functions are registered in the constructor. The
 * attribute methods add the level's own attributes to those of the injected pills.
 */
#include "game/inner/inner_data.h"

#include "base/lookup.h"
#include "game/bag/bag_consumes.h"
#include "game/bag/bag_data.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kLayer = InnerData::STAGE_NUM + 1;
// The order is that of the slots: PillType uses the slot as the index.
constexpr ItemType kPillTypes[] = {ItemType::itShaYuDan, ItemType::itBloodYaDan, ItemType::itChiHuangDan};

std::vector<InnerLevelRow> Levels(std::optional<int> prof = {}) {
  // Only the first list of a profession's table is used. A missing or empty table gives no levels.
  const auto table = FindConfig(InnerLevelCfg, prof.value_or(RoleData::Instance().GetProf()));
  return table && !table->empty() ? table->front() : std::vector<InnerLevelRow>{};
}

bool IsPillType(ItemType type) { return std::ranges::find(kPillTypes, type) != std::end(kPillTypes); }

}  // namespace

InnerData::InnerData() {
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::InnerLevelCanUp,
                                                    [this] { return GetInnerLevelCanUpRemind(); }));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::InnerEquip, [this] { return GetInnerEquipRemind(); }));
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::InnerLevel, [](const Value&) { return IsActEquip(); }));
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_INNER_LEVEL),
           [] { RecountRemind(RemindName::InnerLevelCanUp); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    // Recounting searches the bag, so changes that touch neither a pill nor the level-up item are
    // passed over.
    if (!Concerns(notice)) return;
    RecountRemind(RemindName::InnerLevelCanUp);
    RecountRemind(RemindName::InnerEquip);
  });
}

bool InnerData::Concerns(const BagNotice& notice) const {
  for (const BagChange& change : notice.GetChangeDataList()) {
    // A change of the whole list names no single item, so it counts as relevant.
    if (change.change_type == ITEM_CHANGE_TYPE::LIST) return true;
    if (!change.data) continue;
    if (IsPillType(change.data->type) || IsPillType(ItemData::GetItemConfig(change.data->item_id).type)) return true;
    // Until GetInnerLevelCanUpRemind has met a cost, there is no id to compare.
    if (consume_id_ && change.data->item_id == *consume_id_) return true;
  }
  return false;
}

void InnerData::SetEquipNum(int slot, int count) {
  const int old = GetEquipNum(slot);
  equip_num_[slot] = count;
  // The count is stored first, so listeners that ask GetEquipNum already get the new one; the old
  // one travels with the event.
  DispatchEvent(EQUIP_CHANGE, slot, count, old);
  RecountRemind(RemindName::InnerEquip);
}

int InnerData::GetEquipNum(int slot) const {
  const int* count = FindIn(equip_num_, slot);
  return count ? *count : 0;
}

int InnerData::GetEquipCurMaxNum() {
  const auto row = GetInnerCfg(GetLevel());
  return row ? row->InjectionLimit : 0;
}

int InnerData::GetEquipMaxNum() {
  const std::vector<InnerLevelRow> levels = Levels();
  return levels.empty() ? 0 : levels.back().InjectionLimit;
}

bool InnerData::GetCanEquipDataInBag(int slot) const {
  // Below level 1 the cap is 0, so a slot without pills counts as full.
  if (GetEquipNum(slot) == GetEquipCurMaxNum()) return false;
  return !BagData::Instance().GetBagItemDataListByType(PillType(slot)).empty();
}

std::vector<ItemType> InnerData::GetConsumeItemTypeList() { return {std::begin(kPillTypes), std::end(kPillTypes)}; }

ItemType InnerData::PillType(int slot) { return slot >= 0 && slot <= InnerEquipPosMax ? kPillTypes[slot] : ItemType{}; }

int InnerData::GetPillId(int slot) {
  const int* id = FindAt(Config(InnerConfig).ConsumeId, slot);
  return id ? *id : 0;
}

AttrList InnerData::GetOneEquipAttr(int slot, int count) {
  const auto& by_prof = Config(InnerConfig).BaseAptitudeAttrs;
  // Professions count from 1, the table from 0.
  const auto* of_prof = FindAt(by_prof, RoleData::Instance().GetProf() - 1);
  const auto* of_slot = of_prof ? FindAt(*of_prof, slot) : nullptr;
  AttrList attrs;
  if (!of_slot) return attrs;
  for (const TypedAttr& attr : *of_slot) {
    // Blank entries are skipped. The others grow with the count: a value of 5 with 3 pills gives
    // 15.
    if (attr.type == GAME_ATTRIBUTE_TYPE{} || attr.value == 0) continue;
    attrs.push_back({.type = attr.type, .value = attr.value * count, .job = attr.job});
  }
  return attrs;
}

AttrList InnerData::GetAllEquipAttr() const {
  AttrList attrs;
  for (int slot = 0; slot <= InnerEquipPosMax; ++slot) {
    if (const int count = GetEquipNum(slot); count > 0) {
      attrs = CommonDataManager::AddAttr(attrs, GetOneEquipAttr(slot, count));
    }
  }
  return attrs;
}

AttrList InnerData::GetInnerAttr() {
  const auto row = GetInnerCfg(GetLevel());
  return row ? row->attr : AttrList{};
}

AttrList InnerData::GetInnerNextAttr() {
  const auto row = GetNextCfg();
  return row ? row->attr : AttrList{};
}

AttrList InnerData::GetShowInnerAttr() {
  AttrList attrs = GetInnerAttr();
  // This type is left out of the shown attributes only; GetAllAttrs still includes it.
  constexpr auto kHidden = static_cast<GAME_ATTRIBUTE_TYPE>(151);
  if (const auto found = std::ranges::find(attrs, kHidden, &TypedAttr::type); found != attrs.end()) attrs.erase(found);
  return attrs;
}

AttrList InnerData::GetAllAttrs() const { return CommonDataManager::AddAttr(GetInnerAttr(), GetAllEquipAttr()); }

AttrList InnerData::GetShowAllAttrs() const {
  return CommonDataManager::AddAttr(GetShowInnerAttr(), GetAllEquipAttr());
}

AttrList InnerData::GetAllNextAttrs() const {
  return CommonDataManager::AddAttr(GetInnerNextAttr(), GetAllEquipAttr());
}

int InnerData::GetLevel() { return RoleData::Instance().GetStage(OBJ_ATTR::ACTOR_INNER_LEVEL); }

// Levels 1 to 11 give layer 1 and level 12 gives 2. Level 0 also gives 1, because the division
// truncates towards zero.
int InnerData::GetChongNum() { return (GetLevel() - 1) / kLayer + 1; }

// Tells whether the level ends its layer, as 11 and 22 do, not whether the table ends. It also
// holds at level 0.
bool InnerData::IsMaxLevel() { return GetLevel() % kLayer == 0; }

bool InnerData::GetStateIsAct(int stage) {
  const int level = GetLevel();
  // Stages count from 0 within the current layer. At level 14, in layer 2, stages 0 to 2 are
  // active, since 11 + 2 + 1 is 14. Level 0 needs its own check, though no stage would reach it.
  return level != 0 && (GetChongNum() - 1) * kLayer + stage + 1 <= level;
}

double InnerData::GetExpPercent() {
  if (GetLevel() == 0) return 0;
  const auto next = GetNextCfg();
  const int64_t need = next ? next->consumeBlessings : 0;
  // Without a next level, or with one that needs no experience, the bar is full. Otherwise 300 of
  // 400 gives 0.75; the result is not capped at 1.
  if (need <= 0) return 1;
  return static_cast<double>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_INNER_EXP)) / static_cast<double>(need);
}

int64_t InnerData::GetBindCoinConsumeNum() {
  const auto next = GetNextCfg();
  return next ? next->BindCoin : 0;
}

std::optional<InnerLevelRow> InnerData::GetInnerCfg(int level, std::optional<int> prof) {
  if (level < 1) return std::nullopt;
  const auto table = FindConfig(InnerLevelCfg, prof.value_or(RoleData::Instance().GetProf()));
  // Level 1 is the first row, so a level past the end finds none. GetNextCfg relies on this to
  // report the last level.
  const InnerLevelRow* row = table && !table->empty() ? FindAt(table->front(), level - 1) : nullptr;
  return row ? std::optional(*row) : std::nullopt;
}

bool InnerData::IsActEquip() { return GetLevel() >= Config(InnerConfig).openAptitude; }

int InnerData::GetInnerLevelCanUpRemind() {
  const auto next = GetNextCfg();
  if (!next) return 0;
  // Remembers the first cost item for Concerns, so that later bag changes of this item recount the
  // dot. Only the first is remembered, while the check below covers the whole cost.
  if (!next->consume.empty()) consume_id_ = next->consume.front().id;
  return BagConsumes::CheckConsumesCount(next->consume) ? 1 : 0;
}

int InnerData::GetInnerEquipRemind() const {
  for (int slot = 0; slot <= InnerEquipPosMax; ++slot) {
    if (GetCanEquipDataInBag(slot)) return 1;
  }
  return 0;
}

}  // namespace tavo
