/*
 * Lets the player pick one award from an item that offers several, and then how many of the item
 * to use. SelectItemTip lists the awards found for the item and remembers the one clicked. On OK
 * it sends the request itself if at most one item is held; otherwise it passes the choice to
 * SelectItemNumTip, which sets a count by slider or buttons and sends the same kind of request.
 * Award indexes start at 1 throughout, which leaves 0 free to mean that nothing is marked.
 */
#include "game/tip/select_item_tip.h"

#include <cmath>

#include "base/format.h"
#include "config/tip_cfg.h"
#include "engine/widgets/x_slider.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/common_consts.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/tip/tip_strings.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kEveryone = 1;

// The count at this place of the slider: its lowest place stands for one item.
int64_t CountAt(int64_t max_num, double percent) {
  // Rounds up, so 34 percent of 10 gives 4. The small subtraction absorbs floating point error: a
  // percent worked out from a whole count could otherwise land just above that count and round up
  // to the next.
  return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(max_num * percent / 100 - 1e-9)));
}

}  // namespace

// --- An award slot

struct SelectItemRender::Ui {
  BaseCell cell;
};

void SelectItemRender::CreateChildCallBack() {
  ui_ = std::make_shared<Ui>();
  ui_->cell.PlaceAt(Ph("ph_item_cell"));
  ui_->cell.SetIsShowTips(true);
  SetShown("img_check_mark", false);
  OnClick("btn_check", [this] { OnClick(); });
}

void SelectItemRender::OnFlush(const ChooseEntry& entry) {
  ui_->cell.SetData(ItemDataWrapper{.item_id = entry.vid, .num = entry.count, .is_bind = 0});
  SetText("lbl_name", entry.name, COLOR3B::GREEN);
}

// Each row compares its own index with the chosen one, so one pass over the rows both sets the new
// mark and removes the old.
void SelectItemRender::OnSelectOne(int index) { SetShown("img_check_mark", GetData() && GetData()->index == index); }

// --- The choice

struct SelectItemTip::Ui {
  GridScroll<SelectItemRender> grid;
};

SelectItemTip::SelectItemTip() {
  config_tab_ = {{"itemtip_ui_cfg", 14}};
  is_async_load_ = false;
  zorder_ = COMMON_CONSTS::SELECT_ITEM_TIPS;
  is_modal_ = true;
  is_any_click_close_ = true;
}

SelectItemTip::~SelectItemTip() = default;

// `pro` is a column number from 1. A slot without that column is left out, but the others keep
// their place in the config: if slot 2 of 3 is left out, the indexes are 1 and 3. The index goes
// into the request, so it must not be renumbered to match the rows shown.
std::vector<ChooseEntry> SelectItemTip::GetAwardCfg(int item_id, int pro) {
  std::vector<ChooseEntry> entries;
  for (const ChooseItem& record : Config(UseItemChooseItem)) {
    if (record.item_id != item_id) continue;
    for (size_t slot = 0; slot < record.award.size(); ++slot) {
      const std::vector<ChooseAward>& columns = record.award[slot];
      if (pro < 1 || pro > std::ssize(columns)) continue;
      const ChooseAward& award = columns[pro - 1];
      entries.push_back({.id = item_id,
                         .vid = award.id,
                         .name = award.name.empty() ? ItemData::GetItemName(award.id) : award.name,
                         .count = award.count,
                         .index = static_cast<int>(slot) + 1,
                         .pro = pro});
    }
  }
  return entries;
}

void SelectItemTip::SetItem(int item_id) {
  item_id_ = item_id;
  Flush();
}

void SelectItemTip::LoadCallBack() {
  ui_->grid.Create(Ph("ph_item_list"),
                   {.row = Ph("ph_item_render").record, .line_count = 3, .line_dis = 140, .zorder = 100});
  ui_->grid.SetSelectCallBack([this](SelectItemRender& slot) {
    if (slot.GetData()) Select(*slot.GetData());
  });
  OnClick("btn_ok", [this] { OnOk(); });
}

void SelectItemTip::OnFlush(const FlushParams&) {
  ui_->grid.SetDataList(GetAwardCfg(item_id_, kEveryone));
  ui_->grid.JumpToTop();
  MarkSelected(0);
}

void SelectItemTip::MarkSelected(int index) {
  for (SelectItemRender* slot : ui_->grid.GetAllItems()) slot->OnSelectOne(index);
}

void SelectItemTip::Select(const ChooseEntry& entry) {
  selected_ = entry;
  MarkSelected(entry.index);
}

