// The task messages and the talks with NPCs. It owns the tasks' data and their windows.
#pragma once

#include <functional>

#include "game/common/base_controller.h"
#include "game/task/task_data.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

struct SCFinishTask;
struct SCNpcTalkAck;
struct SCSpecialNpcDialog;
struct SCTaskValue;
struct ViewNode;

class TaskCtrl : public BaseController, public Singleton<TaskCtrl> {
 public:
  TaskCtrl();
  ~TaskCtrl();

  // The NPC of the current dialog; 0 for none.
  static ObjId GetNpcObjId() { return Instance().npc_obj_id_; }

  // "" opens the NPC's dialog; anything else is the function of one of its buttons.
  static void SendNpcTalkReq(ObjId obj_id, const std::string& func_name);
  // Whether the task's walk to its NPC that starts now is the automatic run's rather than the player's tap on the
  // tracker. The page that the run's walk brings up at its end is the run's own.
  static void SetTaskWalkByRun(bool by_run) { Instance().walk_by_run_ = by_run; }
  // The owner of the automatic run tells whether the run may bring up an NPC's page now; while nobody tells, it may.
  static void SetRunMayBringUpPage(std::function<bool()> answer) {
    Instance().run_may_bring_up_page_ = std::move(answer);
  }
  // The ways to gain experience, for a player whose tasks ask for a higher level.
  static void OpenTaskHelp();
  static void SendCompleteTaskReq(int task_id);
  static void SendConmitSubTaskReq(int task_id);
  static void SendTaskOrderListReq();
  static void SendTriggerTaskEvent(CLIENT_TRIGGER_EVENT event_id);
  // Asks to be carried to the task's target.
  static void SendTaskTransmitReq(int task_id);
  // A button of the teleport list; both count from 1.
  static void SendTransmitStoneReq(int area_index, int btn_index);
  static void SendEnterFubenReq(int fuben_id);
  static void SendOprateTianShuTask(TianShuOprate oprate_type, int reward_type = 0);

  // From now on, for the rest of the run, every NPC dialog presses its only button and closes itself a moment after it
  // opens: the desktop tool's task bot.
  static void AnswerNpcDialogsByThemselves();
  // Flies a picture from the middle of the screen to a node of the HUD.
  static void FlyToConbar(const std::string& node_name, const std::string& icon_name, const std::string& image_path);

 private:
  struct Views;

  void OnFinishTask(const SCFinishTask& result);
  void OnTaskValue(const SCTaskValue& progress);
  void OnNpcTalkAck(const SCNpcTalkAck& page);
  void OnSpecialNpcDialog(const SCSpecialNpcDialog& page);
  void OnTalkToNpc(ObjId npc, bool task_walk);
  // Whether the answer that has come is to the run's talk, at a moment when the run may no longer bring up a page:
  // such an answer is dropped, and the run talks again when it goes on.
  bool DropsRunsPage();
  bool RunMayBringUpPage() const { return !run_may_bring_up_page_ || run_may_bring_up_page_(); }

  TaskData data_;
  std::unique_ptr<Views> views_;
  ObjId npc_obj_id_ = 0;
  ViewNode* last_dialog_ = nullptr;
  bool walk_by_run_ = false;
  bool awaits_runs_page_ = false;
  std::function<bool()> run_may_bring_up_page_;
  Handle gather_timer_;
};

}  // namespace tavo
