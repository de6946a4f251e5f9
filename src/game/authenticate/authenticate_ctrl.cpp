/*
 * Feeds the server's appraisal messages into data_, sends the appraisal request and opens the
 * windows. Both message handlers only pass on to data_, which tells its listeners through events.
 * The controller owns the views, so they live as long as it does.
 */
#include "game/authenticate/authenticate_ctrl.h"

#include "game/authenticate/authenticate_views.h"

namespace tavo {

AuthenticateCtrl::AuthenticateCtrl()
    : view_(std::make_unique<AuthenticateView>()),
      tip_(std::make_unique<AuthenticateTipView>()),
      xilian_(std::make_unique<XilianView>()),
      preview_(std::make_unique<PreviewAttrTip>()) {
  RegisterProtocol<SCAuthenticateResult>([this](const auto& m) { data_.SetAuthenticateData(m); });
  RegisterProtocol<SCAllEquipAutResult>([this](const auto& m) { data_.SetAllEquipData(m); });
}

AuthenticateCtrl::~AuthenticateCtrl() = default;

void AuthenticateCtrl::SendAuthenticateReq(int jd_event, int equip_index, int jd_type, std::optional<int> attr_index,
                                           std::optional<int> jl_index, std::optional<std::vector<int>> lock_list) {
  // Absent indices go out as 1 and an absent lock list as an empty one.
  Send(CSAuthenticate{.jd_event = jd_event,
                      .equip_index = equip_index,
                      .jd_type = jd_type,
                      .attr_index = attr_index.value_or(1),
                      .jl_index = jl_index.value_or(1),
                      .attr_idx = 5,
                      .lock_list = lock_list.value_or(std::vector<int>{})});
}

void AuthenticateCtrl::OpenTip(const ItemDataWrapper& equip) {
  // SetData comes first because the tip reads the piece when it is shown.
  tip_->SetData(equip);
  tip_->Open();
}

void AuthenticateCtrl::OpenXilian(int kind, int equip_index, int line) {
  if (AuthenticateCtrl* ctrl = Find()) ctrl->xilian_->SetData(kind, equip_index, line);
  ViewDef("Refine").Open();
}

}  // namespace tavo
