/*
 * Keeps the worn rune and the infusion level of each part, and derives suits, attributes, anger
 * and red dots from them. A server message writes the state, then recounts what depends on it, and
 * then this object's events go out, so that listeners read finished values. The suit tables are
 * indexed once, in the constructor. Static lookups go through Find and give an empty answer while
 * there is no data object. Parts and levels count from 1, arrays and table rows from 0.
 */
#include "game/fuwen/fuwen_data.h"

#include <algorithm>
#include <ranges>

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/bag_config.h"
#include "config/client_global_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/events/object_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/equip/equip_data.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_215_fuwen.h"

namespace tavo {
namespace {

constexpr const char* kPartWords[] = {"乾", "坤", "震", "巽", "坎", "离", "艮", "兑"};
// Read by level - 1: level 3 is "2转".
constexpr const char* kSuitNames[] = {"60级", "80级", "2转", "4转", "6转", "7转", "8转", "9转", "10转", "11转", "12转"};
// The highest suit id the preview shows while infusion is off; the next constant replaces it once
// infusion is on.
constexpr int kPreviewLimit = 23;
constexpr int kPreviewLimitZhuling = 999;
constexpr int kMaxSuitFiles = 99;
// Takes the suit's name, the number of pieces, then the two words of the tier's description, in
// this order.
constexpr char kTierLine[] = "{colorandsize;ff2828;18;%s%d件:}{colorandsize;edd9b2;18;%s}{colorandsize;1eff00;18;%s}";

}  // namespace

FuwenData::FuwenData() {
  int index = 1;
  for (const auto& file : ConfigManager::Instance().Series(BossRuneAttrCfg, 1)) {
    // The test comes before the record is stored, so 99 records are kept at most.
    if (index++ > kMaxSuitFiles) break;
    // The order matters: GetFuwenAttrCfg finds a suit by its place in this list, whereas the two
    // maps find it by id and by level.
    suit_files_.push_back(file);
    suit_plus_cfg_[file->runeplus.suitId] = file;
    suit_plus_cfg_level_[file->runeplus.level] = file;  // a later record of the level wins
  }
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::FuwenCanZhuling,
                                                    [this] { return FuwenCanZhulingRemind(); }));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::CanDecomposeFuwen, &GetCanDecomposeFuwenRemind));
  Own(GameCondMgr::Instance().ResgisterCheckFunc(
      GameCondType::FuwenCircle, [this](const Value& circle) { return CheckFuwenCircle(circle.AsInt()); }));
  // Passes true for ignore_level, unlike the synthesis check below.
  Own(BaseCell::AddBetterWhen(2, [](const ItemDataWrapper& item) { return GetIsBetterFuwen(item, true).has_value(); }));
  // The synthesis page marks a rune worth making.
  Own(BagData::SynthesisBetters().Add(10, [](const ItemDataWrapper& product, bool beyond_bag) -> std::optional<bool> {
    // No value means that this check has nothing to say about items that are not runes.
    if (ItemData::GetItemConfig(product.item_id).type != ItemType::itRune) return std::nullopt;
    // The product must beat the worn rune. When beyond_bag is set, a wearable rune in the bag that
    // already beats the worn one takes the mark away, even if the product scores higher still.
    return GetIsBetterFuwen(product, false) &&
           !(beyond_bag && GetMaxFuwenByInBag(ItemData::GetItemFuwenIndex(product.item_id).position));
  }));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [](const BagNotice& notice) {
    // Only a change of runes can alter the decompose dot. The infusion dot is recounted on every
    // change, since its material is whatever the configuration names.
    if (notice.MayAffect([](int item_id) { return ItemData::GetItemConfig(item_id).type == ItemType::itRune; })) {
      RecountRemind(RemindName::CanDecomposeFuwen);
    }
    RecountRemind(RemindName::FuwenCanZhuling);
  });
}

// --- From the server

