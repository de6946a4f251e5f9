// Auto-play: walks and teleports the main role, and fights for it.
#pragma once

namespace tavo {

// TODO(game/guaji): the other things to do at the end of a move.
enum class MoveEndType { Normal };

// The move that is under way.
// TODO(game/guaji): its other fields.
struct PendingMove {
  MoveEndType end_type = MoveEndType::Normal;
  int task_id = 0;
};
inline PendingMove MoveCache;

class GuajiCtrl {
 public:
  // TODO(game/guaji): walk there.
  static void MoveToPos(int /*scene_id*/, int /*x*/, int /*y*/, int /*range*/, int /*offset_range*/ = 0) {}
  // TODO(game/guaji): the three teleports.
  static void FlyByIndex(int /*index*/) {}
  static void FlyBySceneId(int /*scene_id*/, int /*x*/, int /*y*/) {}
  static void FlyByRobEscort(int /*scene_id*/, int /*x*/, int /*y*/) {}
};

}  // namespace tavo
