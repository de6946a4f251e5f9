// System 0: logging a role in, the heartbeat, the main role's record and the server's notices.
#pragma once

#include "protocolcommon/attr_set.h"
#include "protocolcommon/protocol.h"

namespace tavo {

struct CSLoginRoleReq : Protocol<CSLoginRoleReq, 0, 1> {
  uint32_t account_id = 0, role_id = 0;
  int role_index = 0;  // Always 0.
  void Fields(auto& wire) { wire(account_id, role_id, role_index); }
};

struct CSHeartBeatReq : Protocol<CSHeartBeatReq, 0, 2> {
  uint32_t client_time = 0;  // The game clock in milliseconds.
  void Fields(auto& wire) { wire(client_time); }
};

struct CSTestHeartBeatReq : Protocol<CSTestHeartBeatReq, 0, 7> {
  int64_t cur_time = 0;
  void Fields(auto& wire) { wire(cur_time); }
};

// Asks for the main role's data.
struct CSMainRoleInfoReq : Protocol<CSMainRoleInfoReq, 0, 28> {};

struct CSCivilizationReq : Protocol<CSCivilizationReq, 0, 57> {};

struct SCLoginRoleAck : Protocol<SCLoginRoleAck, 0, 1> {
  int result = 0;
  void Fields(auto& wire) { wire(U8(result)); }
};

// The main role's full record, sent whenever it enters the game.
struct SCCreateMainRole : Protocol<SCCreateMainRole, 0, 3> {
  ObjId obj_id = 0;
  AttrSet attr;          // Every number below OBJ_ATTR::MAX.
  std::string all_name;  // Separated by backslashes: 1 the name, 3 the guild, 6 the partner.
  std::string ip_str;
  uint32_t create_time = 0;  // As the server keeps it; not a server time.
  int primary_server_id = 0;
  int first_sign = 0;

  template <class Wire>
  void Fields(Wire& wire);
};

struct SCMainRoleAttrChange : Protocol<SCMainRoleAttrChange, 0, 7> {
  std::vector<AttrEntry> attr_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(attr_list)); }
};

struct SCHeartBeatAck : Protocol<SCHeartBeatAck, 0, 10> {
  int64_t server_time = 0;   // Unix seconds.
  uint32_t client_time = 0;  // That of the request.
  void Fields(auto& wire) { wire(server_time, client_time); }
};

struct SCOpenView : Protocol<SCOpenView, 0, 12> {
  int view_type = 0;  // An open-link id of the rich-text markup.
  int is_close = 0;
  std::string param_str;  // Separated by commas.
  void Fields(auto& wire) { wire(U16(view_type), U16(is_close), param_str); }
};

struct SCEnemyGuildList : Protocol<SCEnemyGuildList, 0, 21> {
  std::vector<int> guild_id_list;
  void Fields(auto& wire) { wire(Counted<int32_t>(guild_id_list)); }
};

struct SCOpenDialog : Protocol<SCOpenDialog, 0, 22> {
  ObjId npc_obj_id = 0;
  std::string title;
  std::vector<std::string> btn_text_list;
  uint32_t exist_time = 0;
  int message_id = 0;
  int message_type = 0;
  std::string tip_text;
  int icon_id = 0;
  int auto_index = 0;
  int role_id = 0;
  int is_open_sys_dialog_id = 0;
  void Fields(auto& wire) {
    wire(npc_obj_id, title, Counted<uint8_t>(btn_text_list), exist_time, message_id, U8(message_type), tip_text,
         U16(icon_id), U8(auto_index), role_id, U16(is_open_sys_dialog_id));
  }
};

// Never register this one: its pair is that of SCPetChangeAtkType.
struct SCVipRemind : Protocol<SCVipRemind, 0, 47> {
  int vip_type = 0;
  int is_show_btn = 0;
  uint32_t remain_time = 0;
  void Fields(auto& wire) { wire(vip_type, U8(is_show_btn), remain_time); }
};

struct SCTransmitBegin : Protocol<SCTransmitBegin, 0, 51> {
  int target_server_id = 0;
  std::string ip_str;
  int port = 0;
  void Fields(auto& wire) { wire(target_server_id, ip_str, port); }
};

struct SCCrossServerState : Protocol<SCCrossServerState, 0, 52> {
  int state = 0;
  void Fields(auto& wire) { wire(U8(state)); }
};

struct SCCivilizationAck : Protocol<SCCivilizationAck, 0, 57> {
  int world_civilizatio_level = 0;
  int civilizatio_zhuang_times = 0;
  int cheng_zhu_revenue_limit = 0;
  int world_civilizatio_exp_additive = 0;
  void Fields(auto& wire) {
    wire(world_civilizatio_level, U8(civilizatio_zhuang_times), cheng_zhu_revenue_limit,
         world_civilizatio_exp_additive);
  }
};

enum class CloseType {
  CT_ACTORDEL = 0,
  CT_OTHERLOGIN = 1,
  CT_NORMALLOGIN = 2,
  CT_CLIENTOUTTIME = 3,
  CT_GMKICKOUT = 5,
  CT_CROSSLIMIT = 6,
  CT_CROSSLOGIN = 7,
  CT_CROSSREPEATLOGIN = 8,
  CT_BACKSTAGEKICKOUT = 9,
};

// The server asks the client to close the connection.
struct SCDisconnectServerNotice : Protocol<SCDisconnectServerNotice, 0, 69> {
  CloseType reason{};
  void Fields(auto& wire) { wire(U8(reason)); }
};

// The main role's attributes above OBJ_ATTR::MAX: a counted run from 1003, another from 1008, and
// the named ones.
struct SCMainRoleSpecialAttrChange : Protocol<SCMainRoleSpecialAttrChange, 0, 70> {
  int up_num = 0, down_num = 0;  // Each is one more than the values in its run.
  AttrSet attr_other_list;

  template <class Wire>
  void Fields(Wire& wire);
};

}  // namespace tavo
