// What auto-play is doing: the pending move, the mode with its target, and the pending attack. Other features read and
// write these records directly.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "base/event.h"
#include "game/common/auto_play.h"
#include "game/scene/scene_def.h"

namespace tavo {

// Who asks for an attack. A lower number comes first.
enum class ATK_SOURCE { PLAYER = 1, PROF_AUTO = 2, AUTO = 9 };

enum class ClearGuajiCacheReason { None, SceneChange, PlayerOptMove };

enum class MoveType {
  Pos,      // To a tile of any scene.
  Obj,      // To a scene object.
  Fly,      // A teleport has been requested.
  AtkMove,  // Into range of the pending attack.
};

// What to do at the end of a move.
enum class MoveEndType {
  Normal,
  Fight,             // The pending attack.
  AttackTarget,      // Select the object and attack it.
  ClickNpc,          // Talk to the object.
  NpcTask,           // Talk to the NPC whose id is `param1`.
  FightByMonsterId,  // Start auto-battle, which hunts GuajiCache.monster_id.
  CollectById,       // Gather the object.
  PickItem,
  FightAuto,  // Roaming.
  PracticeTP,
  OtherOpt,  // Call `other_opt`.
  MapMove,
  ExcavateBoss,
  Yabiao,  // An escort, which outlasts scene changes.
};
// The moves during which the main role shows that it is finding its way.
inline constexpr std::array ShowFindPathEffMoveEndType{MoveEndType::ClickNpc, MoveEndType::NpcTask,
                                                       MoveEndType::FightByMonsterId, MoveEndType::MapMove,
                                                       MoveEndType::PracticeTP};

namespace OtherEventType {
// A move has ended beside an NPC to talk to; the task controller opens the talk. The flag tells a task's walk to its
// NPC from a tap on the NPC itself.
inline constexpr Event<ObjId, bool> TALK_TO_NPC{"talk_to_npc"};
}  // namespace OtherEventType

struct PendingMove {
  // As the task id: a move to the NPC whose id is `param1`.
  static constexpr int kToNpcTask = 999;

  // The caller sets these before it starts a move.
  MoveEndType end_type = MoveEndType::Normal;
  int task_id = 0;
  int param1 = 0;
  std::function<void()> other_opt;
  // Told of every ClearAllOperate, with the end type that it dropped. Whoever installs it removes it.
  std::function<void(ClearGuajiCacheReason, MoveEndType)> be_clear_callback;

  bool is_valid = false;
  MoveType move_type = MoveType::Pos;
  int scene_id = 0;  // For a teleport, a marker that tells it from the next.
  int x = 0, y = 0;
  int range = 0;         // Tiles.
  int offset_range = 0;  // Added to the range when the arrival is tested.
  ObjRef<> target_obj;
  ObjId target_obj_id = COMMON_CONSTS::INVALID_OBJID;
  bool cross_scene = false;  // The next scene change is part of the move.

  bool is_player_opting = false;  // The player holds the joystick or a key.
  bool is_opting_me = false;      // The player has stepped by hand since the task tracker last took over.
};
inline PendingMove MoveCache;
// True while the escort follows its cart: a move that ends keeps the end type Yabiao then.
inline bool EscortFollowing = false;

struct GuajiState {
  GuajiType guaji_type = GuajiType::None;
  int monster_id = 0;   // The kind of monster that is hunted.
  ObjRef<> target_obj;  // The selected object.
  ObjId target_obj_id = COMMON_CONSTS::INVALID_OBJID;
  ObjId old_target_obj_id = COMMON_CONSTS::INVALID_OBJID;  // The character selected last; it outlives the selection.
};
inline GuajiState GuajiCache;

struct PendingAttack {
  bool is_valid = false;
  ATK_SOURCE atk_source = ATK_SOURCE::AUTO;
  int skill_id = 0;          // 0 is the plain attack.
  std::optional<Tile> tile;  // Absent: the target's, or without a target the role's own.
  std::optional<int> dir;    // Absent: toward the tile.
  ObjRef<> target_obj;
  ObjId target_obj_id = COMMON_CONSTS::INVALID_OBJID;
  std::optional<double> interval_time;  // When a target last died.
};
inline PendingAttack AtkInfo;

}  // namespace tavo
