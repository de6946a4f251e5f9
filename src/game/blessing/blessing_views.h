// The blessing window with its prayer page, and the share list that the HUD's share icon opens.
#pragma once

#include <array>
#include <memory>

#include "game/blessing/blessing_data.h"
#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

// A modal window of two pages, the fortune and the prayers, over the hidden world. Its tab bar carries the prayer
// page's red dot.
class BlessingView : public BaseView {
 public:
  BlessingView();
  ~BlessingView() override;

  void TabSelectCellBack(int index);
  void TabbarRemind();
  // Whether the tab of that index (1 or 2) has its red dot.
  bool TabHasDot(int index) const { return index >= 1 && index <= 2 && dots_[index - 1]; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  Built<Ui> ui_{this};
  std::array<bool, 2> dots_{};
};

// The prayer page: pray for kind 1 or 2, with the next row's gain and cost, the prayers left and how far the next
// critical row is.
class MakeVowView : public SubView {
 public:
  MakeVowView();
  ~MakeVowView() override;

  void OnClickBless(int kind);
  void OnBlessQues();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  Built<Ui> ui_{this};
};

// The fortunes that friends shared, each accepted on its own; closing the list drops the rest.
class SharelistView : public BaseView {
 public:
  class ShareRender : public Render<BlessingShare> {
   public:
    void OnAccept();

   private:
    void CreateChildCallBack() override;
    void OnFlush(const BlessingShare& share) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
  };

  SharelistView();
  ~SharelistView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
