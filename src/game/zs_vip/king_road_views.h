// The king road: its hub window behind a door until the road is opened, its level shop, and the small windows of
// its daily gifts, its daily exchange and its exchange for experience.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

// The discount of a factor as the king road writes it: 0.8 is 8, 0.85 is 85.
int KingRoadDiscount(double factor);

class KingRoadView : public BaseView {
 public:
  KingRoadView();
  ~KingRoadView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;
  void FlushDoor();

  Built<Ui> ui_{this};
};

class KingRoadShopView : public BaseView {
 public:
  KingRoadShopView();
  ~KingRoadShopView() override;

  int CurrentLevel() const { return cur_level_; }
  int TabCount() const { return max_lv_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void BuildTabs();
  void SelectTab(int level);
  void BuyAll();

  Built<Ui> ui_{this};
  int cur_level_ = 1;
  int max_lv_ = 10;
};

class KingRoadGiftView : public BaseView {
 public:
  KingRoadGiftView();
  ~KingRoadGiftView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

class KingRoadExchangeView : public BaseView {
 public:
  KingRoadExchangeView();

  // The exchanges of a day at the role's king road level, with the privilege cards' extra ones.
  static int Allowance(int level);

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
};

class KingRoadExpView : public BaseView {
 public:
  KingRoadExpView();

  int Count() const { return exchange_num_; }
  int Most() const { return max_num_; }

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void FlushCount();
  void Step(int by);

  int exchange_num_ = 1;
  int max_num_ = 1;
};

}  // namespace tavo
