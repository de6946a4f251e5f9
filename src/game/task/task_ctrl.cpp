#include "game/task/task_ctrl.h"

#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_213_task.h"

namespace tavo {

struct TaskCtrl::Views {};

TaskCtrl::TaskCtrl() {
  RegisterProtocol<SCTaskListAck>([this](const auto& all) { data_.OnTaskList(all.task_list); });
  RegisterProtocol<SCAddTask>([this](const auto& added) { data_.AddTask(added.task_info); });
  RegisterProtocol<SCTaskValue>(
      [this](const auto& step) { data_.SetCurValue(step.task_id, step.target_index, step.cur_value); });
}

TaskCtrl::~TaskCtrl() = default;

void TaskCtrl::SendNpcTalkReq(ObjId obj_id, const std::string& func_name) {
  Send(CSNpcTalkReq{.obj_id = obj_id, .func_name = func_name});
}

void TaskCtrl::SendCompleteTaskReq(int task_id) { Send(CSCompleteTaskReq{.task_id = task_id}); }

void TaskCtrl::SendConmitSubTaskReq(int task_id) { Send(CSConmitSubTaskReq{.task_id = task_id}); }

void TaskCtrl::SendTaskOrderListReq() { Send(CSTaskOrderListReq{}); }

void TaskCtrl::SendTriggerTaskEvent(CLIENT_TRIGGER_EVENT event_id) { Send(CSTriggerTaskEvent{.event_id = event_id}); }

void TaskCtrl::SendTaskTransmitReq(int task_id) { Send(CSTaskTransmitReq{.task_id = task_id}); }

void TaskCtrl::SendTransmitStoneReq(int area_index, int btn_index) {
  Send(CS_139_4{.area_index = area_index, .btn_index = btn_index});
}

void TaskCtrl::SendEnterFubenReq(int fuben_id) { Send(CS_139_141{.fuben_id = fuben_id}); }

void TaskCtrl::SendOprateTianShuTask(TianShuOprate oprate_type, int reward_type) {
  Send(CSOprateTianShuTask{.oprate_type = oprate_type, .reward_type = reward_type});
}

}  // namespace tavo