void FuwenData::SetFuwenInfo(const SCFuwenInfo& message) {
  // The worn runes are replaced as a whole, while infusion levels are overwritten for the parts
  // that the message names.
  fuwen_list_.clear();
  for (const FuwenPart& entry : message.fuwen_list) {
    // Each rune becomes a new shared object and is not edited in place, so whoever still holds an
    // earlier ItemRef keeps reading the rune it had.
    if (IsPart(entry.fuwen_index)) fuwen_list_[entry.fuwen_index] = std::make_shared<const ItemDataWrapper>(entry.item);
  }
  for (const FuwenZhuling& entry : message.zhuling_data) {
    // Negative levels become 0, which keeps the total, and with it the remainder that picks the
    // next part, from going below zero.
    if (IsPart(entry.fuwen_index)) zhuling_level_[entry.fuwen_index - 1] = std::max(entry.level, 0);
  }
  RecountZhuling();
  CalcFuwenSuitLevelData();
  DispatchEvent(FUWEN_ITEM_CHNAGE);
  DispatchEvent(FUWEN_ZHULING_CHANGE);
  GameCondMgr::Instance().CheckCondType(GameCondType::FuwenCircle);
  RecountRemind(RemindName::FuwenCanZhuling);
}

void FuwenData::EquipOneFuwen(const SCFuwenEquipResultAck& message) {
  if (!IsPart(message.fuwen_index)) return Log("[FuwenData] a rune put on at no part {}", message.fuwen_index);
  fuwen_list_[message.fuwen_index] = std::make_shared<const ItemDataWrapper>(message.item);
  // Must precede the events, because their listeners may read suit levels and attributes.
  CalcFuwenSuitLevelData();
  DispatchEvent(FUWEN_ITEM_CHNAGE);
  GameCondMgr::Instance().CheckCondType(GameCondType::FuwenCircle);
}

void FuwenData::ChangeFuwenlv(int part, int level) {
  if (!IsPart(part)) return;
  zhuling_level_[part - 1] = std::max(level, 0);
  RecountZhuling();
  DispatchEvent(FUWEN_ZHULING_CHANGE);
  RecountRemind(RemindName::FuwenCanZhuling);
}

void FuwenData::SetZhulingActState(int state) {
  // Only 1 turns infusion on; any other state counts as off.
  zhuling_state_ = state == 1;
  DispatchEvent(FUWEN_ZHULING_STATE);
  RecountRemind(RemindName::FuwenCanZhuling);
}

// Parts are infused in turn, so the total alone tells whose turn it is. With eight parts, a total
// of 19 gives 19 % 8 + 1 = 4, the fourth part; a total of 16 starts again at part 1.
void FuwenData::RecountZhuling() {
  zhuling_total_level_ = 0;
  for (const int level : zhuling_level_) zhuling_total_level_ += level;
  zhuling_slot_index_ = zhuling_total_level_ % RUNE_PARTS + 1;
}

// Finds, for each number of pieces that a tier asks for, the highest suit level that the worn
// runes reach. A higher rune also counts towards lower suits. With levels 3, 3, 2, 2 and tiers of
// 2 and 4 pieces, level 2 has four pieces and level 3 has two, so 2 pieces map to level 3 and 4
// pieces to level 2.
void FuwenData::CalcFuwenSuitLevelData() {
  std::vector<int> levels;
  for (const auto& [part, rune] : fuwen_list_) {
    if (const int level = rune ? GetFuwenSuitLevel(rune->item_id) : 0; level > 0) levels.push_back(level);
  }
  const auto reaching = [&levels](int level) {
    return std::ranges::count_if(levels, [&](int l) { return l >= level; });
  };
  std::map<int, int> reached;
  for (const auto& [suit_id, suit] : suit_plus_cfg_) {
    const RuneSuitPlus& plus = suit->runeplus;
    const auto pieces = reaching(plus.level);
    for (const RuneSuitTier& tier : plus.plus) {
      // A count not met before starts at 0, so the maximum works from the first suit on and the
      // order of the suits does not matter.
      if (tier.count <= pieces) reached[tier.count] = std::max(reached[tier.count], plus.level);
    }
  }
  for (const auto& [count, level] : reached) {
    auto [entry, added] = suit_level_data_.try_emplace(count, level);
    // An unchanged entry is skipped, so the anger event is fired only when the level for its count
    // is new or different.
    if (!added && entry->second == level) continue;
    entry->second = level;
    if (count == ACT_ANGER_SUIT_COUNT) GlobalEventSystem().Fire(ObjectEventType::MAX_ANGER_VAL_CHANGE);
  }
}

