// Three small windows that show a set of items: what a reward holds, the prizes of a draw, and the bag's items that
// feed the growth window that is open.
#pragma once

#include <vector>

#include "config/award.h"
#include "game/common/base_view.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class AwardShowTip : public BaseView {
 public:
  AwardShowTip();
  ~AwardShowTip() override;

  void SetData(std::string text, std::vector<ItemDataWrapper> item_list);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OnFlush(const FlushParams& params) override;

  std::string text_;
  std::vector<ItemDataWrapper> item_list_;
  Built<Ui> ui_{this};
};

class PrizePoolView : public BaseView {
 public:
  PrizePoolView();
  ~PrizePoolView() override;

  void SetPrizePoolData(std::vector<Award> prizes) { prize_data_ = std::move(prizes); }

 private:
  struct Ui;

  void OpenCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;

  std::optional<std::vector<Award>> prize_data_;
  Built<Ui> ui_{this};
};

class QuickUseBagView : public BaseView {
 public:
  static constexpr int kLeastCells = 20;

  QuickUseBagView();
  ~QuickUseBagView() override;

  // Which growth window the bag serves: 0 for none.
  static int ShowTypeOfOpenViews();
  static std::vector<ItemDataWrapper> GetCellList(int show_type);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;

  int show_type_ = 0;
  Built<Ui> ui_{this};
};

}  // namespace tavo
