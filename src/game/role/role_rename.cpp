/*
 * Runs two name dialogs that share an edit box, an Alert and the clear-and-close step. A confirm
 * reads the box, puts the name into the alert's question and closes the dialog; the request goes
 * out only from the alert's OK callback. Renaming checks the name first, while the trace dialog
 * overrides the confirm step and skips that check.
 */
#include "game/role/role_rename.h"
#include "game/common/common_strings.h"

#include "base/format.h"
#include "base/utf8.h"
#include "engine/widgets/x_edit_box.h"
#include "game/common/chat_filter.h"
#include "game/common/name_input.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/view/alert.h"

namespace tavo {
namespace {

// A name must satisfy both limits. Exactly 12 units and 6 characters still pass.
constexpr size_t kMaxFontUnits = 12;
constexpr size_t kMaxCharacters = 6;

}  // namespace

RoleRename::RoleRename() {
  is_modal_ = true;
  config_tab_ = {{"rename_ui_cfg", 1}};
}

RoleRename::~RoleRename() = default;

// The first failing check wins, so a name that is both too long and illegal reports its length.
std::optional<std::string_view> RoleRename::CheckName(std::string_view name) {
  if (name.empty()) return Language::Common::EditName;
  if (Utf8::FontCount(name) > kMaxFontUnits || Utf8::Length(name) > kMaxCharacters) return Language::Common::NameToLong;
  if (ChatFilter::Instance().IsIllegal(name) || name.find('*') != std::string_view::npos ||
      name.find_first_of(" \t\n\v\f\r") != std::string_view::npos) {
    return Language::Common::IllegalContent;
  }
  return std::nullopt;
}

void RoleRename::LoadCallBack() {
  OnClick("btn_rename_confirm", [this] { OnConfirm(); });
  OnClick("btn_rename_cancel", [this] { ClearAndClose(); });
  SetShown("btn_windows_close", false);  // the rename dialog closes by its cancel button
  if (const auto box = FindNode<XEditBox>("edit_input_4_4")) {
    box->addEditEventListener([](XEditBox& edited, EditBoxEvent event) {
      // Only the unit limit is applied while typing; the character limit waits for CheckName on
      // confirm.
      if (event == EditBoxEvent::Return && ClampTypedName(edited, kMaxFontUnits)) {
        SysMsgCtrl::ErrorRemind(Language::Common::ContentToLong);
      }
    });
  }
}

void RoleRename::ClearAndClose() {
  if (const auto box = FindNode<XEditBox>("edit_input_4_4")) box->setText("");
  Close();
}

void RoleRename::OnConfirm() {
  const auto box = FindNode<XEditBox>("edit_input_4_4");
  if (!box) return;
  const std::string name = box->getText();
  if (const auto failure = CheckName(name)) return SysMsgCtrl::ErrorRemind(*failure, true);
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(Format(Language::Role::ReNameConfirm, name));
  // The name is captured by value because the box is cleared before the player answers.
  alert_->SetOkFunc([name] {
    if (!name.empty()) RoleCtrl::SendRoleResetName(name, 1);
  });
  alert_->Open();
  ClearAndClose();
}

void RoleTrace::LoadCallBack() {
  // The base hides the close button, so it must run before the button is shown again.
  RoleRename::LoadCallBack();
  SetText("label_rename", Language::Role::TraceTxt);
  SetShown("btn_windows_close", true);
  OnClick("btn_windows_close", [this] { Close(); });
}

void RoleTrace::OnConfirm() {
  const auto box = FindNode<XEditBox>("edit_input_4_4");
  if (!box) return;
  const std::string name = box->getText();
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(Format(Language::Role::TraceConfirm, name));
  alert_->SetOkFunc([name] {
    if (!name.empty()) RoleCtrl::SendSeekRoleWhere(name);
  });
  alert_->Open();
  ClearAndClose();
}

}  // namespace tavo
