// The VIP window with its privileges pager and boss chapter cards, the VIP tip, and the two windows of a VIP boss
// chapter: the boss before the challenge and the win.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class VipView : public BaseView {
 public:
  VipView();
  ~VipView() override;

  // The text of a shortcut's unmet condition: role level first, then VIP level, then "开放".
  static std::string ShortcutTip(const Value& condition, int vip_level, int role_level);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void OnPage(int page);
  void OpenShortcut(int button);

  Built<Ui> ui_{this};
  int page_index_ = 1;
};

class VipTipView : public BaseView {
 public:
  VipTipView();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
};

class VipBossView : public BaseView {
 public:
  VipBossView();
  ~VipBossView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;

  Built<Ui> ui_{this};
};

// After the count of five seconds: the next chapter when it exists and the points suffice, else out of the dungeon.
class VipBossWinView : public BaseView {
 public:
  VipBossWinView();
  ~VipBossWinView() override;

  int SecondsLeft() const { return time_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;
  void Tick();
  static void Leave();

  Built<Ui> ui_{this};
  int time_ = 5;
  Handle timer_;
};

}  // namespace tavo
