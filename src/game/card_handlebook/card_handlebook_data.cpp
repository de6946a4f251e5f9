/*
 * Keeps one record per configured card and derives from it what the handbook's pages show. The
 * constructor builds the records from the config, keyed by series and slot, and server messages
 * then change them in place. The full info message decides visibility, level and score; the two
 * result messages each touch a single card. Applied messages end in Changed(), which recounts the
 * reminder and raises UPDATE_CARD_INFO. The decompose candidates are a separate list, rebuilt from
 * the bag on request and limited to shown cards, so it stays empty until the info message has
 * shown some.
 */
#include "game/card_handlebook/card_handlebook_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/card_handlebook/card_handlebook_strings.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/remind_manager.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// A series' files, read on first use and kept for the run.
template <class Table>
const auto* Kept(const Table& table, int series) {
  using Holder = decltype(FindConfig(table, series));
  // A static in a template exists once per Table type, not per table object, so two tables of one
  // type would share these entries. Map nodes do not move, which keeps returned pointers valid
  // while further series are added.
  static std::map<int, Holder> kept;
  auto [at, fresh] = kept.try_emplace(series);
  // A new series starts with an empty holder. If the lookup finds nothing, the empty holder stays,
  // so a missing series is looked up once and gives null from then on. Series of 0 or below are
  // not looked up.
  if (fresh && series > 0) at->second = FindConfig(table, series);
  return at->second ? &*at->second : nullptr;
}

const PokedexCardCfg* CardCfg(int series, int slot) {
  const auto* slots = FindIn(Config(PokedexUpgradeConfig), series);
  return slots ? FindIn(*slots, slot) : nullptr;
}

// An attribute without a job suits every profession; one with a job is kept only if it equals the
// role's base profession.
AttrList ForRoleProf(const AttrList& attrs) {
  const int prof = RoleData::Instance().GetRoleBaseProf();
  AttrList kept;
  std::ranges::copy_if(attrs, std::back_inserter(kept),
                       [prof](const TypedAttr& a) { return !a.job || *a.job == prof; });
  return kept;
}

std::string AttrText(const AttrList& attrs, const char* type_color, std::string_view split = "\n") {
  return RoleData::FormatAttrContent(attrs, {.type_str_color = type_color}, split);
}

int64_t Score(const AttrList& attrs) { return CommonDataManager::GetAttrSetScore(attrs); }

bool IsCardChange(const BagNotice& notice) {
  return notice.MayAffect([](int item_id) { return ItemData::GetItemConfig(item_id).type == ItemType::itPokedex; });
}

}  // namespace

CardHandlebookData::CardHandlebookData() {
  for (const auto& [series, slots] : Config(PokedexUpgradeConfig)) {
    for (const auto& [slot, card] : slots) {
      CardRecord record{.xl_index = series, .cw_index = slot};
      // A card without an activation row keeps item id 0 and rarity 1. SetShowCardData skips such
      // a card, so it also stays hidden.
      if (!card.activation.empty()) {
        record.item_id = card.activation.front().id;
        record.rarity = card.activation.front().rarity;
      }
      cards_.emplace(std::pair(series, slot), record);
    }
  }
}

void CardHandlebookData::SetListenerEvent() {
  // The request goes out on each call, so a repeated call refreshes the cards. The listeners and
  // reminder checks below are registered once, guarded by listening_; otherwise a second call
  // would add them again.
  Send(CSCardHandleInfoReq{});
  if (listening_) return;
  listening_ = true;
  // Level and circle are inputs of MeetsUnlock, so a change in either can reveal cards. Other
  // attributes, apart from the ride level, are ignored here.
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [this](const AttrChange& change) {
    if (change.key != OBJ_ATTR::ACTOR_RIDE_LEVEL && change.key != OBJ_ATTR::CREATURE_LEVEL &&
        change.key != OBJ_ATTR::ACTOR_CIRCLE) {
      return;
    }
    // The server's answer applies the unlock conditions again.
    Send(CSCardHandleInfoReq{});
    Changed();
  });
  // A bag change leaves the records as they are; it can only alter what is affordable and what can
  // be decomposed, so two recounts are enough.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [](const BagNotice& notice) {
    if (!IsCardChange(notice)) return;
    RecountRemind(RemindName::CardHandlebook);
    RecountRemind(RemindName::CardCanDescompose);
  });
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::CardHandlebook, [this] { return GetRemindNum(); }));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::CardCanDescompose,
                                                    [this] { return GetCardCanDescompose(); }));
}

