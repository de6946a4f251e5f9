// The one draw rule of the wheel pages on the sandbox. A short cost or a gate that says no gets a refusal; otherwise
// the cost is taken, a slot picked with the seeded random source (among the unwon ones where the wheel says so), its
// won bit set, "name#..." appended to the record text, the prize given and the slot answered.
//
//   WheelDrawRule rule{.act_id = 54, .pool = 10, .record = &pages.record};
//   rule.prize = [&](int slot) { return AwardAt(config["award"], slot); };
//   DrawWheel(server, role, rule);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/value.h"
#include "config/award.h"

namespace tavo::sandbox {

class GameServer;
class Role;

struct WheelDrawRule {
  int act_id = 0;
  int pool = 0;               // slots, from 1
  std::vector<Consume> cost;  // taken when the draw is made
  // Says why the draw cannot be made, or nothing; asked before the cost.
  std::function<std::optional<std::string>()> gate;
  uint32_t* won = nullptr;  // bit slot - 1 is set for the won slot
  bool unwon_only = false;  // picks among the slots whose bit is clear
  std::string* record = nullptr;
  // What follows "name#" in the record; the slot by default.
  std::function<std::string(int slot)> record_fields;
  std::function<std::optional<Award>(int slot)> prize;
  // The result's own fields; the slot is its operation index unless the wheel answers another.
  std::function<Value(int slot)> fields;
  std::optional<int> answer_index;
};

// The won slot, or 0 after a refusal.
int DrawWheel(GameServer& server, Role& role, const WheelDrawRule& rule);
void RefuseDraw(Role& role, int act_id, std::string_view why);
// The slot the role won last at the activity's wheel, 0 before any.
int WheelLastSlot(Role& role, int act_id);

// Entry `index` (from 1) of a configuration list as an award; an entry whose `awards` is a list gives its first.
std::optional<Award> WheelAwardAt(const Value& list, int index);

}  // namespace tavo::sandbox
