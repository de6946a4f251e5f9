/*
 * Works out what a growth step costs, what it gives and whether the player can afford it, from the
 * config tables and the player's bag, money and profession. Blood-mixing levels are kept here by
 * slot and fire an event when they change, while spirit attaching is read from the piece and the
 * element states come from the caller. The spirit previews spend experience on a copy and leave
 * the real piece alone. An absent table or row comes out as nullopt, 0 or something empty, and the
 * affordability checks build on those answers.
 */
#include "game/equipment/equipment_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "config/forge_cfg.h"
#include "game/affinage/affinage_data.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/link_strings.h"
#include "game/equip/equip_data.h"
#include "game/equipment/equipment_strings.h"
#include "game/item/item_data.h"
#include "game/molding_soul/molding_soul_data.h"
#include "game/qianghua/qianghua_data.h"
#include "game/role/role_data.h"
#include "game/stone/stone_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kWangPeerless[] = {2138, 2139, 2140, 2141, 2142, 2143, 2144, 2145, 2146};
constexpr int kBmGateLevel = 10;
// The inject limit when the table is absent or sets no maxCount.
constexpr int kDefaultInjects = 10;
// The circle held by the first entry of the spirit attribute list, so circle 6 reads entry 2.
constexpr int kFirstSpiritCircle = 4;

struct Element {
  const char* color;
  int effect;
};
// The order is that of elements 1 to 5 and must match GodSaveElement and ElementAttrs, which are
// read with the same number.
constexpr Element kElements[] = {
    {"ffc800", 1231}, {"00ff00", 1235}, {"36c4ff", 1234}, {"ff0000", 1233}, {"ff7f00", 1232}};
constexpr char kUninjected[] = "a6a6a6";

// Null when the table, the key for the type or the circle is absent; each caller turns that into
// no need or a zero amount.
const SpiritRow* SpiritRowOf(ItemType type, int circle) {
  const auto table = FindConfig(SpiritSlotStrongCfg);
  const auto* rows = table ? FindIn(*table, std::string(EquipmentData::GetFlConsumeCfgKey(type))) : nullptr;
  return rows ? FindIn(*rows, circle) : nullptr;
}

int64_t At(const std::vector<int64_t>& list, int level) {
  const int64_t* entry = FindAt(list, level);
  return entry ? *entry : 0;
}

// Walks the experience up the levels of a piece's table; nothing at the top.
std::pair<int, int64_t> SpendExp(ItemType type, int circle, int level, int64_t exp) {
  // The need is looked up again after each level, since it differs by level. With needs of 100 and
  // 200, 350 experience from level 0 leaves 250 at level 1, then 50 at level 2. The walk stops
  // when the rest is too small or the table has no further need.
  for (auto need = EquipmentData::GetFulingNextExp(type, circle, level); need && exp >= *need;
       need = EquipmentData::GetFulingNextExp(type, circle, level)) {
    exp -= *need;
    ++level;
  }
  return {level, exp};
}

std::optional<ItemDataWrapper> Previewed(const ItemDataWrapper& piece, int level, int64_t exp) {
  ItemDataWrapper copy = piece;
  copy.fuling_level = level;
  // The new level must already be on the copy, because the maximum is judged from it. At the top
  // the leftover experience is dropped.
  copy.fuling_exp = EquipmentData::IsFulingLevelMax(&copy) ? 0 : exp;
  return copy;
}

// A config id of 0 stands for an item without a config, so callers can read type and circle once
// this holds.
bool HasConfig(const ItemDataWrapper* piece) { return piece && ItemData::GetItemConfig(piece->item_id).id != 0; }

}  // namespace

// --- Material get-ways

