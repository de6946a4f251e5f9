/*
 * Picks the compose row for a slot from the id of the piece in it, holds the row's cost against
 * the bag, and turns the result into the red-dot answers of the equipment chains. The constructor
 * loads the tables and collects the ids they consume; the static row queries then reach those
 * tables through the singleton and give an empty answer while it does not exist. The same unit
 * filters the exchange offers down to those open to the role, and turns suit data into coloured
 * markup.
 */
#include "game/rexue_god_equip/rexue_god_equip_data.h"

#include "base/format.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/widgets/role_info_layout.h"
#include "game/wing/wing_data.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The wing-equipment slots of the secondary and the god set.
constexpr std::array<std::array<int, 4>, 2> kWingViceSlots{{{0, 1, 2, 3}, {4, 5, 6, 7}}};

// A table that was not found gives an empty set, so callers can store the result without a check.
std::set<int> ConsumeIdsOf(const std::shared_ptr<const EquipComposeCfg>& config) {
  return config ? config->ConsumeIds() : std::set<int>{};
}

ComposeRole Role() { return ComposeRole::Current(); }

}  // namespace

const std::array<GodEquipCellPos, 4> ReXueGodEquipData::MasterEquipPos{{
    {11, EquipSlot::itKillArrayShaPos, ItemType::itKillArraySha, 16},
    {12, EquipSlot::itKillArrayMostPos, ItemType::itKillArrayMost, 17},
    {13, EquipSlot::itKillArrayRobberyPos, ItemType::itKillArrayRobbery, 18},
    {14, EquipSlot::itKillArrayLifePos, ItemType::itKillArrayLife, 19},
}};

// Rows 0..3 and 4..7 are the two sets GetZhanChongRemind chooses between. Their order matters: it
// reads the pet's owned piece for a row at the row's index plus one, so a moved row would be
// paired with another slot's piece.
const std::array<GodEquipCellPos, 8> ReXueGodEquipData::ZhanChongEquip{{
    {11, 0, ItemType::itHeroLingDang, 16},
    {12, 1, ItemType::itHeroShouQuan, 17},
    {13, 2, ItemType::itHeroHuBi, 18},
    {14, 3, ItemType::itHeroDiZi, 19},
    {11, 4, ItemType::itHeroJia, 16},
    {12, 5, ItemType::itHeroLian, 17},
    {13, 6, ItemType::itHeroJie, 18},
    {14, 7, ItemType::itHeroJing, 19},
}};

// The battle-pet gear table is not loaded here; GetHeorSynthesisCfg fetches it on first use.
ReXueGodEquipData::ReXueGodEquipData() {
  InitRexueSynthesisCfg();
  InitReXueShenzhu();
  InitSteelGrain();
  InitMasterWith();
  InitSwingEquipSynthesisCfg();
  AddTipParts();
}

void ReXueGodEquipData::InitSwingEquipSynthesisCfg() {
  swing_equip_synthesis_cfg_ = FindConfig(SwingEquipSynthesisCfg);
  swing_equip_synthesis_consume_id_ = ConsumeIdsOf(swing_equip_synthesis_cfg_);
}

// Each id set is built from the table fetched just above it, so the tables have to be assigned
// first.
void ReXueGodEquipData::InitRexueSynthesisCfg() {
  rexue_synthesis_cfg_ = FindConfig(ReXueGodEquipSynthesisCfg);
  chuanshi_synthesis_cfg_ = FindConfig(HandedDownEquipSynthesisCfg);
  master_with_synthesis_cfg_ = FindConfig(KillArrayEquipSynthesisCfg);
  rexue_synthesis_consume_id_ = ConsumeIdsOf(rexue_synthesis_cfg_);
  chuanshi_synthesis_consume_id_ = ConsumeIdsOf(chuanshi_synthesis_cfg_);
  master_with_synthesis_consume_id_ = ConsumeIdsOf(master_with_synthesis_cfg_);
}

void ReXueGodEquipData::InitMasterWith() {
  // Coins and bag items both decide what the master can afford, so either one changing recounts
  // the dot. Bag batches go through BagItemChange first, which spares a recount for unrelated
  // items.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_COIN),
           [] { RecountRemind(RemindName::MasterWithUpg); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [](const BagNotice& notice) {
    if (BagItemChange(notice)) RecountRemind(RemindName::MasterWithUpg);
  });
}

