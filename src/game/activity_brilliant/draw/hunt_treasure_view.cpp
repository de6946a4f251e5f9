/*
 * Shows the treasure hunt: two draw buttons, showcase prizes, score tiers along a progress bar and
 * a list of draw records. The numbers come from ActDrawState, the bag and the activity
 * configuration at the moment they are shown; the page itself keeps its widgets and the current
 * grid page. InitView builds the widgets and hooks up the buttons, then RefreshView fills them and
 * creates the tier grid if its configuration came late. The bar depends on both the score and the
 * grid page, so it is set again on a refresh and on a page turn. The draw buttons just send a
 * request and change nothing on the page themselves.
 */
#include "game/activity_brilliant/draw/hunt_treasure_view.h"

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_draw_state.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_views.h"
#include "game/activity_brilliant/draw/board_page_kit.h"
#include "game/activity_brilliant/draw/board_pages_strings.h"
#include "game/activity_brilliant/treasure_award_view.h"
#include "game/bag/bag_data.h"
#include "game/common/res_path.h"
#include "game/explore/explore_ctrl.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/widgets_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;
using ActQuery::At;
using ActQuery::ConfigOf;
using ActQuery::EntriesOf;

constexpr int kTailEffect = 991;
// Percent at which each quarter of the bar starts; GetBarPer adds the progress inside the quarter,
// at most 25, on top.
constexpr double kAnchors[] = {0, 25, 50, 75};
constexpr const char* kNameColor = "1eff00";

const Value& HuntConfig() { return ConfigOf(ActNum(ACT_ID::SLLB)); }

// One need per tier in configuration order. GetBarPer stops at the first need above the score, so
// it relies on the needs rising.
std::vector<int64_t> TierNeeds() {
  std::vector<int64_t> needs;
  for (const Value* tier : EntriesOf(HuntConfig()["integralAward"])) needs.push_back((*tier)["needIntegral"].AsInt64());
  return needs;
}

// The popups of the tiers, one at a time.
std::unique_ptr<TreasureAwardView>& TierPopup() {
  // The static pointer keeps the popup alive after the click handler returns, independent of the
  // row that opened it. Assigning a new popup destroys the one before.
  static std::unique_ptr<TreasureAwardView> popup;
  return popup;
}

}  // namespace

// --- The cells and rows

void HuntTreasureView::TreasureCell::OnFlush(const ItemDataWrapper& item) {
  // The base flush runs first and the effect goes on top of its result. The effect id is read
  // here, so it has to be set before the data that triggers the flush.
  BaseCell::OnFlush(item);
  SetQualityEffect(effect_id_);
}

void HuntTreasureView::JiFenItemRender::CreateChildCallBack() {
  OnClick("btn_box_1", [this] {
    if (!GetData()) return;
    std::unique_ptr<TreasureAwardView>& popup = TierPopup();
    popup = std::make_unique<TreasureAwardView>(GetData()->index);
    popup->Open();
  });
}

void HuntTreasureView::JiFenItemRender::OnFlush(const Tier& tier) {
  const int64_t need = tier.cfg["needIntegral"].AsInt64();
  SetText("lbl_text_1", Format(Text::HaveScore, need));
  // Tier indexes start at 1 and pick this tier's bit in the claimed mask, so the index must follow
  // the configuration order.
  const bool claimed = ActQuery::Bit(ActDrawState::GetTreasureReward(), tier.index) == 1;
  const bool reached = need <= ActDrawState::GetTreasureScore();
  SetShown("img_yilingqu", claimed);
  // The reminder needs both conditions: with a need of 100 and a score of 120 it shows until the
  // tier is claimed, and with a score of 80 it stays hidden.
  SetShown("img_remind", !claimed && reached);
  // A tier not reached yet keeps its box touchable, so its popup can still be opened; just a
  // claimed one is locked.
  if (auto box = FindNode<XButton>("btn_box_1")) box->setTouchEnabled(!claimed);
}

std::optional<std::string> HuntTreasureView::TreasureRecordRender::LineOf(
    const ActivityBrilliantData::RewardRecord& row) {
  // The record carries a position in the prize pool, not an item id, so the item and its count are
  // looked up in the current configuration.
  const Value& prize = At(HuntConfig()["awardPood"], row.index);
  const int item_id = prize["id"].AsInt();
  if (!prize.IsTable() || item_id <= 0 || !BoardPageKit::HasItem(item_id)) return std::nullopt;
  const std::string color = BoardPageKit::ItemColor(item_id);
  // The player name goes through Plain because it is put into a markup string, while the other
  // parts supply the markup's own colours and ids.
  return Format(Text::Txt, kNameColor, kNameColor, RichTextUtil::Plain(row.name), kNameColor, Text::GetSomething, color,
                ItemData::GetItemName(item_id), item_id, color, prize["count"].AsInt64());
}

void HuntTreasureView::TreasureRecordRender::OnFlush(const ActivityBrilliantData::RewardRecord& row) {
  const std::optional<std::string> line = LineOf(row);
  if (!line) return;
  SetRichText("rich_world_reward", *line, 18);
}

