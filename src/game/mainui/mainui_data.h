// The state of the HUD.
#pragma once

namespace tavo {

class MainuiData {
 public:
  // TODO(game/mainui): the area skill that is armed on the skill wheel; 0 for none.
  static int GetAreaSkillId() { return 0; }
  static void SetAreaSkillId(int /*skill_id*/) {}
  // TODO(game/mainui): keep the HUD's scale in the user defaults.
  static void SaveMainuiScale() {}
};

}  // namespace tavo
