// The xinfa synthesis page: three of an order make one, picked by hand or once a second.
#include <algorithm>

#include "base/format.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/wing/wing_ctrl.h"
#include "game/wing/wing_renders.h"
#include "game/wing/wing_strings.h"
#include "game/wing/wing_views.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kSynthesisEffect = 2132;
constexpr int kFirstOrderItem = 5870;  // the item that stands for order n is 5870 + n
// Orders run from 1 to this number, one row each.
constexpr int kOrders = 2;
constexpr double kAutoSeconds = 1;

using Material = WingXinfaSyntheticView::Material;

class OrderRender : public Render<int> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_icon"));
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
  }
  void OnFlush(const int& order) override {
    // The row shows the item standing for the order, so order 2 draws item 5872; the cell has no
    // tip and takes no events of its own.
    cell_.SetItem(kFirstOrderItem + order);
    SetRichText("rich_name", ItemData::GetItemNameRich(kFirstOrderItem + order), 20);
  }
  ActBaseCell cell_;
};

class MaterialRender : public Render<Material> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetEventEnabled(false);
  }
  void OnFlush(const Material& material) override {
    // The number is what is left of the stack after the pieces already picked, as Materials counts
    // it.
    cell_.SetData(ItemDataWrapper{.item_id = material.item_id, .num = material.num, .is_bind = 0});
    SetRichText("rich_1", ItemData::GetItemNameRich(material.item_id, 18), 18);
    XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  }
  NodePtr CreateSelectEffect() override { return FrameSelection(*this, "img9_285"); }
  BaseCell cell_;
};

// An automatic step feeds only a kind that is inlaid, and then only an order below the inlaid one, unless that one is
// at its top.
bool Feedable(const Material& material) {
  const ItemConfig& config = ItemData::GetItemConfig(material.item_id);
  // stype is the kind: a xinfa without one, or whose kind sits in no slot, is never fed.
  const std::optional<int> slot = config.stype ? WingData::GetXinfaInlayByStype(*config.stype) : std::nullopt;
  if (!slot) return false;
  const WingXinfaSlot inlaid = WingData::GetWingXinfaSlot(*slot);
  const ItemConfig& held = ItemData::GetItemConfig(inlaid.item_id);
  // A stored level of 0 counts as 1, so the top is looked for from level 2 on.
  const int level = std::max(inlaid.xinfa_lv, 1);
  const bool at_top = !WingData::GetWingXinfaLevel(held.stype.value_or(0), held.orderType.value_or(0), level + 1);
  // With an order 2 xinfa inlaid and not at its top, order 1 of that kind may be used and order 2
  // is kept. Once there is no next level row, both may go.
  return at_top || config.orderType.value_or(0) < held.orderType.value_or(0);
}

}  // namespace

struct WingXinfaSyntheticView::Ui {
  GridScroll<OrderRender> orders;
  GridScroll2<MaterialRender> materials;
  std::vector<std::unique_ptr<BaseCell>> cells;  // the three inputs, then the product
  std::shared_ptr<AnimateSprite> effect;
  std::vector<Material> shown;  // the list as last drawn
};

WingXinfaSyntheticView::WingXinfaSyntheticView() : SubView(ViewDef("Wing#Xinfa#Synthetic")) {
  config_tab_ = {{"wing_ui_cfg", 8}};
  texture_path_list_ = {ResPath::GetWingResPath.Atlas()};
}

WingXinfaSyntheticView::~WingXinfaSyntheticView() = default;

