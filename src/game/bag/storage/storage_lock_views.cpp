// The dialogs of the storage's password. The server keeps the password and the state; these only ask, and follow
// the state it reports. What the player types goes into the request and nowhere else.
#include <charconv>

#include "engine/widgets/x_edit_box.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_strings.h"
#include "game/bag/storage/storage_views.h"
#include "game/common/color.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace tavo {
namespace {

// Reads passwords as numbers, checks their form and sends the matching request. The lock state
// lives in the bag model; the encryption and protect dialogs listen for its change and redraw or
// close, while the others close right after sending. The protect dialog leads to the rest and
// gives way to the encryption dialog when no lock is set.
constexpr char kLayout[] = "storage_ui_cfg";
// Loaded by each dialog here beside the layout entry of its own.
constexpr int kSharedEntry = 7;
// The request carries an int; nine digits always fit.
constexpr size_t kMostDigits = 9;

BagData& Bag() { return BagData::Instance(); }

// An empty field is the password 0. Anything but up to nine digits is refused with a hint.
std::optional<int> ReadPassword(const std::shared_ptr<XEditBox>& box) {
  // A missing edit box reads like an empty field.
  const std::string text = box ? box->getText() : std::string();
  int password = 0;
  if (text.empty()) return password;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), password);
  // from_chars is content with a leading number: for 12a it yields 12 and stops at the a, which
  // the comparison with the end catches. It also accepts a minus, so -5 is refused by its first
  // character.
  if (text.size() > kMostDigits || error != std::errc() || end != text.data() + text.size() || text[0] == '-' ||
      text[0] == '+') {
    SysMsgCtrl::ErrorRemind(Language::Bag::PasswordDigits);
    return std::nullopt;
  }
  return password;
}

}  // namespace

// --- Setting the first password

BagCkEncryptionView::BagCkEncryptionView() : BaseView(ViewDef("StorageEncryption")) {
  config_tab_ = {{kLayout, 1}, {kLayout, kSharedEntry}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void BagCkEncryptionView::LoadCallBack() {
  SetText("btn_OK", "确定");
  AddEvent(Bag(), BagData::STORAGE_LOCK_TYPE_CHANGE, [this] { Flush(); });
  OnClick("btn_OK", [this] {
    const std::optional<int> first = ReadPassword(Get<XEditBox>("edit_password"));
    const std::optional<int> again = ReadPassword(Get<XEditBox>("edit_password_again"));
    if (!first || !again) return;
    // Compares the typed text and not the numbers: 007 and 7 both read as 7 but count as a
    // mismatch.
    if (Get<XEditBox>("edit_password")->getText() != Get<XEditBox>("edit_password_again")->getText()) {
      return SysMsgCtrl::ErrorRemind(Language::Bag::PasswordMismatch);
    }
    // The dialog stays open after sending. OnFlush closes it once the model holds a state other
    // than NOT_LOCKED, so until then the player can try again.
    BagCtrl::SendStorageSetLockReq(*first);
  });
  OnClick("btn_cancel", [this] { CloseHelper(); });
}

void BagCkEncryptionView::OnFlush(const FlushParams&) {
  if (Bag().GetStorageLockType() != LOCKSTATEID::NOT_LOCKED) CloseHelper();
}

// --- The state of the lock

BagCkProtectView::BagCkProtectView() : BaseView(ViewDef("StorageProtect")) {
  config_tab_ = {{kLayout, 2}, {kLayout, kSharedEntry}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void BagCkProtectView::LoadCallBack() {
  AddEvent(Bag(), BagData::STORAGE_LOCK_TYPE_CHANGE, [this] { Flush(); });
  OnClick("btn_qxbh", [] { ViewDef("StorageUnlock").Open(); });
  OnClick("btn_lsjs", [] {
    // The state is read at the click. LOCKED leads to the dialog that asks for the password,
    // UNLOCKED requests the lock back at once without one, and NOT_LOCKED does nothing.
    const LOCKSTATEID state = Bag().GetStorageLockType();
    if (state == LOCKSTATEID::LOCKED) ViewDef("StorageTempUnlock").Open();
    if (state == LOCKSTATEID::UNLOCKED) BagCtrl::SendStorageRecoveryLockReq();
  });
  OnClick("btn_xgmm", [] { ViewDef("StorageResetPassword").Open(); });
}

void BagCkProtectView::OnFlush(const FlushParams&) {
  const LOCKSTATEID state = Bag().GetStorageLockType();
  // Also reached through the change event when the lock is removed while this dialog is open. The
  // encryption dialog then takes its place.
  if (state == LOCKSTATEID::NOT_LOCKED) {
    ViewDef("StorageEncryption").Open();
    CloseHelper();
    return;
  }
  const bool locked = state == LOCKSTATEID::LOCKED;
  // The state serves as an index here, which relies on SetStorageLockType storing nothing above
  // LOCKED.
  SetText("lbl_lock_state", Language::Bag::StroageLockType[static_cast<int>(state)],
          locked ? COLOR3B::RED : COLOR3B::GREEN);
  SetText("btn_lsjs", locked ? Language::Bag::LSJS : Language::Bag::HFBH);
}

// --- One password, one request

BagCkPasswordView::BagCkPasswordView(ViewNode& view_def, int layout, Send send) : BaseView(view_def), send_(send) {
  // A derived dialog supplies its view, its layout entry and the function that sends; reading the
  // password and closing are shared.
  config_tab_ = {{kLayout, layout}, {kLayout, kSharedEntry}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void BagCkPasswordView::LoadCallBack() {
  OnClick("btn_OK", [this] {
    const std::optional<int> password = ReadPassword(Get<XEditBox>("edit_password"));
    if (!password) return;
    // Closes without waiting for the answer. A changed lock state reaches the protect dialog
    // through its event.
    send_(*password);
    CloseHelper();
  });
  OnClick("btn_cancel", [this] { CloseHelper(); });
}

BagCkTempUnlockView::BagCkTempUnlockView()
    : BagCkPasswordView(ViewDef("StorageTempUnlock"), 3, &BagCtrl::SendStorageTempUnlockReq) {}

BagCkUnlockView::BagCkUnlockView() : BagCkPasswordView(ViewDef("StorageUnlock"), 4, &BagCtrl::SendStorageDelLockReq) {}

// --- Changing the password

BagCkResetPasswordView::BagCkResetPasswordView() : BaseView(ViewDef("StorageResetPassword")) {
  config_tab_ = {{kLayout, 5}, {kLayout, kSharedEntry}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void BagCkResetPasswordView::LoadCallBack() {
  OnClick("btn_OK", [this] {
    const std::optional<int> old_password = ReadPassword(Get<XEditBox>("edit_old_password"));
    const std::optional<int> new_password = ReadPassword(Get<XEditBox>("edit_password"));
    const std::optional<int> again = ReadPassword(Get<XEditBox>("edit_password_again"));
    if (!old_password || !new_password || !again) return;
    // Only the two entries of the new password are compared here; the old one goes to the server
    // as typed, read as a number.
    if (Get<XEditBox>("edit_password")->getText() != Get<XEditBox>("edit_password_again")->getText()) {
      return SysMsgCtrl::ErrorRemind(Language::Bag::PasswordMismatch);
    }
    // Old first, then new: both are plain ints, so the compiler would not notice a swap.
    BagCtrl::SendStorageChangeLockReq(*old_password, *new_password);
    CloseHelper();
  });
  OnClick("btn_cancel", [this] { CloseHelper(); });
}

}  // namespace tavo
