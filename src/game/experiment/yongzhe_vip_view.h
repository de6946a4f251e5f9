// The VIP brave page of the trial window: the VIP boss chapters (the next chapter, the way to the next fifth chapter
// and its milestone reward, the challenge) beside the VIP level rewards, one page a level with its privileges.
#pragma once

#include <string>

#include "game/common/sub_view.h"

namespace tavo {

class YongZheVipView : public SubView {
 public:
  YongZheVipView();
  ~YongZheVipView() override;

  int CurrentPage() const { return page_; }
  // The chapter number as digit pictures, and the VIP title of a page; empty for a page of 0 or less.
  static std::string ChapterMarks(int chapter);
  static std::string VipTitle(int page);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  void OnPageChangeCallBack(int page);
  void FlushPageBtn();
  void FlushBtnReward();
  void FlushAwardList(int page);
  void VipTeQuanNum(int page);
  void FlushRewIndex();
  void OnLeft();
  void OnRight();
  static void OnEnterBossGuan();
  void OnVipReward();
  static int StartPage();

  Built<Ui> ui_{this};
  int page_ = 1;
};

}  // namespace tavo
