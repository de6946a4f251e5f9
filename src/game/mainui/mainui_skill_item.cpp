/*
 * Draws the cells of the skill wheel and turns their content into pictures, counts, cool-down
 * displays and effects. SetData puts a skill, an item or nothing into a cell and picks the
 * picture; SetCDTime starts a count-down whose ticks come back through OnCDTime. The visibility of
 * the cool-down bar doubles as state: the readiness test and IsInCD read it, so the bar has to be
 * shown or hidden before CheckShowEff runs.
 */
#include "game/mainui/mainui_skill_item.h"
#include "base/text.h"

#include <cmath>

#include "base/clock.h"
#include "base/count_down.h"
#include "base/text.h"
#include "config/scene_config.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/radial_progress.h"
#include "game/bag/bag_data.h"
#include "game/common/hud_skills.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/mainui/mainui_data.h"
#include "game/scene/scene.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr double kCdTick = 0.05;
constexpr float kEffectFrameTime = 0.17f;
constexpr int kArmedFirewallEffect = 7;
constexpr float kArmedFirewallScale = 0.58f;
constexpr int kSpecialReadyEffect = 622;
constexpr Vec2 kTipAt = {-110, 40};

// Ids 122, 123 and 124 get the ready effect and the moving tip; 121 and 125 do not.
bool IsSpecialSkillId(int skill_id) { return skill_id >= 122 && skill_id <= 124; }

}  // namespace

// data_ is still empty here, so ShowPicture draws the empty picture at two thirds of its size;
// img_skill_ has to exist before that call.
MainuiSkillItem::MainuiSkillItem(const MainuiMultiLayout& parent, int index, float angle)
    : mt_view_(MainuiMultiLayout::CreateMultiLayout({}, XUI::CENTER, SIZE, parent)), index_(index), angle_(angle) {
  const Vec2 centre = SIZE.Center();
  mt_view_.setName("skill_cell" + std::to_string(index));
  mt_view_.TextureLayout()->addChild(XUI::CreateImageView(centre, ResPath::GetSkillIcon("skill_light")), 99);
  img_skill_ = mt_view_.TextureLayout()->addChild(XUI::CreateImageView(centre), 100);
  img_skill_->setName("img_skill");
  ShowPicture(ResPath::GetSkillIcon("double_setting"));
  text_num_ = mt_view_.TextLayout()->addChild(
      XUI::CreateText({40, 12}, {60, 20}, TextHAlignment::Center, "", 20, COLOR3B::WHITE, TextVAlignment::Center));
  text_num_->enableOutline();
  text_num_->setVisible(false);
  cd_bar_ = RadialProgress::create(ResPath::GetSkillIcon("skill_mask"));
  mt_view_.TextLayout()->addChild(cd_bar_, 300);
  cd_bar_->setPosition(centre);
  cd_bar_->setReverseDirection(true);
  cd_bar_->setVisible(false);
  cd_txt_ = mt_view_.TextLayout()->addChild(
      XUI::CreateText(centre, {200, 20}, TextHAlignment::Center, "", 20, COLOR3B::WHITE, TextVAlignment::Center), 300);
  cd_txt_->enableOutline();
}

// The scale follows data_ and not the path, so data_ must be set before the call. Grey is cleared
// as well, so a caller that wants a grey picture sets it afterwards.
void MainuiSkillItem::ShowPicture(const std::string& path) {
  img_skill_->loadTexture(path);
  const bool empty_slot = !data_;
  img_skill_->setScale(empty_slot ? 2.0f / 3 : 1);
  img_skill_->setGrey(false);
}

