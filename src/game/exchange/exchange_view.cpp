/*
 * Runs the trade window as a front for ExchangeData. What the player does goes out as a request
 * through ExchangeCtrl, and the grids, amounts and lock marks are repainted from ExchangeData when
 * its events arrive. LoadCallBack builds the widgets and subscribes to those events; OnFlushBegin
 * repaints both offers at once, and ShowLocks follows a refill so that the grey marks match the
 * last lock notice. Closing the window while a trade is open also cancels that trade.
 */
#include "game/exchange/exchange_view.h"

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/res_path.h"
#include "game/common/tip_def.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/exchange/exchange_strings.h"
#include "game/item/base_cell.h"
#include "game/role/role_data.h"
#include "game/widgets/list_kit.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace Text = Language::Exchange;

constexpr char kTradeCondition[] = "CondId287";
constexpr float kMoneyIconScale = 0.4F;
// The longest text ExamineEditYuanbaoNum leaves in the money box, in characters.
constexpr int kMaxDigits = 9;

// A cell of the tradeable grid: its tip's one button puts the item in.
class TradeBagCell : public BaseCell {
 public:
  TradeBagCell() { SetItemTipFrom(EquipTip::FROM_EXCHANGE_BAG); }
};

}  // namespace

struct ExchangeView::Ui {
  BaseGrid<BaseCell> oppo_input_cell_list;
  BaseGrid<BaseCell> my_input_cell_list;
  BaseGrid<TradeBagCell> can_input_grid_bag;
  std::shared_ptr<XText> notice;
  // The tradeable cell selected last, or -1 for none. EXCHANGE_MY_INFO greys the cell at this
  // index, so it has to be reset between trades.
  int last_bag_index = -1;
};

ExchangeView::ExchangeView() : BaseView(ViewDef("Exchange")) {
  UseCommonFrame(ResPath::GetWord("word_exchange"));
  config_tab_.push_back({"exchange_ui_cfg", 1});
  texture_path_list_ = {"res/xui/exchange.png", "res/xui/consign.png"};
}

// Defaulted here because the header only declares Ui and Alert, and deleting the Alert held by the
// unique_ptr needs its full type.
ExchangeView::~ExchangeView() = default;

