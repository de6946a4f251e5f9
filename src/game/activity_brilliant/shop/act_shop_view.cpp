/*
 * Builds and refreshes two shelf pages whose goods are restocked at a set moment. InitView creates
 * the shelf, binds the refresh button and starts a one-second timer; RefreshView later fills the
 * shelf from the activity data. The timer works out the seconds left from that same data, draws
 * the countdown and, near zero, asks the server for a new record. Both pages share the helpers for
 * the countdown, the shelf and the paid-refresh confirm, and differ in node names, shelf direction
 * and the second at which asking begins.
 */
#include "game/activity_brilliant/shop/act_shop_view.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/shop/act_shop_page_strings.h"
#include "game/activity_brilliant/shop/act_store_page_strings.h"
#include "game/activity_brilliant/shop/act_store_renders.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/time/time_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/progress_bar.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

// Used where the configuration holds no value: the price of a refresh, and the top shown after the
// lucky value.
constexpr int64_t kDefaultRefreshPrice = 200;
constexpr int64_t kLuckTop = 100;
constexpr int kTailEffect = 991;

const Value& ConfigOf(ACT_ID act_id) { return ActQuery::ConfigOf(ActNum(act_id)); }

// The confirm of a paid refresh, made on first use; a tick against asking again lasts as long as the page.
void OpenRefreshConfirm(std::unique_ptr<Alert>& alert, ACT_ID act_id, int64_t price) {
  // The OK handler keeps the act_id of the first call for good, so an alert must belong to one
  // act; each page owns its own. The request carries 0 where a row's buy button sends the index of
  // its goods.
  if (!alert) {
    alert = std::make_unique<Alert>();
    alert->SetShowCheckBox(true);
    alert->SetCheckBoxText(Language::Common::DontTip);
    alert->SetOkFunc([act_id] { ActivityBrilliantCtrl::ActivityReq(4, act_id, 0); });
  }
  // Set on every opening, outside the creation branch, because the price is read again each time
  // and may differ from the one shown before.
  alert->SetLableString(Format(Text::RefreshItemTip, price, Language::Common::Diamond));
  alert->Open();
}

// Asks for the record once a second from `threshold` seconds on, until the server moves the restock time on.
void RestockStep(const ActBaseView& page, ACT_ID act_id, int64_t threshold, std::string_view label, const char* markup,
                 Color3B color) {
  // Without a configuration nothing is asked and the label keeps its text.
  const std::optional<int64_t> left = ActShopView::SecondsToRestock(ActNum(act_id));
  if (!left) return;
  // The request repeats on each tick while the time is at or below the threshold, and stops once a
  // new record moves the due time on. With one second left, a threshold of 1 already asks, while a
  // threshold of 0 waits one more tick.
  if (*left <= threshold) ActivityBrilliantCtrl::ActivityReq(3, act_id);
  page.SetRichText(label, Format(markup, COLORSTR::GREEN, TimeUtil::FormatSecond2Str(static_cast<double>(*left))), 20,
                   color);
}

// Creates a shelf in one line that scrolls sideways, or in lines of four that scroll down. The
// spacing is the row's size along the scroll direction plus a gap: a row 120 wide gives 125 when
// horizontal. If a layout piece is missing the grid stays uncreated, which is why the pages test
// IsCreated before filling it.
template <class Grid>
void CreateShelf(const ActBaseView& page, Grid& grid, const char* parent, const char* area, const char* row_name,
                 bool horizontal) {
  const NodePtr layout = page.FindNode(parent);
  const Placeholder* spot = page.FindPh(area);
  const Placeholder* row = page.FindPh(row_name);
  if (!layout || !spot || !row) return Log("activity {}: the shelf {} is missing from the layout", page.ActId(), area);
  grid.Create(*spot, {.row = row->record,
                      .line_count = horizontal ? 1 : 4,
                      .line_dis = horizontal ? row->w + 5 : row->h + 10,
                      .direction = horizontal ? ScrollDir::Horizontal : ScrollDir::Vertical,
                      .zorder = 100});
}

}  // namespace

// --- The shop

struct ActShopView::Ui {
  // Everything here belongs to one page; the bar and the alert stay empty until they are first
  // needed.
  GridScroll<SecretShopItemRender> shelf;
  std::optional<ProgressBar> luck_bar;
  std::unique_ptr<Alert> refresh_alert;
};

ActShopView::ActShopView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // Runs in the constructor's body, when ui_ already exists and virtual calls reach this class's
  // overrides, so the hooks can use ui_.
  LoadView();
}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete Ui.
ActShopView::~ActShopView() = default;

// The due time is the record's flush_time plus the configured period. The difference is floored to
// whole seconds: due at 1000 with the server at 940.4 gives 59, and at 1000.4 it gives -1, so the
// result turns negative once the moment has passed.
std::optional<int64_t> ActShopView::SecondsToRestock(int act_id) {
  if (!ActivityBrilliantData::GetActCfgByIndex(act_id)) return std::nullopt;
  const int64_t due = ActivityBrilliantData::GetActData(act_id)["flush_time"].AsInt64() +
                      ActQuery::At(ActQuery::ConfigOf(act_id)["params"], 1).AsInt64();
  return static_cast<int64_t>(std::floor(static_cast<double>(due) - TimeCtrl::GetServerTime()));
}

