// Resource retrieval: the page of tasks with times to retrieve and their prices in coins and gold, and the tip that
// buys retrievals of one task.
#include <cmath>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/welfare/welfare_ctrl.h"
#include "game/welfare/welfare_pages.h"
#include "game/welfare/welfare_strings.h"
#include "gameui/view/alert.h"
#include "gameui/view/num_keypad.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace WF = Language::Welfare;

// The item whose tip opens when coins run short, both for the whole list and for a single task.
constexpr int kGetWaysItem = 493;

int64_t Coins() { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_COIN); }
int64_t Gold() { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD); }

void GoRecharge() { ViewDef("ZsVip#Recharge").Open(); }

// Used where gold falls short, on the page and in the tip; confirming it leads to the recharge
// view.
std::unique_ptr<Alert> NotEnoughGold() {
  return std::make_unique<Alert>(WF::FindresNotZs, [] { GoRecharge(); });
}

// Packs the awards for the tip, which receives its parameters as a Value. The award's type is left
// out, because the cells are built from the item, its number and its binding.
Value AwardsValue(const std::vector<FindResAward>& awards) {
  std::vector<Value> items;
  for (const FindResAward& award : awards) {
    items.push_back(Value::Object({{"item_id", award.item_id}, {"num", award.num}, {"is_bind", award.is_bind}}));
  }
  return Value::Array(std::move(items));
}

// The count comes separately from the award's own num, because the tip shows amounts for a chosen
// number of retrievals.
ItemDataWrapper ItemOf(const Value& award, int64_t count) {
  ItemDataWrapper item;
  item.item_id = award["item_id"].AsInt();
  item.num = count;
  item.is_bind = award["is_bind"].AsInt();
  return item;
}

class FindResRender : public Render<FindResRow> {
  void CreateChildCallBack() override {
    cells_.Create(Ph("ph_award_list"), {.line_dis = BaseCell::SIZE + 5, .direction = ScrollDir::Horizontal});
    // The argument is the kind of payment: 1 for coins, 2 for gold. It travels on as the tip's
    // type and ends up in the request.
    OnClick("btn_find_now", [this] { Open(1); });
    OnClick("btn_find_pre", [this] { Open(2); });
  }

  void OnFlush(const FindResRow& row) override {
    SetRichText("rich_task_num", row.task_name + Format(WF::FindresTimes, row.task_num), 20, Color3B{0xf0, 0xe2, 0xc9});
    std::vector<ItemDataWrapper> items;
    for (const FindResAward& award : WelfareData::GetTaskConfigAward(row.task_id)) {
      // Wraps the single award in an array and takes it out again, so that the row's cells are
      // built by the same ItemOf as those of the tip.
      items.push_back(ItemOf(AwardsValue({award})[size_t{0}], award.num));
    }
    cells_.SetDataList(items);
    SetText("comsume_yb", std::to_string(row.yb_find_num));
    SetText("comsume_zs", std::to_string(row.zs_find_num));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  void Open(int type) {
    const auto& row = GetData();
    if (!row) return;
    WelfareCtrl::OpenFindreTipItem(
        Value::Array({type, AwardsValue(WelfareData::GetTaskConfigAward(row->task_id)), row->task_num,
                      type == 1 ? row->yb_find_num : row->zs_find_num, row->task_id}));
  }

  GridScroll<BaseCell> cells_;
};

}  // namespace

// --- The page

struct WelfareFindresView::Ui {
  ListView<FindResRender> list;
  // Whether the previous flush had rows.
  bool had_rows = false;
};

WelfareFindresView::WelfareFindresView() : SubView(ViewDef("Welfare#FindRes")) {
  config_tab_ = {{"welfare_ui_cfg", 13}};
  texture_path_list_ = {ResPath::GetWelfare.Atlas()};
}

WelfareFindresView::~WelfareFindresView() = default;

void WelfareFindresView::LoadCallBack() {
  ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .interval = 5, .margin = 2});
  // The numbers are request kinds, distinct from the 1 and 2 that pay for a single task.
  OnClick("btn_yb_all", [this] { FindAll(3); });
  OnClick("btn_zs_all", [this] { FindAll(4); });
  AddEvent(WelfareData::Instance(), WelfareData::FINDRES_COUNT);
}

void WelfareFindresView::ReleaseCallBack() {
  confirm_.reset();
  not_enough_.reset();
}

void WelfareFindresView::OnFlush(const FlushParams&) {
  const auto& rows = WelfareData::Instance().GetFindResList();
  ui_->list.SetDataList(rows);
  // Jumps up only when the list was empty before, so the scroll position survives the update that
  // follows a retrieval.
  if (!ui_->had_rows) ui_->list.JumpToTop();
  ui_->had_rows = !rows.empty();
  need_yb_ = need_zs_ = 0;
  for (const FindResRow& row : rows) {
    // The price is for one retrieval, so each task adds price times count: 3 times at 200 and 2
    // times at 500 make 1600.
    need_yb_ += row.yb_find_num * row.task_num;
    need_zs_ += row.zs_find_num * row.task_num;
  }
  SetText("comsume_yb_all", std::to_string(need_yb_));
  SetText("comsume_zs_all", std::to_string(need_zs_));
  // A total of 0 means that there is nothing to retrieve or that no row has a price in this money;
  // the button is then disabled.
  Get<XButton>("btn_yb_all")->setEnabled(need_yb_ > 0);
  Get<XButton>("btn_zs_all")->setEnabled(need_zs_ > 0);
}

