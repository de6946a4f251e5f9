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

  // Where the open window reaches across the screen, from the left of its column to the right of its buttons.
  std::pair<float, float> ShownSpan() const;
  // Moves the open window sideways from where its offset puts it.
  void ShiftBy(float x) { SetRootNodeOffPos(root_node_off_pos_ + Vec2(x, 0), true); }

 private:
  struct Ui;

  void OpenCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override { data_.reset(); }

  // Answers the height of the column.
  float StackParts();
  void ShowBackground(const ItemConfig& config, float height);
  void ShowEffect(const ItemConfig& config, float height);
  void ShowModel();

  PartsCfg parts_cfg_;
  std::optional<ItemDataWrapper> data_;
  EquipTip from_view_ = EquipTip::FROM_NORMAL;
  TipParams handle_param_t_;
  bool show_model_ = false;
  Built<Ui> ui_{this};
};

}  // namespace tavo
