/*
 * Keeps the worn star souls, seat levels, collected items and strengthen experience sent by the
 * server, and answers what the pages, tips and red dots ask about them. The setters at the end are
 * fed by the controller; a change in worn pieces runs SetLevelData, which derives the suit levels,
 * before listeners are told. Readers of that state are static and give empty or zero results while
 * no model exists. Red dots are recounted after a bag change, a change of one seat's piece or a
 * change of experience.
 */
#include "game/horoscope/horoscope_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "config/suit_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/tip_hub.h"
#include "game/common/view_def.h"
#include "game/horoscope/horoscope_compose.h"
#include "game/horoscope/horoscope_strings.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/privilege/privilege_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Returned by reference when there is no model or no entry, so these must outlive the calls that
// hand them out.
const std::map<int, ItemRef> kNoSeats;
const HoroscopeData::Grids kNoGrids;
const std::map<int, HoroscopeData::LevelState> kNoLevels;
// Where star souls stand among the suits of an item tip, and the suit row they read.
constexpr int kStarSoulSuitPlace = 30;
constexpr int kStarSoulSuit = 8;

template <class Map, class Key, class Value>
Value ValueOr(const Map& map, const Key& key, Value fallback) {
  const auto* found = FindIn(map, key);
  return found ? *found : fallback;
}

int OrderOf(int item_id) { return ItemData::GetItemConfig(item_id).orderType.value_or(0); }
// No item counts as order 0, the same as an item whose config has no order type.
int OrderOf(const ItemRef& item) { return item ? OrderOf(item->item_id) : 0; }

int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Find() ? RoleData::Instance().GetAttr(key) : 0; }

// The order is fixed: entry mode - 1 belongs to that mode in GetHoroscopeCanUpRemind, so the two
// must change together. HoroscopeAdvanced is apart because it has its own check.
const char* const kReminders[] = {RemindName::HoroscopeEquip, RemindName::HoroscopeSlotStrengthen,
                                  RemindName::HoroscopeCollection, RemindName::HoroscopeSynthesis,
                                  RemindName::HoroscopeDecompose};

// A star soul's tip shows the suit of the worn ones.
std::optional<TipSuit> StarSoulSuit(const TipItem& item) {
  if (item.config.type != ItemType::itStarSoul) return std::nullopt;
  const SuitPlus* suit = FindIn(Config(SuitPlusConfig), kStarSoulSuit);
  return TipSuit{.markup =
                     suit ? HoroscopeData::GetText(item.config.suitType, HoroscopeData::GetSuitId(), *suit, true) : ""};
}

}  // namespace

HoroscopeData::HoroscopeData() {
  Own(TipHub::Suits().Add(kStarSoulSuitPlace, StarSoulSuit));
  // As much of its seat's level as a star soul can use.
  Own(TipHub::UsableLevels().Add(kStarSoulSuitPlace, [](const ItemConfig& config, EquipTip from) -> std::optional<int> {
    if (from != EquipTip::FROM_HOROSCOPE) return std::nullopt;
    const int seat = config.stype.value_or(0);
    // The lower of the two counts: a seat at level 20 holding a piece good for 15 gives 15.
    return std::min(GetSlotInfoDataList(seat).level, GetCanJiHuoShuXingLevel(seat, config.item_id));
  }));
  Own(ItemData::WornPieces().Add(WornKind::StarSoul, [](ItemType, int seat) { return GetConstellationData(seat); }));
  auto& reminds = RemindManager::Instance();
  for (int mode = 1; mode <= 5; ++mode) {
    Own(reminds.RegisterCheckRemind(kReminders[mode - 1], [mode] { return GetHoroscopeCanUpRemind(mode); }));
  }
  Own(reminds.RegisterCheckRemind(RemindName::HoroscopeAdvanced, &GetHoroscopeAdvancedRemind));
  // The bag is subscribed to only if it exists by now, so it has to be made first for the dots to
  // follow it.
  if (BagData::Find()) {
    AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
      HoroscopeDataChange();
      RecountRemind(RemindName::HoroscopeAdvanced);
    });
  }
}

HoroscopeData::~HoroscopeData() = default;

// --- Worn

