#include "game/tip/tip_ctrl.h"

#include "game/common/common_strings.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"

namespace tavo {

TipCtrl::TipCtrl() : desc_tip_(std::make_unique<DescTip>()), alert_(std::make_unique<Alert>()) {}

TipCtrl::~TipCtrl() = default;

void TipCtrl::OpenAlert(std::string text, std::function<void()> ok, std::function<void()> cancel, std::string ok_label,
                        std::string cancel_label) {
  Alert& alert = *Instance().alert_;
  alert.SetLableString(std::move(text));
  alert.SetOkString(ok_label.empty() ? Language::Common::Confirm : ok_label);
  alert.SetCancelString(cancel_label.empty() ? Language::Common::Cancel : cancel_label);
  alert.SetOkFunc(std::move(ok));
  alert.SetCancelFunc(std::move(cancel));
  alert.Open();
}

}  // namespace tavo