bool ReXueGodEquipData::BagItemChange(const BagNotice& notice) {
  return std::ranges::any_of(notice.GetChangeDataList(), [](const BagChange& change) {
    // A whole-list change or an entry without data cannot be judged by item type, so it counts as
    // relevant. This test also has to come before the next line, which reads the item id through
    // the data.
    if (change.change_type == ITEM_CHANGE_TYPE::LIST || !change.data) return true;
    const ItemType type = ItemData::GetItemConfig(change.data->item_id).type;
    return type == ItemType::itItemEquivalence || (type >= ItemType::itKillArraySha && type <= ItemType::itEquipMax);
  });
}

// --- Compose rows

const std::map<int, EquipComposeRow>& ReXueGodEquipData::GetSwingEquipSynthesisCfg(int slot) {
  // Static so that the empty answer can be returned by reference. Any other answer refers into the
  // table held by the singleton and lasts only as long as that table does.
  static const std::map<int, EquipComposeRow> kNone;
  const ReXueGodEquipData* data = Find();
  if (!data || !data->swing_equip_synthesis_cfg_) return kNone;
  const auto rows = data->swing_equip_synthesis_cfg_->list.find(slot);
  return rows == data->swing_equip_synthesis_cfg_->list.end() ? kNone : rows->second;
}

const EquipComposeRow* ReXueGodEquipData::GetSwingEquipSynthesisCfg(int slot, int item_id) {
  const ReXueGodEquipData* data = Find();
  const EquipComposeRow* row =
      data && data->swing_equip_synthesis_cfg_ ? data->swing_equip_synthesis_cfg_->Find(slot, item_id) : nullptr;
  return row && row->Open(Role(), ComposeGate::EveryBound) ? row : nullptr;
}

const EquipComposeRow* ReXueGodEquipData::GetHeorSynthesisCfg(int slot, int item_id) {
  const ReXueGodEquipData* data = Find();
  if (!data) return nullptr;
  // The member is mutable so that this const path can fill it. A failed load leaves it null, and
  // the next call asks again.
  if (!data->heor_equip_synthesis_cfg_) data->heor_equip_synthesis_cfg_ = FindConfig(HeorEquipSynthesisCfg);
  return data->heor_equip_synthesis_cfg_ ? data->heor_equip_synthesis_cfg_->Find(slot, item_id) : nullptr;
}

const EquipComposeRow* ReXueGodEquipData::GetComposeCfg(int slot) {
  const ReXueGodEquipData* data = Find();
  if (!data) return nullptr;
  const EquipComposeCfg* config = nullptr;
  // Only these two slot ranges have a chain here. For any other slot the table stays null and the
  // answer is no row.
  if (slot >= EquipSlot::itHandedDownWeaponPos && slot <= EquipSlot::itHandedDownEquipMaxPos) {
    config = data->chuanshi_synthesis_cfg_.get();
  } else if (slot >= EquipSlot::itWarmBloodDivineswordPos && slot <= EquipSlot::itWarmBloodEquipMaxPos) {
    config = data->rexue_synthesis_cfg_.get();
  }
  if (!config || !EquipData::Find()) return nullptr;
  const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(slot);
  // An empty slot is looked up under id 0, which is how the first piece of a chain is found.
  const EquipComposeRow* row = config->Find(slot, worn ? worn->item_id : 0);
  return row && row->Open(Role(), ComposeGate::AllShort) ? row : nullptr;
}

bool ReXueGodEquipData::GetCanCompose(int slot) {
  const EquipComposeRow* row = GetComposeCfg(slot);
  return row && BagData::CheckConsumesCount(row->consume);
}

bool ReXueGodEquipData::SingleCanPoint(int tree) {
  const auto trees = FindConfig(ItemSynthesisConfig);
  const ComposeTree* entry = trees ? FindIn(*trees, tree) : nullptr;
  if (!entry) return false;
  const ComposeRole role = Role();
  const ComposeOpenLimit& open = entry->openlimit;
  // A limit left out of the table is read as 0. These bounds apply to the whole tree and are
  // checked once, before any of its recipes is examined.
  if (role.circle < open.circle.value_or(0) || role.level < open.level.value_or(0) ||
      role.open_days < open.serverday.value_or(0))
    return false;
  return std::ranges::any_of(entry->list, [&](const ComposeGroup& group) { return SetTreepoint(group, role.sex); });
}

