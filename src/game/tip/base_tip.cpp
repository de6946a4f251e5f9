/*
 * Builds an item's tip from a column of parts and dresses it with the background, ornament, effect
 * and model panel that suit the item. SetData stores the request and opens the window; loading
 * creates the nodes once, and each showing fills them again. The parts get their data first,
 * because the height of the stacked column then sizes the layout, the background and the effect.
 * Since the nodes are reused from item to item, each step also undoes what the last item needed.
 */
#include "game/tip/base_tip.h"

#include <ranges>

#include "base/format.h"
#include "base/log.h"
#include "core/frame_time.h"
#include "core/render_unit.h"
#include "game/common/common_consts.h"
#include "game/item/item_data.h"
#include "game/tip/tip_model.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr float kMiddle = kTipWidth / 2;
constexpr float kModelShift = 150;     // How far the tip makes way for the model panel,
constexpr float kModelDistance = 400;  // which stands this far left of it.
constexpr float kEffectHeight = 724;   // What the effects are drawn for.
// The background number that has its own ornament and sets the usual effect 6 lower.
constexpr int kGildedBg = 8;
constexpr float kBgOverhang = 10;  // How much taller the background is than the column.

}  // namespace

struct BaseTip::Ui {
  NodeRef<XLayout> layout;
  NodeRef<XImage> bg;
  NodeRef<XImage> top_img;
  NodeRef<AnimateSprite> bg_eff;
  Parts sub_parts;
  std::optional<TipModelPanel> model;
};

BaseTip::BaseTip(ViewNode& view_def, PartsCfg parts_cfg) : BaseView(view_def), parts_cfg_(parts_cfg) {
  background_opacity_ = 150;
  is_async_load_ = false;
  is_modal_ = true;
  is_any_click_close_ = true;
  not_action_ = true;
  zorder_ = COMMON_CONSTS::ZORDER_ITEM_TIPS;
  view_cache_time_ = ViewCacheTime::MOST;
}

void BaseTip::SetData(const ItemDataWrapper& data, EquipTip from, const TipParams& params, bool show_model) {
  data_ = data;
  from_view_ = from;
  handle_param_t_ = params;
  show_model_ = show_model;
  if (IsDevChannel()) DebugLog("[BaseTip]Open tip itemid:{}", data.item_id);
  // Opened last, because the showing reads the fields set above.
  view_def_->Open();
}

std::pair<float, float> BaseTip::ShownSpan() const {
  const Rect column = ui_->layout->getWorldBoundingBox();
  // Starts from the column and widens for each visible button that sticks out: a column from 100
  // to 500 with a button from 490 to 560 answers 100 to 560. A hidden button adds nothing. The
  // layout must have been created by LoadCallBack.
  std::pair span = {column.x, column.Right()};
  ui_->layout->walk([&span](Node& node) {
    if (!node.isVisible()) return false;
    if (dynamic_cast<const XButton*>(&node)) {
      const Rect box = node.getWorldBoundingBox();
      span = {std::min(span.first, box.x), std::max(span.second, box.Right())};
    }
    return true;
  });
  return span;
}

void BaseTip::OpenCallBack() { AudioManager::Instance().PlayEffect(AudioEffect::OpenTip); }

void BaseTip::LoadCallBack() {
  const auto layout = GetRootNode()->addChild(XUI::CreateLayout({}));
  layout->setName("layout_tip");
  layout->setTouchEnabled(true);  // A tap on the tip is no tap beside it.
  ui_->layout = layout;

  ui_->sub_parts = parts_cfg_();
  for (const auto& part : ui_->sub_parts) {
    // A part is told its window before its view is asked for and added.
    part->SetRootObj(this);
    layout->addChild(part->GetView(), 20);
  }

  ui_->bg =
      layout->addChild(XUI::CreateImageViewScale9({}, {}, ResPath::GetBigPainting("tip_bg_1"), {105, 215, 201, 8}));
  XUI::Align(ui_->bg.get(), XUI::CENTER_BOTTOM, Vec2(kMiddle, 0));
  ui_->top_img = ui_->bg->addChild(XUI::CreateImageView({}), 300);
  ui_->bg_eff = layout->addChild(AnimateSprite::create(), 999);
}

