// The forecast beside the HUD lists nothing until the schedule gives it the activities that open soon.
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "tests/gallery/gallery.h"

namespace tavo {

GALLERY(ActOpenRemind) {
  std::vector<ScheduleEntry> soon = ActivityData::AllActivitiesOpenTimeCfg();
  if (soon.size() > 2) soon.resize(2);
  ActivityCtrl::ShowOpenRemind(soon);
}

}  // namespace tavo
