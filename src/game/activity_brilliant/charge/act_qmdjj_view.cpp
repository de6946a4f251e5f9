/*
 * Shows a grid of charge offers beside a ticker of player names. The offers are read from the
 * configuration once, in InitView, while the names are fetched again on each RefreshView. A list
 * too long for its area scrolls to its end, and a repeating timer jumps it back to the top and
 * scrolls again. period_ remembers the running timer's interval, so that FlushTicker restarts it
 * only when the scroll time changes.
 */
#include "game/activity_brilliant/charge/act_qmdjj_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/timer_quest.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/charge/charge_pages_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "platform/agent_adapter.h"

namespace tavo {
namespace {

constexpr int kOffersPerLine = 4;
constexpr float kOfferLine = 162;
// Up to this many names count as fitting the area, so no ticker runs for them.
constexpr int kTickerShown = 14;
constexpr double kFirstScrollSeconds = 10;

// An offer: its place in the grid, its amount in gold and its first reward list.
struct Offer {
  int index = 0;
  int64_t money = 0;
  std::vector<Award> reward;
};

class OfferRender : public Render<Offer> {
  void CreateChildCallBack() override {
    if (const Placeholder* spot = FindPh("ph_cell")) {
      cell_ = std::make_unique<BaseCell>(*spot);
      cell_->SetIsShowTips(false);
    }
  }

