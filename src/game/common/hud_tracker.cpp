#include "game/common/hud_tracker.h"

namespace tavo::HudTracker {
namespace {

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
  Covers().ForEach([&](int, const auto& covers) { return covered = covers(); });
  return covered;
}

HubList<int, Labels>& BossLabels() {
  static HubList<int, Labels> list;
  return list;
}

std::vector<BossLabel> BossLabelsOf(int scene_id) {
  return BossLabels().FirstAnswer(scene_id).value_or(std::vector<BossLabel>());
}

}  // namespace tavo::HudTracker
