/*
 * Connects the server's task and NPC messages with the task data, the dialogs and the HUD tracker.
 * The constructor registers the handlers: task messages change data_, whose events are passed on
 * to the tracker, while talk messages pick a window and give it the page. Three members link the
 * talk handlers: the NPC of the current dialog, the dialog to close when the server ends a talk,
 * and a flag for an answer that the automatic run is waiting for. The static senders each put one
 * request on the wire, and SendNpcTalkReq also clears that flag.
 */
#include "game/task/task_ctrl.h"

#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "config/scene_rules_cfg.h"
#include "config/task_cfg.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "game/common/common_consts.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/hud_tracker.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guaji/guaji_data.h"
#include "game/role/role_data.h"
#include "game/scene/drop_flight.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/scene/scene_obj.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/task/npc_dialog_view.h"
#include "game/task/special_npc_dialog_view.h"
#include "game/task/task_guide_views.h"
#include "game/task/task_strings.h"
#include "game/task/task_tishu_view.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_213_task.h"

namespace tavo {
namespace {

// Its drops are gathered by themselves once the task is complete.
constexpr int kGatherTask = 19;
// Seconds between the task's completion and the start of the drops' flight.
constexpr double kGatherDelay = 1;
constexpr double kPickDelay = 0.6;
// How long the picture in FlyToConbar takes to reach its node.
constexpr double kFlySeconds = 0.8;

// Opens a view that a task's configuration names, and hands it the record.
void OpenTaskView(const TaskCommand& command) {
  // A command without a link opens nothing. With one, the view is opened first and then flushed
  // with the record as "param1".
  if (!command.view_link) return;
  ViewManager::Instance().OpenViewByStr(*command.view_link);
  ViewDef(*command.view_link).Flush(0, "param1", command.record);
}

}  // namespace

// The windows live as long as the controller. Keeping them in a struct of this file spares the
// header their includes.
struct TaskCtrl::Views {
  NpcDialogView npc_dialog;
  SpecialNpcDialogView special_dialog;
  TaskTiShuView tianshu;
  TaskActiveZhanChongView zhanchong;
  TaskActiveOtheriew new_function;
  TaskKelvorView kelvor;
  KelvorResultView kelvor_result;
  TaskTiYanEquipGuide trial_equipment;
};

TaskCtrl::TaskCtrl() : views_(std::make_unique<Views>()) {
  // The HUD's tracker reads the main task through the framework, and hears of every change.
  Own(HudTracker::Supply({.main_task = [this] { return data_.GetMainTaskInfo(); },
                          .state = TaskData::GetTaskState,
                          .complete = SendCompleteTaskReq,
                          .enter_fuben = SendEnterFubenReq}));
  // The tracker's event carries no details, so each kind of change is reduced to the same signal,
  // and the tracker can read the main task again through the function supplied above.
  AddEvent(data_, TaskData::ON_TASK_LIST, [] { Fire(HudTracker::TASKS_CHANGE); });
  AddEvent(data_, TaskData::ADD_ONE_TASK, [](const TaskInfo&) { Fire(HudTracker::TASKS_CHANGE); });
  AddEvent(data_, TaskData::FINISH_ONE_TASK, [](const TaskInfo*) { Fire(HudTracker::TASKS_CHANGE); });
  AddEvent(data_, TaskData::GIVEUP_ONE_TASK, [](const TaskInfo*) { Fire(HudTracker::TASKS_CHANGE); });
  AddEvent(data_, TaskData::TASK_VALUE_CHANGE, [](int) { Fire(HudTracker::TASKS_CHANGE); });
  Bind(OtherEventType::TALK_TO_NPC, [this](ObjId npc, bool task_walk) { OnTalkToNpc(npc, task_walk); });
  RegisterProtocol<SCTaskListAck>([this](const auto& all) { data_.OnTaskList(all.task_list); });
  RegisterProtocol<SCAddTask>([this](const auto& added) { data_.AddTask(added.task_info); });
  RegisterProtocol<SCFinishTask>([this](const auto& result) { OnFinishTask(result); });
  // A refusal leaves the task in the list, as OnFinishTask does for a refused hand-in.
  RegisterProtocol<SCGiveupTask>([this](const SCGiveupTask& result) {
    if (result.error_code == TaskErrorCode::Succ) data_.RemoveTask(result.task_id, TaskData::GIVEUP_ONE_TASK);
  });
  RegisterProtocol<SCAcceptTaskList>([this](const auto& all) { data_.OnAcceptTaskList(all.accept_list); });
  RegisterProtocol<SCAddAcceptTaskList>([this](const auto& added) { data_.OnAddAcceptTaskList(added.accept_list); });
  RegisterProtocol<SCRomoveAcceptTask>([this](const auto& removed) { data_.RemoveAcceptTask(removed.task_id); });
  RegisterProtocol<SCTaskValue>([this](const auto& step) { OnTaskValue(step); });
  RegisterProtocol<SCTaskTitle>([this](const auto& title) { data_.SetTitle(title.task_id, title.title); });
  RegisterProtocol<SCNpcTalkAck>([this](const auto& page) { OnNpcTalkAck(page); });
  RegisterProtocol<SCSpecialNpcDialog>([this](const auto& page) { OnSpecialNpcDialog(page); });
  // The id is stored before the window opens, so GetNpcObjId already answers for the new NPC while
  // it does.
  RegisterProtocol<SCTransmitNpcDialog>([this](const SCTransmitNpcDialog& dialog) {
    if (DropsRunsPage()) return;
    npc_obj_id_ = dialog.obj_id;
    ViewDef("MainMap#Delivery").Open();
  });
  RegisterProtocol(data_, &TaskData::SetHadCompeleteTime);

  // Selects the dialog's NPC when its object appears after the dialog's message. The test against
  // 0 keeps "no NPC" from matching an object.
  Bind(ObjectEventType::OBJ_CREATE, [this](SceneObj& obj) {
    if (npc_obj_id_ != 0 && obj.GetObjId() == npc_obj_id_)
      GlobalEventSystem().Fire(ObjectEventType::BE_SELECT, obj, SelectSource::Select);
  });
  // Once its object is gone the NPC is forgotten, and GetNpcObjId gives 0.
  Bind(ObjectEventType::OBJ_DELETE, [this](SceneObj& obj) {
    if (obj.GetObjId() == npc_obj_id_) npc_obj_id_ = 0;
  });
}

void TaskCtrl::OnFinishTask(const SCFinishTask& result) {
  // A refused hand-in keeps the task, and shows nothing that would pass for success.
  if (result.error_code != TaskErrorCode::Succ) return;
  // Comes before the look at the configuration, so a task without a configuration row is still
  // removed.
  data_.RemoveTask(result.task_id, TaskData::FINISH_ONE_TASK);
  const TaskConfigRow* config = FindIn(Config(TaskConfig), result.task_id);
  if (!config) return;
  if (config->showTipDesc) GlobalEventSystem().Fire(MainUIEventType::SHOW_TASK_TIP, *config->showTipDesc);
  if (config->finish_open_view) OpenTaskView(*config->finish_open_view);
}

// The new value has to be stored first, because the state asked for on the next line depends on
// it. For tasks other than kGatherTask, nothing more happens.
void TaskCtrl::OnTaskValue(const SCTaskValue& step) {
  data_.SetCurValue(step.task_id, step.target_index, step.cur_value);
  if (step.task_id != kGatherTask || data_.GetTaskStateById(kGatherTask) != TaskState::Complete) return;
  Scene& scene = Scene::Instance();
  // The message may come while the scene has no main role, and there is then nobody to stop or to
  // fly the drops to.
  if (!scene.IsCreateMainRole()) return;
  scene.GetMainRole().StopMove();
  // The timer asks for the scene again when it fires instead of keeping the reference from above.
  // Its handle is held by the controller.
  gather_timer_ =
      GlobalTimerQuest().AddDelayTimer([] { Scene::Instance().Drops().FlyToRolePos(kPickDelay); }, kGatherDelay);
}

// The walk counts as the run's only if it was a task walk and was marked through SetTaskWalkByRun;
// any other talk is the player's and is sent without asking the run.
void TaskCtrl::OnTalkToNpc(ObjId npc, bool task_walk) {
  const bool by_run = task_walk && walk_by_run_;
  // A run stopped, or a window opened, while the role walked: the run's walk ends without a talk.
  if (by_run && !RunMayBringUpPage()) return;
  SendNpcTalkReq(npc, "");
  // Must follow the send, because SendNpcTalkReq clears this flag. Set before it, the flag would
  // be lost and the answer taken for the player's.
  awaits_runs_page_ = by_run;
}

// The exchange runs first, so the flag is used up by the first answer, dropped or not. If the run
// may still bring up pages, the result is false, that page is shown, and the next one counts as
// the player's.
bool TaskCtrl::DropsRunsPage() {
  // The player may have stopped the run, or opened a window, in the time the answer took.
  return std::exchange(awaits_runs_page_, false) && !RunMayBringUpPage();
}

void TaskCtrl::OnNpcTalkAck(const SCNpcTalkAck& page) {
  // The server ends the talk. This closes whichever dialog was noted last, the plain or the
  // special one; before the first talk there is none. The flag is cleared too, as its answer has
  // come.
  if (page.is_open == 0) {
    awaits_runs_page_ = false;
    if (last_dialog_) last_dialog_->Close();
    npc_obj_id_ = 0;
    return;
  }
  if (DropsRunsPage()) return;
  last_dialog_ = &ViewDef("NpcDialog");
  npc_obj_id_ = page.obj_id;
  // The page is handed over before the window opens, so the window has its data from the start. If
  // it is open already, no second Open is made.
  views_->npc_dialog.SetViewData({.obj_id = page.obj_id, .dialog_type = page.dialog_type, .talk_str = page.talk_str});
  if (!views_->npc_dialog.IsOpen()) last_dialog_->Open();
}

// Sorts the page by its type: some types open nothing, some open another feature's window, and the
// remaining ones go to the special dialog.
void TaskCtrl::OnSpecialNpcDialog(const SCSpecialNpcDialog& page) {
  using enum NPC_DIALOG_TYPE;
  // The dialogs that are a feature's own window.
  static const std::map<NPC_DIALOG_TYPE, std::string_view> kWindows = {
      {MYSD_NPCDLG, "NewlyBossView#Temple#Maya"},
      {DRFB_NPCDLG, "FubenMulti"},
      {CHIYOU_NPCDLG, "Chiyou"},
      {XYCM_NPCDLG, "DailyTasks"},
      {TiShuTaskNpcDlg, "TiShuTask"},
      {HuiShouYuanDlg, "MainBagView#Recycle"},
      {ChuangKuGuanLiYuanDlg, "MainBagView#Storage"},
      {ShiLianDlg, "Experiment"},
      {WaKuangDlg, "Experiment#DigOre"},
      {DiXiaGongDianDlg, "NewlyBossView#Temple#Unknown"},
      {HuiYuanBossDlg, "NewlyBossView#Temple#Vip"},
      {LongHuangMiJingDlg, "NewlyBossView#Wild#MijingBoss"},
      {ZhuanShengBossDlg, "NewlyBossView#Wild#CircleBoss"},
      {XingHunShenDianCDlg, "NewlyBossView#Temple#Horoscope"},
      {MoYuShengDianDlg, "NewlyBossView#Drop#MoyuBoss"},
      {MayaShenDianDlg, "NewlyBossView#Temple#Maya"},
      {HuangJingBossDlg, "NewlyBossView#Drop#GoldBoss"},
      {FengShenXianJingDlg, "NewlyBossView#Rare#Office"},
      {LunHuiShengYuDlg, "NewlyBossView#Rare#LunHui"},
      {MoFaJieJieDlg, "Chiyou"},
      {LuckyBossDlg, "LuckyBoss"},
  };
  // Stands before everything that has an effect, so a dropped page neither opens a window nor
  // reports an escort.
  if (DropsRunsPage()) return;
  last_dialog_ = &ViewDef("SpecialNpcDialog");
  // Reports the escort and goes on: this type is not in the table, so its page is shown in the
  // special dialog as well.
  if (page.dialog_type == ZBT_NPCDLG) GlobalEventSystem().Fire(OtherEventType::SUCCESS_ESCORT);
  if (page.dialog_type == WorshiNpcDlg) return;
  // These types need nothing else from the page, so neither its text nor its NPC's id is kept.
  if (const auto window = kWindows.find(page.dialog_type); window != kWindows.end()) {
    ViewDef(window->second).Open();
    return;
  }
  if (page.dialog_type == CLFB_NPCDLG) {
    const auto& fubens = Config(FubenZongGuanCfg).fubens;
    // The first entry's level is the entry requirement. With lv 50, a role of level 49 gets the
    // message naming 50 and one of level 50 gets the window. An empty list asks for level 0.
    const int level = fubens.empty() ? 0 : fubens.front().lv;
    if (RoleData::Instance().GetLevel() >= level) {
      ViewDef("Dungeon").Open();
    } else {
      SysMsgCtrl::FloatingTopRightText(Format(Language::Task::NotLevel, level));
    }
    return;
  }
  // Reached only by pages shown in the special dialog; the branches that return above leave the
  // current NPC as it was.
  npc_obj_id_ = page.obj_id;
  views_->special_dialog.SetViewData(page);
  if (!views_->special_dialog.IsOpen()) last_dialog_->Open();
}

void TaskCtrl::AnswerNpcDialogsByThemselves() {
  // The hook runs at the opening, but the press waits 0.2 seconds.
  NpcDialogView::SetOpenHook([](NpcDialogView& dialog) {
    ViewNode* node = dialog.GetViewDef();
    TimerQuest::Instance()
        .AddDelayTimer(
            [node, &dialog] {
              // Within the delay the window may have been closed or the node given to another
              // view. The dialog is compared by address first and used only if the node still
              // holds it.
              if (!node || !node->IsOpen() || node->view_obj != &dialog) return;
              dialog.OnClickView();
              // The press may have closed the window itself, so it is asked again before closing.
              if (node->IsOpen()) node->Close();
            },
            0.2)
        .Detach();
  });
}

// Does nothing without a picture or when the HUD has no such node. The icon is optional: "Bar"
// with "Icon" looks for "Bar#Icon", and an empty icon name for "Bar" alone.
void TaskCtrl::FlyToConbar(const std::string& node_name, const std::string& icon_name, const std::string& image_path) {
  if (image_path.empty()) return;
  const UiNodeAnswer answer =
      ViewManager::Instance().GetUiNode("MainUi", node_name + (icon_name.empty() ? "" : "#" + icon_name));
  if (!answer.node) return;
  const auto image = XUI::CreateImageView({}, image_path);
  // With this anchor it is the picture's lower left corner, not its middle, that starts at the
  // centre of the screen.
  image->setAnchorPoint(XUI::LEFT_BOTTOM);
  HandleRenderUnit().AddUi(image, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  const Size screen = HandleRenderUnit().GetSize();
  image->setPosition({screen.width / 2, screen.height / 2});
  // The steps run in order, so the picture takes itself off the screen on arrival and nothing here
  // has to keep it.
  image->runAction(Sequence(MoveToNode(kFlySeconds, answer.node), RemoveSelf()));
}

// Defined here because the unique_ptr needs the complete Views to destroy it.
TaskCtrl::~TaskCtrl() = default;

void TaskCtrl::SendNpcTalkReq(ObjId obj_id, const std::string& func_name) {
  // What answers this is the player's: a button pressed, a tap on the NPC.
  if (TaskCtrl* self = Find()) self->awaits_runs_page_ = false;
  Send(CSNpcTalkReq{.obj_id = obj_id, .func_name = func_name});
}

// The constructor also gives this to the HUD tracker as its way to hand in a task.
void TaskCtrl::SendCompleteTaskReq(int task_id) { Send(CSCompleteTaskReq{.task_id = task_id}); }

void TaskCtrl::SendConmitSubTaskReq(int task_id) { Send(CSConmitSubTaskReq{.task_id = task_id}); }

void TaskCtrl::SendTaskOrderListReq() { Send(CSTaskOrderListReq{}); }

void TaskCtrl::SendTriggerTaskEvent(CLIENT_TRIGGER_EVENT event_id) { Send(CSTriggerTaskEvent{.event_id = event_id}); }

// Collects the ways that are open to the player now and shows them in one tip. The texts are
// matched by index, so their order must stay in step with the calls below.
void TaskCtrl::OpenTaskHelp() {
  std::vector<StuffWay> ways;
  const auto add_view = [&](const char* text, const ViewNode& view) {
    if (view.CanShow()) ways.push_back({.stuff_way = text, .open_view = view.link});
  };
  // With a task id, the entry is left out once that task has no runs left; without one it is
  // listed regardless. An NPC that has no teleport point still gets its entry, but with no place
  // to go to.
  const auto add_npc = [&](const char* text, int npc_id, std::optional<int> task_id = {}) {
    if (task_id && !TaskData::HasRunsLeft(*task_id)) return;
    const TeleportPoint* point = FindBy(Config(ChuansongPoint), &TeleportPoint::ncpid, npc_id);
    ways.push_back({.stuff_way = text, .go_to = point ? std::optional(point->id) : std::nullopt});
  };
  const auto& texts = Language::Task::TaskHelp;
  add_view(texts[0], ViewDef("RefiningExp"));
  add_npc(texts[1], 83, 4000);
  add_npc(texts[2], 79, 4001);
  add_npc(texts[3], 90);
  add_view(texts[4], ViewDef("ChargeFirst"));
  add_view(texts[5], ViewDef("Explore"));
  TipCtrl::OpenStuffTip(Language::Task::TaskHelpTitle, ways);
}

void TaskCtrl::SendTaskTransmitReq(int task_id) { Send(CSTaskTransmitReq{.task_id = task_id}); }

void TaskCtrl::SendTransmitStoneReq(int area_index, int btn_index) {
  Send(CSTransmitStoneReq{.area_index = area_index, .btn_index = btn_index});
}

// Used by the HUD tracker too, which gets it in the constructor.
void TaskCtrl::SendEnterFubenReq(int fuben_id) { Send(CSEnterFubenReq{.fuben_id = fuben_id}); }

void TaskCtrl::SendOprateTianShuTask(TianShuOprate oprate_type, int reward_type) {
  Send(CSOprateTianShuTask{.oprate_type = oprate_type, .reward_type = reward_type});
}

}  // namespace tavo