void ExchangeView::LoadCallBack() {
  const std::string icon = BagData::GetIconByType(tagAwardType::qatRedDiamonds);
  for (const char* name : {"img_money_1", "img_money_2", "img_money_3"}) {
    SetImage(name, icon);
    Get(name)->setScale(kMoneyIconScale);
  }
  // Generic in the grid type, because the two offers hold BaseCell while the bag holds
  // TradeBagCell.
  const auto grid = [this](auto& cells, const char* spot, int count, int col) {
    cells.Create(Ph(spot), {.cell_count = count, .col = col, .row = 5, .zorder = 999});
  };
  grid(ui_->oppo_input_cell_list, "ph_other_item_list", 20, 3);
  grid(ui_->my_input_cell_list, "ph_my_item_list", 20, 3);
  grid(ui_->can_input_grid_bag, "ph_bg_list", 80, 4);
  ui_->can_input_grid_bag.SetSelectCallBack([this](TradeBagCell& cell) { ui_->last_bag_index = cell.GetIndex(); });

  const auto box = Get<XEditBox>("edit_yuanbao");
  box->setFontSize(20);
  box->setFontColor(COLOR3B::OLIVE);
  box->setText(Text::EdidDesc);
  box->addEditEventListener([this](XEditBox& edited, EditBoxEvent event) {
    // The prompt is ordinary text in the box, not a separate placeholder. It is removed when
    // editing begins, and ExamineEditYuanbaoNum puts it back when no digit was typed.
    if (event == EditBoxEvent::Began && edited.getText() == Text::EdidDesc) edited.setText("");
    if (event == EditBoxEvent::Ended) ExamineEditYuanbaoNum(edited.getText());
  });
  Get<XButton>("btn_exchange")->setEnabled(false);
  // The click changes nothing on screen; the button and the grey marks follow when
  // EXCHANGE_LOCK_STATE brings the new state.
  OnClick("btn_lock", [] { ExchangeCtrl::ExchangeLockReq(); });
  OnClick("btn_exchange", [this] { OnExchangeClicked(); });
  // The window's own close button asks first; the frame's closes at once, and either road cancels the trade.
  OnClick("btn_close_window", [this] { OnCloseHandler(); });

  ExchangeData& data = ExchangeData::Instance();
  AddEvent(data, ExchangeData::EXCHANGE_BEGIN, [this] { OnFlushBegin(); });
  // The player's own offer has changed. The bag cell selected last is taken to be the item just
  // put in and is greyed, provided the grid has a cell at that index.
  AddEvent(data, ExchangeData::EXCHANGE_MY_INFO, [this] {
    ui_->my_input_cell_list.SetDataList(ExchangeData::Instance().GetMyInputItemsList());
    if (BaseCell* cell = ui_->can_input_grid_bag.GetCell(ui_->last_bag_index)) cell->MakeGray(true);
    ShowLocks();
  });
  AddEvent(data, ExchangeData::EXCHANGE_OPPOSITE_INFO, [this] {
    ui_->oppo_input_cell_list.SetDataList(ExchangeData::Instance().GetOppoItemsList());
    ShowLocks();
  });
  // The box takes the amount stored in ExchangeData, so whatever the player typed gives way to
  // what was reported back.
  AddEvent(data, ExchangeData::EXCHANGE_MY_MONEY, [this] {
    Get<XEditBox>("edit_yuanbao")->setText(std::to_string(ExchangeData::Instance().GetMyExchangeMoney()));
  });
  AddEvent(data, ExchangeData::EXCHANGE_OPPO_MONEY,
           [this] { SetText("lbl_other_zuan", std::to_string(ExchangeData::Instance().GetOppositeExchangeMoney())); });
  AddEvent(data, ExchangeData::EXCHANGE_OWN_LOCKED, [this] { Get<XButton>("btn_exchange")->setEnabled(true); });
  AddEvent(data, ExchangeData::EXCHANGE_LOCK_STATE, [this] { ShowLocks(); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_RED_DIAMONDS), [this] {
    SetText("lbl_my_zuan", std::to_string(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_RED_DIAMONDS)));
  });
  // Bag changes are skipped while the window is closed, since OnFlushBegin refills the grid when
  // it is shown again.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (IsOpen()) ui_->can_input_grid_bag.SetDataList(ExchangeData::GetCanExchangeItemsData());
  });
}

void ExchangeView::ShowLocks() {
  // Each side shows what the last notice reported, so a side reported unlocked can lock again.
  const ExchangeData& data = ExchangeData::Instance();
  const bool mine = data.MyselfLocking();
  Get<XButton>("btn_lock")->setEnabled(!mine);
  for (BaseCell* cell : ui_->my_input_cell_list.GetAllCell()) cell->MakeGray(mine);
  for (BaseCell* cell : ui_->oppo_input_cell_list.GetAllCell()) cell->MakeGray(data.OppositeLocking());
}

// Repaints from the current data without changing any of it, so it can run repeatedly: at the
// begin notice, on showing the window and after each edit of the money box.
void ExchangeView::OnFlushBegin() {
  const ExchangeData& data = ExchangeData::Instance();
  ui_->can_input_grid_bag.SetDataList(ExchangeData::GetCanExchangeItemsData());
  ui_->my_input_cell_list.SetDataList(data.GetMyInputItemsList());
  ui_->oppo_input_cell_list.SetDataList(data.GetOppoItemsList());
  SetText("lbl_my_zuan", std::to_string(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_RED_DIAMONDS)));
  SetText("lbl_other_zuan", std::to_string(data.GetOppositeExchangeMoney()));
  ShowLocks();
  // Needs both the name and the level. With either one absent the title keeps the text it had.
  if (!data.GetTraderName().empty() && data.GetTraderLevel()) {
    SetRichText("txt_opposide_info",
                Format(Text::TitleInfo, RichTextUtil::Plain(data.GetTraderName()), *data.GetTraderLevel()), 22);
  }
}

