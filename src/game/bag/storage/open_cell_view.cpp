// The dialog that buys cells for gold, and what each kind of cell costs.
#include "base/format.h"
#include "base/text.h"
#include "config/bag_config.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_strings.h"
#include "game/bag/storage/storage_views.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/view/num_keypad.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Lets the player choose a number of cells and sends the purchase for the bag or for the storage.
// The dialog holds a model for each and SetViewForm points model_ at one before opening, which the
// callbacks rely on. A button or the keypad changes the count in the model, which also works out
// the price, and FlushNumbers then draws both.
constexpr char kLayout[] = "storage_ui_cfg";

// Without a depot config the list is empty, so there is no price to read. The empty list is static
// because a reference to it is returned.
const std::vector<int>& CellPrices() {
  static const std::vector<int> kNone;
  const auto depot = FindConfig(UserDepotCfg);
  return depot ? depot->ActivateGridsNeedYb : kNone;
}

// Falls below 0 while the role's count is smaller than the number of free cells; UpdateNeedGold
// passes over such positions.
int BoughtStorageCells() { return BagData::GetOwnedStorageCells() - BagData::STORAGE_FREE_CELLS; }

}  // namespace

// --- The models

OpenCellModel::OpenCellModel(std::string title_path, std::string tip_txt)
    : title_path_(std::move(title_path)), tip_txt_(std::move(tip_txt)) {}

// A capacity above the limit leaves a negative count for sale, which means none.
void OpenCellModel::SetNumChage(int delta) {
  const int for_sale = GetCanExptendNum();
  if (for_sale <= 0) return SysMsgCtrl::ErrorRemind(Language::Bag::NothingForSale);
  // A step below 0 is ignored, one above the limit is cut to it with a hint. With 8 for sale and 6
  // chosen, +5 gives 8 and -7 leaves 6.
  if (open_num_ + delta < 0) return;
  if (open_num_ + delta > for_sale) {
    SysMsgCtrl::ErrorRemind(Language::Bag::MostForSale);
    open_num_ = for_sale;
  } else {
    open_num_ += delta;
  }
  UpdateNeedGold();
}

// Asks for the limit again, as the capacity may have changed while the dialog stood open, and
// leaves the request itself to the derived model.
void OpenCellModel::SendReq() const {
  if (GetCanExptendNum() <= 0) return SysMsgCtrl::ErrorRemind(Language::Bag::NothingForSale);
  Send();
}

BagOpenCellModel::BagOpenCellModel()
    : OpenCellModel(ResPath::GetBag("titile_open_bag"), Language::Bag::OpenBagCellTip) {}

int BagOpenCellModel::GetCanExptendNum() const { return Config(BagConfig).max - BagData::GetBagGridNum(); }

// A flat price per cell: 5 cells at 20 come to 100. The count is widened first, so that the
// product is made in 64 bits.
void BagOpenCellModel::UpdateNeedGold() { need_gold_ = int64_t{open_num_} * Config(BagConfig).speedCount; }

void BagOpenCellModel::Send() const { BagCtrl::SendExpandBagReq(open_num_); }

StorageOpenCellModel::StorageOpenCellModel()
    : OpenCellModel(ResPath::GetBag("titile_open_storage"), Language::Bag::OpenStorageCellTip) {}

int StorageOpenCellModel::GetCanExptendNum() const {
  // The price list sets where the sale ends: 30 prices with 10 cells bought leave 20.
  return static_cast<int>(CellPrices().size()) - BoughtStorageCells();
}

// The k-th cell beyond the free ones costs entry k.
void StorageOpenCellModel::UpdateNeedGold() {
  const std::vector<int>& prices = CellPrices();
  need_gold_ = 0;
  // With 2 cells bought and 3 chosen, entries 2, 3 and 4 are added up, counted from 0. Positions
  // outside the list add nothing.
  for (int cell = BoughtStorageCells(); cell < BoughtStorageCells() + open_num_; ++cell) {
    if (cell >= 0 && cell < std::ssize(prices)) need_gold_ += prices[cell];
  }
}

// Sends the total to be owned afterwards, unlike the bag model, which sends the number chosen: 60
// owned and 5 chosen give 65.
void StorageOpenCellModel::Send() const { BagCtrl::SendStorageBuyCell(BagData::GetOwnedStorageCells() + open_num_); }

// --- The dialog

struct BagCkOpenCellView::Ui {
  NumKeypad keypad;
  NodePtr title;
};

BagCkOpenCellView::BagCkOpenCellView() {
  config_tab_ = {{kLayout, 6}, {kLayout, 7}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

BagCkOpenCellView::~BagCkOpenCellView() = default;

void BagCkOpenCellView::SetViewForm(const ViewNode& view_def) {
  if (view_def.link == "MainBagView#BagView") {
    model_ = &bag_model_;
  } else if (view_def.link == "MainBagView#Storage") {
    model_ = &storage_model_;
  } else {
    return Close();
  }
  Open();
}

void BagCkOpenCellView::LoadCallBack() {
  OnClick("btn_OK", [this] {
    // Sent before the closing, because CloseCallBack resets the model.
    model_->SendReq();
    Close();
  });
  OnClick("btn_max", [this] {
    model_->SetMaxNum();
    FlushNumbers();
  });
  OnClick("btn_cell_add", [this] {
    model_->SetNumChage(1);
    FlushNumbers();
  });
  OnClick("btn_cell_reduce", [this] {
    model_->SetNumChage(-1);
    FlushNumbers();
  });
  ui_->keypad.SetOkCallBack([this](int64_t number) {
    // The keypad gives a total but SetNumChage takes a difference: 12 typed with 5 chosen passes
    // 7. The cap is applied before the number is narrowed to int.
    model_->SetNumChage(static_cast<int>(std::min<int64_t>(number, 9999)) - model_->GetOpenNum());
    FlushNumbers();
  });
  OnClick("img9_open_num", [this] { ui_->keypad.OpenWith(model_->GetOpenNum(), 9999); });
}

void BagCkOpenCellView::ShowIndexCallBack(int) {
  // Adds a first cell and thereby works out its price. With nothing for sale the player gets the
  // hint instead.
  model_->SetNumChage(1);
  FlushNumbers();
  const NodePtr root = GetView(0);
  // The title depends on the model, so the old picture goes first; otherwise both would lie on top
  // of each other.
  if (ui_->title) ui_->title->removeFromParent();
  const Size size = root->getContentSize();
  const OpenCellModel::ResInfo res = model_->GetResInfo();
  ui_->title = root->addChild(XUI::CreateImageView({size.width / 2 - 25, size.height - 25}, res.title_path), 10);
  SetText("txt_tip_1", res.tip_txt);
  if (const auto max = Get<XButton>("btn_max")) max->setEnabled(model_->GetCanExptendNum() > 0);
}

void BagCkOpenCellView::CloseCallBack() {
  if (IsLoaded()) {
    SetText("lbl_open_num", "0");
    SetText("lbl_consume", "0");
    ui_->keypad.SetNum(0);
  }
  model_->Reset();
}

void BagCkOpenCellView::FlushNumbers() {
  SetText("lbl_open_num", NumberText(model_->GetOpenNum()));
  // Gold equal to the price still counts as enough and shows green.
  const bool short_of_gold = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD) < model_->GetNeedGold();
  SetText("lbl_consume", NumberText(static_cast<double>(model_->GetNeedGold())),
          short_of_gold ? COLOR3B::RED : COLOR3B::GREEN);
}

}  // namespace tavo
