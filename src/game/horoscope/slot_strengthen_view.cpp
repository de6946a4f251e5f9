// The decompose tab: star souls and stones of the bag turn into strengthen experience.
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/res_path.h"
#include "game/horoscope/horoscope_ctrl.h"
#include "game/horoscope/horoscope_strings.h"
#include "game/horoscope/horoscope_views.h"
#include "game/item/base_cell.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/grid_cell.h"
#include "gameui/widgets/base_grid.h"

namespace tavo {
namespace {

// A bag stack, and whether it is chosen to be decomposed.
struct DecomposeRow {
  ItemRef item;
  bool is_put_in = false;
};

// The cell's own tips and events are off because a click here means choosing the stack, which the
// grid reports to OnClickRenderHandle.
class SelectItemRender : public Render<DecomposeRow> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
    GetView()->addChild(cell_.GetView());
  }

  void OnFlush(const DecomposeRow& row) override {
    cell_.SetData(row.item);
    cell_.MakeGray(row.is_put_in);
    cell_.SetIsChoiceVisible(row.is_put_in);
  }

  void OnFlushEmpty() override { cell_.ClearData(); }

  // The grid's highlight is dropped, as the grey cell and its choice mark already show what is
  // chosen.
  NodePtr CreateSelectEffect() override { return nullptr; }

  BaseCell cell_;
};

// What one stack yields: every item of it counts.
int64_t ExchangeOf(const ItemDataWrapper& item) {
  // An item without an exchange row yields nothing. With 50 experience in its row, a stack of 3
  // yields 150.
  const StarSoulExchange* row = HoroscopeData::GetConsumeConf(item.item_id);
  return row ? row->exp * item.num : 0;
}

}  // namespace

struct SlotStrengthenView::Ui {
  BaseGrid<SelectItemRender> bag;
  BaseGrid<GridCell> preview;
  std::vector<DecomposeRow> rows;
  // Goes up and down with the is_put_in flags of the rows, so whoever changes a flag must change
  // this too.
  int cur_select_num = 0;
  // What the button sends. OnFlush rebuilds it from the chosen rows, so a change of choice needs a
  // Flush.
  std::vector<StrengthenStack> streng_data_list;
};

SlotStrengthenView::SlotStrengthenView() : SubView(ViewDef("CardHandlebook#Horoscope#Decompose")) {
  config_tab_ = {{"horoscope_ui_cfg", 7}};
  texture_path_list_ = {ResPath::GetBag.Atlas()};
  is_modal_ = true;
}

void SlotStrengthenView::LoadCallBack() {
  OnClick("btn_decompose", [this] { OnBtnClick(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { BagItemChangeCallBack(); });
  ui_->preview.Create(Ph("ph_bag_list"), {.cell = Ph("ph_item_list").record, .cell_count = 16, .col = 4, .row = 4});
  ui_->bag.Create(Ph("ph_bag"),
                  {.cell = Ph("ph_item").record, .cell_count = 50, .col = 4, .row = 4, .make_clickable = true});
  ui_->bag.SetSelectCallBack([this](SelectItemRender& cell) { OnClickRenderHandle(cell.GetIndex()); });
  BagEquipSelect();
}

void SlotStrengthenView::ShowIndexCallBack(int) {
  BagEquipSelect();
  Flush();
}

// Rebuilds the rows from the bag and chooses in advance those that GetAttrSetScore accepts, up to
// the limit. With 25 such stacks the first 20 in bag order are chosen and the other five stay
// free.
void SlotStrengthenView::BagEquipSelect() {
  ui_->rows.clear();
  ui_->cur_select_num = 0;
  for (const ItemRef& item : BagData::Instance().GetBagConstellationAndStoneList()) {
    DecomposeRow row{.item = item};
    if (HoroscopeData::GetAttrSetScore(*item, 1) && ui_->cur_select_num < kMaxSelect) {
      row.is_put_in = true;
      ++ui_->cur_select_num;
    }
    ui_->rows.push_back(row);
  }
  ui_->bag.SetDataList(ui_->rows);
  FlushPreview();
}

void SlotStrengthenView::FlushPreview() {
  int64_t sum = 0;
  bool any = false;
  for (const DecomposeRow& row : ui_->rows) {
    if (!row.is_put_in) continue;
    any = true;
    sum += ExchangeOf(*row.item);
  }
  std::vector<ItemDataWrapper> preview;
  // The chosen stacks merge into one shown item whose number is the summed experience. With
  // nothing chosen the preview stays empty.
  if (any) preview.push_back({.item_id = HoroscopeData::kDecomposeShown, .num = sum});
  ui_->preview.SetDataList(preview);
}

void SlotStrengthenView::OnClickRenderHandle(int index) {
  ui_->bag.CancleSelectCurCell();
  // The grid has more cells than there may be rows, so an index without a row is ignored.
  DecomposeRow* row = FindAt(ui_->rows, index);
  if (!row) return;
  // Taking a stack back works even at the limit; only adding a twenty-first is refused, with a
  // message.
  if (row->is_put_in) {
    row->is_put_in = false;
    --ui_->cur_select_num;
  } else if (ui_->cur_select_num >= kMaxSelect) {
    SysMsgCtrl::FloatingTopRightText(Language::Horoscope::DecomposeAtMost);
  } else {
    row->is_put_in = true;
    ++ui_->cur_select_num;
  }
  FlushPreview();
  // The cell was drawn from the earlier data, so the changed row is handed over again for this one
  // cell.
  ui_->bag.UpdateOneCell(index, *row);
  Flush();
}

void SlotStrengthenView::OnFlush(const FlushParams&) {
  ui_->streng_data_list.clear();
  for (const DecomposeRow& row : ui_->rows) {
    if (row.is_put_in) ui_->streng_data_list.push_back({.count = row.item->num, .series = row.item->series});
  }
}

void SlotStrengthenView::OnBtnClick() {
  if (ui_->streng_data_list.empty()) return SysMsgCtrl::FloatingTopRightText(Language::Horoscope::XinghunTip);
  HoroscopeCtrl::StrengthenExp(ui_->streng_data_list);
}

// Any bag change throws away the choice made by hand and starts again from the advance choice,
// since old rows may name stacks that are gone. A closed view can skip this because
// ShowIndexCallBack rebuilds the rows.
void SlotStrengthenView::BagItemChangeCallBack() {
  if (!IsOpen() || !IsLoaded()) return;
  ui_->preview.SetDataList(std::vector<ItemDataWrapper>{});
  BagEquipSelect();
  Flush();
}

void SlotStrengthenView::ReleaseCallBack() {
  ui_->rows.clear();
  ui_->streng_data_list.clear();
}

}  // namespace tavo
