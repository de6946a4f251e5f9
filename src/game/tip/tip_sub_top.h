// The headers of item tips.
#pragma once

#include "game/item/base_cell.h"
#include "game/tip/tip_sub.h"

namespace tavo {

// The item's cell and name, three lines on who may use it, and the time that it has left.
class TipSubTop : public TipSub {
 public:
  TipSubTop();

 protected:
  using Lines = std::array<std::string, 3>;

  // Markup, both.
  virtual std::string GetTitle() const;
  virtual Lines GetLines() const;
  // With what its growth adds to the name.
  std::string GetItemName() const;

  Color3B line_color_;

 private:
  void CreateChild() override;
  void OnFlush() override;
  void CloseCallBack() override;

  Lines GetSpecialRingStr() const;
  void FlushLeftTime();
  // Takes the count of the shown stack from the bag, which holds it: true when it changed.
  bool FollowTheBag();

  BaseCell cell_;
  NodeRef<XImage> self_equip_stamp_;
  NodeRef<XRichText> rich_name_;
  NodeRef<XRichText> rich_time_;
  std::array<NodeRef<XRichText>, 3> rich_lines_;
  Handle left_timer_;
  Handle item_use_suc_handler_;
  Handle bag_change_handler_;
};

// The item's model at large, and the level that it asks for.
class TipSubEffShowTop : public TipSub {
 public:
  TipSubEffShowTop();

 private:
  void CreateChild() override;
  void OnFlush() override;

  void ShowModel();

  NodeRef<XText> level_line_;
  NodeRef<> stage_;
};

}  // namespace tavo
