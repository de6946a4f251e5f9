// The blacklist windows: the list of blocked roles, each with a tick, with buttons to add a role and to remove the
// ticked ones; and the window that blocks a role by its name. Both read and change the society's blacklist.
#pragma once

#include "game/chat/chat_data.h"
#include "game/common/xui_base_view.h"

namespace tavo {

class BlacklistView : public XuiBaseView {
 public:
  BlacklistView();
  ~BlacklistView() override;

  void RemoveBlackHandler();

 protected:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;

 private:
  struct Ui;
  // A missing handler binds nothing, and says so.
  void BtnBindEven(std::string_view node, std::function<void()> handler);
  Built<Ui> ui_{this};
};

class AddBlacklistView : public XuiBaseView {
 public:
  AddBlacklistView();
  ~AddBlacklistView() override;
  void OnAddBlacklist();

 protected:
  void LoadCallBack() override;
};

}  // namespace tavo
