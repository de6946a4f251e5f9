// The practice floor.
#pragma once

#include <functional>
#include <vector>

#include "config/award.h"

namespace tavo {

enum class EnterPracticeTab { cEnterFloor };

class PracticeCtrl {
 public:
  // TODO(game/practice): ask to enter. The client has no practice floor, and no message for it is known.
  static void SendEnterPractice(EnterPracticeTab) {}
  // TODO(game/practice): show the awards for that many seconds, then call `done`; so far it is called at once.
  static void ShowWinPanel(const std::vector<Award>& /*awards*/, int /*seconds*/, const std::function<void()>& done) {
    if (done) done();
  }
};

}  // namespace tavo
