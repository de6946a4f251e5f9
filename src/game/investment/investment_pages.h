// The pages of the investment window: the investment plan, the boss investment, the boss bounty, the consumption,
// gratitude and daily charge tiers, the everyday welfare, the daily rebate and luxury gifts, and the infinite
// resources.
#pragma once

#include <optional>

#include "game/common/sub_view.h"
#include "game/widgets/countdown_label.h"

namespace tavo {

// The time left in the server day, in green, and the ended text in red at 0.
CountdownLabelOptions DayLeftOptions();

struct InfiniteTier;
// The price that a tier's activation pays: the second price on phones and tablets, the first elsewhere; 0 without.
double InfinitePaidPrice(const InfiniteTier& tier);

class InvestmentChildView : public SubView {
 public:
  InvestmentChildView();
  ~InvestmentChildView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams&) override;

  int select_index_ = 1;
  Built<Ui> ui_{this};
};

class BossInvestmentView : public SubView {
 public:
  BossInvestmentView();
  ~BossInvestmentView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

class BossOfferView : public SubView {
 public:
  BossOfferView();
  ~BossOfferView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams&) override;
  void OnTab(int position, int big_type);
  void OnClaim();

  int tab_index_ = 1;
  std::optional<int> boss_index_;
  Built<Ui> ui_{this};
};

// One page for the consumption tiers, the gratitude gifts and the day's charge tiers.
class XiaofeiView : public SubView2 {
 public:
  XiaofeiView();
  ~XiaofeiView() override;
  enum class Tab { Xiaofei, OweCharge, DailyChange };
  Tab OpenTab() const;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

class EverydayWelfareView : public SubView {
 public:
  EverydayWelfareView();
  ~EverydayWelfareView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// One page for the daily rebate and the luxury gifts.
class InvestmentRebateView : public SubView2 {
 public:
  InvestmentRebateView();
  ~InvestmentRebateView() override;
  bool IsLuxuryTab() const;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

class InfiniteView : public SubView {
 public:
  InfiniteView();
  ~InfiniteView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
