// What a recycle gave, one item after another.
#include "base/format.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/recycle/recycle_views.h"
#include "game/item/item_data.h"

namespace tavo {
namespace {

// Shows one item at a time: SetData stores it, a refresh fills the cell and fades the panel in,
// and closing drops it. SetData starts no refresh itself, so the item has to be stored before the
// view is shown or flushed.
constexpr int kBackdropEffect = 1082;
constexpr float kFadeSeconds = 0.8f;

}  // namespace

struct RecycleShowView::Ui {
  BaseCell cell;
};

RecycleShowView::RecycleShowView() : BaseView(ViewDef("RecycleShow")) {
  config_tab_ = {{"show_item_ui_cfg", 1}};
  is_modal_ = true;
  is_any_click_close_ = true;
  background_opacity_ = 200;
}

void RecycleShowView::SetData(const ItemDataWrapper& item, bool need_check) {
  item_ = item;
  need_check_ = need_check;
}

void RecycleShowView::LoadCallBack() {
  Get("layout_item_show")->setOpacity(0);
  ui_->cell.PlaceAt(Ph("ph_cell_item"));
  ui_->cell.SetBindIconVisible(false);
  // The show asks for a tap anywhere to go on: on the item too, which would otherwise open its tip and stay.
  ui_->cell.SetEventEnabled(false);
  OnClick("layout_close_window", [this] { CloseHelper(); });
  OnClick("img_welcomebg", [this] { CloseHelper(); });
  RenderUnit::PlayEffectOnce(kBackdropEffect, Get("img_welcomebg"), {.position = Vec2(340, 200), .zorder = 998});
}

void RecycleShowView::ShowIndexCallBack(int) {
  SetShown("layout_break_out", false);
  SetShown("layout_treasure", false);
  // Transparent again at each showing, so that the fade starts from nothing and not from the last
  // item's full opacity.
  Get("layout_item_show")->setOpacity(0);
  Flush();
}

void RecycleShowView::OnFlush(const FlushParams&) {
  const NodePtr panel = Get("layout_item_show");
  panel->setVisible(true);
  if (!item_) return;
  ui_->cell.SetData(*item_);
  ui_->cell.SetBindIconVisible(false);
  const ItemConfig& config = ItemData::GetItemConfig(item_->item_id);
  // The colour is padded to six hex digits: 0xff00 becomes 00ff00.
  SetRichText("rich_explore_item", Format("{wordcolor;%06x;%s}", config.color, config.name), 18);
  // Drops a fade still running from an earlier refresh, so that two do not drive the opacity at
  // once.
  panel->stopAllActions();
  panel->runAction(FadeIn(kFadeSeconds));
}

void RecycleShowView::CloseCallBack() {
  item_.reset();
  // The flag is cleared as it is read, so one SetData leads to at most one check.
  if (!std::exchange(need_check_, false)) return;
  AddDelayTimer([] { BagCtrl::Instance().CheckOpenShowView(); }, 0);
}

}  // namespace tavo