// Clears the count and the effects of the former content before the new picture goes in. Only an
// empty cell ends its cool-down here; a filled one keeps what was running.
void MainuiSkillItem::SetData(std::optional<SkillBarEntry> data) {
  data_ = data;
  text_num_->setVisible(false);
  RemoveIconEffect();
  CheckShowEff();
  if (!data_) {
    SetCDTime(0);
    return ShowPicture(ResPath::GetSkillIcon("double_setting"));
  }
  if (data_->IsItem()) return FlushByItemId(data_->id);
  const int skill_id = data_->id;
  // A firewall has two pictures, and the armed one also gets a looping effect. The picture is
  // chosen here, so the cell needs a new SetData when the armed skill changes.
  if (HudSkills::IsFirewall(skill_id)) {
    const bool armed = MainuiData::GetAreaSkillId() == skill_id;
    ShowPicture(ResPath::GetSkillIcon(armed ? "firewall_1" : "firewall_0"));
    if (armed) PlayIconEffect(kArmedFirewallEffect, {}, COMMON_CONSTS::MAX_LOOPS, kArmedFirewallScale);
    return;
  }
  ShowPicture(HudSkills::Icon(skill_id));
}

void MainuiSkillItem::FlushByItemId(int item_id) {
  if (!HoldsItem() || data_->id != item_id || ItemData::GetItemConfig(item_id).id != item_id) return;
  // Teleport stones count by their uses left.
  const double count = BagData::Instance().GetItemNumInBagById(item_id);
  text_num_->setString(NumberText(count));
  text_num_->setVisible(true);
  ShowPicture(ResPath::GetItem(ItemData::GetItemConfig(item_id).icon));
  // Has to follow ShowPicture, which takes the grey off; a count of 0 then leaves a grey icon.
  img_skill_->setGrey(count <= 0);
}

void MainuiSkillItem::OnClick() {
  if (data_) {
    last_click_time_ = 0;
    return;
  }
  // Zero means that no first tap is waiting. Taps at 10.0 and 10.4 open the selection; with taps
  // at 10.0 and 10.6 the second counts as a new first tap.
  if (last_click_time_ > 0 && NOW_TIME - last_click_time_ <= DOUBLE_TAP_SECONDS) {
    last_click_time_ = 0;
    ViewDef("Skill#SelectSkill").Open();
    return;
  }
  last_click_time_ = NOW_TIME;
}

void MainuiSkillItem::SetCDTime(double end_time) {
  cd_end_time_ = end_time;
  if (NOW_TIME < end_time) {
    cd_bar_->setVisible(true);
    cd_key_ = CountDown::Instance().AddCountDown(end_time - NOW_TIME, kCdTick,
                                                 [this](double elapsed, double total) { OnCDTime(elapsed, total); });
    OnCDTime(0, end_time - NOW_TIME);
  } else {
    cd_bar_->setVisible(false);
    cd_txt_->setVisible(false);
    cd_key_.Cancel();
  }
  CheckShowEff();
}

// With 3 of 10 seconds gone the bar stands at 70 percent and the text reads 7s; at 9.95 the
// rounding up still gives 1s, so 0s is never shown. At the end the bar is hidden first, since
// CheckShowEff takes a visible bar for a running cool-down.
void MainuiSkillItem::OnCDTime(double elapsed, double total) {
  if (elapsed >= total) {
    cd_bar_->setVisible(false);
    cd_bar_->setPercent(0);
    cd_txt_->setVisible(false);
    return CheckShowEff();
  }
  cd_bar_->setPercent(static_cast<float>((1 - elapsed / total) * 100));
  cd_txt_->setString(std::to_string(static_cast<int>(std::ceil(total - elapsed))) + "s");
  cd_txt_->setVisible(true);
}

void MainuiSkillItem::ClearCDTime() {
  cd_end_time_ = 0;
  cd_bar_->setVisible(false);
  cd_txt_->setVisible(false);
  cd_key_.Cancel();
}

// Goes by the bar, because cd_end_time_ keeps its old value after a count-down has run out.
bool MainuiSkillItem::IsInCD() const { return cd_bar_->isVisible() || HudSkills::NextAttack() > NOW_TIME; }

void MainuiSkillItem::SetGrey(bool grey) { img_skill_->setGrey(grey); }

void MainuiSkillItem::SetCellGrey(bool grey) {
  SetGrey(grey);
  if (icon_effect_) icon_effect_->setGrey(grey);
}

