// System 231: the main role's own requests: its portrait keys, renaming it, and seeking another role.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// The keys of the uploaded portrait; (0, 0) goes back to the profession's default.
struct CSSetAvatarTimeStampReq : Protocol<CSSetAvatarTimeStampReq, 231, 1> {
  int64_t avatar_key_big = 0, avatar_key_small = 0;
  void Fields(auto& wire) { wire(avatar_key_big, avatar_key_small); }
};

// Renames the role; `type` 1 is a rename that the player chose (and pays for), not one the server demanded.
struct CSRoleResetNameReq : Protocol<CSRoleResetNameReq, 231, 2> {
  std::string name;
  int type = 1;
  void Fields(auto& wire) { wire(name, U8(type)); }
};

struct CSSeekRoleWhereReq : Protocol<CSSeekRoleWhereReq, 231, 3> {
  std::string name;
  void Fields(auto& wire) { wire(name); }
};

// 0 for a rename that took, with the new name; 1 when another role has the name.
struct SCRoleResetNameResult : Protocol<SCRoleResetNameResult, 231, 2> {
  int result = 0;
  std::string name;
  void Fields(auto& wire) { wire(U8(result), name); }
};

// Where the sought role is: its scene's name and tile; an empty scene when it is not online.
struct SCSeekRoleWhereAck : Protocol<SCSeekRoleWhereAck, 231, 3> {
  std::string name;
  std::string scene_name;
  int x = 0, y = 0;
  void Fields(auto& wire) { wire(name, scene_name, U16(x), U16(y)); }
};

}  // namespace tavo
