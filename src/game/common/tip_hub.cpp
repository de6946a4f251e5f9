/*
 * Joins the item tip to the features that extend it: features put callables into the lists, and
 * the helper functions query them and supply a default when nothing answers. A ForEach visitor
 * returns true to stop and false to go on, and this alone separates first answer wins, ask until
 * refused and tell everyone. Other helpers look up one key with Find and do nothing, or answer
 * null, none or false, when it is absent. The lists are local statics, so registering does not
 * depend on the order in which static objects start.
 */
#include "game/common/tip_hub.h"

namespace tavo::TipHub {

HubList<int, Section>& Sections() {
  static HubList<int, Section> list;
  return list;
}

HubList<int, OwnAttrs>& BaseAttrs() {
  static HubList<int, OwnAttrs> list;
  return list;
}

HubList<int, OwnRows>& BaseRows() {
  static HubList<int, OwnRows> list;
  return list;
}

HubList<int, Suit>& Suits() {
  static HubList<int, Suit> list;
  return list;
}

HubList<int, HeaderText>& Titles() {
  static HubList<int, HeaderText> list;
  return list;
}

HubList<int, HeaderText>& LevelTexts() {
  static HubList<int, HeaderText> list;
  return list;
}

// Shared by the lists of HeaderText. An answer counts by being present, not by its content: an
// empty string ends the walk and is returned, while nullopt passes the question to the next place.
std::optional<std::string> Ask(const HubList<int, HeaderText>& list, const ItemDataWrapper& item,
                               const ItemConfig& config) {
  std::optional<std::string> text;
  list.ForEach([&](int, const auto& of) { return (text = of(item, config)).has_value(); });
  return text;
}

HubList<int, HeaderText>& NameSuffixes() {
  static HubList<int, HeaderText> list;
  return list;
}

HubList<int, HeaderText>& KindNames() {
  static HubList<int, HeaderText> list;
  return list;
}

HubList<int, UsableLevel>& UsableLevels() {
  static HubList<int, UsableLevel> list;
  return list;
}

HubList<int, void(const ItemDataWrapper&, const ItemConfig&)>& ItemRequests() {
  static HubList<int, void(const ItemDataWrapper&, const ItemConfig&)> list;
  return list;
}

// Looks at place 0 alone, so a request registered under another key is not run from here. OpenBox,
// FlyTo and BuyAtOnce work the same way.
void RequestItem(const ItemDataWrapper& item, const ItemConfig& config) {
  if (const auto* request = ItemRequests().Find(0)) (*request)(item, config);
}

HubList<int, Origin>& Origins() {
  static HubList<int, Origin> list;
  return list;
}

// With no answer the source comes back unchanged, so FROM_BAG stays FROM_BAG and callers need no
// check of their own.
EquipTip OriginOf(const ItemConfig& config, EquipTip from) {
  std::optional<EquipTip> origin;
  Origins().ForEach([&](int, const auto& of) { return (origin = of(config, from)).has_value(); });
  return origin.value_or(from);
}

HubList<int, std::optional<TipIllusions>(int)>& Illusions() {
  static HubList<int, std::optional<TipIllusions>(int)> list;
  return list;
}

HubList<int, std::optional<TipCard>(const ItemConfig&)>& Cards() {
  static HubList<int, std::optional<TipCard>(const ItemConfig&)> list;
  return list;
}

// Without an answer the card has no attributes, an empty type name and a rarity of 1, which keeps
// it within the range from 1 to 5.
TipCard CardOf(const ItemConfig& config) { return Cards().FirstAnswer(config).value_or(TipCard{}); }

HubList<int, std::optional<TipRune>(const ItemDataWrapper&)>& Runes() {
  static HubList<int, std::optional<TipRune>(const ItemDataWrapper&)> list;
  return list;
}

TipRune RuneOf(const ItemDataWrapper& rune) { return Runes().FirstAnswer(rune).value_or(TipRune{}); }

HubList<int, std::optional<TipSuitSkill>(int, int)>& SuitSkills() {
  static HubList<int, std::optional<TipSuitSkill>(int, int)> list;
  return list;
}

// The default has no rows and `reached` 0, so a caller must test `reached` before it reads
// `rows[reached - 1]`. The rows are a span and belong to the feature that answered, which must
// keep them alive while the result is in use.
TipSuitSkill SuitSkillOf(int suit_type, int slot) {
  return SuitSkills().FirstAnswer(suit_type, slot).value_or(TipSuitSkill{});
}

HubList<int, WearCheck>& WearChecks() {
  static HubList<int, WearCheck> list;
  return list;
}

bool MayWear(const ItemDataWrapper& item, bool tell) {
  bool may = true;
  // The visitor stops on a refusal, hence the negation. If three checks would say yes, no, yes,
  // the walk ends at the second with false; the third is not asked, so with `tell` set the player
  // hears one reason and not several.
  WearChecks().ForEach([&](int, const auto& check) { return !(may = check(item, tell)); });
  return may;
}

HubList<int, Compared>& ComparedPieces() {
  static HubList<int, Compared> list;
  return list;
}

HubList<int, void(const ItemDataWrapper&, EquipTip)>& BoxOpeners() {
  static HubList<int, void(const ItemDataWrapper&, EquipTip)> list;
  return list;
}

void OpenBox(const ItemDataWrapper& item, EquipTip from) {
  if (const auto* open = BoxOpeners().Find(0)) (*open)(item, from);
}

HubList<int, WithAttrs>& AttrTips() {
  static HubList<int, WithAttrs> list;
  return list;
}

HubList<UseCondition, std::string(int)>& LimitTexts() {
  static HubList<UseCondition, std::string(int)> list;
  return list;
}

HubList<ReplaceShowType, ReplaceWorn>& ReplaceWornPieces() {
  static HubList<ReplaceShowType, ReplaceWorn> list;
  return list;
}

// Null has two meanings here: no feature wears this kind, or the slot is empty.
std::shared_ptr<const ItemDataWrapper> WornPiece(ReplaceShowType kind, int slot) {
  const auto* worn = ReplaceWornPieces().Find(kind);
  return worn ? (*worn)(slot) : nullptr;
}

HubList<ReplaceShowType, ReplaceCandidates>& ReplaceCandidateLists() {
  static HubList<ReplaceShowType, ReplaceCandidates> list;
  return list;
}

HubList<ReplaceShowType, ReplaceWear>& ReplaceWearers() {
  static HubList<ReplaceShowType, ReplaceWear> list;
  return list;
}

HubList<int, Action>& Actions() {
  static HubList<int, Action> list;
  return list;
}

bool TakePress(const TipPress& press) {
  bool taken = false;
  // The assignment is also the visitor's result, so the walk ends at the action that took the
  // press and a later one cannot act on it again. If every action answers false, the caller gets
  // false and handles the press itself.
  Actions().ForEach([&](int, const auto& action) { return taken = action(press); });
  return taken;
}

HubList<int, void()>& ItemsSeen() {
  static HubList<int, void()> list;
  return list;
}

void SeeItem() {
  // Returning false keeps the walk going, so every listener is told.
  ItemsSeen().ForEach([](int, const auto& told) {
    told();
    return false;
  });
}

HubList<EquipTip, void(const ItemDataWrapper&)>& Destroyers() {
  static HubList<EquipTip, void(const ItemDataWrapper&)> list;
  return list;
}

HubList<ReplaceShowType, std::optional<int>(ItemSeries)>& WornSlots() {
  static HubList<ReplaceShowType, std::optional<int>(ItemSeries)> list;
  return list;
}

std::optional<int> WornSlot(ReplaceShowType kind, ItemSeries series) {
  const auto* slot_of = WornSlots().Find(kind);
  return slot_of ? (*slot_of)(series) : std::nullopt;
}

HubList<TipAsk, Answer>& Answers() {
  static HubList<TipAsk, Answer> list;
  return list;
}

// The test for null comes first, so a question without an answerer reads as no.
bool Asks(TipAsk ask, const ItemDataWrapper& item, const ItemConfig& config) {
  const auto* answer = Answers().Find(ask);
  return answer && (*answer)(item, config);
}

HubList<int, void(int)>& Flights() {
  static HubList<int, void(int)> list;
  return list;
}

void FlyTo(int point) {
  if (const auto* fly = Flights().Find(0)) (*fly)(point);
}

HubList<int, Purchase>& Purchases() {
  static HubList<int, Purchase> list;
  return list;
}

void BuyAtOnce(int item_id, MoneyType money, int64_t count) {
  if (const auto* buy = Purchases().Find(0)) (*buy)(item_id, money, count);
}

HubList<int, void(const GetWay&)>& WayFollowers() {
  static HubList<int, void(const GetWay&)> list;
  return list;
}

void FollowWay(const GetWay& way) {
  // Returns true after the first follower, whatever its place, so one press does not follow the
  // way twice.
  WayFollowers().ForEach([&way](int, const auto& follow) {
    follow(way);
    return true;
  });
}

}  // namespace tavo::TipHub
