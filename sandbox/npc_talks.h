// The NPCs whose talk a feature answers itself: the task chain hands such an NPC's talk, and every button pressed in
// it, to the feature, unless the role's task leads to that NPC.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace tavo {
struct SCVisibleObjEnter;
}

namespace tavo::sandbox {

class Role;

// An empty function name is the opening of the talk.
using NpcTalk = std::function<void(Role& role, const SCVisibleObjEnter& npc, const std::string& func_name)>;

// server.State<NpcTalks>()
struct NpcTalks {
  static constexpr bool kKept = false;
  std::map<int, NpcTalk> by_npc;
};

}  // namespace tavo::sandbox