// 3 every task with coins, 4 with gold.
void WelfareFindresView::FindAll(int value_type) {
  // The total is the one from the last flush, while the purse is read at the click. A purse that
  // matches the total exactly is enough.
  const int64_t total = value_type == 3 ? need_yb_ : need_zs_;
  const int64_t held = value_type == 3 ? Coins() : Gold();
  if (total <= held) {
    if (!confirm_) confirm_ = std::make_unique<Alert>();
    // Both buttons share this one alert, so its text and its action are set anew at each opening.
    confirm_->SetLableString(Format(WF::AllFindresTxt, total, value_type == 3 ? WF::Coin : WF::Gold));
    confirm_->SetOkFunc([value_type] { WelfareCtrl::Instance().FindResGetReq(value_type); });
    confirm_->Open();
    return;
  }
  // Short coins lead to the item tip, short gold to the recharge alert.
  if (value_type == 3) return TipCtrl::OpenGetStuffTip(kGetWaysItem);
  if (!not_enough_) not_enough_ = NotEnoughGold();
  not_enough_->Open();
}

// --- The tip

struct FindresTips::Ui {
  GridScroll<BaseCell> cells;
  NumKeypad keypad;
};

FindresTips::FindresTips() : BaseView(ViewDef("FindreTip")) {
  config_tab_ = {{"welfare_ui_cfg", 14}};
  texture_path_list_ = {"res/xui/bag.png"};
  SetModal(true);
  SetIsAnyClickClose(true);
}

FindresTips::~FindresTips() = default;

void FindresTips::LoadCallBack() {
  ui_->cells.Create(Ph("ph_award_list"), {.line_dis = BaseCell::SIZE + 10, .direction = ScrollDir::Horizontal});
  ui_->keypad.SetOkCallBack([this](int64_t number) { ShowCount(number); });
  OnClick("btn_minus", [this] { Step(-1); });
  OnClick("btn_plus", [this] { Step(1); });
  // The keypad starts from the current count and is given the times left as its limit.
  OnClick("img9_buy_num_bg", [this] { ui_->keypad.OpenWith(item_count_, max_num_); });
  OnClick("btn_OK", [this] { Buy(); });
  OnClick("btn_cancel", [this] { CloseHelper(); });
}

void FindresTips::ReleaseCallBack() {
  item_count_ = 1;
  // An empty price means that no task is loaded: ShowCount and Buy then do nothing until a flush
  // brings a new one.
  item_price_cfg_.reset();
  not_enough_.reset();
}

void FindresTips::OnFlush(const FlushParams& params) {
  // A flush without parameters keeps the task and the count that are on show.
  if (!params.Has("param")) return;
  const Value& param = params["param"];
  // Anything other than 2 becomes 1, which keeps the title index below at 0 or 1.
  tip_type_ = param[size_t{0}].AsInt() == 2 ? 2 : 1;
  awards_list_ = param[size_t{1}];
  max_num_ = param[size_t{2}].AsInt64();
  item_price_cfg_ = param[size_t{3}].AsInt64();
  task_id_ = param[size_t{4}].AsInt();
  // The price is in coins or in gold, drawn as the money bar draws that money ("bind_gold" is bound diamonds').
  SetImage("img_cost_type", RoleData::GetMoneyTypeIcon(tip_type_ == 1 ? MoneyType::Coin : MoneyType::Yuanbao).value());
  SetText("txt_title", WF::FindreTitle[static_cast<size_t>(tip_type_ - 1)]);
  // Starts at the largest count. It has to come after the price is set, since ShowCount returns
  // early without one.
  ShowCount(max_num_);
}

// The single place where the count changes while the tip is open, so number, cost and cells stay
// in step. At a price of 200, a count of 3 shows a cost of 600.
void FindresTips::ShowCount(int64_t count) {
  if (!item_price_cfg_) return;
  item_count_ = count;
  SetText("lbl_num", std::to_string(count));
  SetText("label_cost", std::to_string(count * *item_price_cfg_));
  std::vector<ItemDataWrapper> items;
  for (const Value& award : awards_list_.Items()) {
    // The amount depends on the kind of payment as well as on the count, so FindresRewardCount
    // works it out for each award.
    items.push_back(ItemOf(award, FindresRewardCount(award["num"].AsInt64(), count, tip_type_)));
  }
  ui_->cells.SetDataList(items);
  ui_->cells.SetCenter();
}

void FindresTips::Step(int delta) {
  const int64_t next = item_count_ + delta;
  // Going below 1 is ignored silently, while going above the limit shows a message. With 5 times
  // left, a step up from 5 gives 6 and is refused.
  if (next < 1) return;
  const int64_t most = item_price_cfg_ ? max_num_ : 1;
  if (next > most) return SysMsgCtrl::FloatingTopRightText(Language::Common::MaxValue);
  ShowCount(next);
}

// One request per retrieval; a short purse opens its tip instead, and the tip closes either way.
void FindresTips::Buy() {
  if (!item_price_cfg_) return;
  // The purse is checked once against the whole sum before anything is sent. Four retrievals at
  // 150 need 600, so with 500 coins not even the first three are requested.
  const int64_t total = item_count_ * *item_price_cfg_;
  if (tip_type_ == 1) {
    if (total <= Coins()) {
      for (int64_t k = 0; k < item_count_; ++k) WelfareCtrl::Instance().FindResGetReq(1, task_id_);
    } else {
      TipCtrl::OpenGetStuffTip(kGetWaysItem);
    }
  } else if (total <= Gold()) {
    for (int64_t k = 0; k < item_count_; ++k) WelfareCtrl::Instance().FindResGetReq(2, task_id_);
  } else {
    if (!not_enough_) not_enough_ = NotEnoughGold();
    not_enough_->Open();
  }
  CloseHelper();
}

}  // namespace tavo