std::map<int, std::vector<std::string>> EquipmentData::GetAdvStuffWayConfig() const {
  namespace L = Language::Equipment;
  // Titles count from 1, so title 2 reads WayTitles[1]. All links are appended to one string,
  // which keeps each tab at a single markup line.
  const auto ways = [](int item_id, std::initializer_list<std::pair<const char*, int>> links) {
    std::string text = Format(L::CommonTips, ItemData::GetItemConfig(item_id).name);
    for (const auto& [view, title] : links) text += Format(Language::Common::ViewLink, view, L::WayTitles[title - 1]);
    return std::vector<std::string>{text};
  };
  return {
      {EquipmentTab::equipment_qianghua, ways(QianghuaData::GetStrengthConsume(), {{"MainBagView#Recycle", 1}})},
      {EquipmentTab::equipment_affinage,
       ways(AffinageData::GetAffinageConsume(), {{"NewlyBossView", 2}, {"Shop#Prop", 3}})},
      {EquipmentTab::equipment_stone,
       ways(StoneData::GetStoneItemID(15).value_or(0), {{"NewlyBossView", 2}, {"Shop#Prop", 3}})},
      {EquipmentTab::equipment_molding_soul,
       ways(MoldingSoulData::GetSoulConsume(), {{"Dungeon", 4}, {"Shop#Prop", 3}})},
  };
}

// --- Blood mixing

std::vector<BloodMixShow> EquipmentData::GetEqBmShowData() const {
  std::vector<BloodMixShow> rows;
  for (int slot = 1; slot <= kMaxStrengthenSlot; ++slot) {
    const int level = GetEqBmLevel(slot);
    // Slots count from 1 but GetOneBmEquipInfo takes a position from 0, hence the step down.
    rows.push_back({.equip = GetOneBmEquipInfo(slot - 1), .bm_level = level, .remind = CanEqBm(slot, level)});
  }
  return rows;
}

bool EquipmentData::CanEqBm(int slot, int level) const {
  if (!GetOneBmEquipInfo(slot - 1)) return false;
  // `level` is the level already reached, so the price is that of the next one. Past the last
  // level there is no price and the answer is false.
  const auto cost = GetBmStrengthenSlotCfg(slot, level + 1);
  return cost && BagData::Instance().GetItemNumInBagById(cost->first) >= static_cast<double>(cost->second);
}

int EquipmentData::GetEqBmLevel(int slot) const {
  const int* level = FindIn(bm_levels_, slot);
  // A slot that has no entry yet counts as level 0.
  return level ? *level : 0;
}

void EquipmentData::SetEquipBmInfo(std::map<int, int> levels) {
  bm_levels_ = std::move(levels);
  // The levels are stored before the event fires, so that listeners read the new ones. The event
  // carries nullopt when the whole set is replaced, and ChangeBmLevel sends one equipment index
  // instead.
  Fire(OtherEventType::XUELIAN_INFO_CHANGE, std::nullopt);
}

void EquipmentData::ChangeBmLevel(int slot, int level) {
  bm_levels_[slot] = level;
  // Listeners get the equipment index, not the slot: slot 3 is sent as 22.
  Fire(OtherEventType::XUELIAN_INFO_CHANGE, BmSlot2EquipIndex(slot));
}

int EquipmentData::GetAllBmStrengthLevel() const {
  int sum = 0;
  for (const auto& [slot, level] : bm_levels_) sum += level;
  return sum;
}

// The peerless positions have no slot of the worn equipment, and no message carries their pieces: the store holds none
// there, so blood mixing runs on empty data.
ItemRef EquipmentData::GetOneBmEquipInfo(int) { return nullptr; }

std::optional<std::pair<int, int>> EquipmentData::FormatBmStrengthStar(std::optional<int> level) {
  if (!level) return std::nullopt;
  const int phase = *level / kStarsAPhase;
  const int star = *level % kStarsAPhase;
  // A full phase is shown as twelve stars of that phase, not as zero stars of the next: level 12
  // gives (0, 12), 13 gives (1, 1) and 24 gives (1, 12). Level 0 stays (0, 0).
  if (phase > 0 && star == 0) return std::pair(phase - 1, kStarsAPhase);
  return std::pair(phase, star);
}

