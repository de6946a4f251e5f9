/*
 * Works out what can be worn, upgraded, decomposed or exchanged from the worn runes, the essence,
 * the bag and the config tables. An item's config gives its type and quality; slots and types are
 * grouped in bands of six, which decide what fits where. Static methods that need the object reach
 * it through Find(), which may be null. The handlers for server messages store first, then
 * dispatch an event, then recount the red dots, so that listeners read the new state. Requests
 * leave through the controller and do not touch the worn slots.
 */
#include "game/battle_fuwen/battle_fuwen_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "config/battle_fuwen_cfg.h"
#include "config/client_global_cfg.h"
#include "config/item_display_cfg.h"
#include "game/babel/babel_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/battle_fuwen/battle_fuwen_ctrl.h"
#include "game/common/remind_manager.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_215_artifacts.h"

namespace tavo {
namespace {

constexpr const char* kProfFiles[] = {"warrior", "Master", "Taoist"};
constexpr double kRemindDelay = 0.3;

// Type, quality and level count from 1, the nested tables from 0, hence the three subtractions. A
// miss at any step gives null. GetUpNeed depends on this: it asks for the level after the present
// one, and past the last row the null becomes a cost of 0.
const BattlePatternLevel* LevelRow(int item_id, int level) {
  const RuneKind kind = BattleFuwenData::GetZhanwenTypeAndQuality(item_id);
  const auto table = FindConfig(BattlePatternLevelCfg);
  if (!table) return nullptr;
  const auto* qualities = FindAt(*table, kind.type - 1);
  const auto* levels = qualities ? FindAt(*qualities, kind.quality - 1) : nullptr;
  return levels ? FindAt(*levels, level - 1) : nullptr;
}

// Quality and Type read through the reference unchecked, so callers must rule out an empty one
// first.
int Quality(const ItemRef& rune) { return BattleFuwenData::GetZhanwenTypeAndQuality(rune->item_id).quality; }
int Type(const ItemRef& rune) { return BattleFuwenData::GetZhanwenTypeAndQuality(rune->item_id).type; }

// The first opened slot that wears that type.
std::optional<int> OpenSlotWearing(int type) {
  for (int slot = 1; slot <= BattleFuwenData::ZHANWEN_SLOT_NUM; ++slot) {
    const ItemRef worn = BattleFuwenData::GetWorn(slot);
    if (worn && !BattleFuwenData::CheckIsLock(slot) && Type(worn) == type) return slot;
  }
  return std::nullopt;
}

const std::vector<ComposeGroup>& ExchangeLists() {
  // The result is a reference, so the case without a battle rune tree needs an empty list that
  // outlives the call.
  static const std::vector<ComposeGroup> kNone;
  const auto& trees = Config(ItemSynthesisConfig);
  const auto tree = trees.find(static_cast<int>(ITEM_SYNTHESIS_TYPES::BATTLE_LINE));
  return tree == trees.end() ? kNone : tree->second.list;
}

// An absent tower limit counts as 1 and the other absent limits as 0. The tower level must exceed
// its limit: with a limit of 10, level 10 keeps the entry closed and level 11 opens it.
bool ExchangeOpen(const ComposeRecipe& recipe) {
  const ComposeOpenLimit& limit = recipe.openlimit;
  return limit.Tongtiantower.value_or(1) < BabelData::GetTongguangLevel() &&
         BattleFuwenData::OpenCondition(limit.circle.value_or(0), limit.level.value_or(0), limit.serverday.value_or(0));
}

}  // namespace

BattleFuwenData::BattleFuwenData() {
  RegisterHubs();
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::BattleFuwenEquip, &GetRewardRemind));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::BattleFuwenDecopose, &GetCanDecomposeRemindNum));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::BattleFuwenExchange, &GetExchageRemindNum));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [] { RecountAll(); });
  // The slots open with the tower's floors, and the exchanges with them.
  Bind(BABEL_EVENET::DATA_CHANGE, [] { RecountAll(); });
}

void BattleFuwenData::RecountAll() {
  for (const char* name :
       {RemindName::BattleFuwenEquip, RemindName::BattleFuwenDecopose, RemindName::BattleFuwenExchange}) {
    RecountRemind(name, kRemindDelay);
  }
}

// --- A rune

