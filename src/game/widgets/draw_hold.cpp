#include "game/widgets/draw_hold.h"

#include "base/timer_quest.h"
#include "game/bag/bag_data.h"

namespace tavo {

DrawHold::~DrawHold() {
  if (!drawing_) return;
  // A page that goes while its draw is out must not keep the bag silent; its own callback is of no use now.
  on_release_ = {};
  End();
}

void DrawHold::Hold(double seconds) {
  if (BagData* bag = BagData::Find()) bag->SetDaley(true, seconds);
}

void DrawHold::Begin() {
  drawing_ = true;
  has_result_ = false;
  Hold(kNoResultSeconds);
  no_result_timer_ = GlobalTimerQuest().AddDelayTimer([this] { End(); }, kNoResultSeconds);
}

void DrawHold::OnResult() {
  if (!drawing_) return;
  has_result_ = true;
  no_result_timer_ = {};
  Hold(kNoResultSeconds);
}

void DrawHold::End() {
  if (!drawing_) return;
  drawing_ = false;
  has_result_ = false;
  no_result_timer_ = {};
  // The bag may have let go by itself already; a second release would announce an empty change.
  if (BagData* bag = BagData::Find(); bag && bag->IsDaley()) bag->SetDaley(false);
  // Last, since the page may start another draw from here.
  if (on_release_) on_release_();
}

}  // namespace tavo
