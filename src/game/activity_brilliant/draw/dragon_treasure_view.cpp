/*
 * Runs the page as three lists over the shared store, with each reel animating its own roll.
 * OnPlay sends the request; a later RefreshView refreshes the rows, and each reel reads the
 * results record in OnFlush. There `type` decides: 1 rolls to the reel's entry of `index_list`, 0
 * leaves the reel as it is, and null or another value shows the pool's first item. A roll goes
 * through StartRoll, then Step and PassCheck in turn, then Finish. The last reel's Finish clears
 * the bag flag and has the play buttons enabled.
 */
#include "game/activity_brilliant/draw/dragon_treasure_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_layout.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/draw/board_page_kit.h"
#include "game/activity_brilliant/draw/dragon_treasure_data.h"
#include "game/activity_brilliant/draw/dragon_treasure_strings.h"
#include "game/bag/bag_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::DragonTreasure;
constexpr ResPath::Folder kImages{"dragon_treasure"};  // the dragon treasure's pictures
constexpr char kGreen[] = "1eff00";
constexpr char kRed[] = "ff2828";
constexpr char kGoldMark[] = "{image;res/xui/common/gold.png;38,24}";
constexpr char kDrawItemMark[] = "{image;res/xui/dragon_treasure/dragon_treasure_13.png;40,29}";

// Can be null, so each caller here tests it before use.
DragonTreasureData* Data() { return DragonTreasureData::Find(); }

void ForceSkip() {
  if (DragonTreasureData* data = Data()) data->SetShipForce(true);
}

// The dot's state is read from its node; without a view or a dot it counts as off.
bool DotOn(const BaseRender& render) {
  const NodePtr view = render.GetView();
  const NodePtr dot = view ? view->findByName<Node>("remind_img") : nullptr;
  return dot && dot->isVisible();
}

void AddDot(const BaseRender& render) {
  if (const NodePtr view = render.GetView()) {
    const Size size = view->getContentSize();
    XUI::AddRemingTip(view, {.position = Vec2{size.width - 15, size.height - 17}});
  }
}

}  // namespace

// --- The times awards

void DragonTreasureView::TimesAwardItem::CreateChildCallBack() {
  AddDot(*this);
  OnClick("img_box", [this] {
    const std::optional<TimesAwardRow>& row = GetData();
    if (!row) return;
    if (DragonTreasureData* data = Data()) {
      // The forced skip makes reels that are still rolling finish at their next step. OnPlay sets
      // it anew for each play.
      data->SetShipForce(true);
      data->SetTimesTreasureIndex(row->index);
    }
    ViewDef("TimesTreasure").Open();
  });
}

bool DragonTreasureView::TimesAwardItem::DotShown() const { return DotOn(*this); }

void DragonTreasureView::TimesAwardItem::OnFlush(const TimesAwardRow& row) {
  SetImage("img_box", kImages(Format("box_%d", row.index)));
  taken_ = DragonTreasureData::TimesAwardTaken(row.index);
  if (const auto box = FindNode<Widget>("img_box")) box->setTouchEnabled(!taken_);
  SetShown("img_received", taken_);
  const int64_t times = row.cfg["times"].AsInt64();
  SetText("lbl_need_times", Format(Text::NeedTimes, times));
  // The limit is inclusive: an untaken award that needs 10 plays gets its dot at the 10th, not the
  // 11th.
  XUI::UpdateReimd(GetView(), !taken_ && times <= DragonTreasureData::BuyTimes());
}

// --- The treasures

void DragonTreasureView::TreasureItem::CreateChildCallBack() {
  AddDot(*this);
  OnClick("img_treasure", [this] {
    const std::optional<TreasureRow>& row = GetData();
    if (!row) return;
    if (DragonTreasureData* data = Data()) {
      data->SetShipForce(true);
      // Stored before Open, so that the index is in place when the window looks for its treasure.
      data->SetTreasureIndex(row->index);
    }
    ViewDef("TreasureJackpot").Open();
  });
}

bool DragonTreasureView::TreasureItem::DotShown() const { return DotOn(*this); }

void DragonTreasureView::TreasureItem::OnFlush(const TreasureRow& row) {
  SetImage("img_treasure", kImages(Format("dragon_treasure_%d", row.index)));
  // The openings come from the store at each flush, since the row holds only the treasure's
  // position. One or more gives a green count and the dot, 0 a red count and no dot.
  const int64_t left = DragonTreasureData::OpensLeft(row.index);
  const std::string count = Format("{color;%s;20;%s}", left > 0 ? kGreen : kRed, left);
  if (const auto rich = FindNode<XRichText>("rich_count")) {
    RichTextUtil::ParseRichText(rich, Format(Text::TreasureTimes, count), 17, COLOR3B::GOLD);
    XUI::RichTextSetCenter(rich);
  }
  XUI::UpdateReimd(GetView(), left > 0);
}