ItemRef HoroscopeData::GetConstellationData(int seat) {
  return Find() ? ValueOr(Find()->constellation_list_, seat, ItemRef()) : nullptr;
}

const std::map<int, ItemRef>& HoroscopeData::GetAllConstellationData() {
  return Find() ? Find()->constellation_list_ : kNoSeats;
}

SlotInfo HoroscopeData::GetSlotInfoDataList(int seat) {
  return Find() ? ValueOr(Find()->slot_info_list_, seat, SlotInfo{}) : SlotInfo{};
}

// Gives the strengthen experience, whatever the name suggests; collected items come from
// GetCollectionDataListBySlot.
int HoroscopeData::GetCollectionDataList() { return Find() ? Find()->expres_ : 0; }

const HoroscopeData::Grids& HoroscopeData::GetCollectionDataListBySlot(int seat) {
  if (!Find()) return kNoGrids;
  const Grids* grids = FindIn(Find()->collection_list_, seat);
  return grids ? *grids : kNoGrids;
}

int HoroscopeData::GetSuitId() { return Find() ? Find()->cur_level_suit_ : 0; }

const std::map<int, HoroscopeData::LevelState>& HoroscopeData::GetLevelSuit() {
  return Find() ? Find()->level_data_t_ : kNoLevels;
}

// --- Rules

std::pair<bool, ItemRef> HoroscopeData::GetBestEquip(int seat, const ItemRef& worn) {
  ItemRef best;
  if (BagData::Find()) {
    for (const auto& [series, item] : BagData::Instance().GetBagConstellationList(seat)) {
      if (!worn || OrderOf(worn) < OrderOf(item)) best = item;
    }
  }
  // The second value is the found piece, or the worn one with false; it is null when the bag
  // offers nothing for an empty seat.
  return best ? std::pair(true, best) : std::pair(false, worn);
}

// Mode 1 asks whether the item scores no higher than the worn piece, mode 2 whether it scores
// higher; an equal score satisfies 1 and not 2. Other modes and other item types give false.
bool HoroscopeData::GetAttrSetScore(const ItemDataWrapper& item, int mode) {
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  if (config.type != ItemType::itStarSoul) return false;
  const int64_t score = ItemData::GetItemScoreByData(item);
  const int64_t worn = ItemData::GetItemScoreByData(GetConstellationData(config.stype.value_or(0)));
  if (mode == 1) return score <= worn;
  if (mode == 2) return score > worn;
  return false;
}

// Colours cover grades 7 to 15 in threes; anything outside has no colour, so callers must deal
// with nullopt.
std::optional<COLLECTION_COLOR> HoroscopeData::ColorOfGrade(int grade) {
  if (grade >= 7 && grade <= 9) return COLLECTION_COLOR::PURPLE;
  if (grade >= 10 && grade <= 12) return COLLECTION_COLOR::ORANGE;
  if (grade >= 13 && grade <= 15) return COLLECTION_COLOR::RED;
  return std::nullopt;
}

std::optional<COLLECTION_COLOR> HoroscopeData::GetItemColor(int item_id) { return ColorOfGrade(OrderOf(item_id)); }

bool HoroscopeData::BagFitsOpenBlock() {
  if (!BagData::Find()) return false;
  for (const ItemRef& item : BagData::Instance().GetBagConstellationAndStoneList()) {
    const auto quality = ItemData::GetItemConfig(item->item_id).quality;
    const auto color = quality ? ColorOfGrade(*quality) : std::nullopt;
    // IsTeQuan takes a number one above the colour: quality 8 is purple, value 0, and asks for 1.
    if (color && PrivilegeData::IsTeQuan(static_cast<int>(*color) + 1)) return true;
  }
  return false;
}

bool HoroscopeData::BagFitsCardForRemind() {
  if (!BagData::Find()) return false;
  for (const ItemRef& item : BagData::Instance().GetBagConstellationAndStoneList()) {
    const auto quality = ItemData::GetItemConfig(item->item_id).quality;
    if (!quality) continue;
    const int q = *quality;
    // Each quality band has its own IsTeQuan number, and the band from 9 up has no ceiling.
    // Quality 7 counts only when IsTeQuan(2) holds.
    if ((PrivilegeData::IsTeQuan(1) && q >= 3 && q <= 5) || (PrivilegeData::IsTeQuan(2) && q >= 6 && q <= 8) ||
        (PrivilegeData::IsTeQuan(3) && q >= 9)) {
      return true;
    }
  }
  return false;
}

