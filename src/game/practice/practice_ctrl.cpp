/*
 * Hands the awards to the single win view it owns and then opens it, in that order, so that the
 * panel opens with its new data.
 */
#include "game/practice/practice_ctrl.h"

#include "game/common/view_def.h"
#include "game/practice/practice_win_view.h"

namespace tavo {

PracticeCtrl::PracticeCtrl() : win_view_(std::make_unique<PracticeWinView>()) {}

PracticeCtrl::~PracticeCtrl() = default;

void PracticeCtrl::ShowWinPanel(std::vector<Award> awards, int seconds, std::function<void()> done) {
  PracticeCtrl* ctrl = Find();
  if (!ctrl) {
    if (done) done();
    return;
  }
  ctrl->win_view_->SetData(std::move(awards), seconds, std::move(done));
  ViewDef("PracticeWin").Open();
}

}  // namespace tavo
