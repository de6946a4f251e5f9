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
};

}  // namespace tavo
