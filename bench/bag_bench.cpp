#include "bench/figure.h"
#include "game/bag/bag_data.h"
#include "game/common/feature_tables.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "tests/support/item_models.h"

namespace tavo::bench {
namespace {

// Half the stacks are of the counted item and the rest all differ, so that a walk over either would show.
double CountSeconds(int stacks) {
  constexpr int kCounted = 5937;
  ItemModels models;
  FeatureTables features;
  GameCondMgr conds;
  RemindManager reminds;
  BagData bag;
  for (int i = 1; i <= stacks; ++i) bag.OnItemAdded(ItemModels::Stack(i, i % 2 ? kCounted : 1000 + i / 2));
  models.Frame();
  return SecondsPerCall([&] { KeepResult(bag.GetItemNumInBagById(kCounted)); });
}

FIGURE(bag_count_growth, "x") { return CountSeconds(1000) / CountSeconds(10); }

}  // namespace
}  // namespace tavo::bench
