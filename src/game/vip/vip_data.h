// VIP grades and their benefits.
#pragma once

namespace tavo {

struct VipGradeRow {
  int bagAddGrid = 0;
};

class VipData {
 public:
  // TODO(game/vip): the row of VipConfig's VipGrade; null for an unknown grade.
  static const VipGradeRow* GetVipGradeCfgByLevel(int /*level*/) { return nullptr; }
  // TODO(game/vip): the last row of VipConfig's VipGrade; null while there is none.
  static const VipGradeRow* GetLastVipGradeCfg() { return nullptr; }
};

}  // namespace tavo
