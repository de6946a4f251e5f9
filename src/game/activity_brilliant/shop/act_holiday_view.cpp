/*
 * Runs a page where the player picks an option, hands it in and claims an award when the bar is
 * full. InitView builds the widgets, takes the configuration and fills everything once; after that
 * RefreshView redraws only the bar and the award button, while bag and money changes redraw only
 * the options. The two buttons act on the state those refreshes leave behind: `select_index_`,
 * `can_submit_` and `can_receive_`. Both the claim and the hand-in go out through ActivityReq, and
 * neither changes the page's own state.
 */
#include "game/activity_brilliant/shop/act_holiday_view.h"

#include <cmath>

#include "base/format.h"
#include "base/time_util.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/shop/act_shop_page_strings.h"
#include "game/bag/bag_consumes.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr int kTailEffect = 991;

}  // namespace

// --- An option to hand in

void ActHolidayView::ConsumeCellRender::CreateChildCallBack() {
  cell_.GetView()->setAnchorPoint({0, 0});
  // The cell takes no events of its own; picking an option is left to the row and the list's
  // select callback.
  cell_.SetEventEnabled(false);
  GetView()->addChild(cell_.GetView());
}

bool ActHolidayView::ConsumeCellRender::Affordable(const Consume& row) {
  // Holding exactly the count is enough, and a missing count asks for 0. The type goes along with
  // the id because a price may be money instead of an item.
  return row.count.value_or(0) <= BagConsumes::GetConsumesCount(row.id, row.type);
}

void ActHolidayView::ConsumeCellRender::OnFlush(const Consume& row) {
  cell_.SetData(ItemData::InitItemDataByCfg(row));
  cell_.GetView()->setGrey(!Affordable(row));
}

// --- The page

struct ActHolidayView::Ui {
  GridScroll<ConsumeCellRender> consume_list;
  ActBaseCell show_cell;
  std::optional<ProgressBar> progressbar;
  // Set once the red dot has been added to the award button; from then on the dot is only updated,
  // never added a second time.
  bool has_red_dot = false;
};

ActHolidayView::ActHolidayView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // `ui_` is made in the initialiser list, ahead of this call, because InitView works on it.
  LoadView();
}

// Defined here, where Ui is complete, because the unique_ptr cannot delete a type that is only
// declared in the header.
ActHolidayView::~ActHolidayView() = default;

// Rounds down, so a nearly full bar does not count as full: 199 of 200 is 99.5 and gives 99. A
// value past the need is held at 100 and a negative one at 0. FlushProgressbar relies on 100 to
// allow the claim.
int ActHolidayView::Percent(int64_t value, int64_t need) {
  if (!ActQuery::Divides(static_cast<double>(need))) return 0;
  const double percent = std::floor(static_cast<double>(value) / static_cast<double>(need) * 100);
  return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

void ActHolidayView::InitView() {
  if (const Placeholder* frame = FindPh("ph_consume_list")) {
    ui_->consume_list.Create(
        *frame, {.row = BaseCell::Layout(), .line_dis = BaseCell::SIZE, .direction = ScrollDir::Horizontal});
    ui_->consume_list.SetSelectCallBack([this](ConsumeCellRender& row) { OnCellCallBack(row); });
  }
  if (const Placeholder* spot = FindPh("ph_show_cell")) ui_->show_cell.PlaceAt(*spot);
  if (auto bar = FindNode<XLoadingBar>("prog9_1")) {
    ui_->progressbar.emplace();
    ui_->progressbar->SetView(bar);
    ui_->progressbar->SetEffectOffsetX(-20);
    ui_->progressbar->SetTailEffect(kTailEffect, {.hide_when_idle = true});
    ui_->progressbar->SetTotalTime(1);
    ui_->progressbar->SetPercent(0, false);
  }
  if (auto rich = FindNode<XRichText>("rich_activity_left_time")) XUI::RichTextSetRight(rich);
  // Must come before the flushes below, which all read `cfg_`. Without a configuration table it
  // keeps its default Value.
  if (const ActivityBrilliantCfg* cfg = GetActCfg(); cfg && cfg->config.IsTable()) cfg_ = cfg->config;
  FlushCellList();
  FlushShowCell();
  FlushProgressbar();
  FlushTextBg();
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { FlushConsumeCell(); });
  // Coin and gold are watched besides the bag, since either can decide whether an option is
  // affordable.
  for (const OBJ_ATTR attr : {OBJ_ATTR::ACTOR_COIN, OBJ_ATTR::ACTOR_GOLD}) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(attr), [this] { FlushConsumeCell(); });
  }
}

void ActHolidayView::AddActCommonClickEventListener() {
  OnClick("btn_1", [this] { OpenAwardsView(); });
  OnClick("btn_2", [this] { OnSubmitCallBack(); });
}

