// The attributes of items, and the scores that compare them.
#include <cmath>

#include "base/lookup.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/item/item_data.h"
#include "protocolcommon/role_enums.h"

namespace tavo {
namespace {

// An instance names its special attributes in up to three triples of table, type and level, each from 1.
constexpr size_t kSpecialAttrNumbers = 9;

// The score of the config's attributes, joined by the special attributes of the instance when
// there is one. With a null item it is the score of the bare kind.
int64_t Score(const ItemConfig& config, const ItemDataWrapper* item) {
  std::vector<TypedAttr> attrs = ItemData::GetStaitcAttrs(config);
  // A special ring leaves here, so neither its instance's attributes nor a profession count
  // towards its score.
  if (config.type == ItemType::itSpecialRing) return CommonDataManager::GetAttrSetScore(attrs);

  if (item) attrs = CommonDataManager::AddAttr(attrs, ItemData::GetJipingAttrs(*item));
  std::optional<int> prof = config.Condition(UseCondition::ucJob);
  // A job condition of 0 is replaced by the main role's base profession. An absent condition does
  // not equal 0, so it skips this step and is scored with profession 0 below.
  if (prof == 0)
    prof = BaseProf(static_cast<int>(GameVoManager::Instance().GetMainRoleVo().attr.Get(OBJ_ATTR::ACTOR_PROF)));
  return CommonDataManager::GetAttrSetScore(attrs, prof.value_or(0));
}

// What the feature that dresses that kind says is worn there; nothing while it is absent.
ItemRef Worn(WornKind kind, ItemType type, int stype) {
  const auto* piece = ItemData::WornPieces().Find(kind);
  return piece ? (*piece)(type, stype) : nullptr;
}

}  // namespace

// Only the bonus, without the attributes it is added to: a basePlus of 20 gives 0.2 times what
// GetBaseAttrs picks out.
std::vector<TypedAttr> ItemData::GetBasePlusAttrs(const ItemConfig& config) {
  if (!config.basePlus) return {};
  return CommonDataManager::MulAtt(CommonDataManager::GetBaseAttrs(config.staitcAttrs), *config.basePlus / 100.0);
}

std::vector<TypedAttr> ItemData::GetStaitcAttrs(const ItemConfig& config) {
  return config.basePlus ? CommonDataManager::AddAttr(config.staitcAttrs, GetBasePlusAttrs(config))
                         : config.staitcAttrs;
}

// Unlike GetStaitcAttrs, this raises every attribute, and rounds each bonus down: 155 with a
// basePlus of 10 gains 15, not 15.5, and becomes 170.
std::vector<TypedAttr> ItemData::GetRealAttrs(const ItemConfig& config) {
  std::vector<TypedAttr> attrs = config.staitcAttrs;
  for (TypedAttr& attr : attrs) attr.value += std::floor(attr.value * config.basePlus.value_or(0) / 100);
  return attrs;
}

// Each triple is followed through table, type and level, with 1 taken off for the index. A step
// that finds nothing leaves the later ones null, and that triple adds nothing. An incomplete
// triple at the end is not read: eight numbers give two triples.
std::vector<TypedAttr> ItemData::GetJipingAttrs(const ItemDataWrapper& item) {
  std::vector<TypedAttr> attrs;
  const std::vector<int>& numbers = item.index_list;
  for (size_t i = 0; i + 3 <= std::min(numbers.size(), kSpecialAttrNumbers); i += 3) {
    const auto* table = FindAt(Instance().special_attr_cfg_, numbers[i] - 1);
    const auto* type = table ? FindAt((*table)->typeattrs, numbers[i + 1] - 1) : nullptr;
    const auto* level = type ? FindAt(type->levelAttrs, numbers[i + 2] - 1) : nullptr;
    if (level) attrs.insert(attrs.end(), level->attrs.begin(), level->attrs.end());
  }
  return attrs;
}

// The score is stored on the instance, and later calls return it until one passes force. After a
// change to what the score is made from, the old number stays without that. A call without an
// instance stores nothing.
int64_t ItemData::GetItemScore(const ItemConfig& config, const ItemDataWrapper* item, bool force) {
  if (!item) return Score(config, nullptr);
  if (force || !item->score) item->score = Score(config, item);
  return *item->score;
}

int64_t ItemData::GetItemScoreByData(const ItemDataWrapper& item, bool force) {
  return GetItemScore(GetItemConfig(item.item_id), &item, force);
}

// An empty reference scores 0, which lets CompareWithWorn treat an empty slot like a worn piece.
int64_t ItemData::GetItemScoreByData(const ItemRef& item, bool force) {
  return item ? GetItemScoreByData(*item, force) : 0;
}

// The offered item must score strictly higher, so 500 against 500 is not better. Over an empty
// slot any positive score wins, and the answer's worn piece is then null.
WornComparison ItemData::CompareWithWorn(const ItemDataWrapper& offered, const ItemRef& worn) {
  if (GetItemScoreByData(worn) >= GetItemScoreByData(offered)) return {};
  return {.better = true, .worn = worn};
}

// Built at the first call, so a feature can register its lookup without regard to the order in
// which static objects are set up.
HubList<WornKind, WornPiece>& ItemData::WornPieces() {
  static HubList<WornKind, WornPiece> pieces;
  return pieces;
}

// A better item is answered with the left-hand slot of its type; the worn piece from the
// comparison is not passed on.
WornComparison ItemData::GetXinghunTip(int stype, const ItemDataWrapper& item, ItemType type) {
  WornComparison answer = CompareWithWorn(item, Worn(WornKind::StarSoul, type, stype));
  if (!answer) return answer;
  return {.better = true, .slot = EquipSlotModel::GetEquipSlotByType(type, EQUIP_HAND_POS::LEFT)};
}

WornComparison ItemData::GetWingEquipTip(int stype, const ItemDataWrapper& item, ItemType type) {
  return CompareWithWorn(item, Worn(WornKind::WingEquip, type, stype));
}

// The lookup goes by type alone here, with 0 passed as the sub-type.
WornComparison ItemData::GetZhanjiangTip(const ItemDataWrapper& item, ItemType type) {
  return CompareWithWorn(item, Worn(WornKind::WarPetEquip, type, 0));
}

}  // namespace tavo
