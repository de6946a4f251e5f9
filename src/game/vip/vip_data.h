// VIP grades and their benefits.
#pragma once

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
};

}  // namespace tavo
