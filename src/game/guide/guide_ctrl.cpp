#include "game/guide/guide_ctrl.h"

#include <algorithm>
#include <array>

#include "base/clock.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/activity/activity_data.h"
#include "game/bag/bag_data.h"
#include "game/common/auto_play.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guide/foreshow.h"
#include "game/guide/guide_data.h"
#include "game/guide/guide_view.h"
#include "game/guide/key_equip_view.h"
#include "game/guide/welcome_view.h"
#include "game/role/role_data.h"
#include "game/scene/fall_item.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "game/scene/scene_search.h"
#include "game/story/story_ctrl.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_data.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_214_guide.h"
#include "protocolcommon/task_enums.h"

namespace tavo {
namespace {

// A full-screen window, or one that darkens the game behind it: the first-charge window, the notice of a newly opened
// function, a question, an item's tip. Those that no view link opens count as well, for the player reads them all the
// same.
bool IsWindowOpen() {
  if (!ViewManager::Instance().GetViewOpenList().empty()) return true;
  return std::ranges::any_of(View::OpenViews(), [](const View* view) { return view->IsModal(); });
}

constexpr double kMissingNodeSeconds = 2;
constexpr double kTouchMoveSeconds = 60;
constexpr float kScrollSeconds = 0.5f;
constexpr int kNewTaskEffect = 114;
constexpr double kNewTaskEffectDelay = 0.5;
constexpr int kRunnerPriority = 4;
// After a fight is ordered, and after each scene change during it, the time the flight, the entry or the scene's own
// auto-battle takes to start.
constexpr double kFightStartSeconds = 3;
// An NPC's page, its special page, and the teleport list that a transmitting NPC opens.
constexpr std::array kNpcPages{"NpcDialog", "SpecialNpcDialog", "MainMap#Delivery"};
// How long the run waits at an errand's end for a player who opens nothing there.
constexpr double kErrandSeconds = 60;

Scene* PlayingScene() {
  Scene* scene = Scene::Find();
  return scene && scene->IsCreateMainRole() ? scene : nullptr;
}

// Whether the node and all above it can be seen.
bool IsShown(const Node& node) { return node.isShown(); }

}  // namespace

GuideCtrl::GuideCtrl()
    : story_(std::make_unique<StoryCtrl>()),
      data_(std::make_unique<GuideData>()),
      guide_view_(std::make_unique<GuideView>(
          GuideView::Reports{.on_click = [this] { OnClick(); }, .on_touch = [this] { OnGuideTouch(); }})),
      welcome_view_(std::make_unique<WelcomeView>()),
      last_foreshow_time_(Status::NowTime),
      key_equip_view_(
          std::make_unique<KeyEquipView>([this](std::optional<int> item_id) { KeyEquipViewCloseCallBack(item_id); },
                                         [this] { UpdateRemindItemUse(); })) {
  if (TaskCtrl::Find()) TaskCtrl::SetRunMayBringUpPage([] { return MayBringUpPage(); });
  Bind(LoginEventType::LOADING_COMPLETED, [this] { OnLoginCompleted(); });
  Bind(KnapsackEventType::BAG_TIDIED, [this] { DoRemindItemUse(); });
  Bind(StoryCtrl::STORY_START, [] { CloseForeshowBaseView(); });
  Bind(MainUIEventType::STOP_AUTO_TASK, [this](bool stop) { SetForceStopTask(stop); });
  Bind(MainUIEventType::PLAYER_ORDERS_FIGHT, [this](int boss_id) { HoldForFight(boss_id); });
  Bind(MainUIEventType::PLAYER_ORDERS_ERRAND, [this] { HoldForErrand(); });
  Bind(ObjectEventType::OBJ_DEAD, [this](SceneObj& obj) { OnObjDead(obj); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) {
    if (fight_since_) fight_since_ = Status::NowTime;
  });
  if (RoleData* role = RoleData::Find()) {
    AddEvent(*role, RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL),
             [this](const AttrChange& change) { OnRoleLevelChange(change); });
  }
  if (BagData* bag = BagData::Find()) {
    AddEvent(*bag, BagData::BAG_ITEM_CHANGE, [this](const BagNotice& change) { OnItemChange(change); });
  }
  if (TaskData* tasks = TaskData::Find()) {
    AddEvent(*tasks, TaskData::ADD_ONE_TASK, [this](const TaskInfo& task) { OnAddOneTask(task); });
    AddEvent(*tasks, TaskData::FINISH_ONE_TASK, [this] { AutoTaskNow(); });
    AddEvent(*tasks, TaskData::TASK_VALUE_CHANGE, [this](int task_id) { OnTaskValueChange(task_id); });
    AddEvent(*tasks, TaskData::ON_TASK_LIST,
             [this] { CheckFuncGuide(FuncGuideTriggerType::AddTask, TaskData::Instance().GetMainTaskInfo()); });
  }
  RegisterProtocol<SCOpenOnHookGuide>([](const SCOpenOnHookGuide& message) {
    if (message.on_hook_type == 1 || AutoPlay::Mode() == GuajiType::Auto) return;
    Scene* scene = PlayingScene();
    if (!scene) return;
    scene->GetMainRole().StopMove();
    AutoPlay::SetMode(GuajiType::Auto);
  });
}

