// Tasks, the special NPC dialogs and the map's messages.
#pragma once

#include "protocolcommon/protocol.h"
#include "protocolcommon/task_enums.h"
#include "protocolcommon/task_record.h"

namespace tavo {

// The role's tasks. The server sends both lists unasked when the role enters.

struct SCTaskListAck : Protocol<SCTaskListAck, 213, 1> {
  std::vector<TaskInfo> task_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(task_list)); }
};

struct SCAddTask : Protocol<SCAddTask, 213, 2> {
  TaskInfo task_info;
  void Fields(auto& wire) { wire(task_info); }
};

struct SCFinishTask : Protocol<SCFinishTask, 213, 3> {
  TaskErrorCode error_code{};
  int task_id = 0;
  void Fields(auto& wire) { wire(U8(error_code), U16(task_id)); }
};

struct SCGiveupTask : Protocol<SCGiveupTask, 213, 4> {
  TaskErrorCode error_code{};
  int task_id = 0;
  void Fields(auto& wire) { wire(U8(error_code), U16(task_id)); }
};

struct SCTaskValue : Protocol<SCTaskValue, 213, 5> {
  int task_id = 0;
  int target_index = 0;
  int cur_value = 0;
  void Fields(auto& wire) { wire(U16(task_id), U8(target_index), cur_value); }
};

struct SCTaskTitle : Protocol<SCTaskTitle, 213, 6> {
  int task_id = 0;
  std::string title;
  void Fields(auto& wire) { wire(U16(task_id), title); }
};

struct CSCompleteTaskReq : Protocol<CSCompleteTaskReq, 213, 1> {
  int task_id = 0;
  void Fields(auto& wire) { wire(U16(task_id)); }
};

struct CSConmitSubTaskReq : Protocol<CSConmitSubTaskReq, 213, 2> {
  int task_id = 0;
  void Fields(auto& wire) { wire(U16(task_id)); }
};

struct CSTaskOrderListReq : Protocol<CSTaskOrderListReq, 213, 3> {};

struct CSTriggerTaskEvent : Protocol<CSTriggerTaskEvent, 213, 4> {
  CLIENT_TRIGGER_EVENT event_id{};
  void Fields(auto& wire) { wire(U8(event_id)); }
};

// Asks to be carried to the task's target.
struct CSTaskTransmitReq : Protocol<CSTaskTransmitReq, 213, 5> {
  int task_id = 0;
  void Fields(auto& wire) { wire(U16(task_id)); }
};

// The tasks that it can accept.

struct SCAcceptTaskList : Protocol<SCAcceptTaskList, 213, 7> {
  std::vector<TaskInfo> accept_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(accept_list)); }
};

struct SCAddAcceptTaskList : Protocol<SCAddAcceptTaskList, 213, 8> {
  std::vector<TaskInfo> accept_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(accept_list)); }
};

struct SCRomoveAcceptTask : Protocol<SCRomoveAcceptTask, 213, 9> {
  int task_id = 0;
  void Fields(auto& wire) { wire(U16(task_id)); }
};

// What an NPC may answer in place of SCNpcTalkAck.

struct SCTransmitNpcDialog : Protocol<SCTransmitNpcDialog, 213, 10> {
  ObjId obj_id = 0;
  void Fields(auto& wire) { wire(obj_id); }
};

struct NpcDialogMsg {
  int id = 0;
  std::string text;
  void Fields(auto& wire) { wire(id, text); }
};

struct SCSpecialNpcDialog : Protocol<SCSpecialNpcDialog, 213, 11> {
  NPC_DIALOG_TYPE dialog_type{};
  ObjId obj_id = 0;
  std::string talk_str;
  // Markup: the upper text; text with `radio` and `reward` marks; `btn` and `linkTxt` marks.
  std::string cond;
  std::string bottom;
  std::string btn_list;
  EMONEYTYPE money_type{};
  int param = 0;
  std::vector<NpcDialogMsg> msg_list;
  void Fields(auto& wire) {
    wire(U8(dialog_type), obj_id, talk_str, cond, bottom, btn_list, U8(money_type), param, Counted<uint8_t>(msg_list));
  }
};

// A button of the teleport list. Both count from 1.
struct CSTransmitStoneReq : Protocol<CSTransmitStoneReq, 139, 4> {
  int area_index = 0;
  int btn_index = 0;
  void Fields(auto& wire) { wire(U8(area_index), U8(btn_index)); }
};

// Enters a dungeon.
struct CSEnterFubenReq : Protocol<CSEnterFubenReq, 139, 141> {
  int fuben_id = 0;
  void Fields(auto& wire) { wire(fuben_id); }
};

// The heaven-book task.

struct CSOprateTianShuTask : Protocol<CSOprateTianShuTask, 213, 6> {
  TianShuOprate oprate_type{};
  int reward_type = 0;  // For a reward: 1 single, 2 double, 3 four-fold.
  void Fields(auto& wire) { wire(U8(oprate_type), U8(reward_type)); }
};

struct SCGetHadCompeleteTime : Protocol<SCGetHadCompeleteTime, 213, 12> {
  int complete_time = 0;
  int buy_time = 0;
  void Fields(auto& wire) { wire(U8(complete_time), U8(buy_time)); }
};

// The map. The client takes doors and NPCs from its own tables, and drops these.

struct MapConfigEntry {
  int id = 0;
  int x = 0;
  int y = 0;
  void Fields(auto& wire) { wire(id, U16(x), U16(y)); }
};

struct SCDoorConfig : Protocol<SCDoorConfig, 213, 20> {
  std::vector<MapConfigEntry> door_scene_list;
  void Fields(auto& wire) { wire(Counted<uint16_t>(door_scene_list)); }
};

struct SCNpcConfig : Protocol<SCNpcConfig, 213, 21> {
  int scene_id = 0;
  std::vector<MapConfigEntry> npc_list;
  void Fields(auto& wire) { wire(scene_id, Counted<uint16_t>(npc_list)); }
};

}  // namespace tavo
