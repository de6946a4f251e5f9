// VIP grades and their benefits.
#pragma once

#include <optional>
#include <vector>

#include "protocolcommon/attribute_type.h"

namespace tavo {

struct VipGradeRow {
  int bagAddGrid = 0;
  std::vector<TypedAttr> attrcalc;  // TODO(game/vip): the attributes that the grade gives.
};

class VipData {
 public:
  // TODO(game/vip): the row of VipConfig's VipGrade; null for an unknown grade.
  static const VipGradeRow* GetVipGradeCfgByLevel(int /*level*/) { return nullptr; }
  // TODO(game/vip): the last row of VipConfig's VipGrade; null while there is none.
  static const VipGradeRow* GetLastVipGradeCfg() { return nullptr; }
  // TODO(game/vip): the scene of the selected VIP boss; none while no boss is selected.
  static std::optional<int> GetSelectVipBossScene() { return std::nullopt; }
};

class VipCtrl {
 public:
  // TODO(game/vip): while the VIP boss fight's timer runs, end it at once (its expiry leaves the dungeon and opens the
  // trial's loss view) and answer true.
  static bool EndVipBossTimer() { return false; }
};

}  // namespace tavo
