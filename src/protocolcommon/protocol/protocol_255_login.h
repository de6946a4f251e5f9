// System 255: the account's login, and its roles on this server.
#pragma once

#include "protocolcommon/protocol.h"
#include "protocolcommon/role_list_entry.h"

namespace tavo {

// Why a login was refused. The client only logs it.
enum class TAG_LOGIN_OP_ERROR {
  SUCCESS = 0,
  PASSWD_ERROR = 1,
  NOACCOUNT = 2,
  IS_ONLINE = 3,
  SERVER_BUSY = 4,
  SERVER_CLOSE = 5,
  SESSION_SERVER_ERROR = 6,
  SERVER_NOT_EXISTING = 7,
  FCM_LIMITED = 8,
  SESSION_SERVER_CLOSE = 9,
  DB_SERVER_CLOSE = 10,
  LOGIN_IP_LIMIT = 11,
  IP_ERROR = 12,
  IP_TOO_MANY_CONNECT = 13,
  IP_MD5_ERROR = 14,
  SIGN_OUTOF_DATE = 15,
  TIME_FORMAT_ERROR = 16,
  ACCOUNT_SEAL = 17,
};

// The results of creating and deleting a role come from these two tables.
namespace ERROR_DEFINITION {
enum : int {
  NOERR = 0,
  SQL = 101,
  SESS = 102,
  GAMESER = 103,
  DATASAVE = 104,
  SELACTOR = 105,
  NOGATE = 106,
  NOUSER = 107,
  SEX = 108,
  NORANDOMNAME = 109,
  ZY = 110,
  JOB = 111,
  GUILD = 112,
  SELSERVER = 113,
  SQL_NOT_CONNECT = 114,
  PASSWD_ERR = 115,
  PASSWD_EXIST = 116,
};
}  // namespace ERROR_DEFINITION

namespace TAG_NAME_SERVER_OP_ERROR {
enum : int {
  SUCCESS = 0,
  INVALID_NAME = 1,
  DATA_BASE_ERROR = 2,
  DATA_BASE_CALL_ERROR = 3,
  NAMEINUSE = 4,
  TIME_OUT = 65535,
};
}  // namespace TAG_NAME_SERVER_OP_ERROR

struct CSLoginReq : Protocol<CSLoginReq, 255, 1> {
  std::string account;
  std::string password;    // An MD5.
  int server_span_id = 0;  // The merge id of the server that is connected.
  int server_id = 0;       // That of the role's home server, which differs on a cross server.
  std::string plat_info;   // The channel code.
  std::string dev_info;    // Device type, device id, address and system version, joined by ",".
  void Fields(auto& wire) { wire(account, password, server_span_id, server_id, plat_info, dev_info); }
};

struct CSRoleListReq : Protocol<CSRoleListReq, 255, 2> {};

struct CSCreateRoleReq : Protocol<CSCreateRoleReq, 255, 3> {
  std::string name;  // With its server prefix.
  int sex = 0, prof = 0;
  int avatar = 0, camp = 0;
  std::string spid;
  int adid = 0;
  void Fields(auto& wire) { wire(name, U8(sex), U8(prof), U8(avatar), U8(camp), spid, adid); }
};

struct CSDelRoleReq : Protocol<CSDelRoleReq, 255, 4> {
  uint32_t role_id = 0;
  void Fields(auto& wire) { wire(role_id); }
};

struct SCLoginFailAck : Protocol<SCLoginFailAck, 255, 1> {
  TAG_LOGIN_OP_ERROR error_code{};
  void Fields(auto& wire) { wire(U8(error_code)); }
};

// Answers CSLoginReq and CSRoleListReq.
struct SCRoleListAck : Protocol<SCRoleListAck, 255, 2> {
  uint32_t account_id = 0;
  std::vector<RoleListEntry> role_list;
  void Fields(auto& wire) {
    wire(account_id, Counted<uint8_t>(role_list, [&](auto& role) {
           wire(role.role_id, role.role_name, U16(role.level), U8(role.cycle_level), U8(role.sex), U8(role.prof),
                role.guild_name);
         }));
  }
};

struct SCCreateRoleAck : Protocol<SCCreateRoleAck, 255, 3> {
  uint32_t role_id = 0;
  int result = 0;
  void Fields(auto& wire) { wire(role_id, U16(result)); }
};

struct SCDelRoleAck : Protocol<SCDelRoleAck, 255, 4> {
  uint32_t role_id = 0;
  int result = 0;
  void Fields(auto& wire) { wire(role_id, U16(result)); }
};

// The server asks the client to fetch an address.
struct SCServerReqSentHttpReq : Protocol<SCServerReqSentHttpReq, 255, 5> {
  std::string url;
  void Fields(auto& wire) { wire(url); }
};

}  // namespace tavo
