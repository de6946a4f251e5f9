// The bag window, its bag page and the cell of the bag's grids.
#pragma once

#include "game/bag/recycle/recycle_views.h"
#include "game/bag/storage/storage_views.h"
#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/item/base_cell.h"

namespace tavo {

// An item cell of the role's own items, with a red dot on items that wait to be used. It shows no selection.
class BagCell : public BaseCell {
 public:
  BagCell();

 protected:
  void OnFlush(const ItemDataWrapper& item) override;
  void OnFlushEmpty() override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// The grid of the bag, by item-type tab, with the money row and the tidy button.
class BagView : public SubView {
 public:
  BagView();

  // Makes `tab` current when it is given, and refills every cell from the current tab.
  void FlushBagGrid(std::optional<int> tab = {});

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

  void FlushCellChange();
  void FlushBagOpenCell();
  void FlushMoney();
  void SelectTabCallback(int tab);
  void OnClickCleanupHandler();
  void SelectCellCallBack(const BagCell& cell);
  void GrowGrid();

  Built<Ui> ui_{this};
  int bag_type_ = 1;  // A BagType; tab 1 again whenever the strip is built.
};

// The popular items of the first store, bought without leaving the bag.
class BagShopView : public SubView {
 public:
  BagShopView();
  ~BagShopView() override;

  // "BagShop2" is the buy button of the second row.
  UiNodeAnswer OnGetUiNode(std::string_view name) override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void FlushMoney();

  Built<Ui> ui_{this};
};

class AccordionComposeRender;

// Making a product of materials, by the recipes of the bag's compose types.
class BagComspoePanel : public SubView {
 public:
  BagComspoePanel();
  ~BagComspoePanel() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void Refresh(bool show_again);
  void SelectChildNodeCallback(AccordionComposeRender& row);
  // Expands the group of the recipe that makes the item and selects it; nothing when no listed recipe makes it.
  void FlushShowView();
  void FlushAllRemind();
  void FlushChildRemind(bool select);

  Built<Ui> ui_{this};
  // The selected recipe, kept while the panel stays built.
  std::optional<int> tree_;
  int child_ = 1;
  int second_ = 1;
};

// The full-screen window of the bag, the recycling, the personal shop, the storage and composing.
class MainBagView : public BaseView {
 public:
  MainBagView();
  ~MainBagView() override;

  void TabbarSelectCallBack(ViewNode& page) override;

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  BagView bag_page_;
  RecycleView recycle_page_;
  BagShopView shop_page_;
  StorageView storage_page_;
  BagComspoePanel compose_page_;
};

}  // namespace tavo