int64_t ActShopView::RefreshPrice() {
  const Value& price = ActQuery::At(ConfigOf(ACT_ID::SHOP)["params"], 3);
  return price.IsNull() ? kDefaultRefreshPrice : price.AsInt64();
}

double ActShopView::LuckPercent(int64_t luck) { return static_cast<double>(std::clamp<int64_t>(luck, 0, 100)); }

void ActShopView::InitView() {
  restock_timer_ = GlobalTimerQuest().AddRunQuest([this] { OnRestockTick(); }, 1);
  // Draws the countdown at once; the timer's own first call comes a second later.
  OnRestockTick();
  CreateShelf(*this, ui_->shelf, "layout_shop", "ph_shop_list", "ph_act_shop_render", true);
  OnClick(
      "btn_shop_flush", [this] { OpenRefreshAlert(); }, false);
}

void ActShopView::OnRestockTick() {
  RestockStep(*this, ACT_ID::SHOP, 1, "rich_shop_flush_time", Text::NextFlushTime, COLOR3B::WHITE);
}

void ActShopView::OpenRefreshAlert() { OpenRefreshConfirm(ui_->refresh_alert, ACT_ID::SHOP, RefreshPrice()); }

void ActShopView::RefreshView(const Value&) {
  // A missing item list is shown as an empty shelf, so old goods do not linger. Every refresh also
  // returns the shelf to its start.
  if (ui_->shelf.IsCreated()) {
    ui_->shelf.SetDataList(ActShopQueries::GetShopItemList().value_or(std::vector<ShelfRow>{}));
    ui_->shelf.JumpToTop();
  }
  const Value& config = ConfigOf(ACT_ID::SHOP);
  const int left = config["maxRefreshTms"].AsInt() - ActShopQueries::GetShopFlushNum(ActNum(ACT_ID::SHOP));
  SetRichText("rich_flush_num", Format(Text::FlushNum, COLORSTR::GREEN, left), 20, COLOR3B::WHITE);
  SetText("btn_shop_flush", Format(Text::RefreshButton, RefreshPrice()));
  // The bar is made on the first refresh that finds its node; later refreshes only move it. The
  // offset and the tail effect are therefore set once.
  if (!ui_->luck_bar) {
    if (auto bar = FindNode<XLoadingBar>("img9_progress")) {
      ui_->luck_bar.emplace();
      ui_->luck_bar->SetView(bar);
      ui_->luck_bar->SetEffectOffsetX(-20);
      ui_->luck_bar->SetTailEffect(kTailEffect, {.hide_when_idle = true});
    }
  }
  const int64_t luck = ActShopQueries::GetLuckyValue(ActNum(ACT_ID::SHOP));
  const Value& top_value = config["addMaxLuckyVal"];
  const int64_t top = top_value.IsNull() ? kLuckTop : top_value.AsInt64();
  if (ui_->luck_bar) ui_->luck_bar->SetPercent(LuckPercent(luck));
  SetText("pro_num", Format(Text::LuckNum, luck, top));
}

// --- The rush purchase

struct QiangGouView::Ui {
  GridScroll<QianggouItemRender> shelf;
  std::unique_ptr<Alert> refresh_alert;
};

QiangGouView::QiangGouView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

// As with the shop page, Ui must be complete at this point.
QiangGouView::~QiangGouView() = default;

// The countdown's first tick comes a second after the page is built.
void QiangGouView::InitView() {
  restock_timer_ = GlobalTimerQuest().AddRunQuest([this] { OnRestockTick(); }, 1);
  CreateShelf(*this, ui_->shelf, "layout_qianggou", "ph_qianggou_view_list", "ph_qianggou_list", false);
  OnClick(
      "btn_flush_buy", [this] { OpenRefreshAlert(); }, false);
}

void QiangGouView::OnRestockTick() {
  RestockStep(*this, ACT_ID::QG, 0, "lbl_activity_tip", Text::RushFlushTime, COLOR3B::RED);
}

void QiangGouView::OpenRefreshAlert() {
  OpenRefreshConfirm(ui_->refresh_alert, ACT_ID::QG, ActQuery::At(ConfigOf(ACT_ID::QG)["params"], 3).AsInt64());
}

void QiangGouView::RefreshView(const Value&) {
  if (!ui_->shelf.IsCreated()) return;
  // Without a configuration the shelf is emptied and the list is not queried.
  ui_->shelf.SetDataList(ActivityBrilliantData::GetActCfgByIndex(ACT_ID::QG) ? ActShopQueries::GetQianggouItemList()
                                                                             : std::vector<ShelfRow>{});
  ui_->shelf.JumpToTop();
}

}  // namespace tavo
