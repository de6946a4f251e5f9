#include "game/mainui/mainui_ctrl.h"

#include "core/render_unit.h"

namespace tavo {

NodePtr MainuiCtrl::GetCenterTopLayer() { return HandleRenderUnit().GetUiNode(); }

}  // namespace tavo