GuideCtrl::~GuideCtrl() = default;

void GuideCtrl::OnLoginCompleted() {
  UpdateAutoTaskFlag();
  last_task_update_time_ = Status::NowTime;
  run_ = AddRunObj([this](double now, double elapsed) { Update(now, elapsed); }, kRunnerPriority);
  data_->InitForeshowList();
}

void GuideCtrl::Update(double now, double /*elapsed*/) {
  if (StoryCtrl::GetIsStoring()) return;
  if (is_guideing_ && !IS_ON_CROSSSERVER) OnGuide();
  if (is_auto_task_) OnAutoTask(now);
  UpdateForeshow(now);
}

// --- The foreshow.

void GuideCtrl::UpdateForeshow(double now) {
  if (now - last_foreshow_time_ < 1) return;
  last_foreshow_time_ = now;
  if (ForeshowObj* entry = data_->GetCurForeshowObj()) {
    const auto update = entry->update;
    update(*entry);
  }
}

void GuideCtrl::OpenForeshowView() {
  if (!foreshow_view_) foreshow_view_ = std::make_unique<ForeshowView>();
  foreshow_view_->Open();
}

void GuideCtrl::PressForeshowButton() {
  if (!foreshow_view_ || !foreshow_view_->IsOpen() || !data_) return;
  ForeshowObj* entry = data_->PeekCurForeshowObj();
  if (entry && entry->foreshow_view_param.btn_func) entry->foreshow_view_param.btn_func(*foreshow_view_);
}

ForeshowBaseView& GuideCtrl::GetForeshowBaseView() {
  if (!foreshow_base_view_) foreshow_base_view_ = std::make_unique<ForeshowBaseView>();
  return *foreshow_base_view_;
}

void GuideCtrl::CloseForeshowBaseView() {
  if (GuideCtrl* self = Find(); self && self->foreshow_base_view_) self->foreshow_base_view_->Close();
}

// --- Guides.

const GuideStep* GuideCtrl::CurrentStep() const {
  return guide_index_ >= 1 && guide_index_ <= std::ssize(step_list_) ? &step_list_[guide_index_ - 1] : nullptr;
}

bool GuideCtrl::IsFuncGuideing() const { return is_guideing_ && CurrentStep(); }

void GuideCtrl::StartGuide(int guide_id) {
  const GuideCfg* guide = data_->GetGuideCfgById(guide_id);
  if (!guide || guide_id == guide_id_) return;
  ViewManager::Instance().CloseAllView();
  step_list_ = guide->step_list;
  guide_id_ = guide_id;
  is_guideing_ = true;
  guide_index_ = 0;
  NextGuide();
}

void GuideCtrl::NextGuide() {
  ++guide_index_;
  first_nil_time_ = Status::NowTime;
  if (!CurrentStep()) EndGuide();
}

void GuideCtrl::EndGuide() {
  GuideCtrl* self = Find();
  if (!self) return;
  self->guide_id_ = 0;
  self->is_guideing_ = false;
  self->guide_view_->Close();
}

