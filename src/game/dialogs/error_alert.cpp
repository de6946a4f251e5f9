#include "game/dialogs/error_alert.h"
#include "game/common/common_strings.h"

#include "game/common/common_consts.h"
#include "game/dialogs/dialog_strings.h"
#include "gameui/view/alert.h"
#include "platform/main_prober.h"
#include "platform/platform.h"

namespace tavo {
namespace {

std::unique_ptr<Alert> MakeAlert() {
  auto alert = std::make_unique<Alert>(
      Language::Dialogs::Content, [] { ReStart(); }, [] { MainProber::Instance().CloseView(); });
  alert->SetOkString(Language::Common::AutoReStart);
  alert->SetCancelString(Language::Dialogs::Ignore);
  if (PLATFORM != Platform::Windows) alert->UseOne();
  alert->NoCloseButton();
  alert->SetIsAnyClickClose(false);
  alert->SetLocalZOrder(COMMON_CONSTS::ZORDER_ERROR);
  alert->SetBgOpacity(172);
  return alert;
}

}  // namespace

ErrorAlert::ErrorAlert() : hook_(MainProber::Instance().SetErrorAlert([this] { Open(); })) {}

ErrorAlert::~ErrorAlert() = default;

void ErrorAlert::Open() {
  if (!alert_) alert_ = MakeAlert();
  // Centred like every other alert: the dialog's root is only as large as its frame, so the screen-corner offset that
  // suits a full-screen root would push it half off the screen.
  alert_->Open();
}

}  // namespace tavo