// --- The worn runes

ItemRef FuwenData::GetFuwenData(int part) {
  const FuwenData* data = Find();
  if (!data) return nullptr;
  const auto found = data->fuwen_list_.find(part);
  return found == data->fuwen_list_.end() ? nullptr : found->second;
}

int64_t FuwenData::GetFuwenScore(const ItemDataWrapper& item) { return ItemData::GetItemScoreByData(item); }

// Goes from the item to its suit id and from there to the suit's level. 0 stands for no known
// suit, and CalcFuwenSuitLevelData leaves such runes out.
int FuwenData::GetFuwenSuitLevel(int item_id) {
  const FuwenData* data = Find();
  if (!data) return 0;
  const auto found = data->suit_plus_cfg_.find(ItemData::GetItemConfig(item_id).suitId);
  return found == data->suit_plus_cfg_.end() ? 0 : found->second->runeplus.level;
}

// Every part must hold a rune, and all must share one suit level. Levels are compared, not suit
// ids.
bool FuwenData::IsFullEquip() const {
  std::optional<int> shared;
  for (int part = 1; part <= RUNE_PARTS; ++part) {
    const ItemRef rune = GetFuwenData(part);
    if (!rune) return false;
    const int level = GetFuwenSuitLevel(rune->item_id);
    if (shared && *shared != level) return false;
    shared = level;
  }
  return true;
}

// Gives the score when the rune beats the worn one, and no value otherwise. An equal score is not
// better. An empty part counts as 0, so there any score above 0 wins.
std::optional<int64_t> FuwenData::GetIsBetterFuwen(const ItemDataWrapper& item, bool ignore_level) {
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  if (item.item_id <= 0 || config.type != ItemType::itRune || EquipData::CheckHasLimit(config, ignore_level)) {
    return std::nullopt;
  }
  const ItemRef worn = GetFuwenData(ItemData::GetItemFuwenIndex(item.item_id).position);
  const int64_t score = GetFuwenScore(item);
  if (score > (worn ? GetFuwenScore(*worn) : 0)) return score;
  return std::nullopt;
}

// Works in two steps: the highest score among the bag's runes for this part that the role may
// wear, then a comparison of that one with the worn rune. On equal scores the rune met first
// stays.
ItemRef FuwenData::GetMaxFuwenByInBag(int part) {
  ItemRef best;
  int64_t best_score = 0;
  for (const auto& [series, stack] : BagData::Instance().GetBagItemDataListByType(ItemType::itRune)) {
    if (ItemData::GetItemFuwenIndex(stack->item_id).position != part ||
        EquipData::CheckHasLimit(ItemData::GetItemConfig(stack->item_id))) {
      continue;
    }
    if (const int64_t score = GetFuwenScore(*stack); score > best_score) {
      best = stack;
      best_score = score;
    }
  }
  return best && GetIsBetterFuwen(*best, false) ? best : nullptr;
}

// --- Infusion

std::optional<std::vector<Consume>> FuwenData::GetFuwenZhulingConsume() const {
  // The price changes once per full round over all parts. With eight parts, a total of 19 gives 19
  // / 8 = 2, the third row. Past the last row there is no price, hence no value.
  const auto* cycle = FindAt(Config(RuneConsumeConfig), zhuling_total_level_ / RUNE_PARTS);
  if (!cycle) return std::nullopt;
  return *cycle;
}

std::optional<AttrList> FuwenData::GetZhulingAttrCfg(int part, int level) {
  // Level 0 means not infused and has no row; level 1 is row 0 of the part's own table.
  if (!IsPart(part) || level <= 0) return std::nullopt;
  const auto table = FindConfig(RuneSlotAttrCfg, part);
  const auto* row = table ? FindAt(*table, level - 1) : nullptr;
  if (!row) return std::nullopt;
  return *row;
}

AttrList FuwenData::GetZhulingAllAttrCfg() const {
  AttrList all;
  for (int part = 1; part <= RUNE_PARTS; ++part) {
    if (const auto attrs = GetZhulingAttrCfg(part, GetZhulingLevel(part)))
      all = CommonDataManager::AddAttr(all, *attrs);
  }
  return all;
}