bool CardHandlebookData::MeetsUnlock(const PokedexActivation& unlock) const {
  const RoleData& role = RoleData::Instance();
  // Without an OtherData object the merge days count as 0, so a card that asks for 1 or more stays
  // locked.
  const int merge_days = OtherData::Find() ? OtherData::Find()->GetCombindDays() : 0;
  // The four limits are inclusive and must hold together: a card asking for level 80 unlocks at
  // exactly 80.
  return unlock.opensvrday <= OtherData::GetOpenServerDays() && unlock.combinesvrday <= merge_days &&
         unlock.level <= role.GetAttr(OBJ_ATTR::CREATURE_LEVEL) &&
         unlock.circle <= role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE);
}

// Treats the message as the complete state. The entries are first gathered by (series, slot), the
// last one winning on a duplicate, and then each configured card is checked against them. Entries
// for cards that are not configured therefore have no effect.
void CardHandlebookData::SetShowCardData(const SCCardHandleInfo& info) {
  std::map<std::pair<int, int>, int> levels;
  for (const CardLevelEntry& entry : info.card_list) {
    levels[{entry.type_index, entry.caowei_index}] = entry.card_level;
  }
  for (auto& [key, card] : cards_) {
    const PokedexCardCfg* cfg = CardCfg(key.first, key.second);
    // A card that fails the conditions is left untouched, not reset: one shown earlier keeps its
    // visibility, level and score.
    if (!cfg || cfg->activation.empty() || !MeetsUnlock(cfg->activation.front())) continue;
    const int* level = FindIn(levels, key);
    // Absence from the list means not activated, so a level held from before is cleared here.
    card.level = level ? std::optional(*level) : std::nullopt;
    card.is_jihuo = level != nullptr;
    // A card that is not activated is scored at level 0, giving its tile a number to show.
    // GetTypeIndexPowerNum leaves that score out of the totals because the level is absent.
    card.battle_num = Score(GetOneCardAttr(key.first, key.second, level ? *level : 0));
    card.is_show = true;
  }
  Changed();
}

// Shared by the activation and level-up results. It changes an existing record and never adds one,
// so a result for an unconfigured card is logged and dropped without an event. is_show is not
// touched.
void CardHandlebookData::SetCardLevel(int series, int slot, int level, bool with_score) {
  const auto at = cards_.find({series, slot});
  if (at == cards_.end()) {
    Log("card handbook: a result for series {} slot {}, which is no card", series, slot);
    return;
  }
  at->second.level = level;
  at->second.is_jihuo = true;
  if (with_score) at->second.battle_num = Score(GetOneCardAttr(series, slot, level));
  Changed();
}

// An activated card keeps the level-0 score that the states gave it.
void CardHandlebookData::UpdateJihuoCardData(const SCCardFireResult& result) {
  SetCardLevel(result.type_index, result.caowei_index, result.card_level, false);
}

void CardHandlebookData::UpdateUpCardData(const SCCardUpLevelResult& result) {
  SetCardLevel(result.type_index, result.caowei_index, result.card_level, true);
}

// The recount is requested before the event goes out to the views.
void CardHandlebookData::Changed() {
  RecountRemind(RemindName::CardHandlebook);
  DispatchEvent(UPDATE_CARD_INFO);
}

const CardRecord* CardHandlebookData::GetOneCardShowData(int series, int slot) const {
  return FindIn(cards_, std::pair(series, slot));
}

// The pointers lead into cards_ and show later changes to the records; copy a record to keep a
// snapshot. The map is ordered by series and slot, so the result runs by rising slot. No series
// gives an empty list.
std::vector<const CardRecord*> CardHandlebookData::GetTypeCardShowData(std::optional<int> series) const {
  std::vector<const CardRecord*> shown;
  if (!series) return shown;
  for (const auto& [key, card] : cards_) {
    if (key.first == *series && card.is_show) shown.push_back(&card);
  }
  return shown;
}

int CardHandlebookData::GetMaxLevel(int series, int slot) {
  const auto* slots = GetServerPokedexAttrCfg(series);
  const auto* rows = slots ? FindIn(*slots, slot) : nullptr;
  // Row 0 holds the level-0 attributes, so 11 rows mean a top level of 10.
  return rows && !rows->empty() ? static_cast<int>(rows->size()) - 1 : 0;
}

std::optional<Consume> CardHandlebookData::GetOneCardConsumNum(int series, int slot, std::optional<int> level) {
  // A card that is not activated skips this test, so it still gets its cost where the top level is
  // 0.
  if (level && *level >= GetMaxLevel(series, slot)) return std::nullopt;
  const PokedexCardCfg* cfg = CardCfg(series, slot);
  if (!cfg) return std::nullopt;
  // The list is indexed from 0 by the current level. An absent level and level 0 both read the
  // first cost, and level 3 reads the fourth.
  const Consume* cost = FindAt(cfg->consume, level.value_or(0));
  return cost ? std::optional(*cost) : std::nullopt;
}

