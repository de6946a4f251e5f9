/*
 * Joins the rest of the game to the HUD: the constructor binds events of scenes, tasks and
 * settings to static calls, and other features may make many of those calls directly. A call goes
 * on to the view or to one of its parts, which is looked up anew each time. Where the lookup gives
 * null, the call does nothing or answers null. GetView needs the controller to exist, while
 * IsMainTaskVis and OpenHorn go through Find and so also cope with its absence.
 */
#include "game/mainui/mainui_ctrl.h"

#include "core/render_unit.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/setting_event_type.h"
#include "game/common/view_manager.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_small_tip.h"
#include "game/mainui/mainui_view.h"
#include "platform/platform.h"

namespace tavo {

// The view is made in the initializer list, before any handler that uses it is bound.
MainuiCtrl::MainuiCtrl() : view_(std::make_unique<MainuiView>()) {
  AddEvent(ViewManager::Instance(), ViewManager::BACK_RENDER_CHANGE,
           [this](bool covered) { OnBackRenderChange(covered); });
  Own(HudTips::Drawers().Add(0, [](MAINUI_TIP_TYPE type, int count, std::function<void()> on_tap) {
    InvateTip(type, count, std::move(on_tap));
  }));
  // What the scenes and the tasks ask of the HUD.
  Bind(MainUIEventType::PLAYER_TAKES_OVER, [] { OnStopAutoTask(); });
  Bind(MainUIEventType::HEAD_AND_RIGHT_TOP_VIS, [](bool visible) { SetHeadAndRightTopVisible(visible); });
  Bind(MainUIEventType::SHOW_TASK_TIP, [](int number) { ShowTipText(number); });
  Bind(MainUIEventType::HIDE_DUNGEON_START, [] { HideDungeonStartButton(); });
  // The pointer belongs to the event's string and is sure to be good only during the call, so the
  // receiver must copy the word if it keeps it.
  Bind(MainUIEventType::DUNGEON_START_WORD, [](const std::string& word) { SetDungeonStartWord(word.c_str()); });
  // SetMainuiScale changes the size only in memory. Closing the settings window is what writes it
  // to the user's store.
  Bind(SettingEventType::SETTING_VIEW_CLOSE, [] { MainuiData::SaveMainuiScale(); });
  Bind(MainUIEventType::RUN_TASK, [](const TaskInfo* task, bool ignore_view_link, bool ignore_submit_task) {
    MainuiSmallParts::HandleTask(task, {ignore_view_link, ignore_submit_task});
  });
  Bind(MainUIEventType::FIGHT_TASK_MONSTER, [](const TaskInfo& task) { MainuiSmallParts::OnTaskMonster(task); });
  Bind(MainUIEventType::TALK_TO_TASK_NPC,
       [](int task_id, const std::optional<TaskNpc>& npc, const std::optional<TaskNpc>& other) {
         MainuiSmallParts::OnTaskTalkToNpc(task_id, npc, other);
       });
  Bind(MainUIEventType::USE_SKILL_BUTTON, [](int skill_id) { MainuiSkillBar::OnUseSkill(skill_id); });
  // An armed area skill that is cast is disarmed.
  Bind(ObjectEventType::MAIN_ROLE_USE_SKILL, [](int skill_id) {
    // Casting some other skill leaves the armed one armed. Setting 0 also fires
    // AREA_SKILL_ID_CHANGE, so listeners learn of the disarming.
    if (skill_id == MainuiData::GetAreaSkillId()) MainuiData::SetAreaSkillId(0);
  });
}

// Defined here because the header only declares MainuiView, and the unique_ptr needs the full type
// to destroy it.
MainuiCtrl::~MainuiCtrl() = default;

void MainuiCtrl::StartLoad() { GetView().StartLoad(); }

// Nothing under a full-screen window can be seen, so none of it is drawn.
void MainuiCtrl::OnBackRenderChange(bool covered) {
  view_->SetCovered(covered);
  for (const int group : {GRQ_TERRAIN, GRQ_SCENE_OBJ, GRQ_SCENE_OBJ_NAME, GRQ_SCENE_OBJ_HP, GRQ_SHADOW}) {
    HandleRenderUnit().GetCoreScene().getRenderGroup(group)->setVisible(!covered);
  }
}

MainUiIcon* MainuiCtrl::InvateTip(MAINUI_TIP_TYPE type, int count, std::function<void()> on_tap) {
  auto* strip = GetView().FindPart<MainuiSmallTip>();
  if (!strip) return nullptr;
  // On a cross server only these two kinds get through. The test stands before the removal as
  // well, so for other kinds a count of 0 changes nothing there.
  if (IS_ON_CROSSSERVER && type != MAINUI_TIP_TYPE::TEAM && type != MAINUI_TIP_TYPE::FREE_CROSSBRAND) return nullptr;
  if (count > 0) return strip->AddTipIcon(type, std::move(on_tap), count);
  strip->RemoveTipIcon(type);
  return nullptr;
}

MainUiIcon* MainuiCtrl::GetTipIcon(MAINUI_TIP_TYPE type) {
  auto* strip = GetView().FindPart<MainuiSmallTip>();
  return strip ? strip->GetTipIcon(type) : nullptr;
}

bool MainuiCtrl::IsMainTaskVis() {
  const MainuiCtrl* self = Find();
  return self && self->view_ && self->view_->GetTask() != nullptr;
}

Node* MainuiCtrl::GetTaskGuideName(std::string_view) { return nullptr; }

void MainuiCtrl::OpenHorn(const HornMessage& message) {
  const MainuiCtrl* self = Find();
  // Two lookups in a row, either of which may be null: the controller, then the chat part. Without
  // both the line is dropped, not kept for later.
  if (auto* chat = self ? self->view_->FindPart<MainuiChat>() : nullptr) chat->OpenHorn(message);
}

void MainuiCtrl::SetHeadAndRightTopVisible(bool visible) { GetView().SetHeadAndRightTopVisible(visible); }

void MainuiCtrl::ShowTipText(int number) { GetView().ShowTip(number); }

void MainuiCtrl::SetRemoveEffect(std::string_view view_pos) { GetView().SetRemoveCharge(view_pos); }

void MainuiCtrl::OnStopAutoTask() {
  // Before the small parts exist nothing happens at all, so the run's auto-task flag also stays as
  // it was.
  if (auto* parts = GetView().FindPart<MainuiSmallParts>()) parts->OnStopAutoTask();
}

void MainuiCtrl::HideDungeonStartButton() {
  if (auto* parts = GetView().FindPart<MainuiSmallParts>()) parts->HideFubenStartButton();
}

void MainuiCtrl::SetDungeonStartWord(const char* picture) {
  if (auto* parts = GetView().FindPart<MainuiSmallParts>()) parts->SetFubenStartWord(picture);
}

}  // namespace tavo
