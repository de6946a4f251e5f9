// The screens of the gems: the gem page of the equipment window, the gem bag, and the tip of one piece's gem
// attributes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/common/base_view.h"
#include "game/common/common_data_manager.h"
#include "game/common/sub_view.h"
#include "game/stone/stone_data.h"

namespace tavo {

// What the one-key buttons would send: (equipment index, hole, gem series) for an inlay, (equipment index, hole) for
// an upgrade. Empty when there is nothing to do.
struct StoneInlayPlan {
  int equip_index = 0;
  int hole = 0;
  ItemSeries series;
};
std::vector<StoneInlayPlan> PlanOneKeyInlay(const StoneData& data);
std::vector<std::pair<int, int>> PlanOneKeyUpgrade(const StoneData& data);
// Whether the bag may put a tapped gem into the target: nothing when it may, else the refusal.
std::optional<const char*> RefuseBagInlay(const StoneData& data, int slot, int hole, int item_id);

class StoneView : public SubView {
 public:
  StoneView();
  ~StoneView() override;

 private:
  struct Ui;
  class EquipItem;
  class StoneItemRender;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  void FillList(bool full_show);
  void SelectRow(int row, int slot);
  void FlushHoles();
  void OnClickStoneCell(int hole);
  void OneKeyInlay();
  void OneKeyUpgrade();

  Built<Ui> ui_{this};
  int select_equip_slot_ = 1;  // the row, from 1
  int select_stone_slot_ = 0;  // its base slot
};

class StoneBagView : public BaseView {
 public:
  StoneBagView();
  ~StoneBagView() override;

  static constexpr int kCells = 20;
  // The cells of the grid for that many gem stacks: whole pages of 20, never fewer than one.
  static int CellsFor(int stacks) { return std::max(1, (stacks + kCells - 1) / kCells) * kCells; }

 private:
  struct Ui;
  class BagCell;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { FillGrid(); }
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void SelectFilter(int filter);
  void FillGrid();
  void OnTapStone(const BagStone& stone);

  Built<Ui> ui_{this};
  int stone_type_ = 0;
};

// The summed gem attributes of one piece.
struct StoneAttrTipData {
  int equip_slot = 0;  // the base slot
  AttrList arrts_list;
};

class StoneEquipTip : public BaseView {
 public:
  StoneEquipTip();
  void SetData(const std::optional<StoneAttrTipData>& data);

  // The label of a base slot.
  static const char* SlotLabel(int slot);

 private:
  void ShowIndexCallBack(int) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void FitPanel();

  std::string title_;
  std::vector<AttrRow> lines_;
  // The layout's height, and the title's and the lines' distances from its top.
  std::optional<float> layout_height_;
  float title_offset_ = 0;
  float lines_offset_ = 0;
};

}  // namespace tavo
