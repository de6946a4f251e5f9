// Auto-play: walks and teleports the main role, and fights for it.
#pragma once

#include <array>

#include "base/event.h"
#include "base/tile.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class SceneObj;

enum class GuajiType { None, HalfAuto, Auto, Monster };
// Who asks for an attack. A lower number comes first.
enum class ATK_SOURCE { PLAYER = 1, PROF_AUTO = 2, AUTO = 9 };

enum class ClearGuajiCacheReason { None, SceneChange, PlayerOptMove };

// What to do at the end of a move.
enum class MoveEndType {
  Normal,
  Fight,
  AttackTarget,
  ClickNpc,
  NpcTask,
  FightByMonsterId,
  CollectById,
  PickItem,
  FightAuto,
  PracticeTP,
  OtherOpt,
  MapMove,
  ExcavateBoss,
  Yabiao,
};
// The moves during which the main role shows that it is finding its way.
inline constexpr std::array ShowFindPathEffMoveEndType{MoveEndType::ClickNpc, MoveEndType::NpcTask,
                                                       MoveEndType::FightByMonsterId, MoveEndType::MapMove,
                                                       MoveEndType::PracticeTP};

namespace OtherEventType {
inline constexpr Event<GuajiType> GUAJI_TYPE_CHANGE{"guaji_type_change"};
}

// The move that is under way.
// TODO(game/guaji): its other fields.
struct PendingMove {
  // As the task id: a move to the NPC whose id is `param1`.
  static constexpr int kToNpcTask = 999;

  bool is_valid = false;
  MoveEndType end_type = MoveEndType::Normal;
  int task_id = 0;
  int param1 = 0;
  ObjId target_obj_id = 0;
};
inline PendingMove MoveCache;

// TODO(game/guaji): the target and the hunted monster.
struct GuajiState {
  GuajiType guaji_type = GuajiType::None;
};
inline GuajiState GuajiCache;

class GuajiCtrl {
 public:
  // TODO(game/guaji): the auto-play mode and the pending operations.
  static void SetGuajiType(GuajiType) {}
  static void NewSetOptState(bool /*is_opting*/) {}
  static void ClearAllOperate(ClearGuajiCacheReason = ClearGuajiCacheReason::None) {}
  // TODO(game/guaji): start the pending attack if its target is in range, and say so.
  static bool CheckAnyThingToDo() { return false; }
  // TODO(game/guaji): use the skill on that tile.
  static bool DoAtkOperate(ATK_SOURCE, int /*skill_id*/, Tile) { return false; }
  // TODO(game/guaji): walk to the object.
  static void MoveToObj(SceneObj&, int /*range*/ = 1, int /*offset_range*/ = 1) {}
  // TODO(game/guaji): walk there.
  static void MoveToPos(int /*scene_id*/, int /*x*/, int /*y*/, int /*range*/, int /*offset_range*/ = 0) {}
  // TODO(game/guaji): the three teleports.
  static void FlyByIndex(int /*index*/) {}
  static void FlyBySceneId(int /*scene_id*/, int /*x*/, int /*y*/) {}
  static void FlyByRobEscort(int /*scene_id*/, int /*x*/, int /*y*/) {}
};

}  // namespace tavo
