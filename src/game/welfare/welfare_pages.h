// The welfare window's pages of online time, the seven-day login and resource retrieval, and the retrieval tip.
#pragma once

#include <memory>
#include <optional>

#include "base/value.h"
#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

class Alert;

class OnlineRewardView : public SubView {
 public:
  OnlineRewardView();
  ~OnlineRewardView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams&) override;
  void FillRows();
  void FlushHead();
  void Tick();

  Built<Ui> ui_{this};
};

class WelfareLoginView : public SubView {
 public:
  WelfareLoginView();
  ~WelfareLoginView() override;
  int Selected() const { return getindex_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void ReleaseCallBack() override;
  void Refresh();
  void Select(int day);
  void AutoSelect();
  void FlushButtons(int day);
  void FlushLabels();
  void FlushProgress();
  void FlushArrows();

  int getindex_ = 1;
  Built<Ui> ui_{this};
};

class WelfareFindresView : public SubView {
 public:
  WelfareFindresView();
  ~WelfareFindresView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams&) override;
  void FindAll(int value_type);

  int64_t need_yb_ = 0;
  int64_t need_zs_ = 0;
  std::unique_ptr<Alert> confirm_;
  std::unique_ptr<Alert> not_enough_;
  Built<Ui> ui_{this};
};

// Buys retrievals of one task: a count within 1 and the times left, its cost and its rewards.
class FindresTips : public BaseView {
 public:
  FindresTips();
  ~FindresTips() override;
  int64_t Count() const { return item_count_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void ShowCount(int64_t count);
  void Step(int delta);
  void Buy();

  int tip_type_ = 1;  // 1 coins, 2 gold
  Value awards_list_;
  int64_t item_count_ = 1;
  std::optional<int64_t> item_price_cfg_;
  int task_id_ = 0;
  int64_t max_num_ = 1;
  std::unique_ptr<Alert> not_enough_;
  Built<Ui> ui_{this};
};

// A retrieval's rewards for a count: ceil(num × count × 0.5) with coins, ceil(num × count) with gold.
int64_t FindresRewardCount(int64_t num, int64_t count, int tip_type);

}  // namespace tavo
