// The row of one day of a login reward: its awards for the main role's sex and profession, centred in the row.
#pragma once

#include "config/award.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class DengluItemRender : public Render<std::vector<Award>> {
 private:
  void CreateChildCallBack() override;
  void OnFlush(const std::vector<Award>& awards) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList cell_charge_list_;
};

}  // namespace tavo