RuneKind BattleFuwenData::GetZhanwenTypeAndQuality(int item_id) {
  // The config counts both values from 0 and may leave either out, which then reads as 0. For
  // example, stype 6 with quality 2 gives type 7, quality 3, and type 7 is the first of the second
  // band.
  const ItemConfig& config = ItemData::GetItemConfig(item_id);
  if (!config.stype && !config.quality) return {};
  return {.type = config.stype.value_or(0) + 1, .quality = config.quality.value_or(0) + 1};
}

AttrList BattleFuwenData::GetZhanwenAttr(int item_id, int level) {
  if (item_id <= 0) return {};
  const int prof = RoleData::Instance().GetRoleBaseProf();
  // The profession indexes kProfFiles after subtracting 1, so anything outside 1 to 3 has to leave
  // here with no attributes.
  if (prof < 1 || prof > std::ssize(kProfFiles)) return {};
  const auto table = FindConfig(BattlePatternJobCfg, kProfFiles[prof - 1]);
  if (!table) return {};
  const RuneKind kind = GetZhanwenTypeAndQuality(item_id);
  const auto* qualities = FindAt(*table, kind.type - 1);
  const BattlePatternAttrs* row = qualities ? FindAt(*qualities, kind.quality - 1) : nullptr;
  if (!row) return {};
  // At the top level the next level reads the present one.
  for (const int at : {level, level - 1, 1}) {
    if (const auto* attrs = FindAt(row->attrs, at - 1)) return *attrs;
  }
  return {};
}

AttrList BattleFuwenData::GetShowAttr(const ItemDataWrapper& rune) {
  return GetZhanwenAttr(rune.item_id, GetLevel(rune));
}

AttrList BattleFuwenData::GetNextShowAttr(const ItemDataWrapper& rune) {
  return GetZhanwenAttr(rune.item_id, GetLevel(rune) + 1);
}

int64_t BattleFuwenData::GetUpNeed(const ItemDataWrapper& rune) {
  const BattlePatternLevel* row = LevelRow(rune.item_id, GetLevel(rune) + 1);
  return row ? row->Streng : 0;
}

int64_t BattleFuwenData::GetDecomposeObtian(const ItemDataWrapper& rune) {
  const BattlePatternLevel* row = LevelRow(rune.item_id, GetLevel(rune));
  return row ? row->decompose : 0;
}

int64_t BattleFuwenData::GetAttrSetScore(const ItemDataWrapper& rune, bool refresh) {
  if (!rune.score || refresh) rune.score = CommonDataManager::GetAttrSetScore(GetShowAttr(rune));
  return *rune.score;
}

// --- Slots

int BattleFuwenData::OpenFloors(int slot) {
  const auto table = FindConfig(BattlePatternCfg);
  const int* floors = table ? FindAt(table->openSlot, slot - 1) : nullptr;
  return floors ? *floors : 0;
}

bool BattleFuwenData::CheckIsLock(int slot) {
  // A slot without a row counts as locked, which is why OpenFloors cannot stand in here: its 0 for
  // a missing row would read as open. A slot that asks for 30 floors is locked at level 29 and
  // open at 30.
  const auto table = FindConfig(BattlePatternCfg);
  const int* floors = table ? FindAt(table->openSlot, slot - 1) : nullptr;
  return !floors || BabelData::GetTongguangLevel() < *floors;
}

bool BattleFuwenData::OpenCondition(int circle, int level, int serverday) {
  const RoleData& role = RoleData::Instance();
  return role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE) >= circle && role.GetLevel() >= level &&
         OtherData::GetOpenServerDays() >= serverday;
}

bool BattleFuwenData::FeatureOpen() {
  const auto table = FindConfig(BattlePatternCfg);
  if (!table) return false;
  const BattlePatternOpen& open = table->openCondition;
  return OpenCondition(open.circle, open.level, open.serverday);
}

// Null stands for an empty slot, a number outside 1 to 18 and a data object that does not exist,
// so callers need one check for all three.
ItemRef BattleFuwenData::GetWorn(int slot) {
  const BattleFuwenData* data = Find();
  return data && IsSlot(slot) ? data->worn_[slot] : nullptr;
}