int HoroscopeData::GetCollectionGrid(int seat, int item_id) {
  // Each colour owns kGridsPerColor grids in a row, in colour order. An item without a colour is
  // placed as purple.
  const int first = static_cast<int>(GetItemColor(item_id).value_or(COLLECTION_COLOR::PURPLE)) * kGridsPerColor;
  const Grids& grids = GetCollectionDataListBySlot(seat);
  for (int grid = first; grid < first + kGridsPerColor; ++grid) {
    if (!ValueOr(grids, grid, ItemRef())) return grid;
  }
  // All are taken, so the last grid of the colour is named even though it is occupied; the result
  // is always a grid of that colour.
  return first + kGridsPerColor - 1;
}

// The span points into the config rows without owning them; an unknown seat gives an empty span.
std::span<const StarSoulStrongRow> HoroscopeData::GetSlotInfoConfBySlot(int seat) {
  const auto* rows = FindIn(Config(StarSoulStrongConsumes), seat);
  return rows ? std::span<const StarSoulStrongRow>(*rows) : std::span<const StarSoulStrongRow>();
}

std::shared_ptr<const std::map<int, StarSoulSlotAttrs>> HoroscopeData::GetSlotAttrCfg(int seat) {
  return FindConfig(SSStrongAttrs, seat);
}

std::optional<std::vector<TypedAttr>> HoroscopeData::GetAttrTypeValueFormat(int seat, int level) {
  const auto table = GetSlotAttrCfg(seat);
  const StarSoulSlotAttrs* row = table ? FindIn(*table, level) : nullptr;
  if (!row) return std::nullopt;
  // Copied out, since the row belongs to a table that this function holds just until it returns.
  return row->attrs;
}

std::shared_ptr<const StarSoulSynthesisCfg> HoroscopeData::GetSynthesisConfig() {
  return FindConfig(StarSoulEquipSynthesisCfg);
}

std::optional<StarSoulSynthesisRow> HoroscopeData::GetSynthesisCfg(int seat) {
  const auto config = GetSynthesisConfig();
  if (!config) return std::nullopt;
  const ItemRef worn = GetConstellationData(seat);
  // Looked up by the piece worn now, with id 0 for an empty seat. A row that is not open to the
  // role counts as none.
  const StarSoulSynthesisRow* row = config->Find(seat, worn ? worn->item_id : 0);
  if (!row || !row->Open(ComposeRole::Current(), ComposeGate::EveryBound, true)) return std::nullopt;
  return *row;
}

int HoroscopeData::GetSynthesisProduct(const StarSoulSynthesisRow& row) {
  return row.Product(std::max<int64_t>(RoleAttr(OBJ_ATTR::ACTOR_SEX), 0));
}

int HoroscopeData::GetCanJiHuoShuXingLevel(int seat, int item_id) {
  int level = 0;
  for (const StarSoulStrongRow& row : GetSlotInfoConfBySlot(seat)) {
    // The last row that fits wins, so the rows need to stand in rising order. With order types 3,
    // 5 and 7 at levels 10, 20 and 30, a piece of order 6 gives 20; one below 3 gives 0.
    if (row.orderType <= OrderOf(item_id)) level = row.level;
  }
  return level;
}

const StarSoulExchange* HoroscopeData::GetConsumeConf(int item_id) {
  return FindIn(Config(StarSoulStrongExchanges), item_id);
}

const SuitPlus* HoroscopeData::GetSuitConfig() { return FindIn(Config(SuitPlusConfig), kSuitType); }

