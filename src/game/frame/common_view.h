// The window frame on screen. CommonCtrl is its only user.
#pragma once

#include "game/common/base_view.h"
#include "game/scene/role_display.h"
#include "gameui/widgets/fight_power_view.h"

namespace tavo {

class CommonCtrl;

class CommonView : public BaseView {
 public:
  explicit CommonView(const CommonCtrl& ctrl);

  // Closing the frame closes the window in it; Hide takes away only the frame.
  void Close() override;
  void CloseHelper() override { Close(); }
  void Hide() { BaseView::Close(); }
  // Comes to the front, and reads the window again in the next frame.
  void Refresh();

  // Null hides it.
  void ShowPower(std::shared_ptr<const PowerRequest> request);
  FightPowerView& Power();
  std::optional<RoleDisplay>& Model();

 private:
  struct TabRow;
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  bool BuildsEntry(const LayoutEntry&) const override { return true; }
  bool NeedsCommonView() const override { return false; }

  void LoadMoney();
  void FlushMoneyShow();
  void PlacePower();
  BaseView* FlushTabRow(TabRow& row, BaseView* owner);
  void ComeOver(const BaseView& window);
  void FlushRedDots(TabRow& row);
  void OnTabSelected(TabRow& row, int position);

  const CommonCtrl& ctrl_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
