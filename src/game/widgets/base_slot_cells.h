// The ten base equipment cells of a growth page (strengthening, refining, molding soul): each at `ph_cell_<pos>` of
// the page, the worn piece or the slot's empty picture on the common cell background, the slot's level text at the
// top right, a red dot and the selection. The page says what is worn and what each slot shows.
//
//   ui_->cells.Create(*this, [this](int slot) { Select(slot); });  // taps on a slot with nothing worn are dropped
//   ui_->cells.Flush(selected, [](int slot) { return LevelText(slot); });
//   ui_->cells.SetDots([](int slot) { return CanRaise(slot); });
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "game/bag/bag_data.h"

namespace tavo {

class BaseCell;
class Node;
class UiNodes;
struct Consume;

class BaseSlotCells {
 public:
  using Worn = std::function<ItemRef(int slot)>;
  using LevelText = std::function<std::optional<std::pair<std::string, Color3B>>(int slot)>;

  BaseSlotCells();
  ~BaseSlotCells();

  // `worn` answers the piece of a slot; a tap on a slot with a piece calls `on_select`.
  void Create(const UiNodes& page, Worn worn, std::function<void(int slot)> on_select);
  // Every cell anew; only `selected` is marked, and only while a piece is worn there.
  void Flush(int selected, const LevelText& text);
  void Select(int selected);
  void SetDots(const std::function<bool(int slot)>& dot, std::optional<Vec2> at = {});

 private:
  Worn worn_;
  std::vector<std::unique_ptr<BaseCell>> cells_;  // by slot
};

// The first item line of a cost ("" without one), as the growth pages show it.
std::string FirstItemCostLine(const std::vector<Consume>& cost);

// The "top level" picture at a page's `img_max_lv`, made at the first need and kept in `image`.
void ShowTopPicture(const UiNodes& page, std::shared_ptr<Node>& image, bool shown);

}  // namespace tavo
