// Pictures of the dragon treasure's windows, which its activity page opens once the activity is on.
#include "game/activity_brilliant/draw/dragon_treasure_data.h"
#include "game/common/view_def.h"
#include "tests/gallery/gallery.h"

namespace tavo {

// The plays and openings that the jackpot window and the treasure's page show, over which these windows open.
#define PLAY_AS_ON_THE_OTHER_PICTURES()                                                                        \
  for (const char* line : kDragonTreasurePlays) Gm(line);                                                      \
  ASSERT_TRUE(RunUntil([] { return DragonTreasureData::BuyTimes() == 6 && DragonTreasureData::OpensLeft(1) == 2; }, 3))

// The first times award, as its box on the activity's page opens it: over the page, which covers the HUD. Its box,
// the one in sight beside the pop-up, is reached by the plays made, so the pop-up's 领取 takes it, as its dot says.
GALLERY(TimesTreasure) {
  ASSERT_TRUE(OpenTheDragonTreasurePage());
  PLAY_AS_ON_THE_OTHER_PICTURES();
  DragonTreasureData::Find()->SetTimesTreasureIndex(1);
  ViewDef("TimesTreasure").Open();
  Wait(0.3);
  EXPECT_TRUE(Shows("抽奖5次")) << "the award's box beside the pop-up";
  EXPECT_TRUE(Enabled("btn_get")) << "six plays reach the five of the award shown";
}

// The first treasure's awards, as the link of its jackpot window, over the activity's page, opens them.
GALLERY(TreasureAwardPreview) {
  ASSERT_TRUE(OpenTheDragonTreasurePage());
  PLAY_AS_ON_THE_OTHER_PICTURES();
  DragonTreasureData::Find()->SetTreasureIndex(1);
  ViewDef("TreasureJackpot").Open();
  Wait(0.3);
  ViewDef("TreasureAwardPreview").Open();
}

}  // namespace tavo
