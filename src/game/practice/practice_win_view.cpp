/*
 * Shows the awards with a countdown that runs from ShowIndexCallBack through Tick to Finish. The
 * leave button, the last tick, a close and new data through SetData all reach CallDone, which
 * empties done_ so that only the first of them calls it.
 */
#include "game/practice/practice_win_view.h"
#include "base/format.h"
#include "base/timer_quest.h"
#include "game/common/view_def.h"
#include "game/practice/practice_strings.h"
#include "game/widgets/cell_list.h"

namespace tavo {

namespace {
constexpr int kDefaultSeconds = 5;
}  // namespace

struct PracticeWinView::Ui {
  AwardList awards;
};

PracticeWinView::PracticeWinView() : BaseView(ViewDef("PracticeWin")), seconds_(kDefaultSeconds) {
  SetModal(true);
  config_tab_ = {{"practice_ui_cfg", 1}};
}

PracticeWinView::~PracticeWinView() = default;

void PracticeWinView::SetData(std::vector<Award> awards, int seconds, std::function<void()> done) {
  // Runs before done_ is overwritten, else whoever waits on the replaced panel would never be
  // called.
  CallDone();
  awards_ = std::move(awards);
  seconds_ = seconds;
  done_ = std::move(done);
  // A panel already shown counts again for the new awards.
  if (IsOpen()) ShowIndexCallBack(0);
}

void PracticeWinView::LoadCallBack() {
  ui_->awards.Create(Ph("ph_awards"), {.center = true});
  OnClick("btn_leave", [this] { Finish(); });
}

void PracticeWinView::ShowIndexCallBack(int) {
  left_ = seconds_;
  SetText("lbl_time", Format(Language::Practice::LeaveIn, left_));
  timer_ = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
  Flush();
}

void PracticeWinView::OnFlush(const FlushParams&) { ui_->awards.SetAwards(awards_); }

void PracticeWinView::CloseCallBack() {
  timer_ = {};
  CallDone();
}

void PracticeWinView::Tick() {
  // From 5 seconds, four ticks show 4 down to 1 and the fifth finishes.
  if (--left_ > 0) return SetText("lbl_time", Format(Language::Practice::LeaveIn, left_));
  Finish();
}

void PracticeWinView::Finish() {
  // Dropped first, so no further tick comes while done runs and the panel closes.
  timer_ = {};
  CallDone();
  ViewDef("PracticeWin").Close();
}

void PracticeWinView::CallDone() {
  // Taken out first: what it does may show another panel.
  if (auto done = std::exchange(done_, nullptr)) done();
}

}  // namespace tavo
