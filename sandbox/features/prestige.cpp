// The war drum: war-soul tokens are exchanged for war soul, at most `limit` times a row each day; the drum's level
// follows the value and gives its attributes. A new day starts the counts again.
#include <map>

#include "base/lookup.h"
#include "config/prestige_cfg.h"
#include "protocolcommon/protocol/protocol_215_collections.h"
#include "sandbox/calendar.h"
#include "sandbox/inventory.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

struct Exchanges {
  std::map<int, int> today;  // Row order to exchanges made.
};

Exchanges& Of(Role& role) { return role.State<Exchanges>(); }

const PrestigeSysCfg& Table(GameServer& server) { return server.Tables().Keep(PrestigeSysConfig); }

void SendCounts(Role& role) {
  SCPrestigeTaskResult result;
  for (const auto& [order, times] : Of(role).today) result.duihuan_list.push_back({.index = order, .times = times});
  role.Send(result);
}

std::vector<TypedAttr> DrumAttrs(GameServer& server, Role& role) {
  const int64_t soul = role.Get(OBJ_ATTR::ACTOR_PRESTIGE_VALUE);
  const int prof = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF)) % 10;
  const PrestigeLevelRow* reached = nullptr;
  for (const PrestigeLevelRow& row : Table(server).levelcfg) {
    if (row.NeedTotalValue <= soul) reached = &row;
  }
  std::vector<TypedAttr> attrs;
  if (reached)
    std::ranges::copy_if(reached->attr, std::back_inserter(attrs),
                         [prof](const TypedAttr& a) { return a.job == prof; });
  return attrs;
}

// The stacks named must hold the row's items; the exchanges asked are cut to what the day and the stacks allow.
void Exchange(GameServer& server, Role& role, const CSPrestigeTaskExchangeReq& request) {
  const PrestigeChangeRow* row = FindBy(Table(server).changecfg, &PrestigeChangeRow::order, request.index);
  if (!row || row->award.empty()) return;
  int& today = Of(role).today[row->order];
  int64_t times = std::min<int64_t>(request.dui_huan_time, row->limit - today);
  int64_t paid = 0;
  for (const ItemSeries series : request.item_list) {
    const ItemDataWrapper* stack = FindStack(role, series);
    if (!stack || std::ranges::count(row->itemIdList, stack->item_id) == 0 || paid >= times) continue;
    const int64_t take = std::min(stack->num, times - paid);
    if (TakeStack(role, series, take)) paid += take;
  }
  times = paid;
  if (times <= 0) return;
  today += static_cast<int>(times);
  role.Add(OBJ_ATTR::ACTOR_PRESTIGE_VALUE, row->award.front().count * times);
  RefreshAttrs(server, role);
  role.Send(SCDuiHuanCishu{.index = row->order, .times = today});
}

}  // namespace

void InstallPrestige(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) { return DrumAttrs(server, role); });
  server.OnRoleEntered([](Role& role) { SendCounts(role); });
  server.On<CSPrestigeTaskExchangeReq>(
      [&server](Role& role, const CSPrestigeTaskExchangeReq& request) { Exchange(server, role, request); });
  OnNewDay(server, [](Role& role) {
    Of(role).today.clear();
    SendCounts(role);
  });
  server.Gm("warsoul VALUE", [&server](Role& role, const GmArgs& args) {
    role.Set(OBJ_ATTR::ACTOR_PRESTIGE_VALUE, std::max<int64_t>(args.Int(0), 0));
    RefreshAttrs(server, role);
  });
}

}  // namespace tavo::sandbox
