// The consignment window (the market's buy and sell pages, the red-diamond page), the listing dialog, the exchange of
// red diamonds and the pop-up of red diamonds gained.
#pragma once

#include <memory>
#include <optional>

#include "base/singleton.h"
#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class ConsignView : public BaseView {
 public:
  ConsignView();
  ~ConsignView() override;

 private:
  void ShowIndexCallBack(int) override { Flush(); }
};

// The market's listings by category, and the purchase of the chosen one.
class ConsignBuyView : public SubView {
 public:
  ConsignBuyView();
  ~ConsignBuyView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;
  void UpdateList();
  void OnBuy();

  Built<Ui> ui_{this};
  std::optional<int> chosen_handle_;
};

// The bag items that may be listed and the player's own listings, with the list and withdraw buttons.
class ConsignSellView : public SubView {
 public:
  ConsignSellView();
  ~ConsignSellView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void OnShelves();
  void OnUnshelves();

  Built<Ui> ui_{this};
  bool asked_own_listings_ = false;
};

// Red diamonds for money, through the payment road.
class ConsignRedDrillView : public SubView {
 public:
  ConsignRedDrillView();
  ~ConsignRedDrillView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// The listing dialog: the item, its recommended price and the price box.
class ConsignShelvesTips : public BaseView, public Singleton<ConsignShelvesTips> {
 public:
  static constexpr char EditBoxInitNum[] = "0";

  ConsignShelvesTips();
  ~ConsignShelvesTips() override;

  // The bag item to list; the dialog shows it.
  void SetItem(const ItemDataWrapper& item);
  // What the box holds, as the cleaning of an ended edit leaves it.
  std::string PriceText() const;
  void OnClickOK();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  Built<Ui> ui_{this};
  std::optional<ItemDataWrapper> consign_cell_data_;
};

// Red diamonds into gold and bound gold, in whole units.
class RedDrillExchangePage : public BaseView, public Singleton<RedDrillExchangePage> {
 public:
  RedDrillExchangePage();
  ~RedDrillExchangePage() override;

  int SelectNum() const { return select_num_; }
  void OnAdd();
  void OnRecede();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override { select_num_ = 1; }
  void ReleaseCallBack() override { select_num_ = 1; }
  void ReadRate();
  void ShowCounts();

  int select_num_ = 1;
  int64_t consume_count_ = 1;
  int64_t award_count1_ = 1;
  int64_t award_count2_ = 1;
};

// The red diamonds just gained.
class RedDrilleTipView : public BaseView {
 public:
  RedDrilleTipView();
  ~RedDrilleTipView() override;

  void SetNumber(int64_t number) { num_ = number; }
  int64_t Number() const { return num_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
  int64_t num_ = 0;
};

}  // namespace tavo
