// System 225: going over to a cross server and coming home.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// Where the cross server is; the client logs the same role in there.
struct SCCrossServerAddress : Protocol<SCCrossServerAddress, 225, 1> {
  int server_id = 0;
  std::string server_ip;
  int server_port = 0;
  void Fields(auto& wire) { wire(U16(server_id), server_ip, U16(server_port)); }
};

// Sent on the cross server: the client goes back to its home server.
struct SCReturnOriginalServer : Protocol<SCReturnOriginalServer, 225, 2> {
  void Fields(auto&) {}
};

struct CSJoinCrossServerReq : Protocol<CSJoinCrossServerReq, 225, 1> {
  int cross_server_type = 0;  // CROSS_SERVER_TYPE
  int entrance_index = 0;     // From 1.
  void Fields(auto& wire) { wire(U8(cross_server_type), U8(entrance_index)); }
};

}  // namespace tavo
