// The pages of the god-equipment window's auxiliary tab: the kill-array master (upgrade, advance, and a window of the
// four worn pieces), the wing equipment's compose and the battle pet's gear compose.
#pragma once

#include <memory>
#include <optional>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"

namespace tavo {

class BagNotice;

// A row of a four-slot list: its position from 1 and its slot (an equipment slot, or a wing sub-slot).
struct FuzhuangRow {
  int index = 0;
  int slot = 0;
};

// Two pages under a tab bar of their own, beside a list of four slots whose selection they share.
class RexueSlotTabView : public SubView {
 public:
  ~RexueSlotTabView() override;
  int SelectIndex() const { return select_index_; }
  // The wing page's list is a little wider than its spot, and its row frames stand out round the row.
  bool WiderRows() const { return wider_rows_; }

 protected:
  RexueSlotTabView(ViewNode& view_def, std::array<ViewNode*, 2> pages);
  virtual std::vector<FuzhuangRow> Rows() const = 0;
  virtual void OnRowSelected(const FuzhuangRow* row) = 0;
  // The row's cell, name and dot.
  virtual void ShowRow(class FuzhuangRowRender& render, const FuzhuangRow& row) const = 0;
  void ReloadList();

  std::array<ViewNode*, 2> pages_;
  int select_index_ = 1;
  bool wider_rows_ = false;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void OnTab(int position);
  void FlushTabs();
  void FlushRemind();

  Built<Ui> ui_{this};
};

// The master level of the chosen kill-array slot: the attributes now and after, the power, and the attempt.
class MasterWithUpgView : public SubView {
 public:
  MasterWithUpgView();
  ~MasterWithUpgView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void TakeSlot();
  void OnUpgrade();

  Built<Ui> ui_{this};
  int slot_ = 1;
};

// The worn piece of the chosen kill-array slot composed into the next one, or a first piece into the empty slot.
class MasterWithAvdView : public SubView {
 public:
  MasterWithAvdView();
  ~MasterWithAvdView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void OnAdvance();

  Built<Ui> ui_{this};
  std::optional<int> power_slot_;
};

class MasterWithView : public RexueSlotTabView {
 public:
  MasterWithView();
  ~MasterWithView() override;

 private:
  std::vector<FuzhuangRow> Rows() const override;
  void OnRowSelected(const FuzhuangRow* row) override;
  void ShowRow(FuzhuangRowRender& render, const FuzhuangRow& row) const override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  std::unique_ptr<MasterWithUpgView> upgrade_;
  std::unique_ptr<MasterWithAvdView> advanced_;
};

// The four worn kill-array pieces.
class MasterWithSomwView : public BaseView {
 public:
  MasterWithSomwView();
  ~MasterWithSomwView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
};

// The chosen wing sub-slot's piece composed into the next one: one page for the secondary and the god group.
class RexueWingEquipChildView : public SubView2 {
 public:
  RexueWingEquipChildView();
  ~RexueWingEquipChildView() override;
  void SetData(int stype);
  int SelectSlot() const { return select_slot_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OnAvd();

  Built<Ui> ui_{this};
  int select_slot_ = 0;
};

class RexueWingComposeView : public RexueSlotTabView {
 public:
  RexueWingComposeView();
  ~RexueWingComposeView() override;

 private:
  std::vector<FuzhuangRow> Rows() const override;
  void OnRowSelected(const FuzhuangRow* row) override;
  void ShowRow(FuzhuangRowRender& render, const FuzhuangRow& row) const override;
  // Each showing starts on the first row; a change of group keeps it.
  void OpenCallBack() override { select_index_ = 1; }

  std::unique_ptr<RexueWingEquipChildView> child_;
};

// The battle pet's gear in two groups of four, each composed into the next piece.
class RexueZhanchongComposePanel : public SubView {
 public:
  RexueZhanchongComposePanel();
  ~RexueZhanchongComposePanel() override;
  int Tab() const { return def_tabbar_index_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { FlushZhangCHongTabbar(); }
  void OnFlush(const FlushParams&) override {}
  void CloseCallBack() override { def_tabbar_index_ = 1; }
  void FlushZhangCHongTabbar();
  void FlushEquipList(int tab);
  void OnEquipCallBack(int index);
  void FlushConsume();
  void ComposePanel();
  void FlushTabRemind();

  Built<Ui> ui_{this};
  int def_tabbar_index_ = 1;
  int select_index_ = 1;
  std::optional<std::pair<int, int>> power_of_;  // the tab and row of the last power
};

}  // namespace tavo
