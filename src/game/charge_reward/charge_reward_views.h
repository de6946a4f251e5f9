// The windows of the rewards of charging: the first charge, the first-pay luxury gift and the daily welfare.
#pragma once

#include "base/handle.h"
#include "game/common/base_view.h"

namespace tavo {

// The four first-charge tiers, a tab each: the price, the rewards by day or at once, and take or recharge.
class ChargeFirstView : public BaseView {
 public:
  ChargeFirstView();
  ~ChargeFirstView() override;

  int Page() const { return page_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void Select(int tier);
  void ShowPage(int page);
  void OnTake();

  Built<Ui> ui_{this};
  int tier_ = 1;
  int page_ = 0;  // from 0
};

// The two paid rows of the luxury gift by day: a day's rewards of both, and take or recharge for each row.
class FirstPayLuxuryGiftView : public BaseView {
 public:
  FirstPayLuxuryGiftView();
  ~FirstPayLuxuryGiftView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OnRow(int row);

  Built<Ui> ui_{this};
  int gift_index_ = 1;
};

// The daily welfare grades side by side, each taken once the charge total and the level allow it.
class DailyWelfareView : public BaseView {
 public:
  DailyWelfareView();
  ~DailyWelfareView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// The online-time card: a reward a row, unlocked by the accumulated online time, a countdown to the next one and a
// button that takes every unlocked reward.
class ThousandCardView : public BaseView {
 public:
  ThousandCardView();
  ~ThousandCardView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams&) override;
  void CountdownStep();

  Built<Ui> ui_{this};
  Handle timer_;
};

}  // namespace tavo