// A type may be worn once, so a rune conflicts when its type sits in another slot. The reference
// slot's own type is exempt, because that rune would be replaced. If slot 1 wears type 3 and slot
// 2 type 5, a type 5 rune conflicts at slot 1 but not at slot 2. Without a slot the selected one
// is the reference, so the answer changes with the selection.
bool BattleFuwenData::CheckIsConflictId(int item_id, std::optional<int> slot) {
  const BattleFuwenData* data = Find();
  if (!data) return false;
  const int reference = slot.value_or(data->select_slot_);
  const int type = GetZhanwenTypeAndQuality(item_id).type;
  const ItemRef own = GetWorn(reference);
  if (own && Type(own) == type) return false;
  for (int other = 1; other <= ZHANWEN_SLOT_NUM; ++other) {
    const ItemRef worn = GetWorn(other);
    if (worn && Type(worn) == type) return true;
  }
  return false;
}

// An empty slot takes any candidate, without a look at conflicts. Against a worn rune only a
// strictly higher quality wins; equal quality loses, whatever the scores or levels are.
bool BattleFuwenData::CheckIsBetter(const ItemRef& worn, const ItemRef& candidate, int slot) {
  if (!candidate) return false;
  if (!worn) return true;
  if (CheckIsConflictId(candidate->item_id, slot)) return false;
  return Quality(candidate) > Quality(worn);
}

std::optional<int> BattleFuwenData::CheckIsWearable(const ItemDataWrapper& item) {
  if (!Find() || !ItemData::GetIsZhanwen(item.item_id)) return std::nullopt;
  // Called for its side effect: the score is written into the caller's record.
  GetAttrSetScore(item);
  const auto candidate = std::make_shared<const ItemDataWrapper>(item);
  const int type = Type(candidate);
  std::optional<int> result;
  // An open slot that wears the same type settles the matter at once: that slot if the new rune is
  // better, otherwise none, even when other slots are empty. Failing that, an empty slot of the
  // band is taken. Types above 18 are capped to the third band, so type 20, whose band works out
  // as 3, becomes 2 and goes into slots 13 to 18.
  for (int slot = 1; slot <= ZHANWEN_SLOT_NUM; ++slot) {
    if (CheckIsLock(slot)) continue;
    const ItemRef worn = GetWorn(slot);
    if (worn && Type(worn) == type) {
      return CheckIsBetter(worn, candidate, slot) ? std::optional<int>(slot) : std::nullopt;
    }
    // The last empty slot of the rune's band wins.
    if (!worn && GetBattleBigType(slot) == std::min(GetBattleBigType(type), 2)) result = slot;
  }
  return result;
}

// True when an open slot already wears the type; IsBestEquipList uses it to leave such runes out.
bool BattleFuwenData::IsBestSlot(int type) { return OpenSlotWearing(type).has_value(); }

bool BattleFuwenData::IsBetterSlotQuality(int type, int quality) {
  const std::optional<int> slot = OpenSlotWearing(type);
  // Equal quality counts: with quality 4 worn, a bag rune of quality 4 is surplus and one of
  // quality 5 is not.
  return slot && Quality(GetWorn(*slot)) >= quality;
}

bool BattleFuwenData::CheckEquip(int slot) {
  if (CheckIsLock(slot)) return false;
  return !GetWorn(slot) && !IsBestEquipList(slot).empty();
}

bool BattleFuwenData::CheckCanUpgrade(int slot) {
  const ItemRef worn = GetWorn(slot);
  if (CheckIsLock(slot) || !worn) return false;
  const int64_t need = GetUpNeed(*worn);
  // A cost of 0 means there is no further level and must not light the dot. A worn rune was found
  // above, so the object exists and Find() is not null.
  return need > 0 && Find()->GetZhanwenJinghuaNum() >= need;
}

bool BattleFuwenData::CheckHaveBetter(int slot) {
  const ItemRef worn = GetWorn(slot);
  if (CheckIsLock(slot) || !worn) return false;
  // Only a rune worn in its own band is compared here. It is set against the best bag rune of its
  // own type, so a conflict with another slot cannot arise.
  if (GetBattleBigType(slot) != std::min(GetBattleBigType(Type(worn)), 2)) return false;
  return CheckIsBetter(worn, GetBagBestStypeZhanwen(Type(worn)), slot);
}

// --- Lists

std::vector<ItemRef> BattleFuwenData::GetBagShowBattleLineList() {
  std::vector<ItemRef> runes;
  for (const auto& [series, rune] : BagData::Instance().GetBagBattleLineList()) runes.push_back(rune);
  // The stable sort leaves runes of equal quality in the bag's order. GetBagBestStypeZhanwen
  // depends on the falling quality, as it returns the first rune of the type.
  std::ranges::stable_sort(runes, std::greater<>(), Quality);
  return runes;
}