// The same sum as above, with only the part whose turn it is taken one level higher: at a total of
// 19 with eight parts, that is part 4.
AttrList FuwenData::GetNextZhulingAllAttrCfg() const {
  AttrList all;
  for (int part = 1; part <= RUNE_PARTS; ++part) {
    const int level = GetZhulingLevel(part) + (part == zhuling_slot_index_ ? 1 : 0);
    if (const auto attrs = GetZhulingAttrCfg(part, level)) all = CommonDataManager::AddAttr(all, *attrs);
  }
  return all;
}

// --- Suits and attributes

AttrList FuwenData::GetFuwenAllAttr() const {
  AttrList all;
  for (int part = 1; part <= RUNE_PARTS; ++part) {
    const ItemRef rune = GetFuwenData(part);
    // A part without a rune adds nothing here, not even its infusion. GetZhulingAllAttrCfg, by
    // contrast, counts infusion whether or not a rune is worn.
    if (!rune) continue;
    all = CommonDataManager::AddAttr(all, ItemData::GetStaitcAttrs(ItemData::GetItemConfig(rune->item_id)));
    if (const auto attrs = GetZhulingAttrCfg(part, GetZhulingLevel(part)))
      all = CommonDataManager::AddAttr(all, *attrs);
  }
  // Tiers add up: if 2 pieces reach level 3 and 4 pieces reach level 2, both the two-piece tier of
  // level 3 and the four-piece tier of level 2 are added.
  for (const auto& [count, level] : suit_level_data_)
    all = CommonDataManager::AddAttr(all, GetFuwenSuitAttrs(level, count));
  return all;
}

AttrList FuwenData::GetFuwenSuitAttrs(int level, int count) const {
  const auto suit = suit_plus_cfg_level_.find(level);
  if (suit == suit_plus_cfg_level_.end()) return {};
  for (const RuneSuitTier& tier : suit->second->runeplus.plus) {
    // The count must match a tier exactly; 3 pieces find nothing in a suit with tiers of 2 and 4.
    if (tier.count == count) return tier.attrs;
  }
  return {};
}

// Returns one row in every case, with empty words when the level or count is unknown. The text
// builders below call front() on the result without a check and depend on this.
std::vector<AttrRow> FuwenData::GetFuwenSuitAttrsFormat(int level, int count) const {
  AttrRow row;
  if (const auto suit = suit_plus_cfg_level_.find(level); suit != suit_plus_cfg_level_.end()) {
    for (const RuneSuitTier& tier : suit->second->runeplus.plus) {
      if (tier.count != count) continue;
      if (tier.desc.size() > 0) row.type_str = tier.desc[0];
      if (tier.desc.size() > 1) row.value_str = tier.desc[1];
      break;
    }
  }
  return {row};
}

AttrList FuwenData::GetFuwenAttrCfg(int item_id) const {
  const RunePlace place = ItemData::GetItemFuwenIndex(item_id);
  // Suit and position both count from 1. If either lies outside its table, the result is an empty
  // list.
  const auto* suit = FindAt(suit_files_, place.suit - 1);
  const auto* attrs = suit ? FindAt((*suit)->runecfg, place.position - 1) : nullptr;
  return attrs ? *attrs : AttrList{};
}

// A level beyond the names is shown as its number: level 12 reads "12".
std::string FuwenData::GetSuitName(int level) {
  const char* const* name = FindAt(kSuitNames, level - 1);
  return name ? *name : std::to_string(level);
}

// Row 0 of the limits applies until the anger suit's piece count is reached. After that the row is
// the lowest level among all reached counts, so levels 3 and 2 together read row 2.
int64_t FuwenData::GetMaxAnger() const {
  int lowest = 0;
  if (suit_level_data_.contains(ACT_ANGER_SUIT_COUNT)) {
    lowest = std::ranges::min(suit_level_data_ | std::views::values);
  }
  const auto* limit = FindAt(Config(RuneAnger).limit, lowest);
  return limit ? limit->value : 0;
}

int64_t FuwenData::GetAngerAddPoint() const { return Config(RuneAnger).addPoint; }

// --- The suit page's texts