bool ReXueGodEquipData::SetTreepoint(const ComposeGroup& group, int sex) {
  // The recipe's own sex here; its limit's sex is one of the limits that SetSecondPoint checks.
  return std::ranges::any_of(group.itemList, [sex](const ComposeRecipe& recipe) {
    // A recipe without a sex, or with -1, suits both.
    const bool for_sex = !recipe.sex || *recipe.sex == -1 || *recipe.sex == sex;
    return for_sex && SetSecondPoint(recipe);
  });
}

bool ReXueGodEquipData::SetSecondPoint(const ComposeRecipe& recipe) {
  const ComposeOpenLimit& limit = recipe.openlimit;
  // Either flag, on the recipe or on its limit, keeps the recipe from lighting a dot, whatever the
  // role owns.
  if (limit.isClient || recipe.isClient) return false;
  const ComposeRole role = Role();
  if (!limit.Met(role.level, role.circle, role.open_days, role.sex)) return false;
  // Two records of one item are paid together: each id is held against the sum of its own records.
  std::map<int, int64_t> items;
  for (const Consume& cost : recipe.consume) {
    if (cost.IsItem()) {
      items[cost.id] += cost.count.value_or(0);
      continue;
    }
    // A currency with no known balance counts as 0, so only a cost of 0 passes.
    const std::optional<int64_t> held = RoleData::Instance().GetMainMoneyByType(cost.type);
    if (held.value_or(0) < cost.count.value_or(0)) return false;
  }
  // With records of 3 and 4 for the same item the entry holds 7, so a bag with 5 fails although it
  // covers each record alone. A recipe that costs only money leaves the map empty and passes.
  return std::ranges::all_of(items, [](const auto& entry) {
    return BagData::Instance().GetItemNumInBagById(entry.first) >= static_cast<double>(entry.second);
  });
}

int ReXueGodEquipData::GetChuanshiRemind() {
  for (const EquipPos& pos : GetEquipPos(RoleShowType::Chuanshi)) {
    if (pos.equip_slot && GetCanCompose(*pos.equip_slot)) return 1;
  }
  return 0;
}

int ReXueGodEquipData::GetRexueRemind() {
  for (const EquipPos& pos : GetEquipPos(RoleShowType::Rexue)) {
    if (pos.equip_slot && GetCanCompose(*pos.equip_slot)) return 1;
  }
  return 0;
}

// GetHeorSynthesisCfg returns its row ungated, so the role's bounds are checked here before the
// cost.
bool ReXueGodEquipData::GetOneZhanChongRemind(int slot, int item_id) {
  const EquipComposeRow* row = GetHeorSynthesisCfg(slot, item_id);
  return row && row->Open(Role(), ComposeGate::EveryBound, true) && BagData::CheckConsumesCount(row->consume);
}

int ReXueGodEquipData::GetZhanChongRemind(bool main_set) {
  const ZhangchongData* pet = ZhanjiangCtrl::GetData(HERO_TYPE::ZC);
  // The main set starts at row 4, so it reads owned pieces 5..8; the other set reads 1..4.
  const int first = main_set ? 4 : 0;
  for (int row = first; row < first + 4; ++row) {
    // The owned list holds the piece of row i at index i, from 1.
    const ItemRef piece = pet ? pet->GetOwnedEquipList(row + 1) : nullptr;
    if (GetOneZhanChongRemind(ZhanChongEquip[row].equip_slot, piece ? piece->item_id : 0)) return 1;
  }
  return 0;
}

bool ReXueGodEquipData::GetWingEquipRemind(int group) {
  // Groups count from 1 while the array counts from 0, so this guards the index below: group 2
  // reads entry 1, slots 4..7.
  if (group < 1 || group > std::ssize(kWingViceSlots)) return false;
  for (const int slot : kWingViceSlots[group - 1]) {
    const ItemRef worn = WingData::GetViceEquip(slot);
    const EquipComposeRow* row = GetSwingEquipSynthesisCfg(slot, worn ? worn->item_id : 0);
    if (row && BagData::CheckConsumesCount(row->consume)) return true;
  }
  return false;
}

ItemRef ReXueGodEquipData::SetReXueCanBestData(int slot) {
  if (!EquipData::Find()) return nullptr;
  return EquipData::FindBetterInBag(EquipData::GetTypeByEquipSlot(slot),
                                    EquipData::Instance().GetEquipDataBySolt(slot));
}

// --- The points exchange