void WingXinfaSyntheticView::LoadCallBack() {
  const Placeholder& item = Ph("ph_item");
  ui_->orders.Create(Ph("ph_list"), {.row = item.record, .line_count = 1, .line_dis = item.h + 2});
  ui_->orders.SetSelectCallBack([this](OrderRender& row) {
    // Choosing the order already shown is ignored, because ChooseOrder would drop the picked
    // inputs and stop the automatic run.
    if (row.GetData() && row.GetData() != select_order_) ChooseOrder(*row.GetData());
  });
  const Placeholder& material = Ph("ph_consume_item");
  ui_->materials.Create(
      Ph("ph_consume_list"),
      {.row = material.record, .line_count = 1, .line_dis = material.w, .direction = ScrollDir::Horizontal});
  ui_->materials.SetSelectCallBack([this](const Material& entry, int) { Pick(entry); });
  for (int position = 1; position <= 4; ++position) {
    auto cell = std::make_unique<BaseCell>(Ph(Format("ph_cell_%d", position)), 30);
    cell->SetIsShowTips(false);
    // Only the three inputs can be emptied by a click; the fourth cell merely shows the product.
    if (position <= 3) cell->SetClickCallBack([this, position] { Clear(position); });
    ui_->cells.push_back(std::move(cell));
  }
  const Placeholder& spot = Ph("ph_effect");
  ui_->effect =
      RenderUnit::CreateEffect(kSynthesisEffect, spot.parent.get(), {.position = spot.Position(), .zorder = 10});
  // The timer handle doubles as the state of the button: set while the automatic run is on.
  OnClick("btn_1", [this] { timer_ ? StopAuto() : StartAuto(); });
  OnClick("btn_2", [this] { Synthesise(); });
  OnClick(
      "layout_tip", [] { DescTip::Instance().SetContent(Language::Wing::DescTip::WingXinfaSyntheticContent); }, true);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen() || !IsLoaded()) return;
    // Any change to xinfa in the bag redraws the list, including the one that follows a synthesis.
    if (notice.MayAffect([](int id) { return ItemData::GetItemConfig(id).type == ItemType::itSwingMentalMethod; })) {
      Flush();
    }
  });
}

void WingXinfaSyntheticView::ShowIndexCallBack(int) {
  SetText("btn_1", Language::Wing::Text_13);
  std::vector<int> orders;
  for (int order = 1; order <= kOrders; ++order) orders.push_back(order);
  ui_->orders.SetDataList(orders);
  ui_->orders.ChangeToIndex(0);
  // Called directly, so that inputs, timer and list start afresh whether or not the selection
  // above reports a change.
  ChooseOrder(1);
}

void WingXinfaSyntheticView::ChooseOrder(int order) {
  select_order_ = order;
  // Inputs of the former order can't be mixed with the new one, and an automatic run doesn't carry
  // over to it.
  select_data_ = {};
  StopAuto();
  Flush();
}

std::vector<Material> WingXinfaSyntheticView::Materials() const {
  std::vector<Material> list;
  if (!select_order_) return list;
  for (const auto& [series, item] : BagData::Instance().GetBagItemDataListByType(ItemType::itSwingMentalMethod)) {
    if (!item || ItemData::GetItemConfig(item->item_id).orderType != select_order_) continue;
    // Picked pieces still lie in the bag until the synthesis, so they are taken off their own
    // stack, found by its series. A stack of 5 with two picked is listed with 3; a stack of 2 with
    // both picked drops out.
    const auto picked =
        std::ranges::count_if(select_data_, [&](const auto& input) { return input && input->series == item->series; });
    if (item->num - picked > 0)
      list.push_back({.item_id = item->item_id, .series = item->series, .num = item->num - picked});
  }
  // Kinds are grouped in ascending stype, and within a kind the higher item id comes first.
  std::ranges::stable_sort(list, [](const Material& a, const Material& b) {
    const std::optional<int> x = ItemData::GetItemConfig(a.item_id).stype;
    const std::optional<int> y = ItemData::GetItemConfig(b.item_id).stype;
    if (x && y && *x != *y) return *x < *y;
    return a.item_id > b.item_id;
  });
  return list;
}

