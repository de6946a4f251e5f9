/*
 * Turns an alert message from the server into a dialog, and its buttons into replies. Show picks
 * the dialog by type; for questions and the three-button alert, marks in the message text give the
 * labels and the functions that the buttons run. The recharge, question and item dialogs share one
 * Alert, so each starts from Reset and then sets its own OK function, which Reset leaves alone.
 */
#include "game/other/server_alerts.h"

#include "base/text.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/common_strings.h"
#include "game/common/view_def.h"
#include "game/dialogs/alert_mluti_button.h"
#include "game/task/task_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "protocolcommon/protocol/protocol_201_session.h"

namespace tavo {
namespace {

// The first three button marks; a missing one is empty.
std::vector<RichTextUtil::BtnMark> Buttons(const std::string& content) {
  auto buttons = RichTextUtil::ParseBtnTable(content);
  buttons.resize(3);
  return buttons;
}

// "OpenView,12" opens the view of link 12 and sends nothing, so the suffix is dropped; a link that
// is no number or has no view does nothing. Other text goes to the current NPC with the suffix
// appended, and an empty function is ignored.
void Run(const std::string& function, std::string_view suffix) {
  if (function.starts_with("OpenView,")) {
    const auto link = ToInt(Split(function, ",")[1]);
    if (ViewNode* view = link ? RichTextUtil::GetOpenLinkCfg(*link) : nullptr) view->Open();
  } else if (!function.empty()) {
    TaskCtrl::SendNpcTalkReq(TaskCtrl::GetNpcObjId(), function + std::string(suffix));
  }
}

}  // namespace

ServerAlerts::ServerAlerts() = default;

ServerAlerts::~ServerAlerts() = default;

void ServerAlerts::Show(const SCServerOpenAlert& message) {
  switch (message.type) {
    using enum SERVER_ALERT_TYPE;
    case RECHARGE_GOLD: return ShowRecharge(message.content);
    case COMMON_DESC: return ShowQuestion(message.content);
    case BUY_WINDOW: return TipCtrl::OpenBuyTip(message.content);
    case USE_ITEM: return ShowUseItem(message.content);
    case MULTI_BUTTON: return ShowThreeButtons(message.content);
  }
}

// The alert ignores an empty text, so an empty label leaves the default one.
Alert& ServerAlerts::Reset(const std::string& content) {
  if (!server_alert_) server_alert_ = std::make_unique<Alert>();
  Alert& alert = *server_alert_;
  // An empty text becomes a space, because the alert would ignore it and go on showing the
  // previous message.
  alert.SetLableString(content.empty() ? " " : content);
  alert.SetOkString(Language::Common::Confirm);
  alert.SetCancelString(Language::Common::Cancel);
  alert.SetCancelFunc({});
  alert.SetCloseFunc({});
  alert.SetShowCheckBox(false);
  alert.SetCheckBoxDefaultSelect(false);
  alert.ClearCheckHook();
  return alert;
}

void ServerAlerts::ShowRecharge(const std::string& content) {
  Alert& alert = Reset(content.empty() ? Language::Common::RechargeAlertText : content);
  alert.SetOkString(Language::Common::BtnRechargeGo);
  alert.SetOkFunc([] { ViewDef("ZsVip#Recharge").Open(); });
  alert.Open();
}

void ServerAlerts::ShowQuestion(const std::string& content) {
  const auto buttons = Buttons(content);
  const auto boxes = RichTextUtil::ParseCheckBoxTable(content);
  const bool shows_box = !boxes.empty() && !boxes[0].desc.empty();
  const std::string ok_function = buttons[0].func_name;
  // A function ticked before is answered at once, as if OK had been pressed with the box ticked,
  // and no alert appears.
  if (shows_box && ticked_functions_.contains(ok_function)) return Run(ok_function, ",1");

  Alert& alert = Reset(content);
  alert.SetOkString(buttons[0].text);
  alert.SetCancelString(buttons[1].text);
  alert.SetShowCheckBox(shows_box);
  if (shows_box) alert.SetCheckBoxText(boxes[0].desc);

  // The suffix reports the box: function "buy" goes out as "buy,1" when ticked, as "buy,0" when
  // not, and as plain "buy" when the text has no box mark.
  const std::string_view unticked = boxes.empty() ? "" : ",0";
  alert.SetOkFunc([=, this] {
    const bool ticked = server_alert_->GetIsNolongerTips();
    if (ticked && !ok_function.empty()) ticked_functions_.insert(ok_function);
    Run(ok_function, ticked ? ",1" : unticked);
  });
  // Cancelling or closing reports the box as unticked whatever its state, and remembers nothing.
  alert.SetCancelFunc([=] { Run(buttons[1].func_name, unticked); });
  alert.SetCloseFunc([=] { Run(buttons[2].func_name, unticked); });
  alert.Open();
}

void ServerAlerts::ShowUseItem(const std::string& content) {
  Alert& alert = Reset(content);
  alert.SetOkString(Buttons(content)[0].text);
  alert.SetOkFunc([] { BagCtrl::Instance().ConfirmUseItem(1); });
  alert.Open();
}

void ServerAlerts::ShowThreeButtons(const std::string& content) {
  std::vector<std::string> titles, functions;
  for (const RichTextUtil::BtnMark& button : Buttons(content)) {
    titles.push_back(button.text);
    functions.push_back(button.func_name);
  }
  if (!server_button_alert_) server_button_alert_ = std::make_unique<AlertMlutiButton>();
  server_button_alert_->SetLableString(content);
  server_button_alert_->SetBtnString(titles);
  // These functions go to the NPC as written, without a suffix.
  server_button_alert_->SetFuncList(
      functions, [](const std::string& function) { TaskCtrl::SendNpcTalkReq(TaskCtrl::GetNpcObjId(), function); });
  server_button_alert_->Open();
}

}  // namespace tavo
