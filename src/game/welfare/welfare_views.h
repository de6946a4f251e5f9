// The welfare window with its column of tabs, and its pages: the daily sign-in, the gift code, the update notice and
// the follow page; the accumulated-sign chest tip and the financing notice.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/welfare/welfare_ctrl.h"

namespace tavo {

class Alert;
class SignInPage;

class WelfareView : public BaseView {
 public:
  WelfareView();
  ~WelfareView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  std::vector<ViewNode*> TabList() const;
  void SetDot(std::string_view key, bool shown);

  std::vector<std::unique_ptr<BaseView>> pages_;
  SignInPage* sign_in_ = nullptr;
  Built<Ui> ui_{this};
};

class SignInPage : public SubView {
 public:
  SignInPage();
  ~SignInPage() override;
  // Scrolls the grid to the day to sign at its next build.
  void ArmJump() { can_jump_ = true; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;
  void BuildGrid();
  void FlushChests();
  void ScrollToDay(bool only_when_armed);
  void OnCell(const SignInCell& cell);
  void OnChest(int chest);

  int first_can_get_ = 0;
  bool can_jump_ = true;
  std::unique_ptr<Alert> find_back_alert_;
  Built<Ui> ui_{this};
};

// The gift code's address, signed for the main role: a code of 20 characters goes to one endpoint, any other to the
// second; and the hints of their replies, none for a reply that says nothing.
std::string GiftCodeUrl(std::string_view code);
const char* GiftReplyA(std::string_view body);
const char* GiftReplyB(std::string_view body);

class GiftCodePage : public SubView {
 public:
  GiftCodePage();
  ~GiftCodePage() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void Redeem();
  Built<Ui> ui_{this};
};

class UpdateAffichePage : public SubView {
 public:
  UpdateAffichePage();

 private:
  void LoadCallBack() override;
};

class WechatAttentionPage : public SubView {
 public:
  WechatAttentionPage();

 private:
  void LoadCallBack() override;
};

class AddSignRewardTipsView : public BaseView {
 public:
  AddSignRewardTipsView();
  ~AddSignRewardTipsView() override;
  void SetViewData(const SignChestTip& data);

 private:
  struct Ui;
  void LoadCallBack() override;
  void OnFlush(const FlushParams&) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void ReleaseCallBack() override { data_ = {}; }

  SignChestTip data_;
  Built<Ui> ui_{this};
};

class CkBuyFinancingView : public BaseView {
 public:
  CkBuyFinancingView();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
};

}  // namespace tavo