std::vector<ItemRef> BattleFuwenData::GetBagBattleLineList() {
  std::vector<ItemRef> runes = GetBagShowBattleLineList();
  // Runes that do not conflict with the selected slot come first, and quality orders each half.
  // The selection must be set before the call.
  std::ranges::stable_sort(runes, [](const ItemRef& a, const ItemRef& b) {
    const bool fits_a = !CheckIsConflictId(a->item_id), fits_b = !CheckIsConflictId(b->item_id);
    if (fits_a != fits_b) return fits_a;
    return Quality(a) > Quality(b);
  });
  return runes;
}

std::vector<ItemRef> BattleFuwenData::GetShowBattleLineList() {
  std::vector<ItemRef> surplus;
  for (const ItemRef& rune : GetBagShowBattleLineList()) {
    if (IsBetterSlotQuality(Type(rune), Quality(rune))) surplus.push_back(rune);
  }
  return surplus;
}

std::vector<ItemRef> BattleFuwenData::IsBestEquipList(std::optional<int> slot) {
  const BattleFuwenData* data = Find();
  const int at = slot.value_or(data ? data->select_slot_ : 1);
  std::vector<ItemRef> runes;
  for (const ItemRef& rune : GetBagShowBattleLineList()) {
    // Candidates for an empty slot: types that no open slot wears, from the slot's own band. They
    // are then ordered by score, not by quality, so level and attributes count too.
    if (!IsBestSlot(Type(rune)) && std::min(GetBattleBigType(Type(rune)), 2) == GetBattleBigType(at)) {
      runes.push_back(rune);
    }
  }
  std::ranges::stable_sort(runes, std::greater<>(), [](const ItemRef& rune) { return GetAttrSetScore(*rune); });
  return runes;
}

std::vector<ItemRef> BattleFuwenData::GetBattleLineList() {
  const BattleFuwenData* data = Find();
  if (!data) return {};
  const ItemRef worn = GetWorn(data->select_slot_);
  if (!worn) return {};
  const int type = Type(worn);
  const int slot_band = GetBattleBigType(data->select_slot_);
  // A worn rune may sit outside its own band; then any rune that belongs to the slot's band may
  // replace it, besides those of its own type. With type 3 in slot 7, type 3 runes are listed
  // along with types 7 to 12 that no other slot wears. An empty slot gives an empty list.
  const bool outside = std::min(GetBattleBigType(type), 2) != slot_band;
  std::vector<ItemRef> runes;
  for (const ItemRef& rune : GetBagBattleLineList()) {
    if (CheckIsConflictId(rune->item_id)) continue;
    if (Type(rune) == type || (outside && std::min(GetBattleBigType(Type(rune)), 2) == slot_band)) {
      runes.push_back(rune);
    }
  }
  return runes;
}

ItemRef BattleFuwenData::GetBagBestZhanwen(int slot) {
  ItemRef best;
  int64_t best_score = 0;
  for (const auto& [series, rune] : BagData::Instance().GetBagBattleLineList()) {
    if (CheckIsConflictId(rune->item_id, slot)) continue;
    const int64_t score = GetAttrSetScore(*rune);
    // Starting from 0 means that a rune scoring 0 is not picked, and the strict comparison keeps
    // the first of equal scores.
    if (score > best_score) {
      best = rune;
      best_score = score;
    }
  }
  return best;
}

ItemRef BattleFuwenData::GetBagBestStypeZhanwen(int type) {
  for (const ItemRef& rune : GetBagShowBattleLineList()) {
    if (Type(rune) == type) return rune;
  }
  return nullptr;
}

bool BattleFuwenData::CheckIsBetterSlot(const ItemRef& candidate) {
  const BattleFuwenData* data = Find();
  if (!data || !GetBagBestZhanwen(data->select_slot_)) return false;
  return CheckIsBetter(GetWorn(data->select_slot_), candidate, data->select_slot_);
}

// --- Decomposing

void BattleFuwenData::FireDecomposeSum() {
  // The total counts marked items, not the essence they would yield. Every method here that
  // changes the marks ends with this call, so listeners receive the full total and need not add up
  // differences.
  int64_t sum = 0;
  for (const auto& [series, count] : decompose_list_) sum += count;
  DispatchEvent(BATTLE_FUWEN_DECOMPOSE_GET_NUM_CHANGE, sum);
}