// --- The page

struct HuntTreasureView::Ui {
  std::vector<std::unique_ptr<TreasureCell>> showcase;
  BaseGrid<JiFenItemRender> tiers;
  ProgressBar bar;
  ListView<TreasureRecordRender> records;
  // Members are destroyed in reverse order, so the timer handle goes before the widgets declared
  // above it.
  Handle timer;
};

HuntTreasureView::HuntTreasureView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // LoadView is called here and not in the base constructor because ui_ must exist, and this
  // class's overrides be in reach, before any set-up runs.
  LoadView();
}

// Defined here, where Ui is a complete type, as the unique_ptr needs that to delete it.
HuntTreasureView::~HuntTreasureView() = default;

// Finds r, the number of tiers reached, then places the score between tier r and tier r + 1, each
// step being worth 25 percent. With needs 10, 20, 50, 100 and a score of 35, r is 2 and page 1
// gives (35 - 20) / 30 * 25 + 50 = 62.5. With a score of 75, r is 3: page 1 is full and page 2
// gives (75 - 50) / 50 * 25 + 0 = 12.5.
double HuntTreasureView::GetBarPer(int64_t score, const std::vector<int64_t>& needs, int page) {
  const int n = static_cast<int>(needs.size());
  int r = n;
  for (int t = 1; t <= n; ++t) {
    if (needs[static_cast<size_t>(t - 1)] > score) {
      r = t - 1;
      break;
    }
  }
  // No need lies above the score, so the bar is full on whichever page is shown. An empty list of
  // needs ends here too, which keeps need(r + 1) below within range.
  if (r == n) return 100;
  const auto need = [&needs](int t) { return static_cast<double>(needs[static_cast<size_t>(t - 1)]); };
  // Page 1 covers the first three tiers: once they are reached it is full, and until then later
  // pages stay at zero.
  if (page <= 1 && r >= 3) return 100;
  if (page > 1 && r < 3) return kAnchors[0];
  // Before the first tier is reached there is no lower need, so progress counts from zero.
  const double base = r > 0 ? need(r) : 0;
  const double span = need(r + 1) - base;
  if (!ActQuery::Divides(span)) return 0;
  const double anchor = page <= 1 ? kAnchors[r] : kAnchors[r % 3];
  return (static_cast<double>(score) - base) / span * 25 + anchor;
}

bool HuntTreasureView::HasTierGrid() const { return ui_->tiers.IsCreated(); }

// Computed afresh from the score and the configuration, not read back from the bar widget.
double HuntTreasureView::BarPercent() const {
  return GetBarPer(ActDrawState::GetTreasureScore(), TierNeeds(), cur_page_);
}

void HuntTreasureView::InitView() {
  // Set before anything else, as SetBar further down reads it.
  cur_page_ = 1;
  const NodePtr root = FindNode("layout_hunt_treasure");
  for (int n = 1; n <= kShowcase && root; ++n) {
    const Placeholder* spot = FindPh("ph_cell_" + std::to_string(n));
    // Stopping at the first missing placeholder keeps the showcase free of gaps, so cell n is
    // found at n - 1 in FlushPoodCell.
    if (!spot) break;
    auto cell = std::make_unique<TreasureCell>();
    cell->SetIndex(n);
    cell->GetView()->setAnchorPoint({0.5f, 0.5f});
    cell->GetView()->setPosition(spot->Position());
    root->addChild(cell->GetView(), 103);
    ui_->showcase.push_back(std::move(cell));
  }
  CreateGridScroll();
  if (auto bar = FindNode<XLoadingBar>("prog9_qh")) {
    ui_->bar.SetView(bar);
    ui_->bar.SetTailEffect(kTailEffect, {.hide_when_idle = true});
    ui_->bar.SetEffectOffsetX(-20);
    SetBar();
  }
  if (const Placeholder* spot = FindPh("ph_record_list"); spot && FindPh("ph_record_item")) {
    ui_->records.Create(*spot, {.row = FindPh("ph_record_item")->record, .zorder = 100});
    ui_->records.SetJumpDirection(JumpDirection::Top);
    ui_->records.SetEmptyText(Language::Widgets::NoRecord);
  }
  // The 0 is a filler: UpdateSpareTime ignores its argument and takes the end time from the
  // configuration.
  ui_->timer = GlobalTimerQuest().AddRunQuest([this] { UpdateSpareTime(0); }, 1);
  // The last number, 1 or 2, tells the two draw requests apart. FlushConsume labels the same
  // buttons from grade entries 1 and 2, so keep both in step.
  OnClick("btn_oncetime", [] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::SLLB, 2, 1); });
  OnClick("btn_tentime", [] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::SLLB, 2, 2); });
  OnClick("btn_cangku", [] {
    ExploreCtrl::SendReturnWarehouseDataReq();
    ExploreCtrl::OpenStorage();
  });
  OnTipClick("btn_tips", [this] { Window().OnClickActTipHandler(); });
}

