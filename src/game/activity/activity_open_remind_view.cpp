#include "game/activity/activity_open_remind_view.h"

#include "base/lookup.h"
#include "config/daily_activity_cfg.h"
#include "core/render_unit.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity/activity_strings.h"
#include "game/common/color.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/view_manager.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kRowEffect = 923;

// The first mark of a name ("{...}"), which the list shows as it stands.
std::string FirstMark(std::string_view name) {
  const size_t open = name.find('{');
  if (open == std::string_view::npos) return std::string(name);
  const size_t close = name.find('}', open);
  return std::string(name.substr(open, close == std::string_view::npos ? std::string_view::npos : close - open + 1));
}

class ActivityOpenRemindRender : public Render<ScheduleEntry> {
  void CreateChildCallBack() override {
    auto effect = RenderUnit::CreateEffect(kRowEffect, GetView(), {.position = Vec2{145, 23}, .zorder = -1});
    if (effect) effect->setScale(1.1f);
    XUI::AddClickEventListener(GetView(), [] { ViewDef("Activity").Open(); });
  }

  void OnFlush(const ScheduleEntry& entry) override {
    const auto* row = FindIn(Config(StdActivityCfg), entry.type ? entry.type : DAILY_ACTIVITY_TYPE::HANG_HUI);
    const std::string time = entry.time_str.empty() ? Language::Activity::AllDay : entry.TimeText();
    SetRichText("rich_content", FirstMark(row ? row->name : "") + time, 20, COLOR3B::BRIGHT_GREEN);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct ActivityOpenRemindView::Ui {
  ListView<ActivityOpenRemindRender> list;
};

ActivityOpenRemindView::ActivityOpenRemindView() : BaseView(ViewDef("ActOpenRemind")) {
  config_tab_ = {{"activity_ui_cfg", 3}};
  texture_path_list_ = {"res/xui/activity.png"};
  zorder_ = -1;
  can_penetrate_ = true;
  not_action_ = true;
  // It stands beside the HUD, under the windows: a window that covers the game covers it too.
  AddEvent(ViewManager::Instance(), ViewManager::BACK_RENDER_CHANGE, [this](bool) { FollowCover(); });
  // The icon bar's panels (福利's 签到 and the rest) open in the middle of the screen, where it stands: the panel the
  // player opened lies over it, not it over the panel.
  Bind(MainUIEventType::CHILD_AREA_SHOWN, [this](bool shown) {
    child_area_shown_ = shown;
    FollowCover();
  });
}

void ActivityOpenRemindView::FollowCover() {
  const bool covered = ViewManager::Instance().IsBackRenderHeld() || child_area_shown_;
  // A reminder that closed while covered stays closed when the cover goes: its root is its outermost node.
  if (const auto root = GetRootNode()) root->setVisible(IsOpen() && !covered);
}

void ActivityOpenRemindView::LoadCallBack() {
  const Size screen = HandleRenderUnit().GetSize();
  const auto root = GetRootNode();
  // Not at (screen width - 295, screen height - 160): there the list's rows lie over the HUD's 停止任务, 背包 and menu
  // buttons. Beside the task tracker and its card column, below the first-charge button, the HUD leaves room.
  root->setAnchorPoint({0, 1});
  root->setPosition({350, screen.height - 288});
  const Placeholder& row = Ph("ph_act_open_remind");
  ui_->list.Create(Ph("ph_act_open_remind_list"),
                   {.row = row.record, .interval = 4, .margin = 2, .jump = JumpDirection::Top});
}

void ActivityOpenRemindView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  FollowCover();
}

void ActivityOpenRemindView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ActivityOpenRemindView::OnFlush(const FlushParams&) {
  if (!list_) return;
  ui_->list.SetIsUseStepCalc(false);
  ui_->list.SetDataList(*list_);
}

}  // namespace tavo
