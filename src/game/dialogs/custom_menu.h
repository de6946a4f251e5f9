// The menu that opens on another player. UiInstanceMgr::OpenCustomMenu shows it.
#pragma once

#include "game/common/base_view.h"
#include "game/dialogs/menu_item.h"

namespace tavo {

class CustomMenu : public BaseView {
 public:
  CustomMenu();

  // Of its top left corner; the middle of the screen without one.
  void SetPosition(std::optional<Vec2> position) { position_ = position; }
  void SetParam(MenuTarget target, std::vector<MenuItem> items);
  void BindCloseCallBack(std::function<void()> callback) { close_callback_func_ = std::move(callback); }

 private:
  struct Ui;

  void OpenCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void SetRoleInfoShow(const MenuTarget& target);
  void FlushTarceInfo(const MenuTarget& target);
  void FitAndPlace();
  void OnClickHandler(MenuItem item);

  std::optional<MenuTarget> param_;
  std::vector<MenuItem> items_;
  std::optional<Vec2> position_;
  std::function<void()> close_callback_func_;
  bool closes_on_press_ = true;
  Built<Ui> ui_{this};
};

}  // namespace tavo
