// The item cells of paged grids: `BaseGrid<GridCell>`.
#pragma once

#include "game/item/base_cell.h"

namespace tavo {

// A selected one looks like any other.
class GridCell : public BaseCell {
 public:
  using BaseCell::BaseCell;

 protected:
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// It shows no bind mark either.
using NoBindCell = ActBaseCell;

}  // namespace tavo
