// The out-of-print window, one pack at a time with arrows between them; the limited preferential window and its two
// pages: the supreme gifts of the daily gift bags, bought for money, and the baby gifts, the out-of-print packs by
// gift type.
#pragma once

#include <memory>
#include <vector>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/out_of_print/out_of_print_data.h"

namespace tavo {

class Alert;

class OutOfPrintView : public BaseView {
 public:
  OutOfPrintView();
  ~OutOfPrintView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void ReleaseCallBack() override;
  void Move(int step);
  void FlushArrows();
  void Buy();

  int gear_ = 1;
  std::unique_ptr<Alert> alert_;
  Built<Ui> ui_{this};
};

class LimitPreferentialView : public BaseView {
 public:
  LimitPreferentialView();
  ~LimitPreferentialView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  std::vector<std::unique_ptr<BaseView>> pages_;
  Built<Ui> ui_{this};
};

class SupremeGiftPage : public SubView {
 public:
  SupremeGiftPage();
  ~SupremeGiftPage() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override { position_ = 1; }
  void Buy();

  int position_ = 1;
  Built<Ui> ui_{this};
};

class BabyGiftPage : public SubView {
 public:
  BabyGiftPage();
  ~BabyGiftPage() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void CloseCallBack() override { item_index_ = 1; }
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void Buy();

  int item_index_ = 1;
  BabyGiftPack item_data_;
  std::unique_ptr<Alert> alert_;
  Built<Ui> ui_{this};
};

// The alert of a pack's purchase: its price when the noble level reaches the need, else the way to the noble VIP.
void AskOutOfPrint(std::unique_ptr<Alert>& alert, int pack, int64_t price, int need);
// The condition line of a pack, green when the need is within the role's noble level.
void ShowNeed(UiNodes& nodes, std::string_view name, int need, int size);

}  // namespace tavo
