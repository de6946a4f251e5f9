// The state of the HUD: its scale, the armed area skill, and what the advanced monsters drop.
#pragma once

#include "base/singleton.h"

namespace tavo {

struct AdvanceMonsterRow;

class MainuiData : public Singleton<MainuiData> {
 public:
  static constexpr double UI_MAX_SCALE = 1;
  static constexpr double UI_MIN_SCALE = 0.7;
  static constexpr double UI_NORAML_SCALE = 1;

  MainuiData();

  static double GetMainuiScale() { return Instance().ui_scale_; }
  // Ignores a scale outside the range. It lasts for this run unless it is saved.
  static void SetMainuiScale(double scale);
  static void SaveMainuiScale();

  // The area skill that is armed on the skill wheel; 0 for none.
  static int GetAreaSkillId() { return Instance().area_skill_id_; }
  static void SetAreaSkillId(int skill_id);
  static int GetAreaSkillRange() { return Instance().area_skill_range_; }
  static void SetAreaSkillRange(int range) { Instance().area_skill_range_ = range; }

  // Null for a monster that has no preview.
  static const AdvanceMonsterRow* GetMonsterRewardCfg(int monster_id);

 private:
  void UpdateMainuiScale();

  double ui_scale_ = UI_NORAML_SCALE;
  int area_skill_id_ = 0;
  int area_skill_range_ = 0;
};

}  // namespace tavo
