/*
 * Builds the help data and both windows once, and stores the server's opening details before
 * asking the help window to flush, because that flush reads them back from the data.
 */
#include "game/help/help_ctrl.h"

#include "game/common/view_def.h"
#include "game/help/help_view.h"
#include "game/help/novice_welfare_view.h"

namespace tavo {

HelpCtrl::HelpCtrl() {
  // A second module, already reported, builds nothing.
  if (Find() != this) return;
  view_ = std::make_unique<HelpView>();
  data_ = std::make_unique<HelpData>();
  novice_welfare_view_ = std::make_unique<NoviceWelfareView>();
}

HelpCtrl::~HelpCtrl() = default;

void HelpCtrl::OnServerTime(const OpenServerInfo& info) {
  data_->SetOpenServerInfo(info);
  ViewDef("Help").Flush();
}

}  // namespace tavo
