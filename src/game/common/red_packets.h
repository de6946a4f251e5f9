// What the red-packet activity tells the tip of a grab: the name of a kind of packet and how long until the player may
// grab again. The tip asks these lists and names no activity.
#pragma once

#include <optional>
#include <string>

#include "game/common/hub_list.h"

namespace tavo {

// A line of a red-packet record: "index#name#flag#type#gold".
struct RedPacketRecord {
  std::string index;
  std::string name;  // who sent or grabbed; plain text
  int flag = 0;      // 1: a packet sent; else a grab
  int type = 0;      // the packet's kind
  std::string gold;
  std::string red_name;  // the kind's name
};

// What the server answers a grab with.
struct RedPacketInfo {
  std::string rob_gold;
  int role_prof = 0;  // The sender's.
  int role_sex = 0;
  std::string role_name;
  std::string packet_record;  // "index#name#flag#type#gold" entries joined by ";".
};

}  // namespace tavo

namespace tavo::RedPackets {

// The name of a kind of packet, by place; the first that answers wins, and no one answering leaves it empty.
HubList<int, std::optional<std::string>(int type)>& Names();
std::string NameOf(int type);

// Seconds until the player may grab again, by place; the first that answers wins, and no one answering means now.
HubList<int, std::optional<double>()>& Waits();
double WaitLeft();

}  // namespace tavo::RedPackets
