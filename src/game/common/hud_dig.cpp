/*
 * Forwards the questions to the supplier that came last, and gives a fixed default while there is
 * none or its member is empty.
 */
#include "game/common/hud_dig.h"

#include "game/common/hub_list.h"

namespace tavo::HudDig {
namespace {

// Suppliers share key 0 and so stand in order of arrival; when the last one drops its handle, the
// one before it answers again.
Supplied<Mining>& Current() {
  static Supplied<Mining> mining;
  return mining;
}

}  // namespace

Handle Supply(Mining mining) { return Current().Supply(std::move(mining)); }

DigBaseInfo Info() { return Current().Ask(&Mining::info, DigBaseInfo()); }
bool Digging() { return Current().Ask(&Mining::digging, false); }
bool RewardWaits() { return Current().Ask(&Mining::reward_waits, false); }
bool DigsLeft() { return Current().Ask(&Mining::digs_left, false); }
bool OpenReward() { return Current().Ask(&Mining::open_reward, false); }
void FinishNow() { Current().Tell(&Mining::finish_now); }
const DigOreShowVo* Taken(int slot) {
  // The cast gives Ask its result type: a bare nullptr would be deduced as std::nullptr_t, which
  // cannot hold the record's pointer.
  return Current().Ask(&Mining::taken, static_cast<const DigOreShowVo*>(nullptr), slot);
}
int DiggerSex(int slot) { return Current().Ask(&Mining::digger_sex, 0, slot); }
void Choose(const DigOreShowVo& slot) { Current().Tell(&Mining::choose, slot); }
void OpenAccount(const DigOreShowVo& slot) { Current().Tell(&Mining::open_account, slot); }
void OpenRob(const DigOreShowVo& slot) { Current().Tell(&Mining::open_rob, slot); }
bool DuelOn() { return Current().Ask(&Mining::duel_on, false); }

}  // namespace tavo::HudDig
