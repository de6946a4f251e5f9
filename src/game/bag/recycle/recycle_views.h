// The recycle page of the bag window, its settings window, the show of recycled items and the recycle detail dialog.
#pragma once

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/item/base_cell.h"

namespace tavo {

// A candidate; grey while it is not marked for recycling. Its tip puts it in or takes it out.
class RecycleCell : public BaseCell {
 public:
  RecycleCell();

 protected:
  void OnFlush(const ItemDataWrapper& item) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// The candidates, marked ones first, what the marked ones give, and the recycle button.
class RecycleView : public SubView {
 public:
  RecycleView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void Rebuild();
  void OnClickMelting();
  void OnClickAutomatic();

  Built<Ui> ui_{this};
  std::vector<ItemRef> list_;  // As the last refresh showed it.
};

// Which families of equipment are candidates, group by group.
class RecycleSetView : public BaseView {
 public:
  RecycleSetView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override { tab_index_ = 1; }

  Built<Ui> ui_{this};
  int tab_index_ = 1;  // The group shown.
  std::vector<int> group_indexes_;
};

// One recycled item after another, each closed by a tap.
class RecycleShowView : public BaseView {
 public:
  RecycleShowView();

  void SetData(const ItemDataWrapper& item, bool need_check);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
  std::optional<ItemDataWrapper> item_;
  bool need_check_ = false;
};

// What recycling the marked candidates would give, and a plain or a doubled recycle of them.
class RecycleDetailView : public BaseView {
 public:
  RecycleDetailView();
  ~RecycleDetailView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void Recycle(int btn_index);

  Built<Ui> ui_{this};
};

}  // namespace tavo