void GuideCtrl::OnGuide() {
  CanSkipNextStep(guide_index_ > 1 ? &step_list_[guide_index_ - 2] : nullptr);
  const GuideStep* step = CurrentStep();
  if (!step) return;
  const double now = Status::NowTime;
  guide_type_ = step->guide_type;
  const Size screen = HandleRenderUnit().GetSize();
  const UiNodeAnswer answer = ViewManager::Instance().GetUiNode(step->view_name, step->node_name);
  Rect box;
  if (guide_type_ == FuncGuideType::OnClick) {
    const bool shown = answer.node && IsShown(*answer.node);
    if (shown) box = GuideBox(*step, *answer.node);
    // A hole that cannot be tapped, off the screen or of no size, is as good as no target.
    if (!shown || box.Intersection(Rect(Vec2(), screen)).IsEmpty()) {
      // A target that is missing, or went away, lets the player go after a while, and the overlay holds no tap
      // meanwhile.
      guide_view_->SetTargetPresent(false);
      if (first_nil_time_ == 0) first_nil_time_ = now;
      if (now - first_nil_time_ >= kMissingNodeSeconds) {
        first_nil_time_ = 0;
        EndGuide();
      }
      return;
    }
    is_next_ = answer.is_next;
    first_nil_time_ = 0;
  } else {
    is_next_ = true;
    const GuideStep::Box rect = step->rect.value_or(GuideStep::Box{});
    box = Rect(rect.x + screen.width / 2 - rect.w / 2, rect.y + screen.height / 2 - rect.h / 2, rect.w, rect.h);
    if (now - first_nil_time_ >= kTouchMoveSeconds) {
      first_nil_time_ = 0;
      EndGuide();
      return;
    }
  }
  guide_view_->Open(*step);
  guide_view_->SetCenterRect(box.x, box.y, box.width, box.height);
  // A drag step whose list is gone cannot be done: it waits for its time-out without holding the player.
  guide_view_->SetTargetPresent(guide_type_ == FuncGuideType::OnClick || (answer.node && IsShown(*answer.node)));
}

Rect GuideCtrl::GuideBox(const GuideStep& step, const Node& node) {
  if (!step.pos) return node.getWorldBoundingBox();
  return FixedBox(Vec2(step.pos->x, step.pos->y), Director::getInstance().getFrameSize());
}

Rect GuideCtrl::FixedBox(Vec2 pos, Size frame) {
  // The spot was chosen on a screen of the design's shape; a wider one has its centre further right.
  const float offset = frame.height > 0 ? (frame.width / frame.height * 768 - 1380) / 2 : 0;
  return Rect(pos.x - 50 + offset, pos.y - 50, 80, 80);
}

void GuideCtrl::OnClick() {
  if (guide_type_ != FuncGuideType::OnClick || !CurrentStep()) return;
  if (is_next_) return NextGuide();
  ViewManager::Instance().CloseAllView();
}

void GuideCtrl::OnGuideTouch() {
  const GuideStep* step = CurrentStep();
  if (!step || step->guide_type != FuncGuideType::TouchMove) return;
  const UiNodeAnswer answer = ViewManager::Instance().GetUiNode(step->view_name, step->node_name);
  if (!answer.node || !step->move_xy) return;
  const float to = -step->move_xy->y;
  if (auto* list = dynamic_cast<XScrollView*>(answer.node.get())) {
    list->scrollToPositionY(to, kScrollSeconds, true);
  } else {
    answer.node->runAction(EaseSineOut(MoveTo(kScrollSeconds, Vec2(answer.node->getPosition().x, to))));
  }
  NextGuide();
}

void GuideCtrl::CheckFuncGuide(FuncGuideTriggerType trigger_type, const TaskInfo* task) {
  if (!task || static_cast<int>(trigger_type) <= 0) return;
  for (const auto& [id, guide] : data_->GetGuideCfg()) {
    if (guide.trigger_type == trigger_type && guide.trigger_param == task->task_id) return StartGuide(id);
  }
}

// --- Automatic task running.

bool GuideCtrl::IsAutoTask() {
  const GuideCtrl* self = Find();
  return self && self->is_auto_task_;
}

bool GuideCtrl::MayBringUpPage() {
  // Nor over a finger on the screen, where the page would take the tap or the drag meant for what lies below it.
  return IsAutoTask() && !IsWindowOpen() && !Input::getInstance().isTouching();
}

void GuideCtrl::SetForceStopTask(bool stop) {
  is_un_auto_task_ = stop;
  resume_after_fight_ = false;
  // The player's own say on the run ends the wait for an errand: started again, it goes at once.
  errand_since_.reset();
  UpdateAutoTaskFlag();
}

void GuideCtrl::SetGmAuto() {
  is_gm_auto_ = true;
  SetForceStopTask(false);
  AutoTaskNow();
}

void GuideCtrl::UpdateAutoTaskFlag() {
  const RoleData* role = RoleData::Find();
  is_auto_task_ = !is_un_auto_task_ && role && (is_gm_auto_ || role->GetAttr(OBJ_ATTR::CREATURE_LEVEL) < AutoDoTaskLv);
}

