// The windows of a dead main role.
#pragma once

#include "game/common/base_view.h"
#include "gameui/view/alert.h"

namespace tavo {

// What both share: they are modal, and name the killer.
class FuhuoBaseView : public BaseView {
 public:
  static constexpr int FONTSIZE = 25;

  void SetKillerName(std::string name);

 protected:
  using BaseView::BaseView;
  void UseLayout(int record);
  void ShowKiller() const;
  void CloseCallBack() override { killer_name_.clear(); }

 private:
  std::string killer_name_;
};

// After three seconds it offers the revive point, and the spot itself for one revive item.
class FuhuoView : public FuhuoBaseView {
 public:
  FuhuoView();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;

  void FlushTimer();
  void UpdateFuhuoStuff();
  void OnGoldFuHuoHandler();

  const int fuhuo_item_id_;
  int left_time_ = 0;
  Handle timer_;
};

// For where the server revives the role by itself: the time left, over a row of ways to grow stronger.
class FuhuoNoBtnView : public FuhuoBaseView {
 public:
  FuhuoNoBtnView();

  void SetCountDown(int seconds);
  // The gold revive's confirm dialog, made with the window's nodes; none before.
  const Alert* GetBuyAlert() const { return buy_alert_.get(); }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;

  void UpdateArrows() const;

  int left_time_ = 0;
  Handle timer_;
  // Offers the revive for gold; the server that revives the role by itself decides whether it is asked.
  std::unique_ptr<Alert> buy_alert_;
};

}  // namespace tavo
