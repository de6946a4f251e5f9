/*
 * Drives three skill pop-ups with node actions, timers and HUD nodes looked up by name. In the
 * receive view, a flush accepts the pending icon, the button and the countdown share one click
 * path, and closing launches the icon. The reminder works as a loop over SkillData's new skills:
 * AutoOpen takes one, showing it starts a timer, and Close launches a flying copy of the icon,
 * fades the view and calls AutoOpen again until the list is empty. The callbacks that end both
 * flights hold no pointer to their view, so a flight can finish after the view has closed.
 */
#include "game/guide/skill_popups.h"

#include "base/count_down.h"
#include "base/format.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/view.h"
#include "game/common/view_manager.h"
#include "game/guide/guide_strings.h"
#include "game/setting/setting_ctrl.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kPreviewEffect = 28;
constexpr int kReceiveEffect = 355;
constexpr double kReceiveSeconds = 6;
constexpr double kReminderSeconds = 3;
// The HUD answers these names.
constexpr char kSpecialSkillIcon[] = "SpecialSkillIcon";
constexpr char kSkillCell[] = "skill_cell";
// Icons of these skills fly to the slot like the others, but on arrival the bar setting is left as
// it was.
constexpr int kNotOnBar[] = {122, 123, 124};

// Uses the bounding box in world space, so the result does not depend on the node's anchor point
// or parent.
Vec2 WorldCentre(const Node& node) { return node.getWorldBoundingBox().Center(); }

}  // namespace

// --- The preview.

BiShaPreviewView::BiShaPreviewView() {
  is_async_load_ = false;
  // It grows from its corner instead.
  not_action_ = true;
  is_any_click_close_ = true;
  // The root covers the screen; a tap on it is a tap outside the panel.
  can_penetrate_ = true;
  config_tab_ = {{"bishaji_ui_cfg", 1}};
}

void BiShaPreviewView::LoadCallBack() {
  const auto panel = Get("layout_bishiji");
  auto effect = RenderUnit::CreateAnimSprite(ResPath::GetEffectAnimPath(kPreviewEffect));
  effect->setScale(0.5f);
  effect->setPosition(panel->getContentCenter());
  // Over the panel's background.
  panel->addChild(std::move(effect), 10);
}

// Pins the panel by its top-right corner to that of the root, so scaling from 0 makes it grow out
// of the corner. Stopping the old actions first also drops a shrink begun by SetVisible, whose
// last step would hide the view again.
void BiShaPreviewView::ShowIndexCallBack(int) {
  const auto panel = Get("layout_bishiji");
  const Size root = GetRootNode()->getContentSize();
  panel->stopAllActions();
  panel->setAnchorPoint(Vec2(1, 1));
  panel->setPosition(Vec2(root.width, root.height));
  panel->setScale(0);
  panel->runAction(EaseBackOut(ScaleTo(0.35, 1)));
}

// Only hiding a loaded, visible view is animated: the panel shrinks for 0.2 seconds and the base
// class hides the view afterwards. Until then the root still counts as visible. Showing, or a call
// that changes nothing, goes straight to the base class.
void BiShaPreviewView::SetVisible(bool visible) {
  const auto root = GetRootNode();
  if (!root || !IsLoaded() || root->isVisible() == visible) return BaseView::SetVisible(visible);
  if (visible) return BaseView::SetVisible(true);
  Get("layout_bishiji")->runAction(Sequence(ScaleTo(0.2, 0), Call([this] { BaseView::SetVisible(false); })));
}

// --- The receive view.

BiShaRecView::BiShaRecView() {
  zorder_ = COMMON_CONSTS::ZORDER_RECEIVE_BISHA;
  is_async_load_ = false;
  config_tab_ = {{"bishaji_ui_cfg", 2}};
}

void BiShaRecView::LoadCallBack() {
  const auto button = Get<XButton>("btn_rec");
  button->setTitleText(Language::Common::LingQu);
  button->setTitleFontSize(22);
  button->setTitleColor(COLOR3B::G_W2);
  OnClick("btn_rec", [this] { OnClickBtn(); });
  const auto panel = Get("layout_rec_bisha");
  RenderUnit::CreateEffect(kReceiveEffect, panel,
                           {.position = Vec2(panel->getContentSize().width / 2, panel->getContentSize().height)});
}

