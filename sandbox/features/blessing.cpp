// The blessing: prayers of kind 1 (bound gold) and kind 2 (awards) cost the yuanbao of the next row of
// pray_money_cfg, within the day's allowance of the role's VIP level, and a critical row gives twice; the fortune
// is drawn anew with the seeded random source, shared with a friend in the game within the day's shares of Fortunecfg
// for its price, and a friend's share taken for one's own.
#include <array>
#include <map>

#include "base/log.h"
#include "base/random.h"
#include "config/boss_cfg.h"
#include "config/pray_money_cfg.h"
#include "protocolcommon/protocol/protocol_227_blessing.h"
#include "sandbox/calendar.h"
#include "sandbox/inventory.h"
#include "sandbox/relations.h"
#include "sandbox/role.h"
#include "sandbox/scripted.h"

namespace tavo::sandbox {
namespace {

constexpr int kTopFortune = 4;

// role.State<Blessings>()
struct Blessings {
  std::array<int, 2> used{};
  int boss_calls = 0;
  int shares = 0;
  int fortune = 0;
  std::map<int, int> pending;  // shares waiting, by id: their fortune
};

// Shares are numbered across the server.
struct ShareIds {
  int next = 1;
};

void SendPrayers(Role& role) {
  const Blessings& state = role.State<Blessings>();
  role.Send(SCIssuePrayData{.bind_gold_time = state.used[0], .bind_yuan_time = state.used[1]});
}

void SendFortune(Role& role) {
  const Blessings& state = role.State<Blessings>();
  role.Send(SCFortuneData{.boss_call_num = state.boss_calls, .share_num = state.shares, .fortune = state.fortune});
}

void Share(GameServer& server, Role& to, const std::string& from, int fortune) {
  const int id = server.State<ShareIds>().next++;
  to.State<Blessings>().pending[id] = fortune;
  to.Send(SCFortuneShareData{.share_id = id, .share_name = from, .fortune_lv = fortune});
}

template <class Row>
const Row* NextRow(const std::vector<Row>& rows, int used) {
  if (rows.empty()) return nullptr;
  return &rows[std::min<size_t>(static_cast<size_t>(std::max(used, 0)), rows.size() - 1)];
}

void Pray(GameServer& server, Role& role, int kind) {
  const PrayMoneyCfg& table = server.Tables().Keep(pray_money_cfg);
  Blessings& state = role.State<Blessings>();
  const int used = state.used[kind - 1];
  const std::vector<int>& allowance = table.vip_pray_count;
  const int64_t vip =
      std::clamp<int64_t>(role.Get(OBJ_ATTR::ACTOR_VIP_GRADE), 1, std::max<int64_t>(std::ssize(allowance), 1));
  if (allowance.empty() || used >= allowance[vip - 1]) return role.Hint("今日祈福次数已用完");
  int64_t cost = 0;
  int crit = 0;
  std::vector<Award> gains;
  if (kind == 1) {
    const PrayCoinRow* row = NextRow(table.bind_coin_list, used);
    if (!row) return;
    cost = row->consume;
    crit = row->crit;
    gains.push_back({.type = tagAwardType::qatBindMoney, .count = row->get_num});
  } else {
    const PrayAwardRow* row = NextRow(table.bind_yb_list, used);
    if (!row) return;
    cost = row->consume;
    crit = row->crit;
    gains = row->get_num;
  }
  if (cost > 0 && !role.Spend(OBJ_ATTR::ACTOR_GOLD, cost)) return role.Hint("钻石不足");
  GiveAwards(server, role, gains, crit == 1 ? 2 : 1);
  ++state.used[kind - 1];
  SendPrayers(role);
}

void Fortune(GameServer& server, Role& role, const CSFortuneReq& request) {
  Blessings& state = role.State<Blessings>();
  switch (request.fortune_type) {
    case 1: state.fortune = Random::Int(1, kTopFortune); break;
    case 2: {
      // To a friend in the game, within the day's shares, for the share's price.
      const FortuneTable& table = server.Tables().Keep(Fortunecfg);
      Role* other = server.FindRole(static_cast<uint32_t>(request.role_id));
      if (!other || other == &role || !AreFriends(role, other->id)) {
        Log("[sandbox] role {} is no friend of {}", request.role_id, role.name);
        return role.Hint("只能分享给好友");
      }
      if (!IsOnline(*other)) return TellOffline(role);
      if (state.shares >= table.LuckNum) return role.Hint("今日分享次数已用完");
      if (!TakeConsumes(role, table.consume)) return role.Hint("钻石不足");
      ++state.shares;
      Share(server, *other, role.name, std::max(state.fortune, 1));
      break;
    }
    case 3: {
      const auto found = state.pending.find(request.fx_index);
      if (found == state.pending.end()) return Log("[sandbox] no share {} waits", request.fx_index);
      state.fortune = std::clamp(found->second, 1, kTopFortune);
      state.pending.erase(found);
      break;
    }
    case 4: state.pending.clear(); return;
    default: return Log("[sandbox] no fortune request of type {}", request.fortune_type);
  }
  SendFortune(role);
}

}  // namespace

void InstallBlessing(GameServer& server) {
  server.OnRoleEntered([](Role& role) {
    SendPrayers(role);
    SendFortune(role);
  });
  // The prayers are counted by the day.
  OnNewDay(server, [](Role& role) {
    role.State<Blessings>().used = {};
    role.State<Blessings>().shares = 0;
    SendPrayers(role);
    SendFortune(role);
  });
  server.On<CSJLAndFLSReq>([&server](Role& role, const CSJLAndFLSReq& request) {
    if (request.msg_id == 2 || request.msg_id == 3) return Pray(server, role, request.msg_id - 1);
    Log("[sandbox] no prayer {}", request.msg_id);
  });
  server.On<CSFortuneReq>([&server](Role& role, const CSFortuneReq& request) { Fortune(server, role, request); });
  // A friend shares a fortune of that level with the role.
  server.Gm("fortuneshare NAME LEVEL", [&server](Role& role, const GmArgs& args) {
    Share(server, role, args.Text(0), static_cast<int>(std::clamp<int64_t>(args.Int(1, 1), 1, kTopFortune)));
  });
  // The prayers used of the two kinds.
  server.Gm("prayused KIND1 KIND2", [](Role& role, const GmArgs& args) {
    role.State<Blessings>().used = {static_cast<int>(std::max<int64_t>(args.Int(0), 0)),
                                    static_cast<int>(std::max<int64_t>(args.Int(1), 0))};
    SendPrayers(role);
  });
}

}  // namespace tavo::sandbox
