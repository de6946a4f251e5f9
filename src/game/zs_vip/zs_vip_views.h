// The noble VIP window and the pages of its own: the VIP day gifts, the noble grades, the noble investments, the
// privilege cards and the noble maps.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

class Alert;

// A picture of the noble VIP atlas as a rich-text mark.
std::string ZsVipImage(std::string_view name);
// A number as digit pictures "<prefix><digit>" of the noble VIP atlas, as rich-text marks.
std::string ZsVipDigits(int64_t number, std::string prefix);
// The noble level as the header and the pages write it: the word and its digits, as markup; empty for level 0.
std::string NobleLevelMarks(int level);

// A page for each VIP grade: its day gift, bought once the role has the grade, and its privileges.
class ZsVipVipPage : public SubView {
 public:
  ZsVipVipPage();
  ~ZsVipVipPage() override;

  // The purchase dialog, kept while the page lives, so that its "do not ask again" holds.
  Alert& GetAlert();
  int CurrentPage() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void FlushArrows();
  void Turn(int step);

  Built<Ui> ui_{this};
  std::unique_ptr<Alert> alert_;
};

// A page for each noble grade: its free reward, its gift and a carousel of its privileges.
class ZsVipNoblePage : public SubView {
 public:
  ZsVipNoblePage();
  ~ZsVipNoblePage() override;

  Alert& GetAlert();
  int CurrentPage() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void FlushArrows();
  void Turn(int step);

  Built<Ui> ui_{this};
  std::unique_ptr<Alert> alert_;
};

// The noble investments open to the role, bought for money and paying out day by day.
class ZsInvestView : public SubView {
 public:
  ZsInvestView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OnFlush(const FlushParams&) override;
  void Scroll(float by);

  Built<Ui> ui_{this};
};

// The four privilege cards side by side: buying, renewing and the reward of the day, and the bundle of cards.
class ZsPrivilegeView : public SubView {
 public:
  ZsPrivilegeView();

  // The offset of the price set: 2 for the channels that pay the second set, else 0.
  static int PriceSetOffset();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// The noble grades laid out before a carousel of the five noble maps, each with a link into its tier's map.
class ZsVipMapPage : public SubView {
 public:
  ZsVipMapPage();
  ~ZsVipMapPage() override;

  // The z-order of map node 1 to 5; 5 stands in front.
  int MapOrder(int map) const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;
  void ShowGrade(int grade);
  void OnMapLink();
  Alert& GetAlert();

  Built<Ui> ui_{this};
  std::unique_ptr<Alert> alert_;
  int page_award_idx_ = 1;
};

// The window: the VIP or noble progress over five pages.
class ZsVipView : public BaseView {
 public:
  ZsVipView();
  ~ZsVipView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void TabbarSelectCallBack(ViewNode& page) override;
  void FlushVipHeader();
  void FlushNobleHeader();

  Built<Ui> ui_{this};
  ZsVipVipPage vip_page_;
  ZsVipNoblePage noble_page_;
  ZsInvestView invest_page_;
  ZsPrivilegeView privilege_page_;
  ZsVipMapPage map_page_;
};

}  // namespace tavo
