// What the client asks of the scene's server.
#pragma once

#include "base/tile.h"
#include "protocolcommon/wire_consts.h"

namespace tavo::SceneRequests {

void ScenePickItem(ObjId obj_id);
// Gathers a gather monster.
void SentCollectById(ObjId obj_id);
// To a teleport point, by its id or by its NPC. Nothing is sent for an NPC that has no point.
void SendQuicklyTransportReq(int index);
void SendQuicklyTransportReqByNpcId(int npc_id);
void SendTransmitSceneReq(int scene_id, Tile tile = {});
void SendTransmitToRobEscortReq(int scene_id, Tile tile = {});

}  // namespace tavo::SceneRequests
