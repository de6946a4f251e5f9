// The column of buttons at a tip's right edge.
#pragma once

#include "game/tip/tip_button_row.h"
#include "game/tip/tip_sub.h"

namespace tavo {

// Of the equipment tips.
class TipSubOpt : public TipSub {
 public:
  TipSubOpt() : TipSubOpt(50, {81, 32}) {}

  void AlignSelf() override;

 protected:
  TipSubOpt(float y, Vec2 first_button);

  void CreateChild() override;
  void OnFlush() override;
  virtual void OperationClickHandler(TipHandle handle);

  TipButtonRow buttons_;

 private:
  float y_;
  Vec2 first_button_;
};

// Of the item tips, which can also split a stack and use it up piece by piece.
class TipSubItemOpt : public TipSubOpt {
 public:
  TipSubItemOpt() : TipSubOpt(40, {83, -5}) {}

  void CloseCallBack() override;

 private:
  void OnFlush() override;
  void OperationClickHandler(TipHandle handle) override;
  void UseOne() const;
  void OnItemUseSuc(int item_id, int result);

  NumKeypad pop_num_view_;
  bool in_quick_using_ = false;
  Handle auto_use_timer_;
};

}  // namespace tavo
