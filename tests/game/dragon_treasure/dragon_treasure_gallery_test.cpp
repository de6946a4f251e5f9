// Pictures of the dragon treasure's windows, which its activity page opens once the activity is on.
#include "game/activity_brilliant/draw/dragon_treasure_data.h"
#include "game/common/view_def.h"
#include "tests/gallery/gallery.h"

namespace tavo {
namespace {

constexpr char kOpenTheActivity[] = "@actopen 62 3";

// Once the activity is on and its rules are read.
bool ActivityRead() { return DragonTreasureData::Find() && DragonTreasureData::Config()["timesAward"].IsTable(); }

}  // namespace

// The second times award, as its box on the page opens it.
GALLERY(TimesTreasure) {
  Gm(kOpenTheActivity);
  ASSERT_TRUE(RunUntil(ActivityRead, 5));
  DragonTreasureData::Find()->SetTimesTreasureIndex(2);
  ViewDef("TimesTreasure").Open();
}

// The first treasure's awards, as the page's link opens them.
GALLERY(TreasureAwardPreview) {
  Gm(kOpenTheActivity);
  ASSERT_TRUE(RunUntil(ActivityRead, 5));
  DragonTreasureData::Find()->SetTreasureIndex(1);
  ViewDef("TreasureAwardPreview").Open();
}

}  // namespace tavo
