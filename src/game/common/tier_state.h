// The state of a reward tier (a day, a charge step, a score step) and the order in which reward lists show them:
// what can be claimed first, then what is not reached yet, then what is claimed, each group by the tier's index.
//
//   row.state = TierStateOf(charged >= row.need, claimed.Has(row.index));
//   SortTiers(rows, [](const Row& row) { return row.state; }, [](const Row& row) { return row.index; });
#pragma once

#include <algorithm>
#include <vector>

namespace tavo {

// The numbers are the button states of the reward rows: 0 can be claimed, 1 not reached, 2 claimed.
enum class TierState { Claimable = 0, Unreached = 1, Claimed = 2 };

// A claimed tier stays claimed even when the role no longer reaches it.
constexpr TierState TierStateOf(bool reached, bool claimed) {
  return claimed ? TierState::Claimed : reached ? TierState::Claimable : TierState::Unreached;
}

// How the groups are told apart before the index decides.
enum class TierOrder {
  ByState,         // claimable, then unreached, then claimed
  UnclaimedFirst,  // claimable and unreached together, then claimed
};

// A stable sort, so rows equal in state and index keep the order they came in.
template <class Row, class StateOf, class IndexOf>
void SortTiers(std::vector<Row>& rows, StateOf state_of, IndexOf index_of, TierOrder order = TierOrder::ByState) {
  const auto group = [&](const Row& row) {
    const TierState state = state_of(row);
    return order == TierOrder::UnclaimedFirst && state == TierState::Unreached ? 0 : static_cast<int>(state);
  };
  std::ranges::stable_sort(rows, [&](const Row& a, const Row& b) {
    const int ga = group(a), gb = group(b);
    return ga != gb ? ga < gb : index_of(a) < index_of(b);
  });
}

}  // namespace tavo
