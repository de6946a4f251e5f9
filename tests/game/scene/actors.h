// A fixture for tests of scene objects: it puts client-side ones around the main role and looks at what they draw.
#pragma once

#include "game/scene/draw_obj.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "tests/support/playing_test.h"

namespace tavo {

class ActorsTest : public PlayingTest {
 protected:
  static Scene& scene() { return Scene::Instance(); }
  static MainRole& me() { return scene().GetMainRole(); }

  // A record that is alive, walks four tiles a second, and stands at an offset from the main role.
  template <class Vo>
  static std::shared_ptr<Vo> Record(EntityType type, Tile offset, const AttrSet& attr) {
    auto vo = std::make_shared<Vo>();
    vo->entity_type = type;
    vo->pos_x = me().GetLogicPos().x + offset.x;
    vo->pos_y = me().GetLogicPos().y + offset.y;
    vo->attr.SetWide(OBJ_ATTR::CREATURE_HP_L, 100);
    vo->attr.SetWide(OBJ_ATTR::CREATURE_MAX_HP_L, 100);
    vo->attr.Merge({{OBJ_ATTR::CREATURE_MOVE_SPEED, 250}, {OBJ_ATTR::CREATURE_ATTACK_SPEED, 1000}});
    vo->attr.Merge(attr);
    return vo;
  }

  static Role& AddRole(Tile offset, const AttrSet& attr = {}) {
    auto vo = Record<RoleVo>(EntityType::Role, offset, {{OBJ_ATTR::ENTITY_MODEL_ID, 10}, {OBJ_ATTR::ACTOR_PROF, 1}});
    vo->name = "路人";
    vo->attr.Merge(attr);
    return *scene().CreateRole(vo);
  }

  // The animation on a layer; "" for none.
  static std::string Playing(const SceneObj& obj, int layer = InnerLayerType::Main) {
    const auto sprite = std::dynamic_pointer_cast<AnimateSprite>(obj.GetModel().GetLayerNode(GRQ_SCENE_OBJ, layer));
    return sprite && sprite->isPlaying() ? sprite->getAnimateName() : "";
  }
};

}  // namespace tavo
