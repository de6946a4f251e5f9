// The daily dungeons: a material dungeon's sweep takes a free entry or its cost, and leaves the tier's awards waiting
// until they are collected; the records go out at the client's asking and after every change, and a day resets them.
#include "base/log.h"
#include "base/lookup.h"
#include "config/fuben_cfg.h"
#include "protocolcommon/protocol/protocol_224_babel.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

struct MaterialDays {
  std::map<int, CailiaoFubenRecord> records;  // by static_id
};

const auto& Rows(GameServer& server) { return server.Tables().Keep(FubenZongGuanCfg).fubens; }

void SendRecords(GameServer& server, Role& role) {
  MaterialDays& days = role.State<MaterialDays>();
  SCCailiaoFubenInfo info;
  for (const auto& row : Rows(server)) {
    if (!row.static_id) continue;
    CailiaoFubenRecord& record = days.records[*row.static_id];
    record.static_id = *row.static_id;
    info.fuben_info_data.push_back(record);
  }
  role.Send(info);
}

void Sweep(GameServer& server, Role& role, const CSCailiaoFubenReq& request) {
  const auto* row = FindBy(Rows(server), &FubenZongGuanTable::Row::static_id, std::optional(request.fuben_id));
  if (!row || !FindAt(row->awardlist, request.fuben_index - 1))
    return Log("[sandbox] no material tier {}", request.fuben_index);
  CailiaoFubenRecord& record = role.State<MaterialDays>().records[request.fuben_id];
  if (record.is_lingqu == 1) return role.Hint("请先领取扫荡奖励");
  const int total = row->free_count.value_or(0) + record.vip_count + row->day_sweep;
  if (record.challge_count >= total) return role.Hint("今日次数已用完");
  if (record.challge_count >= row->free_count.value_or(0) && !TakeConsumes(role, row->consumes)) {
    return role.Hint("元宝不足");
  }
  ++record.challge_count;
  record.is_lingqu = 1;
  record.old_index = request.fuben_index;
  SendRecords(server, role);
}

void Collect(GameServer& server, Role& role, const CSCailiaoFubenReq& request) {
  const auto* row = FindBy(Rows(server), &FubenZongGuanTable::Row::static_id, std::optional(request.fuben_id));
  CailiaoFubenRecord& record = role.State<MaterialDays>().records[request.fuben_id];
  if (!row || record.is_lingqu != 1) return role.Hint("没有可领取的奖励");
  if (const auto* tier = FindAt(row->awardlist, record.old_index - 1)) GiveAwards(server, role, tier->awards);
  record.is_lingqu = 0;
  SendRecords(server, role);
}

}  // namespace

void InstallDailyDungeons(GameServer& server) {
  server.On<CSCailiaoFubenReq>([&](Role& role, const CSCailiaoFubenReq& request) {
    switch (request.enter_type) {
      case 2: return Sweep(server, role, request);
      case 3: return SendRecords(server, role);
      case 4: return Collect(server, role, request);
    }
    Log("[sandbox] no material request {}", request.enter_type);
  });
  OnNewDay(server, [&](Role& role) {
    role.State<MaterialDays>() = {};
    SendRecords(server, role);
  });
  // The entries of a material dungeon used today, and whether a sweep's tier waits to be collected.
  server.Gm("cailiao STATIC_ID USED [WAITING_TIER]", [&](Role& role, const GmArgs& args) {
    CailiaoFubenRecord& record = role.State<MaterialDays>().records[static_cast<int>(args.Int(0))];
    record.challge_count = static_cast<int>(args.Int(1));
    record.old_index = static_cast<int>(args.Int(2));
    record.is_lingqu = record.old_index > 0 ? 1 : 0;
    SendRecords(server, role);
  });
}

}  // namespace tavo::sandbox