bool CardHandlebookData::GetIsCardRemind(const CardRecord& card) {
  if (card.is_jihuo) {
    // The cost is already absent at the top level, so no dot is lit there. A cost without a count
    // is taken as 0 and is met by whatever the bag holds.
    const std::optional<Consume> cost = GetOneCardConsumNum(card.xl_index, card.cw_index, card.level);
    return cost && BagData::GetConsumesCount(cost->id, cost->type) >= cost->count.value_or(0) &&
           card.level.value_or(0) < GetMaxLevel(card.xl_index, card.cw_index);
  }
  return card.is_show && BagData::Instance().HasItem(card.item_id);
}

bool CardHandlebookData::GetIsRemindByIndex(int series) const {
  return std::ranges::any_of(
      cards_, [series](const auto& entry) { return entry.first.first == series && GetIsCardRemind(entry.second); });
}

std::array<int, CardHandlebookData::kStarCount> CardHandlebookData::GetCardStars(const CardRecord& card) {
  // Activation itself counts as the first star, so s is the level plus 1. Level 6 gives s = 7,
  // tier (7 - 1) / 5 + 1 = 2 and lit = 7 % 5 = 2, hence the stars 2, 2, 1, 1, 1.
  const int s = card.is_jihuo ? card.level.value_or(0) + 1 : 0;
  const int tier = s > 0 ? (s - 1) / kStarCount + 1 : 0;
  // An exact multiple of five must light the whole row, where the plain remainder would give 0.
  // Level 4 gives s = 5, tier 1 and lit 5: five stars of tier 1.
  const int lit = s > 0 && s % kStarCount == 0 ? kStarCount : s % kStarCount;
  std::array<int, kStarCount> stars{};
  // Stars past the lit ones keep the previous tier. The max stops tier 0, a card not activated,
  // from yielding -1.
  for (int i = 1; i <= kStarCount; ++i) stars[i - 1] = i <= lit ? tier : std::max(tier - 1, 0);
  return stars;
}

// A flag and not a count: 1 as soon as one card has a red dot, whatever its series.
int CardHandlebookData::GetRemindNum() const {
  return std::ranges::any_of(cards_, [](const auto& entry) { return GetIsCardRemind(entry.second); }) ? 1 : 0;
}

// Asking for this reminder also rebuilds bag_card_list_, because the list getter refreshes it from
// the bag.
int CardHandlebookData::GetCardCanDescompose() { return GetDescomposeCardBagList().empty() ? 0 : 1; }

// The file is a list whose first element holds the data: slot to rows, and each row is the
// attribute list of one level, starting at level 0. An empty file gives null like a missing one.
const std::map<int, std::vector<std::vector<TypedAttr>>>* CardHandlebookData::GetServerPokedexAttrCfg(int series) {
  const auto* file = Kept(PokedexSuitAttrs, series);
  return file && !file->empty() ? &file->front() : nullptr;
}

const std::vector<PokedexSuitTier>* CardHandlebookData::GetServerPokedexAddAttrCfg(int series) {
  const auto* file = Kept(PokedexPlusSuit, series);
  return file && !file->empty() ? &file->front().attrPlus : nullptr;
}

// A missing series, slot or level gives an empty list, so callers need no null check.
AttrList CardHandlebookData::GetOneCardAttr(int series, int slot, int level) {
  const auto* slots = GetServerPokedexAttrCfg(series);
  const auto* rows = slots ? FindIn(*slots, slot) : nullptr;
  const auto* row = rows ? FindAt(*rows, level) : nullptr;
  return row ? *row : AttrList{};
}

std::optional<AttrList> CardHandlebookData::GetAttrByItemId(int item_id) {
  const auto [series, slot] = GetCardSeriessAndIndexById(item_id);
  if (!series) return std::nullopt;
  return GetOneCardAttr(*series, slot, 0);
}

std::pair<std::optional<std::string>, std::optional<std::string>> CardHandlebookData::GetOneCardAttrShowString(
    int series, int slot, std::optional<int> level) {
  // Only one side is filled at the ends of the scale. With a top level of 10, no level gives
  // (none, level 0), level 4 gives (4, 5) and level 10 gives (10, none).
  const auto text = [&](int at) { return AttrText(GetOneCardAttr(series, slot, at), COLORSTR::OLIVE); };
  if (!level) return {std::nullopt, text(0)};
  if (*level < GetMaxLevel(series, slot)) return {text(*level), text(*level + 1)};
  return {text(*level), std::nullopt};
}

