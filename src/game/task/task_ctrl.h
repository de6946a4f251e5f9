// The task messages and NPC dialogs.
#pragma once

namespace tavo {

class TaskCtrl {
 public:
  // TODO(game/task): send CSTaskTransmitReq, which asks to be carried to the task's target.
  static void SendTaskTransmitReq(int /*task_id*/) {}
};

}  // namespace tavo
