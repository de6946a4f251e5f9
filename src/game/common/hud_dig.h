// What the HUD's dig panels in the ore cave, the bottom bar's and the tracker's, ask of mining: the role's own dig,
// whether it runs or its reward waits, whether digs are left, and the quick finish. The mining module supplies the
// answers and fires DIG_CHANGE when the dig changes, so the HUD names no mining. The ore cave's scene asks the same of
// its slots: who digs at each, the slot that the player goes to dig at, and whether the mining duel is on.
#pragma once

#include <cstdint>
#include <functional>

#include "base/event.h"
#include "base/handle.h"

namespace tavo {

struct DigOreShowVo;

// The role's own dig.
struct DigBaseInfo {
  int dig_num = 0;                 // digs done today
  int plunder_num = 0;             // robberies done today
  int quality = 0;                 // the miner grade of the current dig; 0 before the first record
  int64_t start_dig_time = 0;      // a dig exists only while it is past COMMON_CONSTS::SERVER_TIME_OFFSET
  int64_t end_dig_time = 0;        // start + finTimes
  int64_t resum_dig_num_time = 0;  // the next recovery of a dig, counted from the offset
};

namespace HudDig {

// What mining answers; a member left empty answers as for a role that has not dug.
struct Mining {
  std::function<DigBaseInfo()> info;
  // A dig was started and the server time is before its end.
  std::function<bool()> digging;
  // A dig was started and its end has passed: its reward waits.
  std::function<bool()> reward_waits;
  // Digs are left today.
  std::function<bool()> digs_left;
  // Opens the waiting reward where it should open, and says whether it did.
  std::function<bool()> open_reward;
  // Finishes the running dig at once, for its price.
  std::function<void()> finish_now;
  // The record of a slot that someone digs at, by number from 1; null for a free one.
  std::function<const DigOreShowVo*(int slot)> taken;
  // The sex that the slot's miner is drawn with, added to the miner's picture.
  std::function<int(int slot)> digger_sex;
  // Remembers the free slot that the player reached while a reward waited.
  std::function<void(const DigOreShowVo& slot)> choose;
  // The hiring dialog on a free slot, and the rob dialog on another player's.
  std::function<void(const DigOreShowVo& slot)> open_account;
  std::function<void(const DigOreShowVo& slot)> open_rob;
  std::function<bool()> duel_on;
};

// Holds the answers while the handle lasts; the latest supplier wins.
Handle Supply(Mining mining);

DigBaseInfo Info();
bool Digging();
bool RewardWaits();
bool DigsLeft();
bool OpenReward();
void FinishNow();
const DigOreShowVo* Taken(int slot);
int DiggerSex(int slot);
void Choose(const DigOreShowVo& slot);
void OpenAccount(const DigOreShowVo& slot);
void OpenRob(const DigOreShowVo& slot);
bool DuelOn();

// The role's dig changed.
inline constexpr Event<> DIG_CHANGE{"hud_dig_change"};

}  // namespace HudDig
}  // namespace tavo