// --- The reels

DragonTreasureView::PlayItem::PlayItem() = default;

// Defined here because the header only declares BaseCell, and the unique_ptr members need the
// complete type to destroy their cells.
DragonTreasureView::PlayItem::~PlayItem() = default;

void DragonTreasureView::PlayItem::CreateChildCallBack() {
  const Placeholder* spot = FindPh("ph_cell");
  // Without the placeholder the reel has neither a cell nor a roll area, and OnFlush returns at
  // once.
  if (!spot) return;
  item_cell_ = std::make_unique<BaseCell>(*spot, 10);
  scorll_view_ = XUI::CreateLayout(spot->Position(), {spot->w, spot->h - 6});
  scorll_view_->setName("scorll_view");
  // Clipping cuts off what lies outside the area, where the cells wait before their moves and end
  // after them.
  scorll_view_->setClippingEnabled(true);
  scorll_view_->setVisible(false);
  if (const NodePtr parent = spot->parent.get()) parent->addChild(scorll_view_, 11);
  InitRollVal();
}

void DragonTreasureView::PlayItem::InitRollVal() {
  is_rolling_ = false;
  cur_index_ = 1;
  pass_times_ = 0;
  // The start value lies above MAX_ROLL_TIME, so the first step is clamped: 0.4 - 0.05 = 0.35
  // becomes 0.13. The second comes to 0.08 and becomes 0.1, where the steps stay until the target
  // has passed once.
  roll_cost_t_ = 0.4;
  add_cost_t_ = SPEED_UP_CHANGE_TIME;
}

const Value& DragonTreasureView::PlayItem::Pood() const {
  // Gives the returned reference something lasting to refer to while the row has no data.
  static const Value kNone;
  return GetData() ? GetData()->pood : kNone;
}

int DragonTreasureView::PlayItem::PoolSize() const {
  return static_cast<int>(DragonTreasureData::Entries(Pood()).size());
}

void DragonTreasureView::PlayItem::OnFlush(const ReelRow& row) {
  if (!item_cell_) return;
  Value& results = DragonTreasureData::Results();
  const Value& type = results["type"];
  // Null is tested on its own because missing parts read as 0, and 0 would leave a newly built
  // reel empty.
  if (type.IsNull() || (type.AsInt() != 0 && type.AsInt() != 1)) return ShowItem(1);
  if (type.AsInt() == 0) return;
  const std::vector<const Value*> targets = DragonTreasureData::Entries(results["index_list"]);
  // With an index_list of 3, 1, 5, 2, reel 3 rolls to item 5 of its pool. The reels must be
  // flushed in order: once the last one has set `type` to 0, a reel flushed after it would not
  // roll.
  if (row.reel >= 1 && row.reel <= std::ssize(targets)) StartRoll(targets[static_cast<size_t>(row.reel - 1)]->AsInt());
  // The last reel marks the play as started, so that a later refresh rolls nothing again.
  if (row.reel == std::ssize(targets)) results.Set("type", 0);
}

// Puts item i of the pool, from 1, into the resting cell. An i outside the pool, such as
// StartRoll's 0, empties the cell and hides the effect. While the reel rolls the call does
// nothing, so a refresh cannot disturb a roll.
void DragonTreasureView::PlayItem::ShowItem(int i) {
  if (is_rolling_ || !item_cell_) return;
  const std::vector<const Value*> pool = DragonTreasureData::Entries(Pood());
  const Value* award = i >= 1 && i <= std::ssize(pool) ? pool[static_cast<size_t>(i - 1)] : nullptr;
  std::optional<ItemDataWrapper> item = award ? DragonTreasureData::ItemOf(*award) : std::nullopt;
  item_cell_->SetData(item);
  if (award) {
    // The index is kept only if the record yields an item and HasItem accepts its id; it can be
    // empty while the cell shows an item.
    item_cell_index_ = item && BoardPageKit::HasItem(item->item_id) ? std::optional(i) : std::nullopt;
    const int effect_id = (*award)["effectId"].AsInt();
    if (effect_id > 0) {
      // One effect node serves the reel for good: it is made for the first item with a positive
      // effectId, then given other animations or hidden.
      if (!effect_) {
        if (const Placeholder* spot = FindPh("ph_cell")) {
          effect_ = RenderUnit::CreateEffect(effect_id, spot->parent.get(),
                                             {.position = spot->Position(), .zorder = 300, .frame_time = 0.12f});
        }
      } else {
        const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect_id);
        effect_->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, 0.12f);
      }
      if (effect_) effect_->setVisible(true);
    } else if (effect_) {
      effect_->setVisible(false);
    }
  } else {
    if (effect_) effect_->setVisible(false);
    item_cell_index_.reset();
  }
  if (scorll_view_) scorll_view_->setVisible(false);
}

