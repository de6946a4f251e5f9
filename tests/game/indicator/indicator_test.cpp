#include "config/system_open_cfg.h"
#include "engine/widgets/x_image.h"
#include "game/indicator/indicator_data.h"
#include "game/role/role_data.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"

namespace tavo {
namespace {

const KnownTables kTables{SystemOpenCfg};

TEST_F(GameTest, TheIndicatorCountsTheLevelsToTheNextFunction) {
  IndicatorData indicator;
  const auto digits_at = [this](int level) {
    RoleData::Instance().SetAttr(OBJ_ATTR::PROP_ACTOR_ONCE_MAX_LEVEL, level);
    Wait(0.2);
    std::string digits;
    if (const NodePtr bar = Find("ph_levels")) {
      bar->walk([&](Node& node) {
        if (const auto* image = dynamic_cast<XImage*>(&node)) digits += *(image->getTexturePath().end() - 5);
        return true;
      });
    }
    return digits;
  };
  EXPECT_EQ(digits_at(15), "5");
  EXPECT_EQ(digits_at(20), "40");
  EXPECT_EQ(digits_at(60), "");
}

// A role of level 15, five levels short of the next function: past the last function's level the strip is gone.
void BeAtLevelFifteen(IndicatorData& indicator) {
  for (const OBJ_ATTR key : {OBJ_ATTR::CREATURE_LEVEL, OBJ_ATTR::PROP_ACTOR_ONCE_MAX_LEVEL}) {
    RoleData::Instance().SetAttr(key, 15);
  }
  indicator.CheckShowIndicatorBar(15);
}

// The strip at the right edge of the HUD, as the role plays on beside it.
GALLERY(IndicatorBar) { BeAtLevelFifteen(Keep<IndicatorData>()); }

GALLERY(Indicator) {
  BeAtLevelFifteen(Keep<IndicatorData>());
  Wait(0.2);
  if (!Find("btn_continue")) Tap("indicator_bar");
}

}  // namespace
}  // namespace tavo
