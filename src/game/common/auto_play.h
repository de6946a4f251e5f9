// What features ask of the auto-play beyond its data, answered by its module while it runs, so that the HUD, and a
// feature that auto-play itself reads, need not include it: its mode, the moves and the selection that the player's
// taps start, and the attacks of the HUD's skill buttons. Nothing happens while no module answers, and the mode reads
// None.
#pragma once

#include <functional>

#include "base/event.h"
#include "base/handle.h"
#include "base/tile.h"
#include "game/common/events/object_event_type.h"
#include "game/common/hub_list.h"

namespace tavo {

class SceneObj;

enum class GuajiType {
  None,
  HalfAuto,  // Keeps attacking the selected target.
  Auto,      // Finds targets, picks up drops and roams.
  Monster,   // Can be stored and restored, but does nothing.
};

namespace OtherEventType {
inline constexpr Event<GuajiType> GUAJI_TYPE_CHANGE{"guaji_type_change"};
}  // namespace OtherEventType

// What the auto-play's module answers; a member left empty does nothing.
struct AutoPlayer {
  std::function<GuajiType()> mode;
  std::function<void(GuajiType type)> set_mode;
  // The monster that auto-battle hunts; 0 for any.
  std::function<int()> hunted_monster;
  // The object that the player has selected, or null.
  std::function<SceneObj*()> selected;
  std::function<void(SceneObj* obj, SelectSource how)> select;
  std::function<void(int scene_id, int x, int y, int range)> move_to_pos;
  std::function<void(SceneObj& obj, int range, int offset_range)> move_to_obj;
  // The player steers by hand (the joystick), or stops; and the same without ending the auto-play's own moves.
  std::function<void(bool opting)> set_player_opting;
  std::function<void(bool opting)> set_opting;
  // The nearest target that the player's attack may take, roles included or not; null for none.
  std::function<SceneObj*(bool with_roles)> attack_target;
  // The player's cast of that skill at the target, or where the skill takes none; false when nothing was started.
  std::function<bool(int skill_id, SceneObj* target)> cast;
  // The same at a tile of the map, for an area skill.
  std::function<bool(int skill_id, Tile tile)> cast_at;
  // Whether the skill could be cast now, as auto-battle would check it.
  std::function<bool(int skill_id)> can_cast;
  // Walks to a tile and hunts the monsters of that kind there.
  std::function<void(int monster_id, int scene_id, int x, int y)> hunt;
  // The same for a task; a scene change on the way calls `again`, which may start it anew.
  std::function<void(int task_id, int monster_id, int scene_id, int x, int y, std::function<void()> again)>
      hunt_for_task;
  // Walks to a task's NPC and talks to it on arrival.
  std::function<void(int task_id, int npc_id, int scene_id, int x, int y)> talk_for_task;
  // Walks to a boss's corpse and digs it on arrival.
  std::function<void(SceneObj& corpse)> excavate;
  // Drops the pending move and attack; `scene_change` says that a change of scene drops them.
  std::function<void(bool scene_change)> clear;
  // The same, and forgets the task that the move was for.
  std::function<void()> drop_all;
  // The task whose move is under way; 0 for none.
  std::function<int()> moving_task;
  // Walks to a tile that the player picked on the map.
  std::function<void(int scene_id, int x, int y)> walk_on_map;
  // The player steps by hand: the move under way, its task and what it was to do on arrival are dropped.
  std::function<void()> step_by_hand;
  // The main role asks after every step; true when auto-play has attacked, and the walk is over.
  std::function<bool()> after_step;
  // After a wait, takes up again the walk to the drop or the corpse that the role was going to.
  std::function<void()> resume_errand;
  // Whether the move under way shows that the role finds its way.
  std::function<bool()> finding_way;
  // Flies at once to where the task's move under way goes.
  std::function<void()> fly_on;
};

namespace AutoPlay {

// Holds the answers while the handle lasts; the latest supplier wins.
Handle Supply(AutoPlayer player);

GuajiType Mode();
void SetMode(GuajiType type);
int HuntedMonster();
SceneObj* Selected();
void Select(SceneObj* obj, SelectSource how);
void MoveToPos(int scene_id, int x, int y, int range = 0);
void MoveToObj(SceneObj& obj, int range = 1, int offset_range = 1);
void SetPlayerOpting(bool opting);
void SetOpting(bool opting);
SceneObj* AttackTarget(bool with_roles);
bool Cast(int skill_id, SceneObj* target);
bool CastAt(int skill_id, Tile tile);
bool CanCast(int skill_id);
void Hunt(int monster_id, int scene_id, int x, int y);
void HuntForTask(int task_id, int monster_id, int scene_id, int x, int y, std::function<void()> again);
void TalkForTask(int task_id, int npc_id, int scene_id, int x, int y);
void Excavate(SceneObj& corpse);
void Clear(bool scene_change = false);
void DropAll();
int MovingTask();
void WalkOnMap(int scene_id, int x, int y);
void StepByHand();
bool AfterStep();
void ResumeErrand();
bool FindingWay();
void FlyOn();

// Forgets what the move under way was to do on arrival, so that a move that is stopped ends there.
using MoveEndDrop = void();
HubList<int, MoveEndDrop>& MoveEndDrops();
void DropMoveEnd();

}  // namespace AutoPlay
}  // namespace tavo
