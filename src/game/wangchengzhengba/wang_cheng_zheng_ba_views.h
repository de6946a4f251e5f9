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

// The sign-up for the next siege: the guilds signed up with their places, levels and members, the role's guild, the
// castle leader and the outfit the leader wins, and the sign-up for the guild's leader and assistant.
class WangChengZhengBaApplyView : public BaseView {
 public:
  WangChengZhengBaApplyView();
  ~WangChengZhengBaApplyView() override;

  static constexpr int kShownRows = 8;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override { frame_change_ = {}; }

  Built<Ui> ui_{this};
  Handle frame_change_;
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