void BattleFuwenData::RefreshDecomposeMarks(const std::vector<ItemRef>& listed) {
  std::set<ItemSeries> now;
  std::map<ItemSeries, int64_t> marks;
  // The marks are rebuilt so that counts are fresh and departed runes vanish. A rune listed last
  // time keeps its state; a new one follows the chosen quality. With 3 chosen, a new rune of
  // quality 2 is marked and one of quality 4 is not. listed_ may be replaced only after the loop,
  // which still needs the previous listing.
  for (const ItemRef& rune : listed) {
    now.insert(rune->series);
    const bool known = listed_.contains(rune->series);
    const bool marked =
        known ? decompose_list_.contains(rune->series) : !chosen_quality_ || Quality(rune) <= *chosen_quality_;
    if (marked) marks[rune->series] = rune->num;
  }
  listed_ = std::move(now);
  decompose_list_ = std::move(marks);
  FireDecomposeSum();
}

void BattleFuwenData::AddDecomseData(const ItemDataWrapper& item) {
  decompose_list_[item.series] = item.num;
  FireDecomposeSum();
}

void BattleFuwenData::DeleteDecomseData(const ItemDataWrapper& item) {
  decompose_list_.erase(item.series);
  FireDecomposeSum();
}

void BattleFuwenData::ClearDecomseData() {
  decompose_list_.clear();
  FireDecomposeSum();
}

std::optional<int64_t> BattleFuwenData::CheckIsInDecomposeList(ItemSeries series) const {
  const auto found = decompose_list_.find(series);
  return found == decompose_list_.end() ? std::nullopt : std::optional<int64_t>(found->second);
}

void BattleFuwenData::AddSelectBagListQuality(int quality) {
  chosen_quality_ = quality;
  // Marks set by hand are lost here: choosing 3 leaves exactly the surplus runes of quality 1 to 3
  // marked.
  decompose_list_.clear();
  for (const ItemRef& rune : GetShowBattleLineList()) {
    if (Quality(rune) <= quality) decompose_list_[rune->series] = rune->num;
  }
  FireDecomposeSum();
}

void BattleFuwenData::DeleteSelectBagListQuality(int quality) {
  // Takes away this one quality and leaves lower ones: after choosing 3, removing 3 keeps
  // qualities 1 and 2 marked.
  for (const ItemRef& rune : GetShowBattleLineList()) {
    if (Quality(rune) == quality) decompose_list_.erase(rune->series);
  }
  if (chosen_quality_ == quality) chosen_quality_.reset();
  FireDecomposeSum();
}

void BattleFuwenData::ClearShowQuality() { chosen_quality_.reset(); }

// --- Exchange

std::vector<RuneExchange> BattleFuwenData::ExchangeIsLock() {
  std::vector<RuneExchange> open;
  const auto& lists = ExchangeLists();
  if (lists.empty()) return open;
  for (int i = 0; i < std::ssize(lists.front().itemList); ++i) {
    const ComposeRecipe& recipe = lists.front().itemList[i];
    if (ExchangeOpen(recipe)) open.push_back({.index = i + 1, .recipe = recipe});
  }
  return open;
}

// Read anew on each refresh of the overview, and let go two minutes after the last.
std::vector<std::vector<Award>> BattleFuwenData::GetZhanWenViewList() {
  std::vector<std::vector<Award>> rows;
  if (const auto table = LoadConfig(kBattleFuwenAllCfg)) {
    for (const auto& row : *table) rows.emplace_back(row.begin(), row.end());
  }
  return rows;
}

// --- Red dots

int BattleFuwenData::GetCanClothRemindNum() {
  for (int slot = 1; slot <= ZHANWEN_SLOT_NUM; ++slot) {
    if (CheckHaveBetter(slot)) return 1;
  }
  return 0;
}

int BattleFuwenData::GetCanUpgradeRemindNum() {
  for (int slot = 1; slot <= ZHANWEN_SLOT_NUM; ++slot) {
    if (CheckCanUpgrade(slot)) return 1;
  }
  return 0;
}

int BattleFuwenData::GetCanEquipRemindNum() {
  for (int slot = 1; slot <= ZHANWEN_SLOT_NUM; ++slot) {
    if (CheckEquip(slot)) return 1;
  }
  return 0;
}

int BattleFuwenData::GetRewardRemind() {
  if (!Find()) return 0;
  // Each part is 0 or 1, so the sum runs from 0 to 3 and tells how many kinds of action are
  // waiting, not how many slots.
  return GetCanClothRemindNum() + GetCanUpgradeRemindNum() + GetCanEquipRemindNum();
}

