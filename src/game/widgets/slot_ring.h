// A ring of prize cells, placed by fractions of a rectangle or round a centre, with a highlight that runs from cell to
// cell and stops on the won one.
//
//   SlotRing ring;  // in Ui
//   ring.Create(Ph("ph_cell_list"), kSquareRing8);
//   ring.SetHighlight(XUI::CreateImageViewScale9(...));
//   ring.Run(std::make_unique<PeriodRingRun>(8, 1, won), [this](int slot) { OnStopped(slot); });
#pragma once

#include <memory>
#include <span>

#include "base/handle.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/turn_wheel.h"

namespace tavo {

// A cell's place in the free part of a rectangle (its size less the cell's): (0, 0) bottom left, (1, 1) top right.
struct RingFraction {
  float x = 0;
  float y = 0;
};
// Eight cells clockwise from the top-left corner.
inline constexpr RingFraction kSquareRing8[] = {{0, 1}, {0.5, 1}, {1, 1}, {1, 0.5}, {1, 0}, {0.5, 0}, {0, 0}, {0, 0.5}};

// The cells' centres.
std::vector<Vec2> RingCellCentres(Rect box, float cell_size, std::span<const RingFraction> fractions);

class SlotRing {
 public:
  SlotRing() = default;
  SlotRing(const SlotRing&) = delete;
  SlotRing& operator=(const SlotRing&) = delete;
  ~SlotRing();

  // The cells in the placeholder's rectangle.
  void Create(const Placeholder& spot, std::span<const RingFraction> fractions, float cell_size = BaseCell::SIZE,
              int zorder = 20);
  // The cells on a circle: slot 1 straight up, or `within` degrees clockwise from it, the others clockwise.
  void CreateOnCircle(const NodePtr& parent, Vec2 centre, double radius, int count, int zorder = 20, double within = 0);

  int Count() const { return static_cast<int>(cells_.size()); }
  // From 1; a slot out of range is reported, and a cell on no screen stands in.
  ActBaseCell& Cell(int slot);

  // The frame that runs round. It goes on the cells' parent, above them, hidden.
  void SetHighlight(const NodePtr& highlight);
  void MoveHighlight(int slot);
  void HideHighlight();
  // The slot the highlight is on, or 0.
  int HighlightedSlot() const { return highlighted_; }

  // Replaces a run that is going. `on_stop` gets the slot it stopped on.
  void Run(std::unique_ptr<RingRun> run, std::function<void(int slot)> on_stop = {});
  void StopRun();
  bool IsRunning() const { return static_cast<bool>(timer_); }

 private:
  void Step();
  void Schedule();

  std::weak_ptr<Node> parent_;
  std::vector<std::unique_ptr<ActBaseCell>> cells_;
  std::unique_ptr<ActBaseCell> blank_;
  std::weak_ptr<Node> highlight_;
  int highlighted_ = 0;
  int zorder_ = 20;
  std::unique_ptr<RingRun> run_;
  std::function<void(int)> on_stop_;
  Handle timer_;
};

}  // namespace tavo