bool GuideCtrl::CanAutoTask(const TaskInfo* task) {
  if (!task) return false;
  // Not among the attempt's tests, but without it the run walks the role off its cart and the auto-escort ends.
  if (ActivityData::IsEscorting() || ActivityData::IsAutoYabiao()) return false;
  // A task to reach a level is the player's to take on, reached or not.
  if (task->target && task->target->target_type == TaskTargetType::UpLevel) return false;
  Scene* scene = PlayingScene();
  if (!scene) return false;
  // Nor these: without them the run takes the role off the fight or the errand that the player ordered.
  if (HeldForFight() || HeldForErrand()) return false;
  MainRole& role = scene->GetMainRole();
  if (AutoPlay::MovingTask() == 0 && !role.IsStand()) return false;
  if (guide_view_->IsOpen()) return false;
  for (const char* dialog : kNpcPages) {
    if (const ViewNode* node = FindViewDef(dialog); node && node->IsOpen()) return false;
  }
  if (!role.IsAtkEnd()) {
    last_task_update_time_ = Status::NowTime + 0.4 - AutoDoTaskTimeSpace;
    return false;
  }
  // A drop that can be picked up comes first.
  return !SceneSearch::CanPickFallItem();
}

void GuideCtrl::HoldForFight(int boss_id) {
  resume_after_fight_ = false;
  fight_since_ = Status::NowTime;
  fight_boss_ = boss_id;
}

// A field boss's fall ends its fight, whoever struck last: auto-battle fights on among the field's monsters, and the
// run takes the role back to its task at the first moment the role stands free.
void GuideCtrl::OnObjDead(SceneObj& obj) {
  const auto* monster = dynamic_cast<const Monster*>(&obj);
  if (!fight_since_ || fight_boss_ == 0 || !monster || monster->GetMonsterId() != fight_boss_) return;
  fight_since_.reset();
  fight_boss_ = 0;
  resume_after_fight_ = true;
  AutoTaskNow();
}

bool GuideCtrl::HeldForFight() {
  if (!fight_since_) return false;
  if (Status::NowTime - *fight_since_ < kFightStartSeconds) return true;
  // Fighting, or on the way to the fight.
  const Scene* scene = PlayingScene();
  if (AutoPlay::Mode() == GuajiType::Auto || AutoPlay::FindingWay() || (scene && !scene->GetMainRole().IsStand()))
    return true;
  fight_since_.reset();
  return false;
}

void GuideCtrl::HoldForErrand() {
  errand_since_ = Status::NowTime;
  errand_window_seen_ = false;
}

bool GuideCtrl::HeldForErrand() {
  if (!errand_since_) return false;
  const bool open = IsWindowOpen() || std::ranges::any_of(kNpcPages, [](const char* page) {
                      const ViewNode* node = FindViewDef(page);
                      return node && node->IsOpen();
                    });
  errand_window_seen_ = errand_window_seen_ || open;
  if (open || (!errand_window_seen_ && Status::NowTime - *errand_since_ < kErrandSeconds)) return true;
  errand_since_.reset();
  return false;
}

void GuideCtrl::OnAutoTask(double now) {
  const TaskInfo* task = TaskData::Find() ? TaskData::Instance().GetMainTaskInfo() : nullptr;
  // Once 挂机 stops, the role stands and the next attempt finds it so.
  resume_after_fight_ = resume_after_fight_ && AutoPlay::Mode() == GuajiType::Auto;
  if (resume_after_fight_) AutoTaskNow();
  if (last_task_update_time_ + AutoDoTaskTimeSpace > now) return;
  last_task_update_time_ = now;
  if (!CanAutoTask(task)) return;
  resume_after_fight_ = false;
  // The tracker's action, as a tap on it runs it, but neither a plain view link nor a hand-in.
  Fire(MainUIEventType::RUN_TASK, task, true, true);
}

void GuideCtrl::OnAddOneTask(const TaskInfo& task) {
  AutoTaskNow();
  AddDelayTimer(
      [] {
        const Size screen = HandleRenderUnit().GetSize();
        RenderUnit::PlayEffectOnce(kNewTaskEffect, HandleRenderUnit().GetUiNode(),
                                   {.position = Vec2(screen.width - 270, screen.height - 235),
                                    .zorder = COMMON_CONSTS::ZORDER_SYSTEM_EFFECT,
                                    .loops = 1});
      },
      kNewTaskEffectDelay);
  CheckFuncGuide(FuncGuideTriggerType::AddTask, &task);
}

void GuideCtrl::OnTaskValueChange(int task_id) {
  AutoTaskNow();
  if (TaskData::Instance().GetTaskStateById(task_id) == TaskState::Complete && AutoPlay::MovingTask() == task_id)
    AutoPlay::Clear();
}

void GuideCtrl::OnRoleLevelChange(const AttrChange& change) {
  UpdateAutoTaskFlag();
  // Levelling one step at a time past the limit must reveal the red dots too.
  if (change.old_value > 0 && change.old_value <= RemindLimitAll && change.value > RemindLimitAll)
    RemindManager::Instance().CheckRemindGroupList();
}

}  // namespace tavo