void DragonTreasureView::PlayItem::StartRoll(int t) {
  if (is_rolling_ || !scorll_view_) return;
  // Must come before is_rolling_ is set, or ShowItem would return early and leave the old item in
  // place.
  ShowItem(0);
  roll_to_index_ = t;
  step_times_.clear();
  const int size = PoolSize();
  // A target that the pool does not hold would never pass: the reel stops on it at once.
  if (t < 1 || t > size) {
    Log("[DragonTreasureView] reel {} has no item {} among {}", GetData() ? GetData()->reel : 0, t, size);
    return Finish();
  }
  is_rolling_ = true;
  scorll_view_->setVisible(true);
  const std::vector<const Value*> pool = DragonTreasureData::Entries(Pood());
  const Size area = scorll_view_->getContentSize();
  for (int k = 0; k < size; ++k) {
    // Cells are created only for positions the list does not have yet, so later rolls reuse them.
    if (k >= std::ssize(item_list_)) {
      auto cell = std::make_unique<BaseCell>();
      cell->SetCellBgVis(false);
      cell->SetEventEnabled(false);
      cell->SetAnchorPoint({0.5f, 0.5f});
      scorll_view_->addChild(cell->GetView(), 1);
      item_list_.push_back(std::move(cell));
    }
    BaseCell& cell = *item_list_[static_cast<size_t>(k)];
    cell.SetData(DragonTreasureData::ItemOf(*pool[static_cast<size_t>(k)]));
    // A roll ended by the skip does not stop its cells, so one may still be moving and would drift
    // away from its new position.
    cell.GetView()->stopAllActions();
    cell.SetPosition({area.width / 2, area.height * 2});
    cell.SetVisible(true);
  }
  Step();
}

void DragonTreasureView::PlayItem::Step() {
  if (!is_rolling_) return;
  const DragonTreasureData* data = Data();
  // Read at every step, so a skip set during a roll ends it at the next step. If it was set
  // before, the roll ends within StartRoll and step_times_ stays empty.
  if (!data || data->GetShipIsVis()) return Finish();
  if (cur_index_ < 1 || cur_index_ > std::ssize(item_list_)) cur_index_ = 1;
  BaseCell& cell = *item_list_[static_cast<size_t>(cur_index_ - 1)];
  const Size area = scorll_view_->getContentSize();
  // A small pool comes back to a cell still sliding out (a pool of one at every step): it starts its move afresh.
  cell.GetView()->stopAllActions();
  // The cell starts at y 120, is at 20 after the first move and ends at -80, since kStep is 100.
  cell.SetPosition({area.width / 2, kCellSize * 1.5f});
  roll_cost_t_ = std::clamp(roll_cost_t_ + add_cost_t_, MIN_ROLL_TIME, MAX_ROLL_TIME);
  step_times_.push_back(roll_cost_t_);
  const int index = cur_index_;
  // PassCheck runs between the two moves and starts the next cell, so one cell slides out while
  // the next slides in.
  cell.GetView()->runAction(Sequence(MoveBy(roll_cost_t_, {0, -kStep}), Call([this, index] { PassCheck(index); }),
                                     MoveBy(roll_cost_t_, {0, -kStep})));
}

void DragonTreasureView::PlayItem::PassCheck(int index) {
  if (!is_rolling_) return;
  if (index == roll_to_index_) {
    ++pass_times_;
    // From the target's first pass the steps lengthen: 0.1 becomes 0.125, then 0.15 is clamped to
    // 0.13.
    if (pass_times_ == CHANGE_SPEED_TIMES) add_cost_t_ = SPEED_DOWN_CHANGE_TIME;
    const int reel = GetData() ? GetData()->reel : 1;
    // Reel 1 stops on the target's second pass and reel 4 on its fifth, so with pools of like size
    // they rest in turn. With five items and target 3, reel 1 takes 3 + 5 = 8 steps: 0.13, 0.1,
    // 0.1, 0.125, then four of 0.13. A reel past the fourth uses the fourth's limit.
    const int most = MAX_PASS_TIMES[std::clamp(reel, 1, 4) - 1];
    if (pass_times_ > most) {
      item_list_[static_cast<size_t>(index - 1)]->GetView()->stopAllActions();
      return Finish();
    }
  }
  // Wraps round: with five cells, 4 leads to 5 and 5 to 1. The max keeps the divisor above zero.
  cur_index_ = cur_index_ % std::max<int>(1, std::ssize(item_list_)) + 1;
  Step();
}

