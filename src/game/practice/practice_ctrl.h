// The practice floor.
#pragma once

namespace tavo {

enum class EnterPracticeTab { cEnterFloor };

class PracticeCtrl {
 public:
  // TODO(game/practice): ask to enter. The client has no practice floor, and no message for it is known.
  static void SendEnterPractice(EnterPracticeTab) {}
};

}  // namespace tavo
