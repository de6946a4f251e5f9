// The win panel that a won dungeon shows before it is left, and the practice floor, which this game does not have.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "config/award.h"
#include "game/common/base_controller.h"

namespace tavo {

class PracticeWinView;

enum class EnterPracticeTab { cEnterFloor };

class PracticeCtrl : public BaseController, public Singleton<PracticeCtrl> {
 public:
  PracticeCtrl();
  ~PracticeCtrl();

  // The game has no practice floor and the server no request to enter one: a walk that ends there asks nothing.
  static void SendEnterPractice(EnterPracticeTab) {}
  // Shows the awards for that many seconds, then calls `done`, once: also when the player leaves sooner, the panel
  // is closed, or another panel takes its place. Without the panel `done` is called at once.
  static void ShowWinPanel(std::vector<Award> awards, int seconds, std::function<void()> done);

 private:
  std::unique_ptr<PracticeWinView> win_view_;
};

}  // namespace tavo
