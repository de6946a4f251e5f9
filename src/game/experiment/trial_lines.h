// What the trial's pages and dialogs read the same way from a floor's row: the four practice earnings an hour, the
// item each is paid in, and the requirements of a floor against the role.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "config/trial_cfg.h"

namespace tavo {

// The money's first row is counted a second, and the items' three rows per ten minutes, so both become an hour.
struct TrialHourly {
  int item_id = 0;  // 0 for a missing row
  int64_t amount = 0;
};
std::array<TrialHourly, 4> TrialHourlyLines(const TrialTable::Floor* row);
// Whether the row has both lists, without which the chapter page hides its four lines.
bool TrialHasEarnings(const TrialTable::Floor* row);
// The row of floor n, else of floor 1.
const TrialTable::Floor* TrialRowOrFirst(int floor);
// The item that an award row is paid in: a currency's own item for money.
int TrialAwardItem(const Award& row);

// The first requirement of a floor that the role misses, as the text to show; empty when it meets them all.
std::string TrialUnmetText(const TrialTable::Floor* row);

}  // namespace tavo