std::optional<CardSuitTexts> CardHandlebookData::GetCardAddtionStringDataByIdx(int series, bool one_line) const {
  const std::vector<PokedexSuitTier>* tiers = GetServerPokedexAddAttrCfg(series);
  if (!tiers || tiers->empty()) return std::nullopt;
  CardSuitTexts texts;
  // Only shown cards are counted, so both numbers leave out cards that are still locked.
  for (const CardRecord* card : GetTypeCardShowData(series)) {
    ++texts.shown;
    if (card->is_jihuo) ++texts.activated;
  }
  const int n = texts.activated;
  int current = 0;
  // Finds the highest tier reached, stopping at the first one that needs more cards; this relies
  // on the tiers being sorted by rising count. With tiers of 2, 4 and 6 cards and 5 activated, the
  // third stops the loop and current becomes 2.
  for (int position = 1; position <= std::ssize(*tiers); ++position) {
    const PokedexSuitTier& tier = (*tiers)[position - 1];
    if (tier.count > n) {
      // This takes the tier's own level, not its position, so it agrees with the indexing below
      // only if the levels run 1, 2, 3 in row order.
      current = tier.level - 1;
      break;
    }
    current = position;
  }
  // Before the first tier is reached, tier 1 is shown as the current one and its head tells how
  // far it is.
  if (n == 0 || current <= 0) current = 1;
  // current may come from a configured level, so it is capped to the number of tiers before it is
  // used as an index.
  current = std::min<int>(current, std::ssize(*tiers));
  // At the last tier there is nothing further, so next repeats it.
  const int next = current == std::ssize(*tiers) ? current : current + 1;
  const auto head = [n](const PokedexSuitTier& tier) {
    // The activated number is capped at what the tier needs: 5 activated cards read as 4/4 for a
    // tier of 4, and as 5/6 for a tier of 6.
    return Format(Language::CardHandlebook::CardCount, tier.name, std::min(n, tier.count), tier.count);
  };
  const PokedexSuitTier& now = (*tiers)[current - 1];
  const PokedexSuitTier& then = (*tiers)[next - 1];
  if (one_line) {
    texts.current = head(now) + "\n" + AttrText(ForRoleProf(now.attrs), COLORSTR::OLIVE, "   ") + "   ";
  } else {
    texts.current = head(now) + "\n" + AttrText(ForRoleProf(now.attrs), COLORSTR::OLIVE);
  }
  texts.next = std::string(Language::Common::AddTipText2) + head(then) + "\n" +
               AttrText(ForRoleProf(then.attrs), COLORSTR::GRAY);
  return texts;
}

int64_t CardHandlebookData::GetTypeIndexPowerNum(std::optional<int> series) const {
  int64_t sum = 0;
  if (!series) return sum;
  for (const auto& [key, card] : cards_) {
    // The level test keeps cards that are not activated out of the sum, though they carry a
    // level-0 score.
    if (key.first == *series && card.level) sum += card.battle_num;
  }
  return sum;
}

int64_t CardHandlebookData::GetAllPowerNum() const {
  // The keys repeat a series for each of its slots; the set makes sure that each series is summed
  // once.
  std::set<int> series;
  for (const auto& entry : cards_) series.insert(entry.first.first);
  int64_t sum = 0;
  for (const int one : series) sum += GetTypeIndexPowerNum(one);
  return sum;
}

// An item without a slot condition gets slot 0, which matches no card as slots start at 1. Callers
// test only the series for presence.
std::pair<std::optional<int>, int> CardHandlebookData::GetCardSeriessAndIndexById(int item_id) {
  const ItemConfig& config = ItemData::GetItemConfig(item_id);
  return {config.LastCondition(UseCondition::ucRuneSuitID),
          config.LastCondition(UseCondition::ucRuneTakeOnPos).value_or(0)};
}

std::optional<std::string> CardHandlebookData::GetCardTypeName(int item_id) {
  const std::optional<int> series = GetCardSeriessAndIndexById(item_id).first;
  const char* const* name = series ? FindAt(Language::CardHandlebook::TypeName, *series) : nullptr;
  return name ? std::optional<std::string>(*name) : std::nullopt;
}

Color3B CardHandlebookData::GetCardShowByColor(std::optional<int> quality) {
  // An absent quality is read as 0 and, like 1 and values above 6, ends in green.
  switch (quality.value_or(0)) {
    case 2: return COLOR3B::BLUE;
    case 3: return COLOR3B::PURPLE;
    case 4: return COLOR3B::ORANGE;
    case 5: return COLOR3B::RED;
    case 6: return COLOR3B::GOLD;
    default: return COLOR3B::GREEN;
  }
}