std::string HoroscopeData::GetText(int suit_type, int level, const SuitPlus& suit, bool omit_title) {
  namespace HZ = Language::Horoscope;
  // With no suit reached (level 0) the text still describes level 1, but reached stays false then.
  const int shown = std::max(level, 1);
  const auto& levels = GetLevelSuit();
  const LevelState* state = FindIn(levels, level);
  if (!state) state = FindIn(levels, 1);
  // Used when there is no level data at all; the text then shows a count against a need of 12.
  const LevelState none{.need_count = 12};
  const LevelState& d = state ? *state : none;
  const bool reached = level >= 1 && d.reached > 0;

  std::string text = Format("{color;f4ff00;%s}\n", Format(HZ::desc1, shown, Language::Horoscope::SuitName, d.count,
                                                          state ? d.need_count : 12, HZ::active[reached ? 1 : 0]));

  const auto* seats = FindIn(Config(kSuitMembersCfg).XingHUnSuitTypeByType, suit_type);
  std::string first, second;
  int position = 0;
  for (int seat : seats ? *seats : std::vector<int>{}) {
    const ItemRef worn = GetConstellationData(seat);
    const bool counts = worn && ItemData::GetItemConfig(worn->item_id).suitId >= shown;
    const char* name = seat >= 0 && seat < kSeatCount ? Language::Horoscope::XingHunName[seat] : "";
    std::string entry = Format(HZ::active2, counts ? "00ff00" : "a6a6a6", name);
    // Names go on two lines: six on the first, the rest on the second, with no space after the
    // twelfth.
    if (position < 6) {
      first += entry + " ";
    } else {
      second += entry;
      if (position < 11) second += " ";
    }
    ++position;
  }
  text += Format(HZ::active1, first + "\n   " + second) + "\n";

  // Rows are picked by position, which needs suit level n to stand at n - 1; if there is no such
  // row, the first is used.
  const SuitRow* row = FindAt(suit.list, shown - 1);
  if (!row) row = FindAt(suit.list, 0);
  if (!omit_title) text += Format("{color;%s;%s}\n", "dcb73d", Language::Horoscope::BaseAttrTitle);
  if (row) {
    text += Format("{color;%s;%s}\n", d.reached > 0 ? "ffffff" : "a6a6a6", RoleData::FormatAttrContent(row->attrs));
  }
  return text;
}

// Sums three sources: the piece's own attributes, its seat's strengthen level and the suit
// reached. An empty seat adds nothing, even with levels on it.
std::vector<TypedAttr> HoroscopeData::GetTotalAttrs() {
  AttrList total;
  for (const auto& [seat, worn] : GetAllConstellationData()) {
    if (!worn) continue;
    AttrList seat_attrs = ItemData::GetItemConfig(worn->item_id).staitcAttrs;
    if (auto strengthen = GetAttrTypeValueFormat(seat, GetSlotInfoDataList(seat).level)) {
      seat_attrs = CommonDataManager::AddAttr(seat_attrs, *strengthen);
    }
    total = CommonDataManager::AddAttr(total, seat_attrs);
  }
  if (const SuitPlus* suit = GetSuitConfig()) {
    for (const SuitRow& row : suit->list) {
      // Only the row of the level reached is added; lower levels are not summed with it.
      if (row.suitId == GetSuitId()) total = CommonDataManager::AddAttr(total, row.attrs);
    }
  }
  return total;
}

bool HoroscopeData::GetSingleIsCanStrenth(int level, int seat) {
  const auto table = GetSlotAttrCfg(seat);
  // A level at or past the table's size counts as full, and the bag must hold a piece for the
  // seat.
  return table && level < std::ssize(*table) && BagData::Find() &&
         !BagData::Instance().GetBagConstellationList(seat).empty();
}

bool HoroscopeData::GetIsCanStrenth() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (GetSingleIsCanStrenth(GetSlotInfoDataList(seat).level, seat)) return true;
  }
  return false;
}

bool HoroscopeData::GetCanShowListByType(int seat) {
  if (!BagData::Find()) return false;
  const ShouHuLists lists = GetShouHuData(seat, GetCollectionDataListBySlot(seat));
  for (const auto& [series, item] : BagData::Instance().GetBagConstellationList(seat)) {
    const int order = OrderOf(item);
    // A piece counts when its band still has fewer than 5 collected on this seat. Order 7 looks at
    // or_list; with 5 there it is passed over, and the next bag piece is tried.
    if ((order >= 3 && order <= 5 && lists.pink_list.size() < 5) ||
        (order >= 6 && order <= 8 && lists.or_list.size() < 5) ||
        (order >= 9 && order <= 10 && lists.re_list.size() < 5)) {
      return true;
    }
  }
  return false;
}

