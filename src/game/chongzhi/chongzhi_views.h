// The recharge page of the noble VIP window and the free recharge game.
#pragma once

#include <memory>
#include <vector>

#include "base/handle.h"
#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

class AnimateSprite;

// The price tiers, today's free recharges and the way to the free recharge game and the privilege cards.
class ChongzhiView : public SubView {
 public:
  ChongzhiView();
  ~ChongzhiView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void UpdateGuideEffect();
  void OnFreeRecharge();
  void OnGoldChange(int64_t gained);
  // The diamonds and coins at the foot of the page.
  void ShowBalances();

  Built<Ui> ui_{this};
};

// A count-in, then as many taps as the player can make in the round; the server answers with the money won.
class FreeRechargeView : public BaseView {
 public:
  FreeRechargeView();
  ~FreeRechargeView() override;

  // The seconds left of the countdown, the 3 of the lock included; 0 before the first countdown.
  int LeftTime() const { return left_time_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams&) override;
  void StartCountdown();
  void Tick();
  void OnMoneyChange(double change);
  void FlyCoins(int64_t amount);
  void RemoveCoins();
  void FlushVip();
  void ShowGlow(bool shown);

  Built<Ui> ui_{this};
  int left_time_ = 0;
  Handle timer_;
  int64_t sum_money_ = 0;
};

}  // namespace tavo