// The reel rests on its target; the last reel ends the play.
void DragonTreasureView::PlayItem::Finish() {
  const int target = roll_to_index_;
  // Clears is_rolling_, without which ShowItem would return and the target would not appear.
  InitRollVal();
  ShowItem(target);
  roll_to_index_ = -1;
  // A skipped roll and an unknown target also end here, so the bag flag and the buttons are
  // released in those cases too.
  if (GetData() && GetData()->reel == GetData()->reels) {
    BagData::Instance().SetDaley(false);
    ActivityBrilliantCtrl::SetDragonTreasurePlayBtnEnabled();
  }
}

// --- The page

struct DragonTreasureView::Ui {
  GridScroll<TimesAwardItem> times;
  GridScroll<PlayItem> reels;
  GridScroll<TreasureItem> treasures;
  Handle spare_timer;
};

DragonTreasureView::DragonTreasureView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

DragonTreasureView::~DragonTreasureView() = default;

void DragonTreasureView::InitView() {
  const auto list = [this](auto& grid, const char* spot_name, const char* row_name, ScrollDir direction, float gap) {
    const Placeholder* spot = FindPh(spot_name);
    const Placeholder* row = FindPh(row_name);
    if (!spot || !row) return;
    Placeholder inside = *spot;
    if (const NodePtr layer = FindNode("layout_dragon_treasure")) inside.parent = layer;
    // The line distance is measured along the scroll direction: in a horizontal list a row 100
    // wide with a gap of 3 gives 103.
    const float length = direction == ScrollDir::Vertical ? row->h : row->w;
    grid.Create(inside, {.row = row->record, .line_dis = length + gap, .direction = direction, .zorder = 20});
    grid.SetIsUseStepCalc(false);
  };
  list(ui_->times, "ph_times_award", "ph_times_award_item", ScrollDir::Vertical, 5);
  list(ui_->reels, "ph_play", "ph_play_item", ScrollDir::Horizontal, 3);
  list(ui_->treasures, "ph_treasure", "ph_treasure_item", ScrollDir::Horizontal, 12);
  OnClick(
      "layout_play_1", [this] { OnPlay(1); }, true);
  OnClick(
      "layout_play_2", [this] { OnPlay(2); }, true);
  OnClick("layout_skip", [this] { OnSkip(); });
  OnTipClick("btn_tips", [] {
    if (const ActivityBrilliantCfg* cfg = DragonTreasureData::ActCfg()) {
      DescTip::Instance().SetContent(cfg->act_desc, cfg->act_name);
    }
  });
  if (const ActivityBrilliantCfg* cfg = DragonTreasureData::ActCfg()) {
    SetText("lbl_activity_time", BoardPageKit::TimeWindowText(cfg->beg_time, cfg->end_time));
  }
  FlushLists();
  // The 0 is not used: UpdateSpareTime reads the end time from the configuration at each tick, so
  // a changed one shows at the next.
  ui_->spare_timer = GlobalTimerQuest().AddRunQuest([this] { UpdateSpareTime(0); }, 1);
  // The tick follows the choice that the player made, also on a page built again.
  const DragonTreasureData* data = Data();
  SetShown("img_skip", data && data->IsSkipTicked());
}

void DragonTreasureView::FlushLists() {
  std::vector<TimesAwardRow> times;
  int k = 0;
  for (const Value* entry : DragonTreasureData::Entries(DragonTreasureData::Config()["timesAward"])) {
    times.push_back({++k, *entry});
  }
  ui_->times.SetDataList(std::move(times));
  std::vector<TreasureRow> treasures;
  const int things = static_cast<int>(DragonTreasureData::Entries(DragonTreasureData::Config()["things"]).size());
  for (int t = 1; t <= things; ++t) treasures.push_back({t});
  ui_->treasures.SetDataList(std::move(treasures));
  // A few treasures stand in the middle of their panel, not bunched at its left.
  ui_->treasures.SetCenter();
  std::vector<ReelRow> reels;
  const std::vector<const Value*> slots = DragonTreasureData::Entries(DragonTreasureData::Config()["slots"]);
  for (size_t r = 0; r < slots.size(); ++r) {
    // Each row carries the number of slots, by which Finish recognises the last reel.
    reels.push_back({static_cast<int>(r) + 1, static_cast<int>(slots.size()), (*slots[r])["pood"]});
  }
  ui_->reels.SetDataList(std::move(reels));
}

