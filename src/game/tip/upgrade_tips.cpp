/*
 * Fills two small windows from data that the caller hands over. UpgradeTipView draws its stored
 * effect at each flush and takes it down on closing. VipLimitView keeps its parameters only until
 * it closes, so it needs SetParam for each showing.
 */
#include "game/tip/upgrade_tips.h"

#include "base/format.h"
#include "engine/animate_sprite.h"
#include "game/common/common_consts.h"
#include "game/tip/tip_strings.h"

namespace tavo {

struct UpgradeTipView::Ui {
  std::shared_ptr<AnimateSprite> effect;
};

UpgradeTipView::UpgradeTipView() : BaseView(ViewDef("UpgradeTip")) {
  config_tab_ = {{"itemtip_ui_cfg", 24}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

// Defined here because Ui is a complete type only in this file.
UpgradeTipView::~UpgradeTipView() = default;

void UpgradeTipView::LoadCallBack() {
  OnClick("layout_upgrade_tip", [this] { CloseHelper(); });
}

void UpgradeTipView::OnFlush(const FlushParams&) {
  SetImage("img_title", ResPath::GetCommon(data_.lv <= 1 ? "diamond_pet_15" : "diamond_pet_16"));
  // A flush can come while an effect is playing, and without this the old one would go on under
  // the new.
  if (ui_->effect) ui_->effect->removeFromParent();
  ui_->effect = Get("layout_upgrade_tip")->addChild(AnimateSprite::create(), 50);
  ui_->effect->setName("upgrade_effect");
  ui_->effect->setAnimate(data_.anim.path, data_.anim.name, COMMON_CONSTS::MAX_LOOPS, data_.frame_time);
  ui_->effect->setScale(data_.scale);
  const Placeholder* spot = FindPh("ph_effect");
  // Without the placeholder the offset counts from the layout's origin.
  ui_->effect->setPosition((spot ? spot->Position() : Vec2()) + data_.offset);
}

void UpgradeTipView::CloseCallBack() {
  // A view that was never loaded has no effect to remove, so the loaded state is tested before ui_
  // is touched.
  if (!IsLoaded() || !ui_->effect) return;
  ui_->effect->removeFromParent();
  ui_->effect = nullptr;
}

// --- VIP limit

VipLimitView::VipLimitView() : BaseView(ViewDef("VIPLimit")) {
  config_tab_ = {{"itemtip_ui_cfg", 8}};
  is_modal_ = false;
  is_any_click_close_ = true;
}

void VipLimitView::SetParam(VipLimitParam param) {
  param_ = std::move(param);
  Flush();
}

void VipLimitView::LoadCallBack() {
  OnClick("btn_left", [this] {
    ViewDef("ZsVip#Recharge").Open();
    CloseHelper();
  });
  OnClick("btn_right", [this] {
    if (!param_) return;
    // The function is copied out first, so it may itself set or clear param_ while it runs.
    if (const auto event = param_->r_btn_event) event();
    CloseHelper();
  });
}

void VipLimitView::OnFlush(const FlushParams&) {
  if (!param_) return;
  using namespace Language::Tip;
  SetText("btn_right", param_->r_btn);
  SetRichText("rich_tips", Format(VipPowerTips1, param_->power_name), 22);
  SetRichText("rich_condition_1", Format(VipPowerTips2, param_->vip, param_->power_name));
  SetRichText("rich_condition_2", Format(VipPowerTips3, param_->scene_name, param_->npc_name));
}

}  // namespace tavo
