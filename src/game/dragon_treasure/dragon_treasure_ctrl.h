// The dragon treasure's controller: it owns the hand-over state of the activity's page and the three windows that the
// page opens, the jackpot, the times award and the treasure preview. The page itself lives in the activity window.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/activity_brilliant/draw/dragon_treasure_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class TreasureJackpotView;
class TimesTreasureView;
class TreasureAwardPreviewView;

class DragonTreasureCtrl : public BaseController, public Singleton<DragonTreasureCtrl> {
 public:
  DragonTreasureCtrl();
  ~DragonTreasureCtrl();

  TreasureJackpotView& TreasureView() { return *treasure_view_; }
  TimesTreasureView& TimesView() { return *times_treasure_view_; }
  TreasureAwardPreviewView& PreviewView() { return *treasure_award_preview_view_; }

 private:
  // Released in the reverse order: the data first, then the jackpot, the times award and the preview.
  std::unique_ptr<TreasureAwardPreviewView> treasure_award_preview_view_;
  std::unique_ptr<TimesTreasureView> times_treasure_view_;
  std::unique_ptr<TreasureJackpotView> treasure_view_;
  std::unique_ptr<DragonTreasureData> data_;
};

}  // namespace tavo