  void OnFlush(const Offer& offer) override {
    // Only the first award is shown; an offer without awards leaves the cell as it was.
    if (cell_ && !offer.reward.empty()) cell_->SetData(ItemData::FormatItemData(offer.reward.front()));
    SetRichText("rich_item_price", ActQMDJJView::PriceMarks(offer.money), 18, COLOR3B::WHITE);
    if (auto rich = FindNode<XRichText>("rich_item_price")) rich->setHorizontalAlignment(RichHAlignment::HA_CENTER);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  std::unique_ptr<BaseCell> cell_;
};

class NameRender : public Render<std::string> {
  void OnFlush(const std::string& name) override {
    // The name goes through RichTextUtil::Plain because it is placed inside rich-text markup.
    SetRichText("rich_explore_attr",
                Format("{wordcolor;ffff7f;%s}  {wordcolor;55ff00;%s}", RichTextUtil::Plain(name),
                       Language::ActivityBrilliant::FreeChargeClaimed),
                20, COLOR3B::WHITE);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// The table may hold its offers by position or by key, and both give the amount in gold: the first
// positional entry counts as 1, and an entry under key 600 as 600. Since the amounts come from the
// keys, the grid order has to come from each entry's own index, by which the offers are sorted at
// the end.
std::vector<Offer> OffersOf(const Value& charge) {
  std::vector<Offer> offers;
  const auto add = [&offers](int64_t money, const Value& entry) {
    offers.push_back({.index = entry["index"].AsInt(), .money = money, .reward = ActAwards(entry["rewards"][0])});
  };
  for (size_t k = 0; k < charge.Items().size(); ++k) add(static_cast<int64_t>(k) + 1, charge.Items()[k]);
  for (const Value::Member& member : charge.Members()) add(Value(member.key).AsInt64(), member.value);
  std::ranges::stable_sort(offers, {}, &Offer::index);
  return offers;
}

}  // namespace

// The ticker is declared last and so destroyed first, before the lists that its callback scrolls.
struct ActQMDJJView::Ui {
  GridScroll<OfferRender> offers;
  GridScroll<NameRender> names;
  Handle ticker;
};

ActQMDJJView::ActQMDJJView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

// The timer goes with the page, and so does the list.
ActQMDJJView::~ActQMDJJView() = default;

// The scroll covers three hidden rows a second: 14 names need no ticker, 20 names take 2 seconds.
std::optional<double> ActQMDJJView::TickerSeconds(int rows) {
  if (rows <= kTickerShown) return std::nullopt;
  return (rows - kTickerShown) / 3.0;
}

std::string ActQMDJJView::PriceMarks(int64_t gold) {
  const std::string price = ChargePageKit::MoneyText(gold);
  // An amount that converts to nothing gives an empty string, without a lone plus sign.
  if (Value(price).AsDouble() <= 0) return {};
  std::string marks = Format("{image;%s;}", ResPath::GetCommon("num_1_plus"));
  // A price of 12.5 becomes the pictures plus, 1, 2, point, 5. Characters other than digits and
  // the point are left out, because no picture is chosen for them.
  for (char c : price) {
    if (c >= '0' && c <= '9') {
      marks += Format("{image;%s;18,29;}", ResPath::GetCommon(std::string("num_1_") + c));
    } else if (c == '.') {
      marks += Format("{image;%s;18,29;}", ResPath::GetCommon("num_1_point"));
    }
  }
  return marks;
}

void ActQMDJJView::InitView() {
  if (!GetView()) return;
  auto holder = FindNode("layout_act_qmdjj");
  const Placeholder* offer = FindPh("ph_act_100_item");
  // The grid needs both the area and the row's template; if either is missing the page goes on
  // without offers.
  if (const Placeholder* spot = FindPh("ph_act_100_list"); spot && offer) {
    ui_->offers.Create(*spot,
                       {.row = offer->record, .line_count = kOffersPerLine, .line_dis = kOfferLine, .zorder = 99});
    if (const ActivityBrilliantCfg* cfg = GetActCfg()) ui_->offers.SetDataList(OffersOf(cfg->config["charge"]));
    ui_->offers.JumpToTop();
  }
  // Its order of 999 lies above the 99 given to the offers grid.
  if (auto common = FindNode<Widget>("layout_common")) {
    common->setTouchEnabled(true);
    common->setLocalZOrder(999);
  }
  ActChargeQueries::GetAddRoleName();
  const Placeholder* name = FindPh("ph_100_reward_item");
  if (const Placeholder* spot = FindPh("ph_100_record_list"); spot && name) {
    ui_->names.Create(*spot, {.row = name->record, .line_dis = name->h + 1, .zorder = 10});
    Scroll(kFirstScrollSeconds);
  }
  OnClick("btn_lq_djj", [] {
    if (AgentAdapter* agent = AgentAdapter::Find()) agent->VoucherPanel();
  });
  // The names come with the page's refresh; the ticker's period is that of the rows known now.
  if (ui_->names.IsCreated()) StartTicker(TickerSeconds(static_cast<int>(ActChargeQueries::GetNeedAddInfo().size())));
}

// A null parameter means nothing to refresh.
void ActQMDJJView::RefreshView(const Value& params) {
  if (params.IsNull()) return;
  SetImage("img_act_img", ResPath::GetActivityNewImg("img_100_top_1"));
  // The reminder needs both a current index and a reward state of exactly 0.
  SetShown("img_remind", ActChargeQueries::GetDjjIndex() && ActChargeQueries::DjjIsReward() == 0);
  FlushTicker();
}

// The names go to the list from its top; a list longer than the area scrolls to its end, again every period.
void ActQMDJJView::FlushTicker() {
  if (!ui_->names.IsCreated()) return;
  const std::vector<std::string> names = ActChargeQueries::GetNeedAddInfo();
  ui_->names.SetDataList(names);
  ui_->names.JumpToTop();
  const std::optional<double> seconds = TickerSeconds(static_cast<int>(names.size()));
  if (seconds) Scroll(*seconds);
  // The timer is restarted only if the need for it or its period has changed, so a refresh with
  // the same number of names does not put off the next round. Comparing doubles exactly works here
  // because both sides come from the same calculation on the row count.
  if (seconds.has_value() != period_.has_value() || (seconds && *seconds + 1 != *period_)) StartTicker(seconds);
}

void ActQMDJJView::StartTicker(std::optional<double> seconds) {
  // The old period and timer are dropped before the check, so an empty argument simply stops the
  // ticker.
  period_.reset();
  ui_->ticker = {};
  if (!seconds) return;
  // The extra second lets the list rest at its end before it jumps back: 20 names scroll for 2
  // seconds in a period of 3.
  period_ = *seconds + 1;
  ui_->ticker = GlobalTimerQuest().AddRunQuest(
      [this, seconds = *seconds] {
        if (!ui_->names.IsCreated()) return;
        ui_->names.JumpToTop();
        Scroll(seconds);
      },
      *period_);
}

// Position 0 is the end of the list, the opposite of JumpToTop. The name list must already exist,
// which each caller makes sure of.
void ActQMDJJView::Scroll(double seconds) {
  ui_->names.GetView()->scrollToPositionY(0, static_cast<float>(seconds), false);
}

}  // namespace tavo
