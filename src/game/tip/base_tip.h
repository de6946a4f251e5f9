// The window of every item tip: a column of parts on a background that the item chooses.
#pragma once

#include "game/common/base_view.h"
#include "game/tip/tip_sub.h"

namespace tavo {

class BaseTip : public BaseView {
 public:
  using Parts = std::vector<std::unique_ptr<TipSub>>;
  using PartsCfg = Parts (*)();

  // The parts of a window from the top down: BaseTip(node, BaseTip::Column<TipSubTop, TipSubItemDesc>).
  template <class... Part>
  static Parts Column() {
    Parts parts;
    (parts.push_back(std::make_unique<Part>()), ...);
    return parts;
  }

  BaseTip(ViewNode& view_def, PartsCfg parts_cfg);

  // Opens the window, or lays it out again. With `show_model` it moves right, for a panel that shows the item in use.
  void SetData(const ItemDataWrapper& data, EquipTip from, const TipParams& params, bool show_model = false);

 private:
  PartsCfg parts_cfg_;
};

}  // namespace tavo
