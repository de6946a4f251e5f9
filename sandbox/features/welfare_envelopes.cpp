// The charge red envelopes: a role walks the tiers of the day's recharge. An envelope is opened for an amount picked
// by the seeded random source and taken once the day's recharge reaches its tier; the first charge adds the
// first-charge envelope. An envelope holds diamonds, the money that its window and its record name, and its take says
// what came. The records hold the last envelopes of every role.
#include <string>

#include "base/log.h"
#include "base/random.h"
#include "config/welfare_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_251_red_envelope.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

constexpr size_t kRecords = 10;

// server.State<EnvelopeRecords>()
struct EnvelopeRecords {
  // Two of the scripted players took envelopes before the role came.
  std::vector<std::string> entries = {"s1.紫烟#88", "s1.小白#66"};
};

// role.State<Envelopes>()
struct Envelopes {
  SCChargeRedEnvlopeData state{.cur_level = 1};
  bool first_taken = false;
};

void SendState(GameServer& server, Role& role) {
  SCChargeRedEnvlopeData state = role.State<Envelopes>().state;
  for (const std::string& entry : server.State<EnvelopeRecords>().entries) {
    state.record += (state.record.empty() ? "" : ";") + entry;
  }
  role.Send(state);
}

void Record(GameServer& server, Role& role, int64_t amount) {
  auto& entries = server.State<EnvelopeRecords>().entries;
  entries.push_back(role.name + "#" + std::to_string(amount));
  if (entries.size() > kRecords) entries.erase(entries.begin());
}

void Open(GameServer& server, Role& role) {
  auto& state = role.State<Envelopes>().state;
  if (state.cur_level == 0 || state.red_envlope_gold > 0) return SendState(server, role);
  state.red_envlope_gold = Random::Int(10, 50) * state.cur_level;
  state.zs_num = state.red_envlope_gold;
  SendState(server, role);
}

void PayDiamonds(GameServer& server, Role& role, int64_t amount) {
  const Award diamonds{.type = tagAwardType::qatYuanbao, .count = amount};
  GiveAndTell(server, role, std::span(&diamonds, 1));
  Record(server, role, amount);
}

void Take(GameServer& server, Role& role) {
  auto& envelopes = role.State<Envelopes>();
  auto& state = envelopes.state;
  const auto& table = server.Tables().Keep(PayRedPackCfg);
  if (state.first_charge == 1) {
    state.first_charge = 0;
    envelopes.first_taken = true;
    PayDiamonds(server, role, table.firstPayZs);
    return SendState(server, role);
  }
  const int level = state.cur_level;
  if (level < 1 || level > std::ssize(table.moneyAwards)) return Log("[sandbox] {} has no envelope tier", role.name);
  const int64_t today = role.State<SCChargeInfoData>().day_charge_gold_num;
  if (today < table.moneyAwards[static_cast<size_t>(level - 1)].needPay) return role.Hint("今日充值未达到红包要求");
  if (state.red_envlope_gold <= 0) return role.Hint("请先拆开红包");
  PayDiamonds(server, role, state.red_envlope_gold);
  state.reward_flag |= 1u << (level - 1);
  state.red_envlope_gold = 0;
  state.zs_num = 0;
  state.cur_level = level < std::ssize(table.moneyAwards) ? level + 1 : 0;
  SendState(server, role);
}

}  // namespace

void InstallWelfareEnvelopes(GameServer& server) {
  server.On<CSGetChargeRedEnvlopeReq>(
      [&server](Role& role, const CSGetChargeRedEnvlopeReq&) { SendState(server, role); });
  server.On<CSGrapRedEnvlopeReq>([&server](Role& role, const CSGrapRedEnvlopeReq&) { Open(server, role); });
  server.On<CSGetRedEnvlopeRewardReq>([&server](Role& role, const CSGetRedEnvlopeRewardReq&) { Take(server, role); });
  OnCharged(server, [&server](Role& role) {
    auto& envelopes = role.State<Envelopes>();
    if (!envelopes.first_taken) envelopes.state.first_charge = 1;
    SendState(server, role);
  });
  OnNewDay(server, [&server](Role& role) {
    auto& state = role.State<Envelopes>().state;
    state = {.first_charge = state.first_charge, .cur_level = 1};
    SendState(server, role);
  });
}

}  // namespace tavo::sandbox
