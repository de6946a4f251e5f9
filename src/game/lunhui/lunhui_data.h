// The reincarnation grades. A server level counts seven steps to a grade.
#pragma once

#include <utility>

namespace tavo {

class LunHuiData {
 public:
  static constexpr int kStepsPerGrade = 7;

  // The grade, from 1, and the step within it, from 0.
  static std::pair<int, int> GetGradeAndLevelBySeverLevel(int level) {
    return {level / kStepsPerGrade + 1, level % kStepsPerGrade};
  }
};

}  // namespace tavo
