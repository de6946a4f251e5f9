/*
 * Runs a shop whose offers expire, with a countdown, a paid early refresh and a luck bar. A quest
 * started in InitView updates the countdown every second and asks for new data when the period is
 * nearly over. RefreshView redraws everything else from the current data and creates the luck bar
 * on first use. The refresh button only opens a confirmation, and its approval sends the paid
 * request.
 */
#include "game/activity_brilliant/shop/special_offer_page.h"

#include <cmath>

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/shop/act_offer_renders.h"
#include "game/activity_brilliant/shop/act_shop_page_strings.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/progress_bar.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr int kChargePointItem = 6288;
constexpr int64_t kDefaultRefreshPrice = 200;
constexpr int64_t kLuckTop = 100;
constexpr int kTailEffect = 991;
constexpr float kRowGap = 5;

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::THLB)); }

}  // namespace

struct Act_44_View::Ui {
  GridScroll<THlibaoItemRender> grid_shop_scroll_list;
  std::optional<ProgressBar> progressbar;
  std::unique_ptr<Alert> refresh_alert;
};

Act_44_View::Act_44_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_44_View::~Act_44_View() = default;

std::optional<int64_t> Act_44_View::SecondsToNextFlush() {
  if (!ActivityBrilliantData::GetActCfgByIndex(ACT_ID::THLB)) return std::nullopt;
  // The period is added to the last flush time and the rest is rounded down. With a flush time of
  // 1000, a period of 600 and a server time of 1540.4, 59.6 seconds remain and 59 is returned.
  // Once the period has passed the result is negative.
  const int64_t next = ActivityBrilliantData::GetActData(ACT_ID::THLB)["flush_time"].AsInt64() +
                       ActQuery::At(Config()["params"], 1).AsInt64();
  return static_cast<int64_t>(std::floor(static_cast<double>(next) - TimeCtrl::GetServerTime()));
}

int64_t Act_44_View::RefreshPrice() {
  const Value& price = ActQuery::At(Config()["params"], 3);
  // The default covers only a missing entry; a configured 0 stays 0.
  return price.IsNull() ? kDefaultRefreshPrice : price.AsInt64();
}

// The countdown comes first, so that its line is filled before the first refresh.
void Act_44_View::InitView() {
  CreateFlushShopTimer();
  CreateShopGridScroll();
  OnClick("btn_shop_flush", [this] { OnClickBtnShopFlush(); });
}

void Act_44_View::CreateShopGridScroll() {
  if (ui_->grid_shop_scroll_list.IsCreated() || !FindNode("layout_tehui_giftbag")) return;
  const Placeholder* frame = FindPh("ph_tehui_list");
  const Placeholder* row = FindPh("ph_tehui_item");
  if (!frame || !row) return;
  ui_->grid_shop_scroll_list.Create(
      *frame, {.row = row->record, .line_dis = row->w + kRowGap, .direction = ScrollDir::Horizontal});
}

void Act_44_View::CreateProgressbar() {
  // Called on every refresh: a bar already made is kept, and a bar node not found is looked for
  // again next time.
  if (ui_->progressbar) return;
  auto bar = FindNode<XLoadingBar>("img9_progress");
  if (!bar) return;
  ui_->progressbar.emplace();
  ui_->progressbar->SetView(bar);
  ui_->progressbar->SetEffectOffsetX(-20);
  ui_->progressbar->SetTailEffect(kTailEffect, {.hide_when_idle = true});
}

void Act_44_View::CreateFlushShopTimer() {
  // The callback uses this page, so the quest must not run on after it; the page holds its handle.
  // The direct call below fills the line without waiting for the first tick.
  next_shop_flush_timer_ = GlobalTimerQuest().AddRunQuest([this] { UpdateNextShopFlushTime(); }, 1);
  UpdateNextShopFlushTime();
}

// The server moves `flush_time` on when it replaces the offers; until then the page asks again every second.
void Act_44_View::UpdateNextShopFlushTime() {
  const std::optional<int64_t> left = SecondsToNextFlush();
  if (!left) return;
  // The value is rounded down, so the asking starts with less than two seconds to go.
  if (*left <= 1) ActivityBrilliantCtrl::ActivityReq(3, ACT_ID::THLB);
  SetRichText("rich_shop_flush_time",
              Format(Text::NextFlushTime, COLORSTR::GREEN, TimeUtil::FormatSecond2Str(static_cast<double>(*left))), 20,
              COLOR3B::WHITE);
}

void Act_44_View::RefreshView(const Value&) {
  const std::optional<SpecialOfferShelf> shelf = ActShopQueries::GetTHlibaoItemList();
  if (ui_->grid_shop_scroll_list.IsCreated()) {
    ui_->grid_shop_scroll_list.SetDataList(shelf ? shelf->rows : std::vector<ShelfRow>{});
    ui_->grid_shop_scroll_list.GetView()->jumpToLeft();
  }
  const int left = Config()["maxRefreshTms"].AsInt() - ActShopQueries::GetShopFlushNum(ActNum(ACT_ID::THLB));
  // Never shows a negative number: a maximum of 10 with 12 refreshes used reads 0.
  SetRichText("rich_flush_num", Format(Text::FlushNum, COLORSTR::GREEN, std::max(left, 0)), 20, COLOR3B::WHITE);
  SetRichText("rich_money_text",
              Format(Text::ChargePoints, ResPath::GetItem(ItemData::GetItemConfig(kChargePointItem).icon),
                     COLORSTR::BLUE, shelf ? shelf->money_44_spot : 0),
              20, COLOR3B::WHITE);
  SetText("btn_shop_flush", Format(Text::RefreshButton, RefreshPrice()));
  CreateProgressbar();
  const int64_t luck = ActShopQueries::GetLuckyValue(ActNum(ACT_ID::THLB));
  if (ui_->progressbar) {
    // Only the bar is held to 0 to 100; the text below gets the value as it is, so a luck of 130
    // shows a full bar and the number 130.
    ui_->progressbar->SetPercent(static_cast<double>(std::clamp<int64_t>(luck, 0, kLuckTop)));
  }
  SetText("pro_num", Format(Text::LuckNum, luck, kLuckTop));
}

void Act_44_View::ItemConfigCallback() {
  // Redraws the rows the grid already has, without building the shelf again.
  if (ui_->grid_shop_scroll_list.IsCreated()) ui_->grid_shop_scroll_list.RefreshItems();
}

void Act_44_View::OnClickBtnShopFlush() { ShowRefreshConfirm(); }

// The dialog is the page's: a tick against asking again lasts as long as the page.
void Act_44_View::ShowRefreshConfirm() {
  if (!ui_->refresh_alert) {
    ui_->refresh_alert = std::make_unique<Alert>();
    ui_->refresh_alert->SetShowCheckBox(true);
    ui_->refresh_alert->SetCheckBoxText(Language::Common::DontTip);
    ui_->refresh_alert->SetOkFunc(&RefreshItem);
  }
  // Set at each opening, unlike the rest of the dialog, so the text carries the price configured
  // at that moment.
  ui_->refresh_alert->SetLableString(Format(Text::RefreshItemTip, RefreshPrice(), Language::Common::Diamond));
  ui_->refresh_alert->Open();
}

// Static, so the dialog can hold it as a plain function with no pointer to the page. The request
// carries no price.
void Act_44_View::RefreshItem() { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::THLB, 0); }

}  // namespace tavo
