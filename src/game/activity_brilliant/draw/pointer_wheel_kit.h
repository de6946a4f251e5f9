// What the pointer wheels of the charge and score pages share: the prize cells with their names (and won stamps)
// under placeholders "<prefix><slot>", the pointer's pivot, and its landing: a result turns it on by 720 − a + the
// slot's angle in 1 s.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/value.h"
#include "gameui/ui_nodes.h"
#include "gameui/widgets/turn_wheel.h"

namespace tavo {

class ActBaseCell;

class PointerWheelKit {
 public:
  static constexpr double kLandSeconds = 1;
  static constexpr int kLandTurns = 2;

  PointerWheelKit();
  ~PointerWheelKit();

  // Cells at "<prefix>1" to "<prefix><count>", 0.8 in size on `parent`, each with a name text below it and, where
  // asked for, the won stamp above it.
  void Create(const UiNodes& nodes, const NodePtr& parent, std::string_view prefix, int count, bool stamps,
              std::string first_name = {});
  // Slot r shows entry r of the list (the first of its `awards` where `awards` is named), and its item's name.
  void Fill(const Value& list, std::string_view awards = {});
  void SetStamp(int slot, bool won);
  int Count() const { return static_cast<int>(cells_.size()); }
  std::string NameOf(int slot) const;
  bool StampShown(int slot) const;

  // The pointer turns round (0.5, 11/30) of its size and stays where it stood.
  void SetPointer(const NodePtr& pointer);
  TurnWheel& Wheel() { return wheel_; }
  // Turns by 720 − a + `degrees` in 1 s.
  void LandOn(double degrees, std::function<void()> on_end);

 private:
  struct Slot;
  std::vector<std::unique_ptr<Slot>> cells_;
  TurnWheel wheel_;
};

}  // namespace tavo
