/*
 * Moves the drops' object nodes to a point 70 above the main role, then asks the server for each
 * drop. PickAllItemByFly ends in Arrive, by its timer or early through Land; FlyToRolePos goes to
 * PickAll directly and reports to nobody.
 */
#include "game/scene/drop_flight.h"

#include <algorithm>
#include <utility>

#include "base/timer_quest.h"
#include "config/award.h"
#include "game/common/scene_requests.h"
#include "game/scene/draw_obj.h"
#include "game/scene/fall_item.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"

namespace tavo {

void DropFlight::PickAllItemByFly(OnPicked on_picked, double seconds) {
  if (flying_) return;
  Fly(seconds);
  on_picked_ = std::move(on_picked);
  // The extra 0.1 seconds lets the movement end first: a flight of 0.6 arrives at 0.7.
  flying_ = GlobalTimerQuest().AddDelayTimer([this] { Arrive(); }, seconds + 0.1);
}

void DropFlight::Land() {
  if (!flying_) return;
  flying_.Cancel();
  Arrive();
}

void DropFlight::Arrive() {
  const OnPicked on_picked = std::exchange(on_picked_, {});
  const std::vector<Award> rewards = PickAll();
  if (on_picked) on_picked(rewards);
}

void DropFlight::FlyToRolePos(double delay) {
  Fly(0.2);
  AddDelayTimer([this] { PickAll(); }, delay);
}

void DropFlight::Fly(double seconds) const {
  const Vec2 chest = RenderUnit::LogicToWorld(scene_.GetMainRole().GetLogicPos()) + Vec2(0, 70);
  for (FallItem* drop : scene_.GetFallItemList())
    drop->GetModel().EnsureCoreNode(GRQ_SCENE_OBJ)->runAction(EaseSineIn(MoveTo(seconds, chest)));
}

// Reads the list afresh, so drops that appeared during the flight are requested too. A coin pile
// of 500 counts 500, one of 0 counts 1.
std::vector<Award> DropFlight::PickAll() const {
  std::vector<Award> rewards;
  for (const FallItem* drop : scene_.GetFallItemList()) {
    // A pile of coins counts what it holds, so that a list of what was picked up can say how much.
    rewards.push_back(
        {.id = drop->GetItemID(), .count = drop->IsCoin() ? std::max<int64_t>(drop->GetVo().item_num, 1) : 1});
    SceneRequests::ScenePickItem(drop->GetObjId());
  }
  return rewards;
}

}  // namespace tavo
