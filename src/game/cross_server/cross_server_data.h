// What the client knows of cross-server play.
#pragma once

#include <cstdint>

namespace tavo {

struct RoleVo;

class CrossServerData {
 public:
  // TODO(game/cross_server): how many bosses the role may still fight there.
  static int GetCrossBossRestCntBySceneId(int /*scene_id*/) { return 0; }
  // The role that a statue shows; null until the server has said.
  // TODO(game/cross_server): keep the statue records, and call UpdateAllShow of the NPC when one arrives.
  static const RoleVo* GetStatueInfoByNpcId(int /*npc_id*/) { return nullptr; }
  // The server time of the next kill-devil token's refill; 0 when none is due.
  // TODO(game/cross_server): keep it from SCTumoAddTime, and fire HudHeads::TOKEN_REFILL_CHANGE when it changes.
  static int64_t GetCrossTumoAddTime() { return 0; }
  // TODO(game/cross_server): a start time other than 0 makes the next refill that time plus nIntervalDevilTokenTimes;
  // HudHeads::TOKEN_REFILL_CHANGE is always fired.
  static void SetCrossTumoAddTime(int64_t /*cross_start_time*/) {}
};

}  // namespace tavo
