// The task messages and NPC dialogs.
#pragma once

#include <string>

#include "protocolcommon/wire_consts.h"

namespace tavo {

class TaskCtrl {
 public:
  // TODO(game/task): the NPC whose dialog is open; 0 for none.
  static ObjId GetNpcObjId() { return 0; }
  // TODO(game/task): ask the NPC to run that function.
  static void SendNpcTalkReq(ObjId /*npc_obj_id*/, const std::string& /*func_name*/) {}
  // TODO(game/task): send CSTaskTransmitReq, which asks to be carried to the task's target.
  static void SendTaskTransmitReq(int /*task_id*/) {}
};

}  // namespace tavo