void BiShaRecView::ShowIndexCallBack(int) {
  const auto panel = Get("layout_rec_bisha");
  panel->setOpacity(0);
  panel->runAction(FadeIn(0.3));
  delay_cd_ = OwnWhileOpen(CountDown::Instance().AddCountDown(kReceiveSeconds, 1, [this](double elapsed, double total) {
    if (elapsed >= total) OnAutoRec();
    ShowCountdown(total - elapsed);
  }));
  // Fills the text before the first tick. The cast drops the fraction, so 5.1 reads as 5, although
  // the countdown itself runs 6 seconds.
  ShowCountdown(5.1);
}

void BiShaRecView::ShowCountdown(double left) {
  SetText("auto_equip_txt", Format(Language::Guide::AutoReceive, left > 0 ? static_cast<int>(left) : 0));
}

void BiShaRecView::OnFlush(const FlushParams& params) {
  // An icon given to SetIcon waits until a flush carries this key. A flush with no pending icon
  // keeps the one already accepted.
  if (params.Has("icon_data") && pending_icon_) icon_ = std::move(pending_icon_);
}

void BiShaRecView::OnClickBtn() {
  // Without an accepted icon neither the button nor the countdown closes the view.
  if (!icon_) return;
  ViewNode* node = GetViewDef();
  node ? ViewManager::Instance().CloseViewByDef(*node) : BaseView::Close();
}

void BiShaRecView::OnAutoRec() { OnClickBtn(); }

void BiShaRecView::CloseCallBack() {
  // Taking the icon out of the field means a second close finds nothing to fly.
  const NodePtr icon = std::exchange(icon_, nullptr);
  if (!icon) return;
  const UiNodeAnswer target = ViewManager::Instance().GetUiNode("MainUi", kSpecialSkillIcon);
  // Holds its own reference to the icon, which keeps the node alive through the flight. The guide
  // ends only if the role's special skill is found, but the icon is removed either way.
  const auto arrive = [icon] {
    const int skill_id = SkillData::GetMainRoleSpecSkillId();
    if (SkillData::GetSkill(skill_id)) SkillData::Instance().EndBishaGuide(skill_id);
    icon->removeFromParent();
  };
  // With no HUD icon to fly to, the arrival steps run at once, so the guide still ends.
  if (!target.node) return arrive();
  // MoveTo works in the parent's coordinates, so the world position of the target is converted
  // when the icon has a parent.
  const Vec2 to =
      icon->getParent() ? icon->getParent()->convertToNodeSpace(WorldCentre(*target.node)) : WorldCentre(*target.node);
  icon->runAction(Sequence(MoveTo(3, to), Call(arrive)));
}

void BiShaRecView::ReleaseCallBack() { delay_cd_.Cancel(); }

// --- The reminder of a new skill.

struct GetSkillRemindView::Ui {
  std::shared_ptr<XImage> background;
  std::shared_ptr<XImage> text_image;
  std::shared_ptr<XImage> skill_icon;
};

GetSkillRemindView::GetSkillRemindView() {
  zorder_ = COMMON_CONSTS::PANEL_MAX_ZORDER;
  is_any_click_close_ = true;
  is_async_load_ = false;
}

void GetSkillRemindView::LoadCallBack() {
  const Size screen = HandleRenderUnit().GetSize();
  const Size size(605, 251);
  const auto root = GetRootNode();
  root->setContentSize(size);
  root->setAnchorPoint(Vec2(0.5f, 0.5f));
  root->setPosition(screen.Center());
  ui_->background = XUI::CreateImageViewScale9(size.Center(), size, ResPath::GetPainting("get_skill_bg"));
  ui_->background->setTouchEnabled(true);
  XUI::AddClickEventListener(ui_->background, [this] { Close(); });
  root->addChild(ui_->background, 0);
  // For the 605 by 251 panel this is (302.5, 110.5); OnFlush puts the skill icon 90 above it, at
  // (302.5, 200.5).
  ui_->text_image = XUI::CreateImageView(size.Center() - Vec2(0, 15), ResPath::GetSkillIcon("get_skill_text"));
  root->addChild(ui_->text_image, 1);
  auto button = XUI::CreateButton(Vec2(size.width / 2, 45), ResPath::GetCommon("btn_103"));
  button->setTitleText(Language::Common::IKnow);
  button->setTitleFontSize(24);
  XUI::AddClickEventListener(button, [this] { Close(); });
  root->addChild(button, 2);
  AddName("btn_iknow", button);
}