// Counts pieces of the asked level or higher. With suit ids 3, 3 and 2 and a need of 3, level 2
// gives {1, 3} and level 3 gives {0, 2}.
std::pair<int, int> HoroscopeData::GetSuitIdData(int level, const std::map<int, ItemRef>& worn, int need) {
  const int count = static_cast<int>(std::ranges::count_if(worn, [level](const auto& entry) {
    return entry.second && ItemData::GetItemConfig(entry.second->item_id).suitId >= level;
  }));
  return {count >= need ? 1 : 0, count};
}

HoroscopeData::ShouHuLists HoroscopeData::GetShouHuData(int /*seat*/, const Grids& collection) {
  ShouHuLists lists;
  for (const auto& [grid, item] : collection) {
    if (!item) continue;
    // The grid alone decides the list, not the item's colour: grid 7 goes to or_list. Empty grids
    // are skipped, so list sizes are numbers of occupied ones.
    if (grid < 5) {
      lists.pink_list.push_back(item);
    } else if (grid < 10) {
      lists.or_list.push_back(item);
    } else if (grid < kGridCount) {
      lists.re_list.push_back(item);
    }
  }
  return lists;
}

bool HoroscopeData::GetXingHunCanOpen() { return GameCondMgr::Find() && GameCondMgr::Instance().GetValue("CondId119"); }

bool HoroscopeData::GetShouHuXingHunOpen() {
  return GameCondMgr::Find() && GameCondMgr::Instance().GetValue("CondId122");
}

bool HoroscopeData::IsShowRed() {
  if (!GetXingHunCanOpen()) return false;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const ItemRef worn = GetConstellationData(seat);
    if (GetBestEquip(seat, worn).first || GetSingleIsCanStrenth(GetSlotInfoDataList(seat).level, seat) ||
        GetCanShowListByType(seat)) {
      return true;
    }
  }
  return false;
}

int HoroscopeData::GeCanUpRemind(std::string_view name) { return name == RemindName::XingHuCan && IsShowRed() ? 1 : 0; }

bool HoroscopeData::GetShowPointRed() {
  if (!ViewDef("CardHandlebook#Horoscope#Collection").CanOpen()) return false;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (GetCanShowListByType(seat)) return true;
  }
  return false;
}

std::vector<ItemRef> HoroscopeData::GetSeniorConstellationList(int seat) {
  std::vector<ItemRef> list;
  if (!BagData::Find()) return list;
  for (const auto& [series, item] : BagData::Instance().GetBagConstellationList(seat)) {
    if (OrderOf(item) > 2) list.push_back(item);
  }
  return list;
}

std::vector<ItemRef> HoroscopeData::GetCanShouHunXingHun(int seat) {
  // The bag's list is of the seat already.
  return GetSeniorConstellationList(seat);
}

// Each mode is the check of one entry in kReminders and gives 1 or 0. any_seat stops at the first
// seat that passes.
int HoroscopeData::GetHoroscopeCanUpRemind(int mode) {
  if (!Find()) return 0;
  const auto any_seat = [](auto test) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (test(seat)) return 1;
    }
    return 0;
  };
  switch (mode) {
    case 1: return any_seat([](int seat) { return GetBestEquip(seat, GetConstellationData(seat)).first; });
    case 2:
      return any_seat([](int seat) {
        if (!GetConstellationData(seat)) return false;
        const auto rows = GetSlotInfoConfBySlot(seat);
        const int level = GetSlotInfoDataList(seat).level;
        if (level >= std::ssize(rows)) return false;
        // Rows count from 0, so the row at the current level is the next step: at level 0 the
        // first row's exp is compared with the experience held.
        const StarSoulStrongRow* next = FindAt(rows, level);
        return (next ? next->exp : 0) <= GetCollectionDataList();
      });
    case 3: return BagFitsCardForRemind() ? 1 : 0;
    case 4:
      return any_seat([](int seat) {
        const auto row = GetConstellationData(seat) ? GetSynthesisCfg(seat) : std::nullopt;
        if (!row || row->consume.empty()) return false;
        const Consume& material = row->consume.front();
        // Tested on the first material of the row; an empty seat never gets here.
        return BagData::GetConsumesCount(material.id) >= material.count.value_or(0);
      });
    case 5: return BagData::Find() && !BagData::Instance().GetBagConstellationAndStoneList().empty() ? 1 : 0;
    default: return 0;
  }
}

