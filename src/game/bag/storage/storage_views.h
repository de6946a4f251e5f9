// The storage page of the bag window, its lock dialogs and the dialog that buys cells for the bag or the storage.
#pragma once

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/item/base_cell.h"

namespace tavo {

// A cell of the storage page. The page handles its taps; it is grey while the storage is locked.
class StorageCell : public ActBaseCell {
 public:
  StorageCell();

 protected:
  void OnFlush(const ItemDataWrapper& item) override;
  void OnFlushEmpty() override;
};

// The storage beside the bag: a double tap moves an item across, a single one opens its tip.
class StorageView : public SubView {
 public:
  StorageView();

 private:
  struct Ui;
  struct TapState {
    int item_id = 0;
    int count = 0;
    std::optional<EquipTip> from;
  };

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OnTapCell(const StorageCell& cell, EquipTip from);
  void MoveAcross(const ItemDataWrapper& item, EquipTip from, int position);

  Built<Ui> ui_{this};
  TapState tap_;
  Handle tap_timer_;
};

// Sets the first password.
class BagCkEncryptionView : public BaseView {
 public:
  BagCkEncryptionView();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
};

// Shows the lock state, and leads to unlocking, locking again, changing and removing the password.
class BagCkProtectView : public BaseView {
 public:
  BagCkProtectView();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
};

// Unlocks the storage for a while, or removes the password: one field, one request.
class BagCkPasswordView : public BaseView {
 public:
  using Send = void (*)(int password);
  BagCkPasswordView(ViewNode& view_def, int layout, Send send);

 private:
  void LoadCallBack() override;

  Send send_;
};

class BagCkTempUnlockView : public BagCkPasswordView {
 public:
  BagCkTempUnlockView();
};

class BagCkUnlockView : public BagCkPasswordView {
 public:
  BagCkUnlockView();
};

// Changes the password.
class BagCkResetPasswordView : public BaseView {
 public:
  BagCkResetPasswordView();

 private:
  void LoadCallBack() override;
};

// How many cells of one kind are for sale, what they cost and how they are bought.
class OpenCellModel {
 public:
  OpenCellModel(std::string title_path, std::string tip_txt);
  virtual ~OpenCellModel() = default;

  void SetNumChage(int delta);
  void SetMaxNum() { SetNumChage(9999); }
  void Reset() { open_num_ = need_gold_ = 0; }
  int GetOpenNum() const { return open_num_; }
  int64_t GetNeedGold() const { return need_gold_; }
  struct ResInfo {
    const std::string& title_path;
    const std::string& tip_txt;
  };
  // The dialog's title image and tip text for this kind of cell.
  ResInfo GetResInfo() const { return {title_path_, tip_txt_}; }

  // Zero or less means that nothing is for sale.
  virtual int GetCanExptendNum() const = 0;
  void SendReq() const;

 protected:
  virtual void UpdateNeedGold() = 0;
  virtual void Send() const = 0;

  int open_num_ = 0;
  int64_t need_gold_ = 0;

 private:
  std::string title_path_;
  std::string tip_txt_;
};

class BagOpenCellModel : public OpenCellModel {
 public:
  BagOpenCellModel();
  int GetCanExptendNum() const override;

 private:
  void UpdateNeedGold() override;
  void Send() const override;
};

class StorageOpenCellModel : public OpenCellModel {
 public:
  StorageOpenCellModel();
  int GetCanExptendNum() const override;

 private:
  void UpdateNeedGold() override;
  void Send() const override;
};

// Buys cells for gold, for the bag or for the storage.
class BagCkOpenCellView : public BaseView {
 public:
  BagCkOpenCellView();
  ~BagCkOpenCellView() override;

  // Opens for the model of that view, or closes when there is none.
  void SetViewForm(const ViewNode& view_def);
  const OpenCellModel& GetModel() const { return *model_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;
  void FlushNumbers();

  BagOpenCellModel bag_model_;
  StorageOpenCellModel storage_model_;
  OpenCellModel* model_ = &bag_model_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
