#include "game/help/help_ctrl.h"

#include "game/common/view_def.h"
#include "game/help/help_view.h"
#include "game/help/novice_welfare_view.h"

namespace tavo {

HelpCtrl::HelpCtrl()
    : view_(std::make_unique<HelpView>()), novice_welfare_view_(std::make_unique<NoviceWelfareView>()) {}

HelpCtrl::~HelpCtrl() = default;

void HelpCtrl::OnServerTime(const OpenServerInfo& info) {
  data_.SetOpenServerInfo(info);
  ViewDef("Help").Flush();
}

}  // namespace tavo
