// The rune page of the role window, and the two pages beside it: the suits with the buttons to decompose and exchange,
// and the infusion.
#pragma once

#include <functional>

#include "base/geometry.h"
#include "game/common/sub_view.h"

namespace tavo {

// The preview of every suit tier, the tiers reached, the trigram state, and the decompose and exchange buttons.
class FuwenSuitAttrView : public SubView {
 public:
  FuwenSuitAttrView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void FlushPreview();

  Built<Ui> ui_{this};
};

// The infusion attributes now and after the next infusion, its cost and the button.
class FuwenZhulingView : public SubView {
 public:
  FuwenZhulingView();

  // The cost line, empty without a cost.
  static std::string ConsumeText();
  // Told when the page opens or closes, since the parts change their form with it.
  void SetOnToggle(std::function<void()> on_toggle) { on_toggle_ = std::move(on_toggle); }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
  std::function<void()> on_toggle_;
};

// The eight parts as an octagon, the runes' power, the crystals, where runes come from and the switch to infusion.
class FuwenView : public SubView {
 public:
  static constexpr float kGridSide = 350;

  FuwenView();

  // The part whose region of the octagon holds a point of the grid, 0 for none.
  static int PartAt(Vec2 point);
  // Taps a part as a touch on its region does.
  void TapPart(int part);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void FlushParts();
  void FlushSwitch();

  Built<Ui> ui_{this};
  FuwenSuitAttrView suit_;
  FuwenZhulingView zhuling_;
};

}  // namespace tavo
