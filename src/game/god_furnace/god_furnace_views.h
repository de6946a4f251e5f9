// The god furnace's windows: the window with a tab for each slot, the slot page with its upgrade and advance pages, the
// holy patterns and their suit, the feed bag and the buy window.
#pragma once

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/widgets/suit_tip_fit.h"

namespace tavo {

// The holy patterns of the slot, the cost of its next level and the button that pays it.
class GodFurnaceUpgradeView : public SubView2 {
 public:
  GodFurnaceUpgradeView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void FlushPatterns(int slot);
  void OnClickUpBtn();
  void OnClickOpenUp(int pattern);

  Built<Ui> ui_{this};
};

// The stage's bonus now and at the next stage, the experience gauge, the six feed cells and the advance button.
class GodFurnaceAdvancedView : public SubView2 {
 public:
  GodFurnaceAdvancedView();

  // What the gauge fills at: below 0 never shows it, above 1 is full.
  static double ExpRatio(int64_t exp, int64_t need);
  // The percentage of a rate as the page writes it.
  static int64_t RatePercent(double rate);
  // Where the liquid's surface stands on a round gauge whose bottom-left corner is `gauge`, at a fill h pixels high.
  struct SurfacePlace {
    Vec2 position;
    float scale_x = 0;
    bool shown = false;
  };
  static SurfacePlace SurfaceAt(Vec2 gauge, float width, float h);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void BuildGauge();
  void PlaceSurface(float h);
  void FlushAttrRows(int slot);
  void AdvancedExpFlush(int slot);
  void OnBtnAdvanced();
  void OnBtnOneUp();
  void AdvancedResultFlush(int slot);

  Built<Ui> ui_{this};
  int adv_level_ = 0;
  float surface_h_ = 0;
};

// One slot: its furnace, name, level, stage and attributes, over the upgrade and advance pages.
class GodFurnaceChildView : public SubView2 {
 public:
  GodFurnaceChildView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void AddViewDefCallBack(ViewNode& view_def) override;
  void OpenDesc();

  Built<Ui> ui_{this};
  GodFurnaceUpgradeView upgrade_;
  GodFurnaceAdvancedView advanced_;
};

class GodFurnaceView : public BaseView {
 public:
  GodFurnaceView();
  ~GodFurnaceView() override;

  UiNodeAnswer OnGetUiNode(std::string_view name) override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override { FlushDoor(); }
  void OnFlush(const FlushParams&) override { FlushDoor(); }
  void ReleaseCallBack() override;
  void FlushDoor();
  // The door covers the page, so the frame shows no row of page tabs over it.
  void CoverPageTabs(bool covered);
  void OnSlotDataChange(int slot);

  Built<Ui> ui_{this};
  int select_slot_ = 0;
  GodFurnaceChildView child_;
};

// The four patterns of a slot, the selected one's attributes now and next, its cost and its button.
class HolyPatternView : public BaseView {
 public:
  HolyPatternView();

  // The stage digits the window shows: levels 0 to 10 are stage 1.
  static int WindowStage(int level) { return level <= 0 ? 1 : (level + 9) / 10; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void OnClickShengJi();
  void FlushAttrView(int level);
  void BtnAndConsumeFlush();

  Built<Ui> ui_{this};
  int type_ = 1;
  int solt_ = 1;
};

// The tier of the holy suit that the slot's four patterns reach, and the next.
class HolySuitAttr : public BaseView {
 public:
  HolySuitAttr();

  // The text of a tier: its name, how many of the four reach it, and its attributes.
  static std::string TierText(int slot, int tier);

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;

  int type_ = 0;
  SuitTipFit fit_;
};

// Ticks up to six pieces of the bag to feed the advance.
class GodFurnaceBackPackView : public BaseView {
 public:
  GodFurnaceBackPackView();

  // The cells for that many candidates: a multiple of 16 above it.
  static int CellsFor(int candidates) { return (candidates / 16 + 1) * 16; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void OnTap(int index);
  void OnClickSure();

  Built<Ui> ui_{this};
};

// The fragments of the slot that the shop sells, and where else to get them.
class GodFurnaceBuyView : public BaseView {
 public:
  GodFurnaceBuyView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
