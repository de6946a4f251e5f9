// The donation window: the gold and diamond rankings as two tabs of one page.
#pragma once

#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

struct DonationRanking;

class DonationSubView : public SubView2 {
 public:
  DonationSubView();

  // The digits of a shown total: whole, without a point or a sign.
  static std::string TotalDigits(int64_t shown);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;
  void FlushPlayer(const DonationRanking& ranking);
  void OnAction();

  Built<Ui> ui_{this};
  int type_ = 0;  // 1 the gold tab, 2 the diamond tab.
};

class DonationView : public BaseView {
 public:
  DonationView();
  ~DonationView() override;

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  DonationSubView page_;
};

}  // namespace tavo
