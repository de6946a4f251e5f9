// What the HUD's task tracker asks: of the tasks, the main task, its state and what a tap on it sends; of the other
// features, whether the activity of one of its rows is used up today, which the row's title then says, and whether a
// panel of theirs takes the tracker's room. The tracker names no feature.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/event.h"
#include "base/geometry.h"
#include "base/handle.h"
#include "config/map_cfg.h"
#include "game/common/hub_list.h"
#include "protocolcommon/task_record.h"

namespace tavo {

class View;

// The kinds of the tracker's rows: the main task, and the activities that it points the role to.
enum class TaskGuideType { MIAN = 1, TRIAL = 2, EQUIP = 3, DIGORE = 5, GOD = 6, MATERIAL = 7 };

namespace HudTracker {

// What the tasks answer, supplied by their controller; a member left empty answers as for a role without tasks.
struct Tasks {
  std::function<const TaskInfo*()> main_task;
  std::function<TaskState(const TaskInfo* task)> state;
  std::function<void(int task_id)> complete;
  std::function<void(int fuben_id)> enter_fuben;
};

// Holds the answers while the handle lasts; the latest supplier wins.
Handle Supply(Tasks tasks);
// Null without a main task.
const TaskInfo* MainTask();
TaskState StateOf(const TaskInfo* task);
void Complete(int task_id);
void EnterFuben(int fuben_id);
// A task came, went or counted.
inline constexpr Event<> TASKS_CHANGE{"hud_tasks_change"};

// Whether the activity of a row of that kind is used up today, by place (the daily dungeons 10); the first that
// answers wins, and no one answering leaves it open.
using UsedUp = std::optional<bool>(TaskGuideType type);
HubList<int, UsedUp>& UsedUps();
bool IsUsedUp(TaskGuideType type);

// Whether a feature takes the tracker's room for a panel of its own, such as the escort's bar, by place (the
// activities 10, the dungeons 20, the tower 30, the trial 40, the guild 50); one that answers true is enough. The
// tracker is drawn again on OtherEventType::ENTER_ESCORT_VALID and SUCCESS_ESCORT, and on COVER_CHANGE, which a
// feature fires when its answer may have changed otherwise.
using Cover = bool();
HubList<int, Cover>& Covers();
bool IsCovered();
inline constexpr Event<> COVER_CHANGE{"hud_cover_change"};
// The top-left corner of the tracker's room on the screen, y counted from the bottom.
Vec2 RoomCorner();
// Where a panel that takes the tracker's room stands: the offset of its centre from the screen's, as
// View::SetRootNodeOffPos takes it, that lays its top-left corner on the tracker's, under the role's head.
Vec2 RoomOffset(Size panel);
// Where a panel of that height that takes the tracker's room stands in a part of the HUD at the screen's left, as
// tall as the screen: its lower-left corner, which lays its top-left corner on the tracker's. The part's own place on
// the screen may still be moving while the HUD opens, so this is taken from the part's height, not its transform.
Vec2 RoomPlace(float part_height, float panel_height);
// For a view that takes the tracker's room while it is open, from its OpenCallBack (true) and CloseCallBack (false):
// stands it in the room and has the tracker drawn again on the next frame, when the view's state has settled. Its
// owner answers a Cover that is true while the view is open.
void TakeRoom(View& view, bool open);

// The boss labels of a scene's map, which the tracker's panel of the scene's bosses lists, by place (the map 10); the
// first that answers wins, and no one answering lists none.
using Labels = std::optional<std::vector<BossLabel>>(int scene_id);
HubList<int, Labels>& BossLabels();
std::vector<BossLabel> BossLabelsOf(int scene_id);

}  // namespace HudTracker
}  // namespace tavo