void GetSkillRemindView::ShowIndexCallBack(int) {
  const Vec2 centre = HandleRenderUnit().GetSize().Center();
  const auto root = GetRootNode();
  root->stopAllActions();
  root->setPosition(centre - Vec2(0, 100));
  root->setOpacity(0);
  // A tap on the background does not close the view until the 0.2 second rise is over.
  ui_->background->setTouchEnabled(false);
  root->runAction(
      Sequence(Spawn(MoveTo(0.2, centre), FadeIn(0.2)), Call([bg = ui_->background] { bg->setTouchEnabled(true); })));
  delay_set_timer_ = OwnWhileOpen(GlobalTimerQuest().AddDelayTimer([this] { Close(); }, kReminderSeconds));
  Flush();
}

void GetSkillRemindView::OnFlush(const FlushParams&) {
  if (!new_skill_data_ || !SkillData::GetSkillCfg(new_skill_data_->skill_id)) return;
  const std::string path = SkillData::GetSkillIconPath(new_skill_data_->skill_id);
  // The icon is built on the first flush that has a configured skill, because its path is known
  // only then. Later skills reuse the node and swap its texture.
  if (!ui_->skill_icon) {
    ui_->skill_icon = XUI::CreateImageView(ui_->text_image->getPosition() + Vec2(0, 90), path);
    ui_->skill_icon->setScale(0.8f);
    GetRootNode()->addChild(ui_->skill_icon, 3);
    AddName("img_new_skill", ui_->skill_icon);
  } else {
    ui_->skill_icon->loadTexture(path);
  }
}

// Leaves a skill on show alone; newer ones wait in the list until Close comes back here. Skills
// are taken from the back, so a list of A, B, C is shown as C, B, A. An empty list calls the base
// Close, since this class's own would fade and then call AutoOpen again.
void GetSkillRemindView::AutoOpen() {
  if (new_skill_data_ && IsOpen()) return;
  std::vector<SkillData::NewSkill>& list = SkillData::Instance().GetNewSkillList();
  if (list.empty()) return BaseView::Close();
  new_skill_data_ = list.back();
  list.pop_back();
  Open();
}

void GetSkillRemindView::Close() {
  delay_set_timer_.Cancel();
  if (!IsOpen()) return;
  // Must come before the fade ends, because it reads the skill and the icon's place on screen, and
  // the skill is reset below.
  FlyIconToBar();
  ui_->background->setTouchEnabled(false);
  const auto root = GetRootNode();
  root->stopAllActions();
  root->runAction(Sequence(Spawn(MoveTo(0.2, HandleRenderUnit().GetSize().Center()), FadeOut(0.2)), Call([this] {
                             // The skill is cleared and the view closed before AutoOpen, whose
                             // first check would otherwise take the old skill as still on show.
                             new_skill_data_.reset();
                             BaseView::Close();
                             AutoOpen();
                           })));
}

void GetSkillRemindView::FlyIconToBar() {
  // A negative bar index means no slot, so nothing flies. Otherwise slot 3, for example, looks up
  // the HUD node "skill_cell3".
  if (!ui_->skill_icon || !new_skill_data_ || new_skill_data_->bar_index < 0) return;
  const int slot = new_skill_data_->bar_index;
  const UiNodeAnswer cell = ViewManager::Instance().GetUiNode("MainUi", Format("%s%d", kSkillCell, slot));
  if (!cell.node) return;
  auto flying =
      XUI::CreateImageView(WorldCentre(*ui_->skill_icon), SkillData::GetSkillIconPath(new_skill_data_->skill_id));
  flying->setScale(0.8f);
  // The copy hangs on the render unit and not on this view, so the view's fade and close do not
  // touch it.
  HandleRenderUnit().AddUi(flying, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  const int skill_id = new_skill_data_->skill_id;
  flying->runAction(Sequence(MoveTo(1, WorldCentre(*cell.node)), Call([skill_id, slot] {
                               // Leaves only this step; the fade and the removal of the flying
                               // icon still follow.
                               if (std::ranges::find(kNotOnBar, skill_id) != std::end(kNotOnBar)) return;
                               if (SettingCtrl* setting = SettingCtrl::Find())
                                 setting->SetOneShowSkill(SkillBarEntry{.type = SKILL_BAR_TYPE::SKILL, .id = skill_id},
                                                          HOT_KEY::SkillBar(slot));
                             }),
                             FadeOut(0.2), RemoveSelf()));
}

void GetSkillRemindView::ReleaseCallBack() { new_skill_data_.reset(); }

}  // namespace tavo