std::string FuwenData::GetSuitAttrsPreviewRich() const {
  const int limit = zhuling_state_ ? kPreviewLimitZhuling : kPreviewLimit;
  std::string text;
  for (const auto& [suit_id, suit] : suit_plus_cfg_) {
    // Ends the loop instead of skipping one suit, which relies on the suits coming in ascending
    // order of id.
    if (suit_id > limit) break;
    const RuneSuitPlus& plus = suit->runeplus;
    const std::string name = GetSuitName(plus.level);
    // Puts a small-sized blank line between suits, but none before the first.
    if (!text.empty()) text += "\n{colorandsize;ff7f00;15;\n}";
    text += Format("{colorandsize;af8e58;20;%s套装属性}", name);
    for (const RuneSuitTier& tier : plus.plus) {
      const AttrRow words = GetFuwenSuitAttrsFormat(plus.level, tier.count).front();
      text += "\n" + Format(kTierLine, name, tier.count, words.type_str, words.value_str);
    }
  }
  return text;
}

std::string FuwenData::GetFuwenSuitAttrsRich() const {
  std::string text;
  for (const auto& [count, level] : suit_level_data_) {
    const AttrRow words = GetFuwenSuitAttrsFormat(level, count).front();
    if (!text.empty()) text += "\n";
    text += Format(kTierLine, GetSuitName(level), count, words.type_str, words.value_str);
  }
  return text;
}

// Takes the highest suit level reached, or level 1 when none is, and lights each part whose rune
// is at that level or above. With worn levels 3, 3, 2, 2 where two pieces reach level 3, two parts
// are lit and the count reads 2.
std::string FuwenData::GetSuitWordStateRich() const {
  int level = 1;
  if (!suit_level_data_.empty()) level = std::ranges::max(suit_level_data_ | std::views::values);
  // Filled in a first pass because the heading, which carries the count, comes before the parts'
  // words.
  std::array<bool, RUNE_PARTS> lit{};
  int count = 0;
  for (int part = 1; part <= RUNE_PARTS; ++part) {
    const ItemRef rune = GetFuwenData(part);
    lit[part - 1] = rune && GetFuwenSuitLevel(rune->item_id) >= level;
    count += lit[part - 1] ? 1 : 0;
  }
  std::string text = Format("{colorandsize;af8e58;22;%s齐鸣套装}{colorandsize;ff2828;22;(%d/%d)}", GetSuitName(level),
                            count, RUNE_PARTS);
  text += "\n{colorandsize;af8e58;15;\n}";
  for (int part = 1; part <= RUNE_PARTS; ++part) {
    text += Format(" {colorandsize;%s;20;%s}", lit[part - 1] ? COLORSTR::ORANGE : "767374", kPartWords[part - 1]);
  }
  return text;
}

// --- Red dots and the condition

int FuwenData::FuwenCanZhulingRemind() const {
  if (!zhuling_state_) return 0;
  const auto consume = GetFuwenZhulingConsume();
  if (!consume || consume->empty()) return 0;
  const Consume& first = consume->front();
  // Only the first material of the price decides, and a price without a count is taken as 0.
  return BagData::Instance().GetItemNumInBagById(first.id) >= static_cast<double>(first.count.value_or(0)) ? 1 : 0;
}

// One item in the bag that the rune section of the decompose table lists is enough, so the search
// stops at the first hit.
int FuwenData::GetCanDecomposeFuwenRemind() {
  const auto table = FindConfig(EquipDecomposeConfig);
  const DecomposeType* runes = table ? FindIn(*table, static_cast<int>(EQUIP_DECOMPOSE_TYPES::FUWEN)) : nullptr;
  if (!runes) return 0;
  for (const auto& [series, stack] : BagData::Instance().GetDataListSeries()) {
    if (runes->itemList.contains(stack->item_id)) return 1;
  }
  return 0;
}

// Holds only if every part wears a rune of at least this circle; a single empty part fails it,
// even for circle 0.
bool FuwenData::CheckFuwenCircle(int circle) const {
  for (int part = 1; part <= RUNE_PARTS; ++part) {
    const ItemRef rune = GetFuwenData(part);
    if (!rune || ItemData::GetItemLevel(rune->item_id).circle < circle) return false;
  }
  return true;
}

}  // namespace tavo