bool EquipmentData::IsWangPeerless(int item_id) {
  return std::ranges::find(kWangPeerless, item_id) != std::end(kWangPeerless);
}

std::optional<std::pair<int, int64_t>> EquipmentData::GetBmStrengthenSlotCfg(int slot, int level) {
  const auto table = FindConfig(PeerlessSlotStrongCfg);
  // Slot and level both count from 1 while the lists start at 0, so slot 1 at level 1 reads the
  // first entry of each.
  const BloodMixSlot* entry = table ? FindAt(table->slotConsumeList, slot - 1) : nullptr;
  const std::vector<int64_t>* pair = entry ? FindAt(entry->upgradeCfgs, level - 1) : nullptr;
  // The entry is item id, then count; a shorter one is treated as absent, which keeps the two
  // reads below within bounds.
  if (!pair || pair->size() < 2) return std::nullopt;
  return std::pair(static_cast<int>((*pair)[0]), (*pair)[1]);
}

std::optional<AttrList> EquipmentData::GetBmStrengthenAttrCfg(int slot, int level) {
  if (slot < 1 || slot > kMaxStrengthenSlot) return std::nullopt;
  const auto table = FindConfig(PeerlessSlotStrongAttrsCfg, slot - 1);
  if (!table || table->empty()) return std::nullopt;
  // The attributes depend on the role's own profession, so the same slot and level can differ
  // between roles.
  const int prof = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF));
  const auto* levels = FindIn(table->front(), prof);
  const std::vector<TypedAttr>* attrs = levels ? FindAt(*levels, level - 1) : nullptr;
  return attrs ? std::optional<AttrList>(*attrs) : std::nullopt;
}

std::optional<AttrList> EquipmentData::GetBmLimitAttrCfg(int index, int level) {
  const int slot = EquipIndex2BmSlot(index);
  if (level <= kBmGateLevel) return GetBmStrengthenAttrCfg(slot, level);
  const ItemRef piece = GetOneBmEquipInfo(GetXuelianIndex(index));
  // Only a piece outside kWangPeerless is held back: at level 14 it gets the attributes of level
  // 10. An empty position is not capped and falls through to its real level.
  if (piece && !IsWangPeerless(piece->item_id)) return GetBmStrengthenAttrCfg(slot, kBmGateLevel);
  return GetBmStrengthenAttrCfg(slot, level);
}

// --- Spirit attaching

const char* EquipmentData::GetFlConsumeCfgKey(ItemType type) {
  // Weapons and dresses have their own consume tables; every other type shares the jewelry one.
  if (type == ItemType::itWeapon) return "weaponConsume";
  return type == ItemType::itDress ? "clotheConsume" : "jewelryConsume";
}

// The experience that leads from `level` to the next one. No value means that nothing more can be
// gained, which SpendExp and IsFulingLevelMax take as the top.
std::optional<int64_t> EquipmentData::GetFulingNextExp(ItemType type, std::optional<int> circle,
                                                       std::optional<int> level) {
  if (!circle || !level) return std::nullopt;
  const SpiritRow* row = SpiritRowOf(type, *circle);
  const int64_t* need = row ? FindAt(row->needexp, *level) : nullptr;
  return need ? std::optional(*need) : std::nullopt;
}

int64_t EquipmentData::GetMateFulingExp(ItemType type, int circle) {
  const SpiritRow* row = SpiritRowOf(type, circle);
  return row ? row->Giveexp : 0;
}

int64_t EquipmentData::GetFulingConsumeMoney(int kind, ItemType type, int circle, int level) {
  const SpiritRow* row = SpiritRowOf(type, circle);
  if (!row) return 0;
  // The level indexes the cost list directly, so level 0 has its own price; a level outside the
  // list costs 0.
  return At(kind == 1 ? row->needJB : row->movecost, level);
}