std::string DragonTreasureView::TimesText() { return Format(Text::Times, DragonTreasureData::BuyTimes()); }

std::string DragonTreasureView::ConsumeText() {
  const Value& cost = DragonTreasureData::At(DragonTreasureData::Config()["grade"], 1)["firstConsume"];
  const auto held = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(cost["id"].AsInt()));
  // The number held is red at 0 and green from 1 up.
  return Format(Text::Consume, kGoldMark, cost["yb"].AsInt64(), kDrawItemMark, cost["count"].AsInt64(),
                Format("{color;%s;%s}", held < 1 ? kRed : kGreen, held));
}

void DragonTreasureView::SetPlayEnabled() {
  for (const char* name : {"layout_play_1", "layout_play_2"}) {
    if (const NodePtr button = FindNode(name)) XUI::SetLayoutImgsGrey(button, false, true);
  }
}

void DragonTreasureView::ShowIndexView() { SetPlayEnabled(); }

void DragonTreasureView::RefreshView(const Value& params) {
  const auto rich = [this](const char* name, const std::string& text) {
    if (const auto node = FindNode<XRichText>(name)) {
      RichTextUtil::ParseRichText(node, text, 20, COLOR3B::GOLD);
      XUI::RichTextSetCenter(node);
    }
  };
  // Result 3 touches only the buttons and the cost line. The rows are not refreshed, so no reel
  // starts.
  if (params["result"].AsInt() == 3) {
    SetPlayEnabled();
    return rich("rich_consume", ConsumeText());
  }
  rich("rich_times", TimesText());
  rich("rich_consume", ConsumeText());
  // A configuration that came after the page was built gives its lists now.
  if (ui_->reels.GetCount() == 0 || ui_->times.GetCount() == 0 || ui_->treasures.GetCount() == 0) return FlushLists();
  ui_->times.RefreshItems();
  // This is where a play starts to roll: each reel's flush finds `type` 1 in the results.
  ui_->reels.RefreshItems();
  ui_->treasures.RefreshItems();
}

void DragonTreasureView::OnPlay(int n) {
  // Set before the request goes out and cleared by the last reel's Finish or by CloseCallBack.
  // Button 2 does not set it.
  if (n == 1) BagData::Instance().SetDaley(true);
  // Button 2 forces the skip, so its reels show their targets at once. Button 1 lifts a skip left
  // by an opened window, and its reels roll unless the player's own tick is set.
  if (DragonTreasureData* data = Data()) data->SetShipForce(n == 2);
  DragonTreasureData::Send(1, n);
}

void DragonTreasureView::OnSkip() {
  const NodePtr tick = FindNode("img_skip");
  // The new state is the opposite of the visible tick; without a tick node the skip is turned on.
  // The forced skip is not changed here.
  const bool skip = !(tick && tick->isVisible());
  if (DragonTreasureData* data = Data()) data->SetShipIsVis(skip);
  SetShown("img_skip", skip);
}

void DragonTreasureView::CloseCallBack() {
  ForceSkip();
  BagData::Instance().SetDaley(false);
  Value& results = DragonTreasureData::Results();
  // With `type` null, a page opened later shows the first items instead of rolling an old result.
  // The object test keeps the write off a blank record.
  if (results.IsObject()) results.Set("type", Value());
}

bool DragonTreasureView::UpdateSpareTime(int64_t) {
  if (const ActivityBrilliantCfg* cfg = DragonTreasureData::ActCfg()) {
    SetText("lbl_activity_spare_time",
            TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime()));
  }
  return true;
}

std::vector<DragonTreasureView::PlayItem*> DragonTreasureView::Reels() const { return ui_->reels.GetAllItems(); }

std::vector<DragonTreasureView::TimesAwardItem*> DragonTreasureView::TimesAwards() const {
  return ui_->times.GetAllItems();
}

std::vector<DragonTreasureView::TreasureItem*> DragonTreasureView::Treasures() const {
  return ui_->treasures.GetAllItems();
}

}  // namespace tavo
