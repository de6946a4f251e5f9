#include "game/dragon_treasure/dragon_treasure_ctrl.h"

#include "game/dragon_treasure/dragon_treasure_views.h"

namespace tavo {

DragonTreasureCtrl::DragonTreasureCtrl()
    : treasure_award_preview_view_(std::make_unique<TreasureAwardPreviewView>()),
      times_treasure_view_(std::make_unique<TimesTreasureView>()),
      treasure_view_(std::make_unique<TreasureJackpotView>()),
      data_(std::make_unique<DragonTreasureData>()) {
  TakeInstance();  // a second controller has been reported and takes over
}

DragonTreasureCtrl::~DragonTreasureCtrl() { data_.reset(); }

}  // namespace tavo
