#include "game/mainui/mainui_small_tip.h"

#include <algorithm>

#include "base/text.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/common/hud_chat.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_view.h"
#include "gameui/xui.h"
#include "host/host_adapter.h"

namespace tavo {
namespace {

constexpr Size kIconSize = {52, 52};
constexpr float kSlotWidth = 80;
constexpr double kMoveSpeed = 1000.0 / 3;  // Pixels a second.
constexpr int kAttentionEffect = 131;

// The kinds whose icons the role's player has tapped, which the program keeps across a restart of the client, as on
// the trip to the cross server and back: an icon made again for such a kind stands without its attention effect, as it
// stood before, rather than calling again for an invitation that was answered.
std::string AnsweredKey() {
  return "ANSWERED_TIPS_" + std::to_string(GameVoManager::Instance().GetMainRoleVo().role_id);
}

bool IsAnswered(MAINUI_TIP_TYPE type) {
  const std::vector<std::string> kinds = Split(HostAdapter::getInstance().getRunValue(AnsweredKey()), ",");
  return std::ranges::find(kinds, std::to_string(static_cast<int>(type))) != kinds.end();
}

void MarkAnswered(MAINUI_TIP_TYPE type) {
  if (IsAnswered(type)) return;
  const std::string kinds = HostAdapter::getInstance().getRunValue(AnsweredKey());
  HostAdapter::getInstance().setRunValue(AnsweredKey(),
                                         (kinds.empty() ? "" : kinds + ",") + std::to_string(static_cast<int>(type)));
}

}  // namespace

MainuiSmallTip::MainuiSmallTip(MainuiView& view) {
  const MainuiMultiLayout& part = view.GetPartLayout(LAYOUT_PART::BOTTOM_CENTER);
  const Vec2 base = {part.getContentSize().width / 2 - 140, 120};
  mt_layout_tip_ = MainuiMultiLayout::CreateMultiLayout(base, XUI::LEFT_BOTTOM, {500, 60}, part);
  Bind(MainUIEventType::TASK_BAR_VIS, [this, base] {
    mt_layout_tip_.stopAllActions();
    mt_layout_tip_.setPosition(base);
  });
  Bind(MainUIEventType::SET_TIPS_UI_VIS, [this](bool visible) {
    row_shown_ = visible;
    FlushRowShown();
  });
  // The row stands above the bar, where the chat window's right edge runs through its third icon: it goes with the
  // bar while the window shows, and comes back with it.
  Bind(HudChat::WINDOW_SHOWN, [this](bool shown) {
    chat_shown_ = shown;
    FlushRowShown();
  });
}

void MainuiSmallTip::FlushRowShown() { mt_layout_tip_.setVisible(row_shown_ && !chat_shown_); }

MainUiIcon* MainuiSmallTip::AddTipIcon(MAINUI_TIP_TYPE type, std::function<void()> callback, int count) {
  MainuiTipIcon* tip = FindTip(type);
  if (!tip) tip = &CreateTipIcon(type);
  tip->callback = std::move(callback);
  tip->tip_index = static_cast<int>(tip_icon_list_.size());
  tip->icon.SetVisible(true);
  tip->icon.SetRemindNumTxt(count);
  UpdateTipIconPos();
  return &tip->icon;
}

void MainuiSmallTip::RemoveTipIcon(MAINUI_TIP_TYPE type) {
  MainuiTipIcon* tip = FindTip(type);
  if (!tip) return;
  Park(*tip);
  UpdateTipIconPos();
}

void MainuiSmallTip::RemoveTipIconByIconObj(const MainUiIcon* icon) {
  const auto found = std::ranges::find_if(tip_icon_list_, [icon](const MainuiTipIcon& tip) { return &tip.icon == icon; });
  if (found != tip_icon_list_.end()) RemoveTipIcon(found->tip_type);
}

MainUiIcon* MainuiSmallTip::GetTipIcon(MAINUI_TIP_TYPE type, bool only_valid) {
  MainuiTipIcon* tip = FindTip(type);
  return tip && (!only_valid || tip->finally_x) ? &tip->icon : nullptr;
}

std::vector<MainUiIcon*> MainuiSmallTip::GetTipIconList(MAINUI_TIP_TYPE type) {
  std::vector<MainUiIcon*> icons;
  if (MainUiIcon* icon = GetTipIcon(type)) icons.push_back(icon);
  return icons;
}

MainUiIcon* MainuiSmallTip::GetTipIconByIndex(int index) {
  const auto found = std::ranges::find(tip_icon_list_, index, &MainuiTipIcon::tip_index);
  return found != tip_icon_list_.end() ? &found->icon : nullptr;
}

MainuiSmallTip::MainuiTipIcon* MainuiSmallTip::FindTip(MAINUI_TIP_TYPE type) {
  const auto found = std::ranges::find(tip_icon_list_, type, &MainuiTipIcon::tip_type);
  return found != tip_icon_list_.end() ? &*found : nullptr;
}

MainuiSmallTip::MainuiTipIcon& MainuiSmallTip::CreateTipIcon(MAINUI_TIP_TYPE type) {
  const std::string name = "tip_" + std::to_string(static_cast<int>(type));
  MainuiTipIcon& tip = tip_icon_list_.emplace_back();
  tip.tip_type = type;
  tip.icon = MainUiIcon::CreateMainuiIcon1(mt_layout_tip_, ResPath::GetMainui(name), {}, kIconSize);
  tip.icon.SetIconName(name);
  if (!IsAnswered(type)) tip.icon.PlayIconEffect(kAttentionEffect, {}, COMMON_CONSTS::MAX_LOOPS, 0.7f);
  tip.icon.AddClickEventListener([&tip] {
    tip.icon.RemoveIconEffect();
    MarkAnswered(tip.tip_type);
    notify(tip.callback);
  });
  Park(tip);
  return tip;
}

// Beyond the screen's left edge, from where it slides in.
void MainuiSmallTip::Park(MainuiTipIcon& tip) const {
  tip.finally_x.reset();
  tip.icon.SetVisible(false);
  tip.icon.GetView().stopAllActions();
  tip.icon.SetPosition({mt_layout_tip_.TextureLayout()->convertToNodeSpace({}).x - 30, kIconSize.height / 2});
}

void MainuiSmallTip::UpdateTipIconPos() {
  Vec2 slot = kIconSize.Center();
  for (MainuiTipIcon& tip : tip_icon_list_) {
    if (!tip.icon.IsVisible()) continue;
    if (std::exchange(tip.finally_x, slot.x) != slot.x) {
      const MainuiMultiLayout& layout = tip.icon.GetView();
      layout.RunOnly(MoveTo(std::abs(slot.x - layout.getPosition().x) / kMoveSpeed, slot));
    }
    slot.x += kSlotWidth;
  }
}

}  // namespace tavo
