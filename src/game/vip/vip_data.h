// VIP grades and their benefits.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocolcommon/attribute_type.h"

namespace tavo {

struct VipGradeRow {
  int bagAddGrid = 0;
  int64_t needYuanBao = 0;          // TODO(game/vip): the VIP points that reach the grade.
  std::vector<TypedAttr> attrcalc;  // TODO(game/vip): the attributes that the grade gives.
};

class VipData {
 public:
  // TODO(game/vip): the role's VIP points, ACTOR_VIP_POINT_L and ACTOR_VIP_POINT_H; 0 until then.
  static int64_t GetVipPoint() { return 0; }
  // TODO(game/vip): the highest grade of VipConfig; 0 while there is none.
  static int MaxLevel() { return 0; }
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
