// The cells of a pick-list of bag items, such as a list of what to decompose or to feed: a marked item is greyed and
// ticked. The cell takes no taps of its own, so that a grid made with `make_clickable` hears them.
#pragma once

#include "game/item/base_cell.h"

namespace tavo {

struct MarkedItem {
  ItemRef item;
  bool marked = false;
};

// On the row layout's `ph_cell`.
class MarkedItemRender : public Render<MarkedItem> {
 protected:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
    GetView()->addChild(cell_.GetView());
  }
  void OnFlush(const MarkedItem& row) override {
    if (row.item) {
      cell_.SetData(row.item);
    } else {
      cell_.ClearData();
    }
    cell_.MakeGray(row.item && row.marked);
    cell_.SetIsChoiceVisible(row.item && row.marked);
  }
  void OnFlushEmpty() override { cell_.ClearData(); }
  NodePtr CreateSelectEffect() override { return nullptr; }

  BaseCell cell_;
};

}  // namespace tavo
