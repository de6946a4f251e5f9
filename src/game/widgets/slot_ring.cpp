/*
 * Places cells by fractions of a box or by angles round a centre, then moves a highlight over them
 * on a timer. A run is a loop of single delays: Schedule waits for the run's current interval,
 * then Step ticks the run, moves the highlight to the slot it gives, and either schedules again or
 * passes the last slot to the stop callback. Slots count from 1 outside, while the cell vector
 * counts from 0. Create the cells before setting a highlight, which needs the parent and draw
 * order stored with them.
 */
#include "game/widgets/slot_ring.h"

#include "base/log.h"
#include "base/timer_quest.h"

namespace tavo {

std::vector<Vec2> RingCellCentres(Rect box, float cell_size, std::span<const RingFraction> fractions) {
  std::vector<Vec2> centres;
  for (const RingFraction& at : fractions) {
    // The fraction scales the room left beside one cell, so 0 and 1 keep the cell inside the box.
    // In a box 300 wide with cells of 80, x = 0.5 gives 220 * 0.5 + 40 = 150, the middle.
    centres.emplace_back(box.x + (box.width - cell_size) * at.x + cell_size / 2,
                         box.y + (box.height - cell_size) * at.y + cell_size / 2);
  }
  return centres;
}

SlotRing::~SlotRing() = default;

void SlotRing::Create(const Placeholder& spot, std::span<const RingFraction> fractions, float cell_size, int zorder) {
  // The placeholder's x and y are its centre, so half its size comes off to reach the corner.
  const Rect box(spot.x - spot.w / 2, spot.y - spot.h / 2, spot.w, spot.h);
  parent_ = spot.parent.get();
  zorder_ = zorder;
  cells_.clear();
  for (const Vec2 centre : RingCellCentres(box, cell_size, fractions)) {
    auto cell = std::make_unique<ActBaseCell>(
        Placeholder{.x = centre.x, .y = centre.y, .w = cell_size, .h = cell_size, .parent = spot.parent}, zorder);
    cell->SetIndex(Count());
    cells_.push_back(std::move(cell));
  }
}

void SlotRing::CreateOnCircle(const NodePtr& parent, Vec2 centre, double radius, int count, int zorder, double within) {
  parent_ = parent;
  zorder_ = zorder;
  cells_.clear();
  for (int slot = 1; slot <= count; ++slot) {
    const Vec2 at = WheelCellPosition(centre, radius, WheelSlotAngle(slot, count, within));
    auto cell = std::make_unique<ActBaseCell>(
        Placeholder{.x = at.x, .y = at.y, .w = BaseCell::SIZE, .h = BaseCell::SIZE, .parent = parent}, zorder);
    cell->SetIndex(slot - 1);
    cells_.push_back(std::move(cell));
  }
}

ActBaseCell& SlotRing::Cell(int slot) {
  if (slot < 1 || slot > Count()) {
    ErrorLog("SlotRing: no slot {} of {}", slot, Count());
    // Made at the first bad slot and then kept, so the reference returned stays good while the
    // ring lives.
    if (!blank_) blank_ = std::make_unique<ActBaseCell>();
    return *blank_;
  }
  return *cells_[slot - 1];
}

void SlotRing::SetHighlight(const NodePtr& highlight) {
  if (const NodePtr old = highlight_.lock()) old->removeFromParent();
  highlight_ = highlight;
  highlighted_ = 0;
  const NodePtr parent = parent_.lock();
  if (!highlight || !parent) return;
  highlight->setVisible(false);
  highlight->setAnchorPoint({0.5, 0.5});
  parent->addChild(highlight, zorder_ + 1);
}

void SlotRing::MoveHighlight(int slot) {
  const NodePtr highlight = highlight_.lock();
  if (slot < 1 || slot > Count()) return;
  // Recorded even with no highlight node, because the stop callback reports this slot.
  highlighted_ = slot;
  if (!highlight) return;
  const NodePtr& view = cells_[slot - 1]->GetView();
  highlight->setPosition(view->getBoundingBox().Center());
  highlight->setVisible(true);
}

void SlotRing::HideHighlight() {
  if (const NodePtr highlight = highlight_.lock()) highlight->setVisible(false);
}

void SlotRing::Run(std::unique_ptr<RingRun> run, std::function<void(int)> on_stop) {
  StopRun();
  run_ = std::move(run);
  on_stop_ = std::move(on_stop);
  if (run_) Schedule();
}

void SlotRing::StopRun() {
  timer_.Cancel();
  run_.reset();
  on_stop_ = nullptr;
}

void SlotRing::Schedule() {
  timer_ = GlobalTimerQuest().AddDelayTimer([this] { Step(); }, run_->Interval());
}

void SlotRing::Step() {
  if (const std::optional<int> cell = run_->Tick()) MoveHighlight(*cell);
  if (!run_->Stopped()) return Schedule();
  // The finished run lives until its callback returns, which may read it or start the next run.
  timer_.Cancel();
  const std::unique_ptr<RingRun> finished = std::move(run_);
  const auto on_stop = std::move(on_stop_);
  // A moved-from std::function has an unspecified value, so it is emptied before the callback can
  // start another run.
  on_stop_ = nullptr;
  if (on_stop) on_stop(highlighted_);
}

}  // namespace tavo