// The tiers' grid; a configuration that comes after set-up builds it at the first refresh that has its tiers.
void HuntTreasureView::CreateGridScroll() {
  const std::vector<const Value*> tiers = EntriesOf(HuntConfig()["integralAward"]);
  const Placeholder* frame = FindPh("ph_reward_list");
  const Placeholder* box = FindPh("ph_reward_item");
  // Both InitView and RefreshView call this, so it returns early once the grid exists or while
  // something it needs is absent.
  if (ui_->tiers.IsCreated() || !GetActCfg() || !frame || !box || tiers.empty()) return;
  ui_->tiers.Create(*frame, {.cell = box->record,
                             .cell_count = static_cast<int>(tiers.size()),
                             .col = kTiersPerPage,
                             .row = 1,
                             .zorder = 100});
  ui_->tiers.SetPageChangeCallBack([this](int page, int) {
    // The grid counts pages from 0, cur_page_ from 1. The page is stored first because SetBar
    // computes from it.
    cur_page_ = page + 1;
    SetBar();
  });
  ui_->tiers.SelectCellByIndex(0);
}

void HuntTreasureView::SetBar() { ui_->bar.SetPercent(BarPercent(), false); }

// Takes a page counted from 1. cur_page_ is not written here but in the grid's page-change
// callback.
void HuntTreasureView::TurnToPage(int page) {
  if (ui_->tiers.IsCreated()) ui_->tiers.JumpToPage(page - 1);
}

void HuntTreasureView::RefreshView(const Value&) {
  SetText("lbl_score", std::to_string(ActDrawState::GetTreasureScore()));
  if (const ActivityBrilliantCfg* cfg = GetActCfg()) {
    SetText("lbl_activity_time", BoardPageKit::TimeWindowText(cfg->beg_time, cfg->end_time));
  }
  if (ui_->records.IsCreated()) {
    ui_->records.SetDataList(ActDrawState::GetTreasureRecord());
    ui_->records.JumpToTop();
  }
  FlushConsume();
  // Comes before the rows are filled, so a grid created in this very pass gets its data at once.
  CreateGridScroll();
  if (ui_->tiers.IsCreated()) {
    std::vector<Tier> rows;
    int t = 0;
    // The increment happens before use, so the first tier gets index 1, as the claimed bits and
    // the popup expect.
    for (const Value* tier : EntriesOf(HuntConfig()["integralAward"])) rows.push_back({*tier, ++t});
    ui_->tiers.SetDataList(std::move(rows));
  }
  SetBar();
  FlushPoodCell();
}

void HuntTreasureView::FlushConsume() {
  const Value& grade = HuntConfig()["grade"];
  SetText("btn_oncetime", Format(Text::HuntTreasureTimes, At(grade, 1)["times"].AsInt()));
  SetText("btn_tentime", Format(Text::HuntTreasureTimes, At(grade, 2)["times"].AsInt()));
  for (const Value* kind : EntriesOf(grade)) {
    // The price shown is that of a single draw, found by its times value rather than by its
    // position in the list.
    if ((*kind)["times"].AsInt() != 1) continue;
    const Value& price = (*kind)["firstConsume"];
    SetText("lbl_gold_num", std::to_string(price["yb"].AsInt64()));
    SetText("lbl_need_num", std::to_string(price["count"].AsInt64()));
    const int item_id = price["id"].AsInt();
    if (auto icon = FindNode<XImage>("img_item_icon"); icon && item_id > 0) {
      icon->loadTexture(ResPath::GetItem(ItemData::GetItemConfig(item_id).icon));
      icon->setScale(0.6f);
    }
    // Counts as zero held while there is no bag data yet.
    const double held = BagData::Find() ? BagData::Find()->GetItemNumInBagById(item_id) : 0;
    SetText("lbl_have_num", Format(Text::HaveTreasureNum, static_cast<int64_t>(held)));
  }
}

void HuntTreasureView::FlushPoodCell() {
  const Value& shown = HuntConfig()["displayAwards"];
  for (int n = 1; n <= std::ssize(ui_->showcase); ++n) {
    // The awards may be keyed by the text "1", "2" and so on, or by position; the text key wins
    // where both exist.
    const Value& entry = shown[std::to_string(n)].IsNull() ? At(shown, n) : shown[std::to_string(n)];
    const int item_id = entry["id"].AsInt();
    // An entry without a known item is passed over and its cell is left as it was.
    if (!entry.IsTable() || item_id <= 0 || !BoardPageKit::HasItem(item_id)) continue;
    TreasureCell& cell = *ui_->showcase[static_cast<size_t>(n - 1)];
    cell.SetEffectId(entry["effectId"].AsInt());
    cell.SetData(ItemDataWrapper{.item_id = item_id, .num = 1, .is_bind = entry["bind"].AsInt()});
  }
}

bool HuntTreasureView::UpdateSpareTime(int64_t) {
  // Read on each call, so the countdown follows a changed end time and simply waits while there is
  // no configuration.
  const ActivityBrilliantCfg* cfg = GetActCfg();
  if (!cfg) return true;
  SetText("lbl_activity_spare_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime()));
  return true;
}

}  // namespace tavo
