// The castle siege's window, in the common frame, and three of its pages: the glory of the holding guild, the rules
// and the rewards. The fourth page, the worship of the city lord, is the worship feature's.
#pragma once

#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

// The next siege's date, the holding guild with its wins and its six post holders, and the way to the castle.
class WangChengZhengBaGloryView : public SubView {
 public:
  WangChengZhengBaGloryView();

  static constexpr int RolePostMaxCount = 6;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void FlushGlory();
  void FlushGoto();

  Built<Ui> ui_{this};
};

// The rules beside the castle leader's reward outfit and the present leader.
class WangChengZhengBaRuleView : public SubView {
 public:
  WangChengZhengBaRuleView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
};

// The reward rows of the holding guild beside the leader's reward outfit.
class WangChengZhengBaRewardsView : public SubView {
 public:
  WangChengZhengBaRewardsView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
};

class WangChengZhengBaView : public BaseView {
 public:
  WangChengZhengBaView();
  ~WangChengZhengBaView() override;

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  WangChengZhengBaGloryView glory_page_;
  WangChengZhengBaRuleView rule_page_;
  WangChengZhengBaRewardsView rewards_page_;
};

}  // namespace tavo