bool EquipmentData::IsFulingLevelMax(const ItemDataWrapper* equip) {
  if (!HasConfig(equip)) return false;
  const ItemType type = ItemData::GetItemConfig(equip->item_id).type;
  // Having no next need is the only sign of the top, so a piece whose type or circle has no row
  // counts as full too.
  return !GetFulingNextExp(type, ItemData::GetItemLevel(equip->item_id).circle, equip->fuling_level);
}

// Turns level and remainder back into one total, the reverse of SpendExp from level 0. With needs
// of 100 and 200, a piece at level 2 with 50 over is worth 350.
int64_t EquipmentData::GetEqFulingAllExp(const ItemDataWrapper* equip) {
  if (!HasConfig(equip)) return 0;
  const ItemType type = ItemData::GetItemConfig(equip->item_id).type;
  const int circle = ItemData::GetItemLevel(equip->item_id).circle;
  int64_t total = equip->fuling_exp;
  for (int level = 0; level < equip->fuling_level; ++level) total += GetFulingNextExp(type, circle, level).value_or(0);
  return total;
}

std::optional<ItemDataWrapper> EquipmentData::GetMateFulingPreviewData(const ItemDataWrapper* main,
                                                                       const ItemDataWrapper* mate) {
  if (!HasConfig(main) || !HasConfig(mate)) return std::nullopt;
  // The gain follows from the mate's type and circle alone; experience attached to the mate adds
  // nothing here.
  const int64_t gain =
      GetMateFulingExp(ItemData::GetItemConfig(mate->item_id).type, ItemData::GetItemLevel(mate->item_id).circle);
  // The main piece goes on from its present level, so its stored experience, which counts within
  // that level, is added to the gain.
  const auto [level, exp] =
      SpendExp(ItemData::GetItemConfig(main->item_id).type, ItemData::GetItemLevel(main->item_id).circle,
               main->fuling_level, main->fuling_exp + gain);
  return Previewed(*main, level, exp);
}

std::optional<ItemDataWrapper> EquipmentData::GetShiftFulingPreviewData(const ItemDataWrapper* target,
                                                                        const ItemDataWrapper* source) {
  if (!HasConfig(target) || !HasConfig(source)) return std::nullopt;
  // The larger total wins and the two are not added: 350 on the source and 120 on the target give
  // 350, so a shift never lowers the target's total.
  const int64_t exp = std::max(GetEqFulingAllExp(source), GetEqFulingAllExp(target));
  // The total covers every level, so it is spent from level 0, and by the target's own needs. The
  // same total may therefore reach another level than it had on the source.
  const auto [level, rest] =
      SpendExp(ItemData::GetItemConfig(target->item_id).type, ItemData::GetItemLevel(target->item_id).circle, 0, exp);
  return Previewed(*target, level, rest);
}

std::optional<AttrList> EquipmentData::GetSpiritSlotStrongAttrsCfg(const ItemDataWrapper* equip) {
  if (!HasConfig(equip)) return std::nullopt;
  const ItemConfig& config = ItemData::GetItemConfig(equip->item_id);
  if (!StoneData::IsStoneEquip(config.type)) return std::nullopt;
  // A piece without a circle condition counts as circle 0, and one without a job condition as job
  // 1.
  const int circle = config.LastCondition(UseCondition::ucMinCircle).value_or(0);
  const int job = config.LastCondition(UseCondition::ucJob).value_or(1);
  const auto table = FindConfig(SpiritSlotStrongAttrsCfg, static_cast<int>(config.type));
  if (!table || table->empty()) return std::nullopt;
  const auto* levels = FindAt(table->front(), circle - kFirstSpiritCircle);
  // Attaching levels index the list directly, so level 0 has an entry of its own, unlike blood
  // mixing, where level 1 comes first.
  const auto* jobs = levels ? FindAt(*levels, equip->fuling_level) : nullptr;
  const std::vector<TypedAttr>* attrs = jobs ? FindIn(*jobs, job) : nullptr;
  return attrs ? std::optional<AttrList>(*attrs) : std::nullopt;
}

