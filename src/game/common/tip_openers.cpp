/*
 * Forwards each request for a tip to the set of callbacks supplied at that moment. Supply stores a
 * set in a shared list, and the openers go through Call, which looks it up afresh. A request that
 * finds none is dropped, not queued.
 */
#include "game/common/tip_openers.h"

#include "game/common/hub_list.h"

namespace tavo::Tips {
namespace {

HubList<int, const TipOpeners&()>& Suppliers() {
  static HubList<int, const TipOpeners&()> list;
  return list;
}

// The latest supplier's openers, or none.
const TipOpeners* Current() {
  const TipOpeners* current = nullptr;
  Suppliers().ForEach([&current](int, const auto& openers) {
    current = &openers();
    return false;
  });
  return current;
}

template <class Member, class... Args>
auto Call(Member member, Args&&... args) {
  const TipOpeners* openers = Current();
  using Result = decltype((openers->*member)(std::forward<Args>(args)...));
  // An absent set or an empty member gives a value-initialized result: false for
  // DoubleClickUseItem, nothing for the void openers. The null test comes first because the second
  // reads through the pointer.
  if (!openers || !(openers->*member)) return Result();
  return (openers->*member)(std::forward<Args>(args)...);
}

}  // namespace

Handle Supply(TipOpeners openers) {
  // Without the explicit return type the lambda would return a copy, while Current takes the
  // address of the stored set.
  return Suppliers().Add(0, [openers = std::move(openers)]() -> const TipOpeners& { return openers; });
}

void OpenItem(const ItemDataWrapper& item, EquipTip from, const TipParams& params) {
  Call(&TipOpeners::open_item, item, from, params);
}

bool DoubleClickUseItem(const ItemDataWrapper& item, EquipTip from) {
  return Call(&TipOpeners::use_at_once, item, from);
}

void OpenGetStuffTip(int item_id) { Call(&TipOpeners::open_ways, item_id); }

void OpenGetNewStuffTip(int item_id, int64_t num) { Call(&TipOpeners::open_ways_to_buy, item_id, num); }

void OpenBuyTip(const std::string& text) { Call(&TipOpeners::open_buy_text, text); }

void OpenAlert(std::string text, std::function<void()> ok, std::function<void()> cancel, std::string ok_label,
               std::string cancel_label) {
  Call(&TipOpeners::open_alert, std::move(text), std::move(ok), std::move(cancel), std::move(ok_label),
       std::move(cancel_label));
}

void OpenReplaceEquip(ReplaceShowType type, int slot, std::optional<int> band) {
  Call(&TipOpeners::open_replace, type, slot, band);
}

}  // namespace tavo::Tips