void MainuiSkillItem::PlayIconEffect(int effect_id, std::optional<Vec2> at, int loops, std::optional<float> scale) {
  // Hiding keeps the sprite, so its scale can still be read when the next effect is created.
  if (effect_id <= 0) {
    if (icon_effect_) icon_effect_->setVisible(false);
    return;
  }
  // A scale set before stays unless another is given.
  float kept_scale = 1;
  if (icon_effect_) {
    kept_scale = icon_effect_->getScale();
    icon_effect_->removeFromParent();
  }
  icon_effect_ = RenderUnit::CreateEffect(
      effect_id, mt_view_.EffectLayout(),
      {.position = at.value_or(SIZE.Center()), .frame_time = kEffectFrameTime, .loops = loops});
  icon_effect_->setScale(scale.value_or(kept_scale));
}

bool MainuiSkillItem::IsSpecialSkillReady() const {
  return HoldsSkill() && IsSpecialSkillId(data_->id) && !cd_bar_->isVisible() && HudSkills::Has(data_->id);
}

// Creates the effect on the change to ready and removes it on the change back, so repeated calls
// do not stack copies.
void MainuiSkillItem::CheckShowEff() {
  const bool ready = IsSpecialSkillReady();
  if (ready && !special_effect_) {
    special_effect_ = RenderUnit::CreateEffect(kSpecialReadyEffect, mt_view_.EffectLayout(),
                                               {.position = SIZE.Center(), .frame_time = kEffectFrameTime});
  } else if (!ready && special_effect_) {
    special_effect_->removeFromParent();
    special_effect_ = {};
  }
  FlushUseSkillTip();
}

// The tip is built on first need and then only shown or hidden. A scene without a server config
// gets no tip.
void MainuiSkillItem::FlushUseSkillTip() {
  const auto server = Scene::Instance().GetSceneServerConfig();
  const bool show = IsSpecialSkillReady() && server && server->tipUseSkill;
  if (show && !img_tip_) {
    img_tip_ = mt_view_.TextureLayout()->addChild(XUI::CreateImageView(kTipAt, ResPath::GetSkillIcon("img_tip")), 100);
    img_tip_->setName("img_tip");
    img_tip_->runAction(RepeatForever(Sequence(MoveTo(0.4, {-120, 40}), MoveTo(0.4, kTipAt))));
  }
  if (img_tip_) img_tip_->setVisible(show);
}

MainuiSkillCommonItem::MainuiSkillCommonItem(const MainuiMultiLayout& parent)
    : mt_view_(MainuiMultiLayout::CreateMultiLayout({}, XUI::CENTER, SIZE, parent)) {
  const Vec2 centre = SIZE.Center();
  mt_view_.setName("skill_cell0");
  const auto layer = mt_view_.TextureLayout();
  layer->addChild(XUI::CreateImageView(centre, ResPath::GetSkillIcon("common_light")), 200);
  up_effect_ = layer->addChild(XUI::CreateImageView(centre, ResPath::GetSkillIcon("common_up_effect")), 400);
  up_effect_->setVisible(false);
  inside_effect_ = layer->addChild(XUI::CreateImageView(centre, ResPath::GetSkillIcon("common_inside_effect")), 400);
  inside_effect_->setScale(0.9f);
  inside_effect_->setVisible(false);
}

void MainuiSkillCommonItem::OnClick() { last_click_time_ = NOW_TIME; }

// A second swipe within the half second must first stop the running sequence, or its end would
// hide the new effect; the opacity is put back because the fade leaves it at 0. A scale of -1
// turns the picture upside down for the other direction.
void MainuiSkillCommonItem::PlaySwipeEffect(float scale_y) {
  up_effect_->stopAllActions();
  up_effect_->setScale(1, scale_y);
  up_effect_->setOpacity(255);
  up_effect_->setVisible(true);
  up_effect_->runAction(Sequence(FadeOut(0.5), HideSelf()));
}

void MainuiSkillCommonItem::PlayExteriorEffect() {
  auto ring = XUI::CreateImageView(SIZE.Center(), ResPath::GetSkillIcon("common_exterior_effect"));
  ring->setScale(0.83f);
  mt_view_.TextureLayout()->addChild(ring, 400);
  ring->runAction(Sequence(ScaleTo(0.3, 1), RemoveSelf()));
}

}  // namespace tavo
