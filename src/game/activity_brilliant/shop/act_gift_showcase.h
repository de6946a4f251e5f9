// What a gift's level or grade puts on show beside its awards: its effect, or the main role dressed in its look, as
// the level's `effect_type`, `effect_id` and `role_model_effect` say. The effect stands a little off the placeholder,
// the role higher up, as the flash sale and the grade purchase have them.
#pragma once

#include "base/value.h"
#include "game/widgets/showcase.h"
#include "gameui/ui_nodes.h"

namespace tavo {

class RoleDisplay;

class ActGiftShowcase {
 public:
  void Create(const Placeholder& spot, float effect_scale);
  // The role's figure when the level shows one, else null.
  RoleDisplay* Show(const Value& level, int sex);
  const Placeholder& Spot() const { return spot_; }

 private:
  Placeholder spot_;
  Showcase effect_;
  Showcase role_;
};

}  // namespace tavo