void ReXueGodEquipData::InitData() {
  // Cleared before the lookups, so a missing table or role leaves no offers from an earlier call.
  exchange_data_.clear();
  const auto config = FindConfig(ExchangeGodEquipCfg);
  if (config && RoleData::Find()) {
    const RoleData& role = RoleData::Instance();
    const int vip = static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE));
    const ComposeRole standing = Role();
    const int combined = OtherData::Find() ? OtherData::Instance().GetCombindDays() : 0;
    for (const GodEquipOffer& offer : config->exchange) {
      // A non-zero combinday replaces the role's own bounds: level, circle, VIP grade, open day
      // and sex are then not consulted.
      const bool open = offer.combinday != 0
                            ? combined >= 1
                            : offer.level <= standing.level && offer.circle <= standing.circle && offer.viplv <= vip &&
                                  offer.openday <= standing.open_days && (offer.sex == -1 || offer.sex == standing.sex);
      if (open) exchange_data_.push_back(offer);
    }
  }
  // Runs after the list is rebuilt, because the dot's count is taken from exchange_data_, and also
  // when the list stayed empty, so that an old dot can go out.
  RecountRemind(RemindName::RexueGodEquipDuiHuan);
}

int ReXueGodEquipData::GetExchangeRemindNum() const {
  return std::ranges::any_of(exchange_data_,
                             [](const GodEquipOffer& offer) { return BagData::CheckConsumesCount(offer.comsumes); })
             ? 1
             : 0;
}

// --- Suits

SuitText ReXueGodEquipData::ToSuitText(const SuitData& suit) {
  // The tiers keep the order of the suit's rows. GetSuitStr finds tier n at index n - 1 and does
  // not search by level, so reordering them would show the wrong tier.
  SuitText text{.members = suit.members, .level = suit.lowest, .line_breaks = suit.line_breaks};
  for (const SuitRow& row : suit.rows) {
    text.tiers.push_back({.level = row.suitId, .count = row.count, .name = row.name, .attrs = row.attrs});
  }
  return text;
}

std::string ReXueGodEquipData::GetSuitStr(const SuitData& suit) {
  if (suit.rows.empty()) return {};
  return GetSuitStr(ToSuitText(suit), suit.lowest);
}

std::string ReXueGodEquipData::GetSuitStr(const SuitText& suit, int tier, const char* active) {
  const SuitTier* found = FindAt(suit.tiers, tier - 1);
  // Tier 0, a suit not yet complete at any level, falls back to the first tier, so the text
  // previews what can be reached first.
  if (!found) found = FindAt(suit.tiers, 0);
  const SuitTier shown = found ? *found : SuitTier{.count = 0};

  std::string pieces;
  int reached = 0;
  for (int position = 1; const SuitData::Member& member : suit.members) {
    // The test for gear above 0 matters at tier 0, where a missing piece with gear 0 would
    // otherwise pass the second comparison.
    const bool is_reached = member.gear > 0 && tier <= member.gear;
    // Positions count from 1 to match line_breaks, and the last piece always ends its line. With
    // six pieces and a break at 3, lines end after the third and the sixth.
    const bool ends_line = suit.line_breaks.contains(position) || position == std::ssize(suit.members);
    pieces += Format("{color;%s;%s}%s", is_reached ? active : COLORSTR::GRAY, member.name_str, ends_line ? "\n" : "  ");
    reached += is_reached;
    ++position;
  }

  // A tier without a count asks for every member. With four members and three reached, the name
  // and attributes are grey and the counter reads 3/4; the fourth piece turns them to the active
  // colour.
  const int need = shown.count.value_or(static_cast<int>(suit.members.size()));
  const bool complete = reached >= need;
  const char* color = complete ? active : COLORSTR::GRAY;
  std::string text = Format("{color;%s;%s}", color, shown.name);
  text += complete ? Format("{color;%s;(已激活)}\n", color) : Format("{color;ff2828;(%s/%s)}\n", reached, need);
  text += pieces + "{colorandsize;000000;5; }\n";
  std::string attrs;
  for (const AttrRow& row : RoleData::FormatRoleAttrStr(shown.attrs)) {
    // The break goes before each attribute but the first, so the text does not end in an empty
    // line.
    if (!attrs.empty()) attrs += "\n";
    attrs += Format("{color;%s;%s：%s}", color, row.type_str, row.value_str);
  }
  return text + attrs;
}

}  // namespace tavo