int HoroscopeData::GetHoroscopeAdvancedRemind() { return HoroscopeCompose::GetTreepoint() ? 1 : 0; }

// --- From the controller

void HoroscopeData::SetConstellationDataList(const std::vector<SeatItem>& list) {
  // The server's list replaces everything, so seats it leaves out become empty. No event is sent
  // from here.
  constellation_list_.clear();
  for (const SeatItem& entry : list)
    constellation_list_[entry.seat] = std::make_shared<const ItemDataWrapper>(entry.item);
  SetLevelData();
}

// Without an item the seat is emptied. SetLevelData comes before the event, so listeners already
// read the new suit level.
void HoroscopeData::UpdateConstellationDataList(int seat, const std::optional<ItemDataWrapper>& item) {
  if (item) {
    constellation_list_[seat] = std::make_shared<const ItemDataWrapper>(*item);
  } else {
    constellation_list_.erase(seat);
  }
  SetLevelData();
  DispatchEvent(CONSTELLATION_DATA_CHANGE, seat);
  HoroscopeDataChange();
}

void HoroscopeData::SetSlotInfoDataList(const std::vector<SeatSlot>& list) {
  slot_info_list_.clear();
  for (const SeatSlot& entry : list) slot_info_list_[entry.seat] = entry.slot;
}

void HoroscopeData::UpdateSlotInfoDataList(int seat, int level) {
  // The lookup creates the seat's entry if it had none, so old is then the default level.
  SlotInfo& slot = slot_info_list_[seat];
  const int old = slot.level;
  slot.level = level;
  slot.exp = expres_;
  DispatchEvent(SLOT_STRENGTHEN_DATA_CHANGE, SlotStrengthenChange{.index = seat, .old = old, .level = level});
}

// A missing value counts as 0. The event carries no seat here, unlike the one from
// UpdateSlotInfoDataList, so listeners must handle both.
void HoroscopeData::SetStrengthenExpData(std::optional<int> value) {
  expres_ = value.value_or(0);
  DispatchEvent(SLOT_STRENGTHEN_DATA_CHANGE, std::nullopt);
  RecountRemind(RemindName::HoroscopeSlotStrengthen);
}

void HoroscopeData::SetCollectionDataList(const std::vector<CollectedItem>& list) {
  collection_list_.clear();
  for (const CollectedItem& entry : list) {
    collection_list_[entry.type][entry.grid_idx] = std::make_shared<const ItemDataWrapper>(entry.item);
  }
  SetOtherList();
}

void HoroscopeData::UpdateCollectionDataList(int seat, int grid, const std::optional<ItemDataWrapper>& item) {
  if (item) {
    collection_list_[seat][grid] = std::make_shared<const ItemDataWrapper>(*item);
  } else if (Grids* grids = FindIn(collection_list_, seat)) {
    grids->erase(grid);
  }
  SetOtherList();
}

// Rebuilds the lists of all seats from collection_list_, so it has to run after that is changed.
void HoroscopeData::SetOtherList() {
  shouhu_lists_.clear();
  for (int seat = 0; seat < kSeatCount; ++seat)
    shouhu_lists_[seat] = GetShouHuData(seat, GetCollectionDataListBySlot(seat));
}

void HoroscopeData::HoroscopeDataChange() {
  for (const char* name : kReminders) RecountRemind(name);
}

void HoroscopeData::SetLevelData() {
  // Reset first: with no suit config, both stay empty instead of holding values of earlier pieces.
  level_data_t_.clear();
  cur_level_suit_ = 0;
  const SuitPlus* suit = GetSuitConfig();
  if (!suit) return;
  for (const SuitRow& row : suit->list) {
    const auto [reached, count] = GetSuitIdData(row.suitId, constellation_list_, row.count);
    level_data_t_[row.suitId] = {.reached = reached, .count = count, .need_count = row.count};
    // The last reached row wins, which is the highest level if the rows rise. Reaching levels 1
    // and 2 but not 3 leaves 2.
    if (reached) cur_level_suit_ = row.suitId;
  }
}

}  // namespace tavo
