/*
 * Passes the tracker's questions to whoever registered an answer, and places a panel that stands
 * in the tracker's room. Task queries go to the one current supplier; the other queries go through
 * hub lists, where a missing answer becomes false or an empty list. The placements share one
 * corner, so they agree on the panel's top-left point.
 */
#include "game/common/hud_tracker.h"

#include "base/event_system.h"
#include "core/render_unit.h"
#include "engine/widgets/x_layout.h"
#include "game/common/view.h"

namespace tavo::HudTracker {
namespace {

// The top-left corner of the tracker's plate, from the screen's top-left corner, at the HUD's full scale.
constexpr Vec2 kRoomCorner = {5, 210};

Supplied<Tasks>& Current() {
  static Supplied<Tasks> tasks;
  return tasks;
}

}  // namespace

Handle Supply(Tasks tasks) { return Current().Supply(std::move(tasks)); }
const TaskInfo* MainTask() { return Current().Ask(&Tasks::main_task, static_cast<const TaskInfo*>(nullptr)); }
TaskState StateOf(const TaskInfo* task) { return Current().Ask(&Tasks::state, TaskState::None, task); }
void Complete(int task_id) { Current().Tell(&Tasks::complete, task_id); }
void EnterFuben(int fuben_id) { Current().Tell(&Tasks::enter_fuben, fuben_id); }

HubList<int, UsedUp>& UsedUps() {
  static HubList<int, UsedUp> list;
  return list;
}

bool IsUsedUp(TaskGuideType type) { return UsedUps().FirstAnswer(type).value_or(false); }

HubList<int, Cover>& Covers() {
  static HubList<int, Cover> list;
  return list;
}

bool IsCovered() {
  bool covered = false;
  // One true is enough: the answer is also the lambda's result, which ends the walk before a later
  // false can overwrite it.
  Covers().ForEach([&](int, const auto& covers) { return covered = covers(); });
  return covered;
}

Vec2 RoomCorner() { return {kRoomCorner.x, HandleRenderUnit().GetSize().height - kRoomCorner.y}; }

// On a 1280 by 720 screen a 200 by 100 panel gets (-535, 100): its centre lies at (105, 460) and
// its top-left corner at (5, 510), the point RoomCorner gives.
Vec2 RoomOffset(Size panel) {
  const Size screen = HandleRenderUnit().GetSize();
  return {kRoomCorner.x + panel.width / 2 - screen.width / 2, screen.height / 2 - kRoomCorner.y - panel.height / 2};
}

Vec2 RoomPlace(float part_height, float panel_height) {
  return {kRoomCorner.x, part_height - kRoomCorner.y - panel_height};
}

void TakeRoom(View& view, bool open) {
  if (const auto root = view.GetRootNode(); open && root) {
    view.SetRootNodeOffPos(RoomOffset(root->getContentSize()), true);
  }
  // Fired on closing too, and even when the view has no root to place.
  GlobalEventSystem().FireNextFrame(COVER_CHANGE);
}

HubList<int, Labels>& BossLabels() {
  static HubList<int, Labels> list;
  return list;
}

std::vector<BossLabel> BossLabelsOf(int scene_id) {
  return BossLabels().FirstAnswer(scene_id).value_or(std::vector<BossLabel>());
}

}  // namespace tavo::HudTracker
