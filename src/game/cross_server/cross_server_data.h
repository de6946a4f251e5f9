// What the client knows of cross-server play.
#pragma once

namespace tavo {

struct RoleVo;

class CrossServerData {
 public:
  // TODO(game/cross_server): how many bosses the role may still fight there.
  static int GetCrossBossRestCntBySceneId(int /*scene_id*/) { return 0; }
  // The role that a statue shows; null until the server has said.
  // TODO(game/cross_server): keep the statue records, and call UpdateAllShow of the NPC when one arrives.
  static const RoleVo* GetStatueInfoByNpcId(int /*npc_id*/) { return nullptr; }
};

}  // namespace tavo