void CardHandlebookData::SetOpenCardData(const CardRecord& card) {
  // Keeps the key and not the record, so GetOpenCardData returns the card's present state. It is
  // stored before the event because the listener reads it back at once.
  cur_card_ = std::pair(card.xl_index, card.cw_index);
  DispatchEvent(CLICK_CARD_DATA);
}

const CardRecord* CardHandlebookData::GetOpenCardData() const {
  return cur_card_ ? GetOneCardShowData(cur_card_->first, cur_card_->second) : nullptr;
}

// Rebuilds the list from the bag. A stack enters only if its item is the item of a shown card in
// its series; the match is by item id, not by slot. Stacks are not merged, so two stacks of one
// card give two entries.
void CardHandlebookData::InitDescomposeCardDataList() {
  bag_card_list_.clear();
  for (const auto& [series, item] : BagData::Instance().GetBagItemDataListByType(ItemType::itPokedex)) {
    const std::optional<int> card_series = GetCardSeriessAndIndexById(item->item_id).first;
    if (!card_series) continue;
    for (const CardRecord* card : GetTypeCardShowData(card_series)) {
      if (card->item_id != item->item_id) continue;
      bag_card_list_.push_back(
          {.item_id = item->item_id, .num = item->num, .series = item->series, .is_bind = item->is_bind != 0});
    }
  }
}

// The reference is to the member that the next rebuild clears and refills, so a caller who needs a
// stable list must copy it.
const std::vector<CardCandidate>& CardHandlebookData::GetDescomposeCardBagList() {
  InitDescomposeCardDataList();
  return bag_card_list_;
}

int64_t CardHandlebookData::GetDecomposeCardExp(int item_id) {
  const auto [series, slot] = GetCardSeriessAndIndexById(item_id);
  if (!series) return 0;
  const PokedexResolveSeries* resolve = FindIn(Config(PokedexResolveCfg), *series);
  const std::vector<int64_t>* entry = resolve ? FindIn(resolve->items, slot) : nullptr;
  // Index 1 is the second value of the entry. A gap on the way, be it series, slot or value, makes
  // the card worth 0.
  const int64_t* value = entry ? FindAt(*entry, 1) : nullptr;
  return value ? *value : 0;
}

int64_t CardHandlebookData::GetDecomposeListObtain(const std::vector<CardCandidate>& list) {
  int64_t sum = 0;
  // The worth is per card, so it is multiplied by the stack: 3 cards worth 20 and 1 worth 50 make
  // 110.
  for (const CardCandidate& candidate : list) sum += GetDecomposeCardExp(candidate.item_id) * candidate.num;
  return sum;
}

void CardHandlebookData::SetCardDecomposeResult(const SCDecomposeCardResult& result) {
  exp_ = result.exp;
  num_ = result.num;
  DispatchEvent(CARD_DESCOMPOSE_RESULT);
}

void CardHandlebookData::SetCardChessData(int series, bool on) {
  // The array has one more place than there are series, so that the series is the index and place
  // 0 stays unused. The check keeps writes within 1 to 7.
  if (series < 1 || series > kSeriesCount) return;
  type_show_[series] = on ? 1 : 0;
  DispatchEvent(CARD_CHESS_CHANGE);
}

// Works on bag_card_list_ as last built and does not refresh it. The second value is the number of
// cards, not stacks: stacks of 3 and 5 give 8.
std::pair<std::vector<CardCandidate>, int64_t> CardHandlebookData::RquipTypeShow(int series) const {
  std::pair<std::vector<CardCandidate>, int64_t> result;
  for (const CardCandidate& candidate : bag_card_list_) {
    if (GetCardSeriessAndIndexById(candidate.item_id).first != series) continue;
    result.first.push_back(candidate);
    result.second += candidate.num;
  }
  return result;
}

std::vector<CardCandidate> CardHandlebookData::RevertTypeEquip(const std::array<int, kSeriesCount + 1>& flags) {
  // One rebuild before the loop lets all the ticked series be picked from the same state of the
  // bag.
  InitDescomposeCardDataList();
  std::vector<CardCandidate> list;
  for (int series = 1; series <= kSeriesCount; ++series) {
    // Only the value 1 selects a series. The result is grouped by rising series, and the flag at
    // place 0 is not read.
    if (flags[series] != 1) continue;
    std::ranges::copy(RquipTypeShow(series).first, std::back_inserter(list));
  }
  return list;
}

}  // namespace tavo