// --- God-saving

const std::vector<int>& EquipmentData::GetGodSaveEquipIndex() {
  using namespace EquipIndex;
  // Built once, on the first call: 17 listed indexes and the ten peerless ones.
  // EquipIndex2ConfigIndex covers the same set, so an index added here needs a config index there.
  static const std::vector<int> indexes = [] {
    std::vector<int> list = {Weapon,    Dress,   Helmet,      Necklace,     Bracelet,     BraceletR,
                             Ring,      RingR,   Girdle,      Shoes,        WeaponExtend, FashionDress,
                             ElbowPads, Earring, HeartMirror, ShoulderPads, Kneecap};
    for (int index = PeerlessWeaponPos; index <= PeerlessShoesPos; ++index) list.push_back(index);
    return list;
  }();
  return indexes;
}

bool EquipmentData::IsGodSaveEquip(int index) {
  const auto& list = GetGodSaveEquipIndex();
  return std::ranges::find(list, index) != list.end();
}

std::optional<int> EquipmentData::EquipIndex2ConfigIndex(int index) {
  using namespace EquipIndex;
  static const std::map<int, int> kConfig = {
      {Weapon, 0},   {Dress, 1},         {Helmet, 2},     {Necklace, 3}, {Bracelet, 5},      {BraceletR, 6},
      {Ring, 7},     {RingR, 8},         {Girdle, 9},     {Shoes, 10},   {FashionDress, 13}, {WeaponExtend, 15},
      {Earring, 22}, {ShoulderPads, 23}, {ElbowPads, 24}, {Kneecap, 25}, {HeartMirror, 26}};
  // The peerless positions run in step with their config indexes, so 20 maps to 29 and 29 to 38.
  if (index >= PeerlessWeaponPos && index <= PeerlessShoesPos) return 29 + index - PeerlessWeaponPos;
  const int* config = FindIn(kConfig, index);
  return config ? std::optional(*config) : std::nullopt;
}

int EquipmentData::GetMaxElemInjectNum() {
  const auto table = FindConfig(EquipGodBlessesCfg);
  return table ? table->maxCount.value_or(kDefaultInjects) : kDefaultInjects;
}

int EquipmentData::GetMaxElemLevel() {
  const auto table = FindConfig(EquipGodBlessesCfg);
  // The number of attribute rows is the highest level; without the table it is 0, and
  // CanElemUpgrade then refuses every upgrade.
  return table ? static_cast<int>(table->attr.size()) : 0;
}

int64_t EquipmentData::GetElemUplvConsumeData(int config_index, int level) {
  const auto table = FindConfig(EquipGodBlessesCfg);
  const std::vector<int64_t>* gold = table ? FindIn(table->uplevelconsume, config_index) : nullptr;
  // `level` is the level to be reached, so level 1 reads the first price.
  return gold ? At(*gold, level - 1) : 0;
}

std::pair<std::vector<Consume>, int64_t> EquipmentData::GetElemInjectConsumeData(int element, int config_index,
                                                                                 int count) {
  const auto table = FindConfig(EquipGodBlessesCfg);
  if (!table) return {{}, 0};
  // The element counts from 0 here, while GetElemColor and GetElemAttr count from 1. `count` is
  // the inject to be made, from 1.
  const auto* by_config = FindAt(table->consume, element);
  const auto* by_count = by_config ? FindIn(*by_config, config_index) : nullptr;
  const std::vector<Consume>* costs = by_count ? FindAt(*by_count, count - 1) : nullptr;
  // The coin price is the same for every inject and is returned even when no materials are found,
  // so callers must check the list for an empty one.
  return {costs ? *costs : std::vector<Consume>{}, table->ConsumeCoin};
}

ElementState EquipmentData::GetElemNumAndLevel(std::optional<int> value) {
  const int packed = value.value_or(0);
  // A value of 53 (0x35) gives 5 injects at level 3. Neither part can exceed 15, and no value
  // reads as 0 and 0.
  return {.num = packed & 0xf, .level = (packed >> 4) & 0xf};
}

