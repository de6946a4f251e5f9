// System 203: drops, teleports, the areas of a scene and PK requests.
#pragma once

#include "protocolcommon/protocol.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

struct CSPickUpItemReq : Protocol<CSPickUpItemReq, 203, 1> {
  ObjId obj_id = 0;
  void Fields(auto& wire) { wire(obj_id); }
};

struct CSQuicklyTransmitReq : Protocol<CSQuicklyTransmitReq, 203, 2> {
  int index = 0;  // The id of a teleport point.
  void Fields(auto& wire) { wire(index); }
};

// Tile (0, 0) is the scene's entry, as in the next.
struct CSSceneTransmitReq : Protocol<CSSceneTransmitReq, 203, 3> {
  int scene_id = 0;
  int pos_x = 0, pos_y = 0;
  void Fields(auto& wire) { wire(scene_id, U16(pos_x), U16(pos_y)); }
};

struct CSTransmitToRobEscortReq : Protocol<CSTransmitToRobEscortReq, 203, 4> {
  int scene_id = 0;
  int pos_x = 0, pos_y = 0;
  void Fields(auto& wire) { wire(scene_id, U16(pos_x), U16(pos_y)); }
};

// Who asks for a fight, and where.
struct PkRequest {
  std::string req_name;
  int scene_id = 0;
  std::string scene_name;
  int x = 0, y = 0;
  void Fields(auto& wire) { wire(req_name, scene_id, scene_name, U16(x), U16(y)); }
};

struct CSPkReqAnswer : Protocol<CSPkReqAnswer, 203, 5> {
  bool answer = false;  // True accepts.
  PkRequest request;
  void Fields(auto& wire) { wire(answer, request); }
};

// Gathers a gather monster. The game server fixes this pair.
struct CSCollectObjReq : Protocol<CSCollectObjReq, 139, 45> {
  ObjId obj_id = 0;
  void Fields(auto& wire) { wire(obj_id); }
};

struct SCVisibleObjEnterFallItem : Protocol<SCVisibleObjEnterFallItem, 203, 1> {
  ObjId obj_id = 0;
  std::string item_name;
  int item_id = 0, item_num = 0;
  int zhuanshen_level = 0, quanghua_level = 0;
  int item_type = 0;
  int level = 0, zhuan = 0;  // What it takes to use.
  int pos_x = 0, pos_y = 0;
  int dir = 0;
  int icon_id = 0;
  uint32_t color = 0;
  int is_remind = 0;
  int64_t lock_time = 0;  // Unix seconds, as are the next. Until then it is another player's.
  int64_t fall_time = 0;
  int64_t expire_time = 0;

  void Fields(auto& wire) {
    wire(obj_id, item_name, item_id, item_num, U8(zhuanshen_level), U8(quanghua_level), U16(item_type));
    wire(U16(level), U8(zhuan), U16(pos_x), U16(pos_y), U8(dir), icon_id, color, U8(is_remind));
    wire(lock_time, fall_time, expire_time);
  }
};

// Anyone may pick the drop up now.
struct SCFallItemReviseTime : Protocol<SCFallItemReviseTime, 203, 2> {
  ObjId obj_id = 0;
  void Fields(auto& wire) { wire(obj_id); }
};

struct SCSceneAreaInfo : Protocol<SCSceneAreaInfo, 203, 3> {
  struct Point {
    int x = 0, y = 0;
    void Fields(auto& wire) { wire(U16(x), U16(y)); }
  };
  struct Area {
    std::string area_name;
    std::vector<Point> point_list;
    void Fields(auto& wire) { wire(area_name, Counted<uint8_t>(point_list)); }
  };

  int scene_id = 0;
  std::vector<Area> area_list;
  void Fields(auto& wire) { wire(scene_id, Counted<uint8_t>(area_list)); }
};

struct SCPlayerPkReq : Protocol<SCPlayerPkReq, 203, 4> {
  PkRequest request;
  void Fields(auto& wire) { wire(request); }
};

}  // namespace tavo