void ActHolidayView::FlushCellList() {
  if (!ui_->consume_list.IsCreated()) return;
  std::vector<Consume> options;
  // Each table entry is one option, represented by its first consume row; entries without rows are
  // left out. The order counts, because a row's position from 1 is what OnSubmitCallBack sends.
  for (const Value* option : ActQuery::EntriesOf(cfg_["commitaward"]["consume"])) {
    if (!option->IsTable()) continue;
    const std::vector<Consume> rows = ActQuery::ActConsumes(*option);
    if (!rows.empty()) options.push_back(rows.front());
  }
  ui_->consume_list.SetDataList(std::move(options));
  ui_->consume_list.SetCenter();
}

void ActHolidayView::FlushShowCell() {
  const int show_id = cfg_["show_id"].AsInt();
  // An id of 0 or less empties the cell.
  ui_->show_cell.SetData(show_id > 0 ? std::optional(ItemData::FormatItemData({.id = show_id, .count = 1}))
                                     : std::nullopt);
}

void ActHolidayView::FlushTextBg() {
  SetImageLater("img_text_bg", ResPath::GetBigPainting("act_31_text_" + std::to_string(cfg_["act_index"].AsInt(1))));
}

// The award button is set on every refresh, so that a new day's lower count of claims enables it again.
void ActHolidayView::FlushProgressbar() {
  const Value& award = cfg_["commitaward"];
  const int64_t need = award["needhappiness"].AsInt64();
  const int64_t value = ActivityBrilliantData::GetActData(ActId())["sign"].AsInt64();
  const int percent = Percent(value, need);
  if (ui_->progressbar) ui_->progressbar->SetPercent(percent);
  SetText("lbl_value", Format("%s/%s", value, need));
  // Says only that the bar is full. The claims left are kept apart and act through the button,
  // which is disabled once they are used up. A need of 0 never allows a claim.
  can_receive_ = ActQuery::Divides(static_cast<double>(need)) && percent >= 100;
  const bool claims_left = ActivityBrilliantData::GetMineNumByActId(ActId()) < award["daytimes"].AsInt64();
  auto button = FindNode<XButton>("btn_1");
  if (!button) return;
  button->setEnabled(claims_left);
  // The dot is created the first time a claim is possible, and the update below then shows or
  // hides it as the bar and the claims change.
  if (claims_left && can_receive_ && !ui_->has_red_dot) {
    XUI::AddRemingTip(button);
    ui_->has_red_dot = true;
  }
  if (ui_->has_red_dot) XUI::UpdateReimd(button, claims_left && can_receive_);
}

void ActHolidayView::FlushConsumeCell() {
  if (!ui_->consume_list.IsCreated()) return;
  for (ConsumeCellRender* row : ui_->consume_list.GetAllItems()) row->Flush();
  // `select_index_` counts from 1 and the list from 0. With nothing selected the pointer is null
  // and `can_submit_` becomes false.
  ConsumeCellRender* selected = select_index_ ? ui_->consume_list.GetItemAt(*select_index_ - 1) : nullptr;
  // Worked out again here because a bag or money change can make the chosen option affordable or
  // not without a new tap.
  can_submit_ = selected && selected->CanSubmit();
}

void ActHolidayView::OnCellCallBack(ConsumeCellRender& row) {
  select_index_ = row.GetIndex() + 1;
  can_submit_ = row.CanSubmit();
}

void ActHolidayView::OpenAwardsView() {
  // One button does two things: with a full bar it claims, otherwise it opens a tip with the award
  // and the progress, for example 120 of 200 in red.
  if (can_receive_) {
    ActivityBrilliantCtrl::ActivityReq(4, ActId(), 1);
    return;
  }
  const Value& award = cfg_["commitaward"];
  const int64_t need = award["needhappiness"].AsInt64();
  const int64_t value = ActivityBrilliantData::GetActData(ActId())["sign"].AsInt64();
  TipCtrl::OpenAwardShowTip(Format(Text::Text38, need <= value ? COLORSTR::GREEN : COLORSTR::RED, value, need),
                            ItemData::InitItemListByCfg(ActAwards(award["happyaward"])));
}

void ActHolidayView::OnSubmitCallBack() {
  // The missing choice is checked before the price, so each case gets its own message.
  // `can_submit_` would be false in both.
  if (!select_index_ || *select_index_ <= 0) {
    SysMsgCtrl::FloatingTopRightText(Text::Text40);
    return;
  }
  if (!can_submit_) {
    SysMsgCtrl::FloatingTopRightText(Text::Text39);
    return;
  }
  // The third argument tells the hand-in, 0, from the claim in OpenAwardsView, 1; the last one is
  // the chosen option, counted from 1.
  ActivityBrilliantCtrl::ActivityReq(4, ActId(), 0, *select_index_);
}

bool ActHolidayView::UpdateSpareTime(int64_t end_time) {
  SetRichText("rich_activity_left_time",
              Format(Text::HolidayLeftTime,
                     TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime())),
              20, COLOR3B::WHITE);
  return true;
}

}  // namespace tavo