int BattleFuwenData::GetCanDecomposeRemindNum() { return Find() && !GetShowBattleLineList().empty() ? 1 : 0; }

bool BattleFuwenData::CanExchange(const ComposeRecipe& recipe) {
  if (recipe.consume.empty() || !recipe.consume.front().count) return false;
  const Consume& first = recipe.consume.front();
  // The reminder asks for more than the cost: a bag that holds it exactly leaves the dots off.
  return BagData::Instance().GetItemNumInBagById(first.id) > static_cast<double>(*first.count);
}

// Only an open entry can be exchanged, so a closed one lights nothing.
int BattleFuwenData::GetExchageRemindNum() {
  if (!Find()) return 0;
  return std::ranges::any_of(ExchangeIsLock(), [](const RuneExchange& entry) { return CanExchange(entry.recipe); }) ? 1
                                                                                                                    : 0;
}

int64_t BattleFuwenData::GetCurrUpNeed() const {
  const ItemRef worn = GetWorn(select_slot_);
  return worn ? GetUpNeed(*worn) : 0;
}

// --- Requests

void BattleFuwenData::SendCloth(const ItemDataWrapper& item, std::optional<int> slot) {
  const BattleFuwenData* data = Find();
  if (!data) return;
  const int at = slot.value_or(data->select_slot_);
  // The server has separate requests for an empty and an occupied slot. The choice rests on the
  // last slot state received, since sending does not change it.
  if (GetWorn(at)) {
    BattleFuwenCtrl::SendBattleFuwenReplaceReq(item.series, at);
  } else {
    BattleFuwenCtrl::SendBattleFuwenClothReq(item.series, at);
  }
}

void BattleFuwenData::SendUpLevel() {
  if (const BattleFuwenData* data = Find()) BattleFuwenCtrl::SendUpLevelBattleFuwenReq(data->select_slot_);
}

void BattleFuwenData::SendDecompose() {
  if (const BattleFuwenData* data = Find()) BattleFuwenCtrl::SendDecomposeBattleFuwenReq(data->decompose_list_);
}

// --- From the server

void BattleFuwenData::SetZhanwenData(const SCBattleFuwenInfo& message) {
  // Only the slots named in the message are written; the others keep their rune. Numbers outside 1
  // to 18 are skipped.
  for (const WornRune& entry : message.info) {
    if (IsSlot(entry.slot)) worn_[entry.slot] = std::make_shared<const ItemDataWrapper>(entry.item_data);
  }
  DispatchEvent(BATTLE_FUWEN_INFO_CHANGE, select_slot_);
  RecountRemind(RemindName::BattleFuwenEquip, kRemindDelay);
}

void BattleFuwenData::UpdateZhanwenData(int slot, const ItemDataWrapper& item) {
  if (IsSlot(slot)) worn_[slot] = std::make_shared<const ItemDataWrapper>(item);
  DispatchEvent(BATTLE_FUWEN_ONE_INFO_CHANGE, RuneChange{.num = GetZhanwenJinghuaNum(), .tag = "cloth", .slot = slot});
  RecountRemind(RemindName::BattleFuwenEquip, kRemindDelay);
}

void BattleFuwenData::UpdateZhanwenLevel(int slot, int level) {
  if (IsSlot(slot) && worn_[slot]) {
    // Worn runes are shared as const, so the level goes into a copy that then replaces the old
    // one, and holders of the old reference see no change. The score is forced anew because the
    // copy may carry the one of the former level.
    ItemDataWrapper rune = *worn_[slot];
    rune.durability = level;
    GetAttrSetScore(rune, true);
    worn_[slot] = std::make_shared<const ItemDataWrapper>(std::move(rune));
  }
  DispatchEvent(BATTLE_FUWEN_ONE_INFO_CHANGE,
                RuneChange{.num = GetZhanwenJinghuaNum(), .tag = "uplevel", .slot = slot});
  RecountRemind(RemindName::BattleFuwenEquip, kRemindDelay);
}

void BattleFuwenData::SetZhanwenJinghuaNum(int64_t num) {
  // The number starts unset rather than 0, so a first message of 0 still gets through and notifies
  // the listeners; a repeat of the same number does not.
  if (jinghua_num_ == num) return;
  jinghua_num_ = num;
  DispatchEvent(BATTLE_FUWEN_ONE_INFO_CHANGE, RuneChange{.num = num, .slot = select_slot_});
  RecountAll();
}

}  // namespace tavo
