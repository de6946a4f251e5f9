/*
 * Draws a fixture with its effect and name, and for a portal keeps the map tiles around it closed
 * while auto-battle is on. A change of the auto-battle mode leads to UpdateZoneInfo, which closes
 * or resets them; removal resets them too.
 */
#include "game/scene/special_obj.h"

#include "core/game_map_helper.h"
#include "game/common/auto_play.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene_strings.h"
#include "gameui/board/name_board.h"

namespace tavo {

SpecialObj::SpecialObj(std::shared_ptr<SpecialVo> vo) : SceneObj(SceneObjType::SpecialObj, std::move(vo)) {
  if (IsPortal()) Bind(OtherEventType::GUAJI_TYPE_CHANGE, [this] { UpdateZoneInfo(); });
}

void SpecialObj::CreateBoard() {
  if (GetName().empty()) return;
  SetNameBoard(std::make_unique<NameBoard>());
  GetNameBoard()->SetName(IsPortal() ? Language::Scene::ChuanSongDian + GetName() : GetName());
  if (IsPortal()) GetNameBoard()->SetOffY(-200);
}

void SpecialObj::InitAnimation() {
  const SpecialVo& vo = GetVo();
  const bool is_ui_effect = IsPortal() || vo.entity_type == EntityType::Effect;
  const auto anim = is_ui_effect ? ResPath::GetEffectUiAnimPath(vo.model_id) : ResPath::GetEffectAnimPath(vo.model_id);
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main,
                                     {.anim = anim, .frame_time = FrameTime::Effect, .hold_last_frame = false});
}

// Auto-battle must not wander through a portal into another map.
void SpecialObj::UpdateZoneInfo() {
  if (!IsPortal() || !HandleGameMapHandler().GetGameMap()) return;
  // Kept from the first call on, so that the tiles reset later are the ones that were blocked,
  // even if the object's position has changed since.
  if (!block_centre_) block_centre_ = GetLogicPos();
  BlockSurroundings(AutoPlay::Mode() == GuajiType::Auto);
}

void SpecialObj::BlockSurroundings(bool block) const {
  GameMap* map = HandleGameMapHandler().GetGameMap();
  // An object that is no portal gets here on removal without a centre, and leaves the map alone.
  if (!map || !block_centre_) return;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Tile tile = *block_centre_ + Tile{dx, dy};
      if (block) {
        map->setZoneInfo(tile, ZONE_TYPE_BLOCK);
      } else {
        map->resetZoneInfo(tile);
      }
    }
  }
}

}  // namespace tavo
