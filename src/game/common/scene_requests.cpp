/*
 * Sends the scene requests, each as one message filled from the arguments, with no reply awaited
 * here.
 */
#include "game/common/scene_requests.h"

#include "base/lookup.h"
#include "config/scene_rules_cfg.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "protocolcommon/protocol_pool.h"

namespace tavo::SceneRequests {

void ScenePickItem(ObjId obj_id) { Send(CSPickUpItemReq{.obj_id = obj_id}); }

void SentCollectById(ObjId obj_id) { Send(CSCollectObjReq{.obj_id = obj_id}); }

void SendQuicklyTransportReq(int index) { Send(CSQuicklyTransmitReq{.index = index}); }

// Looks up the point whose ncpid is the NPC and sends that point's id: if point 12 has ncpid 300,
// NPC 300 sends index 12.
void SendQuicklyTransportReqByNpcId(int npc_id) {
  if (npc_id == 0) return;  // no NPC: a point without one would match
  if (const auto* point = FindBy(Config(ChuansongPoint), &TeleportPoint::ncpid, npc_id))
    SendQuicklyTransportReq(point->id);
}

void SendTransmitSceneReq(int scene_id, Tile tile) {
  Send(CSSceneTransmitReq{.scene_id = scene_id, .pos_x = tile.x, .pos_y = tile.y});
}

// Carries the same fields as SendTransmitSceneReq in a message of its own.
void SendTransmitToRobEscortReq(int scene_id, Tile tile) {
  Send(CSTransmitToRobEscortReq{.scene_id = scene_id, .pos_x = tile.x, .pos_y = tile.y});
}

}  // namespace tavo::SceneRequests