void SelectItemTip::OnOk() {
  if (!selected_) return SysMsgCtrl::FloatingTopRightText(Language::Tip::ChooseAnItem);
  const ChooseEntry chosen = *selected_;
  // Counts the item being opened, not the award chosen. A count of 0 also takes the direct path
  // and asks for one.
  const auto held = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(item_id_));
  if (held <= 1) {
    BagCtrl::SendSelectItemReq(chosen.id, chosen.pro, chosen.index, 1);
  } else {
    TipCtrl::ShowSelectItemNumip(
        {.parent_id = chosen.id, .pro = kEveryone, .index = chosen.index, .item_id = chosen.vid, .num = held});
  }
  // Comes last because closing clears item_id_ and selected_, which the steps above read.
  Close();
}

void SelectItemTip::CloseCallBack() {
  item_id_ = 0;
  selected_.reset();
  // The rows exist only once the layout is loaded, and the view may close before that.
  if (IsLoaded()) MarkSelected(0);
}

// --- How many

struct SelectItemNumTip::Ui {
  BaseCell cell;
  std::shared_ptr<XSlider> slider;
};

SelectItemNumTip::SelectItemNumTip() {
  config_tab_ = {{"itemtip_ui_cfg", 23}};
  is_modal_ = true;
  is_any_click_close_ = false;
}

SelectItemNumTip::~SelectItemNumTip() = default;

void SelectItemNumTip::SetData(const ChooseNumData& data) {
  data_ = data;
  // At least 1, because OnFlush and Step divide by max_num_.
  max_num_ = std::clamp<int64_t>(data.num, 1, kMaxNum);
  select_num_ = 1;
}

void SelectItemNumTip::LoadCallBack() {
  ui_->cell.PlaceAt(Ph("ph_cell"));
  ui_->slider = Ph("ph_slider")
                    .Add(XUI::CreateSlider({}, ResPath::GetCommon("prog_ball"),
                                           ResPath::GetSetting("prog_104_progress"), ResPath::GetSetting("prog_104")));
  ui_->slider->setName("slider_num");
  ui_->slider->setScale(0.5f);
  ui_->slider->addSliderEventListener([this](XSlider&, double percent) { OnSliderChange(percent); });
  OnClick("btn_add", [this] { Step(1); });
  OnClick("btn_subtract", [this] { Step(-1); });
  OnClick("btn_use", [this] {
    // Sends before closing, since CloseCallBack empties data_ and sets the count back to 1.
    BagCtrl::SendSelectItemReq(data_.parent_id, data_.pro, data_.index, static_cast<int>(select_num_));
    Close();
  });
  OnClick("btn_cancel", [this] { Close(); });
}

void SelectItemNumTip::OnFlush(const FlushParams&) {
  XSlider& slider = *ui_->slider;
  slider.setMaxPercent(100);
  // The lowest place is the share of a single item: with 8 items it is 12.5 percent, which CountAt
  // turns into 1. With one item both ends are 100.
  slider.setMinPercent(100.0 / static_cast<double>(max_num_));
  slider.setPercent(100);
  // The slider starts full, so the tip opens with the whole amount chosen, replacing the 1 from
  // SetData.
  select_num_ = CountAt(max_num_, slider.getPercent());
  ShowCount();
  ui_->cell.SetData(ItemDataWrapper{.item_id = data_.item_id, .num = 1, .is_bind = 0});
  SetText("lbl_item_name", ItemData::GetItemName(data_.item_id), ItemData::GetItemColor(data_.item_id));
}

void SelectItemNumTip::OnSliderChange(double percent) {
  select_num_ = CountAt(max_num_, percent);
  ShowCount();
}

// A step beyond either end is ignored, so the count stays within 1 and max_num_.
void SelectItemNumTip::Step(int64_t by) {
  const int64_t next = select_num_ + by;
  if (next < 1 || next > max_num_) return;
  select_num_ = next;
  const int64_t at_slider = CountAt(max_num_, ui_->slider->getPercent());
  // The slider follows only when it is two or more away from the count. From 10 of 10, the first
  // step down gives 9 and leaves the slider at 100; the second gives 8 and moves it to 80. The
  // number shown and sent is select_num_, so it is exact even while the slider lags.
  if (std::abs(select_num_ - at_slider) >= 2) {
    ui_->slider->setPercent(static_cast<double>(select_num_) * 100 / static_cast<double>(max_num_));
  }
  ShowCount();
}

void SelectItemNumTip::ShowCount() {
  SetRichText("rich_count", Format(Language::Tip::BatchUseCount, select_num_, max_num_), 22);
}

void SelectItemNumTip::CloseCallBack() {
  select_num_ = 1;
  data_ = {};
}

}  // namespace tavo