void WingXinfaSyntheticView::OnFlush(const FlushParams&) {
  SetRichText("rich_1", Language::Wing::Text_9, 20);
  SetRichText("rich_2", Language::Wing::Text_10, 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  Redraw();
}

void WingXinfaSyntheticView::Redraw() {
  // Kept because AutoStep draws its inputs from this list, so the order shown is also the order in
  // which they are used.
  ui_->shown = Materials();
  ui_->materials.SetDataList(ui_->shown);
  ui_->materials.CancleSelect();
  ui_->materials.JumpToTop();
  ui_->materials.SetCenter();
  for (int position = 0; position < 3; ++position) {
    const auto& input = select_data_[position];
    if (input) {
      // One piece per input, whatever number the picked entry carries from its stack.
      ui_->cells[position]->SetData(ItemDataWrapper{.item_id = input->item_id, .num = 1, .is_bind = 0});
    } else {
      ui_->cells[position]->ClearData();
    }
  }
  const bool full = std::ranges::all_of(select_data_, [](const auto& input) { return input.has_value(); });
  BaseCell& product = *ui_->cells[3];
  product.ClearData();
  if (full && select_order_) {
    // Just an icon, that of the item standing for the order: the cell holds no item data.
    product.SetItemIcon(ResPath::GetItem(ItemData::GetItemConfig(kFirstOrderItem + *select_order_).icon));
  }
}

void WingXinfaSyntheticView::Pick(const Material& material) {
  // The first empty position is filled, so after emptying the second of three the next pick lands
  // there. With all three filled the pick is ignored.
  const auto empty = std::ranges::find_if(select_data_, [](const auto& input) { return !input; });
  if (empty == select_data_.end()) return;
  if (material.item_id == 0) return SysMsgCtrl::FloatingTopRightText(Language::Wing::Text_16);
  *empty = material;
  Redraw();
}

void WingXinfaSyntheticView::Clear(int position) {
  // Positions count from 1. The redraw hands the piece back to the list, as Materials no longer
  // subtracts it.
  select_data_[position - 1].reset();
  Redraw();
}

// Sends the three stacks by their series; the same series appears more than once when several
// pieces come from one stack. Nothing is sent until an order and all three inputs are set. The
// inputs are dropped at once, so a second click can't send them again.
void WingXinfaSyntheticView::Synthesise() {
  const bool full = std::ranges::all_of(select_data_, [](const auto& input) { return input.has_value(); });
  if (!select_order_ || !full) return;
  WingCtrl::SendXinfaSynthetic(*select_order_, select_data_[0]->series, select_data_[1]->series,
                               select_data_[2]->series);
  select_data_ = {};
}

void WingXinfaSyntheticView::StartAuto() {
  // Stored before the first step, which runs at once: if that step finds too little, StopAuto
  // needs the handle to cancel.
  timer_ = GlobalTimerQuest().AddRunQuest([this] { AutoStep(); }, kAutoSeconds);
  SetText("btn_1", Language::Wing::Text_14);
  AutoStep();
}

void WingXinfaSyntheticView::StopAuto() {
  timer_.Cancel();
  if (IsLoaded()) SetText("btn_1", Language::Wing::Text_13);
}

void WingXinfaSyntheticView::AutoStep() {
  // The run belongs to the visible page and ends at the first step that finds it closed.
  if (!IsOpen() || !IsLoaded()) return timer_.Cancel();
  // Each step chooses afresh, replacing what was picked by hand.
  select_data_ = {};
  size_t filled = 0;
  for (const Material& entry : ui_->shown) {
    if (!Feedable(entry)) continue;
    // One stack may fill several positions: with feedable stacks of 2 and 4, two pieces come from
    // the first and one from the second.
    for (int64_t piece = 0; piece < entry.num && filled < select_data_.size(); ++piece) select_data_[filled++] = entry;
    if (filled == select_data_.size()) break;
  }
  if (filled == select_data_.size()) {
    Synthesise();
    return Redraw();
  }
  // Fewer than three were found. The partial choice is dropped so it doesn't stay in the cells,
  // and the run ends with a message.
  select_data_ = {};
  StopAuto();
  SysMsgCtrl::FloatingTopRightText(Language::Wing::Text_12);
  Redraw();
}

void WingXinfaSyntheticView::CloseCallBack() {
  // Without an order Materials gives an empty list; the next showing chooses order 1 again and
  // resets the button's caption.
  select_order_.reset();
  select_data_ = {};
  timer_.Cancel();
}

void WingXinfaSyntheticView::ReleaseCallBack() {
  select_order_.reset();
  select_data_ = {};
  timer_.Cancel();
  ui_->effect.reset();
}

}  // namespace tavo
