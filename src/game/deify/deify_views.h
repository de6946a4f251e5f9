// The office window: the rank page, the ranking page, and the door over both before activation.
#pragma once

#include <memory>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

// The rank, its insignia, attributes and power, the cost of the next rank, and the tasks that earn it.
class DeifyView : public SubView {
 public:
  DeifyView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OnPromote();

  Built<Ui> ui_{this};
};

// The three highest office ranks among the players, and the damage bonus of the ranking.
class DeifyRankView : public SubView {
 public:
  DeifyRankView();

  // The insignia of a ranking row, as the office page shows the same rank.
  static int InsigniaPhase(int64_t ranking_value);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
  // Answers to the model requests check it: they may arrive after this page is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class DeifyMainView : public BaseView {
 public:
  DeifyMainView();
  ~DeifyMainView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnActivate();

  Built<Ui> ui_{this};
  bool need_open_the_door = false;
  DeifyView deify_page_;
  DeifyRankView rank_page_;
};

}  // namespace tavo
