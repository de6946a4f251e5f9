/*
 * Spreads one centred award list over the whole view when the children are created, and hands it
 * the new awards at each flush.
 */
#include "game/activity_brilliant/event/denglu_item_render.h"

namespace tavo {

void DengluItemRender::CreateChildCallBack() {
  const Size size = GetView()->getContentSize();
  cell_charge_list_.Create(
      {.x = size.width / 2, .y = size.height / 2, .w = size.width, .h = size.height, .parent = GetView()},
      {.center = true});
}

void DengluItemRender::OnFlush(const std::vector<Award>& awards) { cell_charge_list_.SetAwards(awards); }

}  // namespace tavo
