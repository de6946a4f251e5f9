/*
 * Finds the bracketed camp name for the two battlefield scenes, each with its own entry in
 * battleCfg, and picks the colour by camp.
 */
#include "game/scene/camp_label.h"

#include "base/lookup.h"
#include "config/battlefield_cfg.h"
#include "game/common/color.h"
#include "manager/config_manager.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {

std::optional<BoardText> CampLabel(int scene_id, int64_t camp) {
  if (scene_id != JingjiChangSceneId && scene_id != BinghuoSceneId) return std::nullopt;
  const auto* battle = FindAt(Config(BattlefieldCfg).battleCfg, scene_id == JingjiChangSceneId ? 0 : 1);
  if (!battle) return std::nullopt;
  // Camps count from 1, so camp 1 reads entry 0. A camp without an entry still gets its colour,
  // with an empty text.
  const auto* entry = FindAt(battle->campcfg, camp - 1);
  return BoardText{entry ? "[" + entry->name + "]" : "", camp == 1 ? COLOR3B::BLUE : COLOR3B::RED};
}

}  // namespace tavo