std::string EquipmentData::GetFormatElemText(const std::array<ElementState, 5>& elements) {
  std::string text;
  for (int element = 1; element <= 5; ++element) {
    const ElementState& state = elements[element - 1];
    const char* color = state.num > 0 ? GetElemColor(element) : kUninjected;
    // An element of level 0 is left out altogether; a levelled one with no injects still appears,
    // in grey.
    if (state.level > 0) text += Format(Language::Equipment::GodSaveElement[element - 1], color);
  }
  return text;
}

const char* EquipmentData::GetElemColor(int element) {
  const Element* found = FindAt(kElements, element - 1);
  return found ? found->color : kUninjected;
}

int EquipmentData::GetElemActiveEffectId(int element) {
  const Element* found = FindAt(kElements, element - 1);
  return found ? found->effect : 0;
}

std::string EquipmentData::GetElemAttr(int element, int level) {
  const auto table = FindConfig(EquipGodBlessesCfg);
  const std::vector<double>* row = table ? FindAt(table->attr, level - 1) : nullptr;
  const double* share = row ? FindAt(*row, element - 1) : nullptr;
  const char* const* text = FindAt(Language::Equipment::ElementAttrs, element - 1);
  // The table holds a fraction and the text shows percent, so 0.05 is written as 5%.
  return share && text ? Format(*text, *share * 100) : "";
}

bool EquipmentData::CanElemUpgrade(int config_index, int level) {
  // The level is tested first because a missing price reads as 0, which would pass as affordable
  // beyond the last level.
  return level < GetMaxElemLevel() &&
         GetElemUplvConsumeData(config_index, level + 1) <= RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD);
}

bool EquipmentData::CanElemInject(int element, int config_index, int count) {
  if (count >= GetMaxElemInjectNum()) return false;
  const auto [costs, coin] = GetElemInjectConsumeData(element, config_index, count + 1);
  // Guards front() below, and also refuses an inject for which the table has no entry.
  if (costs.empty()) return false;
  // Only the first material is weighed against the bag, together with the bound coin.
  const Consume& first = costs.front();
  return BagData::Instance().GetItemNumInBagById(first.id) >= static_cast<double>(first.count.value_or(0)) &&
         coin <= RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BIND_COIN);
}

bool EquipmentData::CanEquipGodsave(const ItemDataWrapper* equip, const std::array<ElementState, 5>& elements) {
  if (!equip) return false;
  const ItemType type = ItemData::GetItemConfig(equip->item_id).type;
  // The hand position goes in with the type because paired pieces, such as the two bracelets, have
  // separate config indexes.
  const std::optional<int> config = EquipIndex2ConfigIndex(EquipSlotModel::GetEquipIndexByType(type, equip->hand_pos));
  if (!config) return false;
  for (int p = 1; p <= 5; ++p) {
    const ElementState& state = elements[p - 1];
    // One possible step on one element is enough. Upgrades take the config index alone, while
    // injects also need the element, counted from 0.
    if (CanElemUpgrade(*config, state.level) || CanElemInject(p - 1, *config, state.num)) return true;
  }
  return false;
}

double EquipmentData::GetMaxValueByQualityAndtype(int circle, int quality, GAME_ATTRIBUTE_TYPE type) {
  const auto table = FindConfig(AppraisalCfg);
  const AppraisalCircle* by_circle = table ? FindIn(table->CircleAttr, circle) : nullptr;
  // The circle is a key, but the quality is a position in the list, counted from 0.
  const AppraisalQuality* by_quality = by_circle ? FindAt(by_circle->Qualitys, quality) : nullptr;
  if (!by_quality) return 0;
  const auto cap = std::ranges::find(by_quality->attr, type, &AppraisalCap::type);
  return cap == by_quality->attr.end() ? 0 : cap->max;
}

}  // namespace tavo