void BaseTip::ShowIndexCallBack(int) {
  // There is no item before the first SetData, nor after ReleaseCallBack has dropped it; the code
  // below dereferences it freely.
  if (!data_) return;
  for (const auto& part : ui_->sub_parts) part->SetData(*data_, from_view_, handle_param_t_);
  const float height = StackParts();
  ui_->layout->setContentSize({kTipWidth, height + 4});

  const ItemConfig& config = ItemData::GetItemConfig(data_->item_id);
  ShowBackground(config, height);
  ShowEffect(config, height);
  ShowModel();
}

void BaseTip::CloseCallBack() {
  AudioManager::Instance().PlayEffect(AudioEffect::OpenTip);
  for (const auto& part : ui_->sub_parts) part->CloseCallBack();
  ViewDef("SpecialEquipTipShow").Close();
}

float BaseTip::StackParts() {
  float y = 0;
  // The parts are listed from the top down but y grows upwards, so stacking starts with the last.
  // Heights of 100, 60 and 40 are placed at 100, 40 and 0, and the column is 200 high.
  for (const auto& part : ui_->sub_parts | std::views::reverse) {
    // Such a part places itself and takes no room in the column.
    if (part->IsIgnoreHeight()) {
      part->AlignSelf();
      continue;
    }
    part->GetView()->setPosition({0, y});
    y += part->ContentHeight();
  }
  return y;
}

void BaseTip::ShowBackground(const ItemConfig& config, float height) {
  // An item that names no background gets number 1.
  const int number = config.showQualityBg.value_or(1);
  ui_->bg->loadTexture(ResPath::GetBigPainting(Format("tip_bg_%d", number)));
  ui_->bg->setContentSize({kTipWidth + 4, height + kBgOverhang});

  // The gilded background brings its ornament with it; on the others the item must be one that
  // shows effects. For a column of 600 the gilded ornament stands at 592 and the other at 612.
  const bool is_gilded = number == kGildedBg;
  const bool has_ornament = is_gilded || IsEffectShowItem(config);
  ui_->top_img->setVisible(has_ornament);
  if (!has_ornament) return;
  ui_->top_img->loadTexture(ResPath::GetCommon(is_gilded ? "orn_121" : "orn_122"));
  ui_->top_img->setPosition({kMiddle + 2, height + (is_gilded ? -8 : 12)});
}

void BaseTip::ShowEffect(const ItemConfig& config, float height) {
  const auto effect = ui_->bg_eff.get();
  effect->setVisible(config.tip_effect_id.has_value());
  // Stopped as well as hidden, so the previous item's animation does not run on unseen.
  if (!config.tip_effect_id) return effect->setStop();
  PlayEndlessly(*effect, ResPath::GetEffectUiAnimPath(*config.tip_effect_id), FrameTime::Run);

  // Stretches the drawing to the column: a height of 543 gives a scale of 0.75 and a centre at
  // 271.5, or 265.5 on the gilded background.
  Vec2 scale = {1, height / kEffectHeight};
  Vec2 at = {231, height / 2 - (config.showQualityBg == kGildedBg ? 6 : 0)};
  // These two reach beyond the frame.
  if (config.tip_effect_id == 1213 || config.tip_effect_id == 1209) {
    // At the same height of 543, effect 1213 is scaled to 0.93 and 1209 to about 0.92, both
    // centred at 321.5. The gilded background's shift does not apply to them.
    scale = config.tip_effect_id == 1213 ? Vec2(1.1f, scale.y + 0.18f) : Vec2(1.05f, (height + 120) / kEffectHeight);
    at = {225, height / 2 + 50};
  }
  effect->setScaleX(scale.x);
  effect->setScaleY(scale.y);
  effect->setPosition(at);
}

void BaseTip::ShowModel() {
  // Set in both cases, since the last item may have moved the column. With a model the column
  // starts at 150 and the panel at -250.
  ui_->layout->setPosition({show_model_ ? kModelShift : 0, 0});
  // The old panel goes before a new one is made, so two never stand together.
  ui_->model.reset();
  if (show_model_) ui_->model.emplace(GetRootNode(), Vec2(kModelShift - kModelDistance, 0), *data_);
}

}  // namespace tavo
