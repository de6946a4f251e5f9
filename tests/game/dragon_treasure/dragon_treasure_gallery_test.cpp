// Pictures of the dragon treasure's windows, which its activity page opens once the activity is on.
#include "game/activity_brilliant/draw/dragon_treasure_data.h"
#include "game/common/view_def.h"
#include "tests/gallery/gallery.h"

namespace tavo {

// The second times award, as its box on the activity's page opens it: over the page, which covers the HUD.
GALLERY(TimesTreasure) {
  ASSERT_TRUE(OpenTheDragonTreasurePage());
  DragonTreasureData::Find()->SetTimesTreasureIndex(2);
  ViewDef("TimesTreasure").Open();
}

// The first treasure's awards, as the link of its jackpot window, over the activity's page, opens them.
GALLERY(TreasureAwardPreview) {
  ASSERT_TRUE(OpenTheDragonTreasurePage());
  DragonTreasureData::Find()->SetTreasureIndex(1);
  ViewDef("TreasureJackpot").Open();
  Wait(0.3);
  ViewDef("TreasureAwardPreview").Open();
}

}  // namespace tavo
