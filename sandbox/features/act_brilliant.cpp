// The open list of the operational activities, their configurations, data and operations.
#include "sandbox/act_brilliant.h"

#include <algorithm>
#include <map>

#include "base/clock.h"
#include "base/log.h"
#include "protocolcommon/protocol/protocol_221_activity.h"

namespace tavo::sandbox {
namespace {

constexpr int64_t kWeek = 7 * 86400;

struct Activities {
  std::vector<ActivityEntry> open;
  std::map<int, Value> configs;
  std::map<int, ActivityOperation> operations;
};

struct RoleActivities {
  std::map<int, Value> data;
};

const ActivityEntry* FindOpen(GameServer& server, int act_id) {
  const auto& open = server.State<Activities>().open;
  const auto found = std::ranges::find(open, act_id, &ActivityEntry::act_id);
  return found == open.end() ? nullptr : &*found;
}

Value ConfigOf(GameServer& server, const ActivityEntry& entry) {
  const int64_t today = DayStart(server.UnixTime());
  Value config = Value::Object({{"act_id", entry.act_id},
                                {"cmd_id", entry.cmd_id},
                                {"act_name", "精彩活动"},
                                {"act_priority", 0},
                                {"act_desc", "活动期间参与即可领取丰厚奖励。#每日零点刷新。"},
                                {"beg_time", today},
                                {"end_time", today + kWeek},
                                {"pkg_type", 1},
                                {"pkg_bg", 1},
                                {"config", Value::Object()}});
  const auto given = server.State<Activities>().configs.find(entry.act_id);
  if (given != server.State<Activities>().configs.end()) {
    for (const auto& [key, value] : given->second.Members()) config.Set(key, value);
  }
  return config;
}

void Answer(GameServer& server, Role& role, const CSSendActivityBrillantReq& request) {
  const ActivityEntry* open = request.type == 1 ? nullptr : FindOpen(server, request.act_id);
  if (request.type != 1 && !open) return Log("[sandbox] activity {} is not open", request.act_id);
  switch (request.type) {
    case 1: return role.Send(SCActivityBrilliant{.type = 1, .can_list = server.State<Activities>().open});
    case 2:
      return role.Send(
          SCActivityBrilliant{.type = 2, .act_id = open->act_id, .act_cfg = ConfigOf(server, *open).ToTable()});
    case 3: {
      const Value& data = ActivityData(role, open->act_id);
      return role.Send(SCActivityBrilliant{
          .type = 3, .act_id = open->act_id, .act_data = (data.IsNull() ? Value::Object() : data).ToTable()});
    }
    case 4: {
      const auto& operations = server.State<Activities>().operations;
      const auto found = operations.find(open->act_id);
      if (found == operations.end()) return SendActivityResult(role, open->act_id, 1, request.activity_index);
      return found->second(role, request);
    }
    default: Log("[sandbox] no activity request of type {}", request.type);
  }
}

void Open(GameServer& server, const ActivityEntry& entry) {
  auto& open = server.State<Activities>().open;
  if (std::ranges::find(open, entry) == open.end()) open.push_back(entry);
  server.Broadcast(SCActivityBrilliant{.type = 5, .act_id = entry.act_id, .cmd_id = entry.cmd_id});
}

void Close(GameServer& server, const ActivityEntry& entry) {
  auto& open = server.State<Activities>().open;
  const size_t closed = std::erase_if(open, [&](const ActivityEntry& listed) {
    return listed.cmd_id == entry.cmd_id && (entry.act_id == 0 || listed.act_id == entry.act_id);
  });
  if (closed == 0) return Log("[sandbox] no open activity {} of module {}", entry.act_id, entry.cmd_id);
  server.Broadcast(SCActivityBrilliant{.type = 6, .act_id = entry.act_id, .cmd_id = entry.cmd_id});
}

ActivityEntry EntryOf(const GmArgs& args) {
  return {.act_id = static_cast<int>(args.Int(0)), .cmd_id = static_cast<int>(args.Int(1, 1))};
}

}  // namespace

void SetActivityConfig(GameServer& server, int act_id, Value config) {
  server.State<Activities>().configs[act_id] = std::move(config);
}

Value& ActivityData(Role& role, int act_id) { return role.State<RoleActivities>().data[act_id]; }

void OnActivityOperation(GameServer& server, int act_id, ActivityOperation operate) {
  server.State<Activities>().operations[act_id] = std::move(operate);
}

void SendActivityResult(Role& role, int act_id, int result, int activity_index, const Value& fields) {
  role.Send(SCActivityBrilliant{.type = 4,
                                .act_id = act_id,
                                .result = result,
                                .activity_index = activity_index,
                                .act_result = (fields.IsNull() ? Value::Object() : fields).ToTable()});
}

void InstallActBrilliant(GameServer& server) {
  server.On<CSSendActivityBrillantReq>(
      [&server](Role& role, const CSSendActivityBrillantReq& request) { Answer(server, role, request); });
  server.Gm("actopen ACT_ID [CMD_ID]", [&server](Role&, const GmArgs& args) {
    if (args.Int(0) <= 0) return Log("[sandbox] no activity \"{}\"", args.Text(0));
    Open(server, EntryOf(args));
  });
  // ACT_ID 0 closes every activity of the module.
  server.Gm("actclose ACT_ID [CMD_ID]", [&server](Role&, const GmArgs& args) { Close(server, EntryOf(args)); });
  // Sends a configuration text as it is typed, well formed or not.
  server.Gm("actcfg ACT_ID TEXT", [](Role& role, const GmArgs& args) {
    role.Send(SCActivityBrilliant{.type = 2, .act_id = static_cast<int>(args.Int(0)), .act_cfg = args.Rest(1)});
  });
}

}  // namespace tavo::sandbox