// Keeps only the digits, limits the amount to the player's balance and sends it. With no digit at
// all, as for "abc", the prompt returns and no request goes out, so the amount offered before
// stays as it was.
void ExchangeView::ExamineEditYuanbaoNum(std::string_view typed) {
  std::string digits;
  for (const char c : typed) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const auto box = Get<XEditBox>("edit_yuanbao");
  if (digits.empty()) {
    box->setText(Text::EdidDesc);
  } else {
    // Past what an int64 holds the amount is above any balance anyway.
    const int64_t balance = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_RED_DIAMONDS);
    // Drops leading zeros but keeps the last digit: "007" gives "7", and "000", where the search
    // finds nothing, gives "0".
    const std::string trimmed = digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // Any number of 18 digits fits in an int64, so stoll cannot overflow here. Longer input
    // becomes balance + 1, which is enough to make the comparison with the balance below come out
    // as too much.
    const int64_t typed_amount = trimmed.size() > 18 ? balance + 1 : std::stoll(trimmed);
    const int64_t amount = std::min(typed_amount, balance);
    // With a balance of 500, typing 800 sends 500 and typing 300 sends 300.
    ExchangeCtrl::ChangeExchangeMoneyReq(amount, MoneyType::RedDiamond);
    const std::string shown = typed_amount > balance ? std::to_string(balance) : digits;
    if (shown.size() > kMaxDigits) box->setText(shown.substr(0, kMaxDigits));
  }
  OnFlushBegin();
}

void ExchangeView::ShowIndexCallBack(int) {
  OnFlushBegin();
  // Read again each time the window is shown, so the two buttons and the notice follow the
  // condition as it is then.
  const bool can_trade = GameCondMgr::Instance().GetValue(kTradeCondition);
  SetShown("btn_exchange", can_trade);
  SetShown("btn_lock", can_trade);
  const auto lock = Get("btn_lock");
  // The notice is built once, the first time trading is not allowed, and afterwards only shown or
  // hidden. It is placed relative to the lock button and added to that button's parent, so without
  // a parent it is not built.
  if (!can_trade && !ui_->notice && lock->getParent()) {
    const Vec2 at = lock->getPosition();
    ui_->notice = XUI::CreateText({at.x + 97, at.y}, {250, 27}, TextHAlignment::Center, Language::Common::SysTip_3, 22,
                                  COLOR3B::RED);
    ui_->notice->setName("lbl_trade_notice");
    lock->getParent()->addChild(ui_->notice, 99);
  }
  if (ui_->notice) ui_->notice->setVisible(!can_trade);
  Get<XButton>("btn_exchange")->setEnabled(true);
  Get<XButton>("btn_lock")->setEnabled(!ExchangeData::Instance().MyselfLocking());
}

// The button is disabled only when the other side has already locked; before that it stays
// enabled, so the confirmation can be sent again.
void ExchangeView::OnExchangeClicked() {
  ExchangeCtrl::ConfirmExchangeReq();
  if (ExchangeData::Instance().OppositeLocking()) Get<XButton>("btn_exchange")->setEnabled(false);
}

void ExchangeView::OnCloseHandler() {
  // Built at the first request to close and reused until ReleaseCallBack. Agreeing sends the
  // cancel request and does not itself close the window.
  if (!cancel_confirm_dlg_) {
    cancel_confirm_dlg_ = std::make_unique<Alert>(Text::ConfirmContent, [] { ExchangeCtrl::CancelExchangReq(0); });
  }
  cancel_confirm_dlg_->Open();
}

void ExchangeView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ExchangeView::CloseCallBack() {
  // Everything below works on loaded widgets, and before loading there are none to reset.
  if (!IsLoaded()) return;
  Get<XButton>("btn_exchange")->setEnabled(true);
  Get<XButton>("btn_lock")->setEnabled(true);
  // Grey marks belong to one trade, so they are removed from all three grids before another trade
  // can reuse the cells.
  for (BaseCell* cell : ui_->oppo_input_cell_list.GetAllCell()) cell->MakeGray(false);
  for (BaseCell* cell : ui_->my_input_cell_list.GetAllCell()) cell->MakeGray(false);
  for (BaseCell* cell : ui_->can_input_grid_bag.GetAllCell()) cell->MakeGray(false);
  // Without this the first EXCHANGE_MY_INFO of the next trade could grey a cell that was selected
  // in this one.
  ui_->last_bag_index = -1;
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Only a trade that is still open is cancelled: after the cancel notice another cancel would hide the text of the
  // next trade's cancel.
  if (ExchangeData::Instance().IsTrading()) ExchangeCtrl::CancelExchangReq(0);
}

void ExchangeView::ReleaseCallBack() { cancel_confirm_dlg_.reset(); }

}  // namespace tavo
