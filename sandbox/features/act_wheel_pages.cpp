// The wheel pages on the sandbox: the one draw rule that every wheel uses, the consumption wheel (act 27, turns for
// what is spent today, up to a cap), the lucky draw (act 45, a draw for every step spent), the charge wheel (act 54, a
// draw for every step charged up to its most) and the score wheel (act 57, score from the charge total, each draw
// dearer and never the same prize twice), with GM lines that set a wheel's score and its draws.
#include "sandbox/act_wheel_draw.h"

#include <bit>
#include <map>

#include "base/log.h"
#include "base/random.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {

namespace {
// role.State<WheelSlots>()
struct WheelSlots {
  std::map<int, int> last;
};
}  // namespace

int WheelLastSlot(Role& role, int act_id) {
  const auto& last = role.State<WheelSlots>().last;
  const auto found = last.find(act_id);
  return found == last.end() ? 0 : found->second;
}

void RefuseDraw(Role& role, int act_id, std::string_view why) {
  Log("[sandbox] activity {}: {}", act_id, why);
  SendActivityResult(role, act_id, 1, 0);
}

std::optional<Award> WheelAwardAt(const Value& list, int index) {
  if (index < 1) return std::nullopt;
  const Value& entry = list[static_cast<size_t>(index - 1)];
  const Value& awards = entry.Has("awards") ? entry["awards"] : entry;
  const Value& row = awards.Has("type") ? awards : awards[size_t{0}];
  if (!row.IsObject()) return std::nullopt;
  const std::vector<Award> award = ActivityAwards(Value::Array({row}));
  return award.empty() ? std::nullopt : std::optional(award.front());
}

int DrawWheel(GameServer& server, Role& role, const WheelDrawRule& rule) {
  if (rule.gate) {
    if (const auto why = rule.gate()) return RefuseDraw(role, rule.act_id, *why), 0;
  }
  std::vector<int> slots;
  for (int slot = 1; slot <= rule.pool; ++slot) {
    if (!rule.unwon_only || !rule.won || !(*rule.won & (1u << (slot - 1)))) slots.push_back(slot);
  }
  if (slots.empty()) return RefuseDraw(role, rule.act_id, "every prize is won"), 0;
  if (!rule.cost.empty() && !TakeConsumes(role, rule.cost))
    return RefuseDraw(role, rule.act_id, "the cost is short"), 0;
  const int slot = slots[static_cast<size_t>(Random::Int(0, static_cast<int>(slots.size()) - 1))];
  if (rule.won && slot <= 32) *rule.won |= 1u << (slot - 1);
  role.State<WheelSlots>().last[rule.act_id] = slot;
  if (rule.record) {
    if (!rule.record->empty()) *rule.record += ";";
    *rule.record += role.name + "#" + (rule.record_fields ? rule.record_fields(slot) : std::to_string(slot));
  }
  if (rule.prize) {
    if (const std::optional<Award> award = rule.prize(slot)) GiveAwards(server, role, std::span(&*award, 1));
  }
  SendActivityResult(role, rule.act_id, 0, slot, rule.fields ? rule.fields(slot) : Value());
  return slot;
}

namespace {

constexpr int kSpendWheel = 27;
constexpr int kSpendSlots = 14;
constexpr int kLuckyDraw = 45;
constexpr int kChargeWheel = 54;
constexpr int kChargeSlots = 10;
constexpr int kScoreWheel = 57;
constexpr int kScoreSlots = 8;

// role.State<WheelPages>()
struct WheelPages {
  int charge_draws = 0;
  std::string charge_record;
  std::optional<int64_t> charge_set;  // a GM line's charge total for the wheel, instead of the role's
  uint32_t score_won = 0;
  int64_t score_spent = 0;
  int64_t score_extra = 0;  // score given by GM lines
  int64_t spent_today = 0;  // what the consumption wheel counts, set by a GM line
  int spend_draws = 0;
  int lucky_draws = 0;
};

// The lucky draw: a draw for every `money` spent; the record tells how much more gives the next.
struct LuckyDraws {
  int64_t left = 0;
  int64_t more = 0;
};
LuckyDraws LuckyDrawsOf(GameServer& server, Role& role) {
  const int64_t per_draw = ActivityConfig(server, kLuckyDraw)["config"]["money"].AsInt64();
  const WheelPages& pages = role.State<WheelPages>();
  if (per_draw <= 0) return {};
  return {std::max<int64_t>(pages.spent_today / per_draw - pages.lucky_draws, 0),
          per_draw - pages.spent_today % per_draw};
}

void DrawLucky(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kLuckyDraw)["config"];
  WheelPages& pages = role.State<WheelPages>();
  WheelDrawRule rule{.act_id = kLuckyDraw, .pool = static_cast<int>(config["award"].Items().size())};
  rule.gate = [&]() -> std::optional<std::string> {
    if (LuckyDrawsOf(server, role).left <= 0) return "no draw is left";
    return std::nullopt;
  };
  rule.prize = [&](int slot) { return WheelAwardAt(config["award"], slot); };
  if (DrawWheel(server, role, rule) > 0) ++pages.lucky_draws;
}

// The consumption wheel: a turn for every `params[1]` spent today, at most `params[2]` a day.
struct SpendTurns {
  int64_t earned = 0;
  int64_t left = 0;
};
SpendTurns SpendTurnsOf(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kSpendWheel)["config"];
  const WheelPages& pages = role.State<WheelPages>();
  const int64_t per_turn = config["params"][size_t{0}].AsInt64();
  const int64_t earned = per_turn > 0 ? std::min(pages.spent_today / per_turn, config["params"][1].AsInt64()) : 0;
  return {earned, std::max<int64_t>(earned - pages.spend_draws, 0)};
}

void DrawSpendWheel(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kSpendWheel)["config"];
  WheelPages& pages = role.State<WheelPages>();
  WheelDrawRule rule{.act_id = kSpendWheel, .pool = kSpendSlots};
  rule.gate = [&]() -> std::optional<std::string> {
    if (SpendTurnsOf(server, role).left <= 0) return "no turn is left";
    return std::nullopt;
  };
  rule.prize = [&](int slot) { return WheelAwardAt(config["award"], slot); };
  if (DrawWheel(server, role, rule) > 0) ++pages.spend_draws;
}

int64_t ChargeOf(Role& role) {
  const WheelPages& pages = role.State<WheelPages>();
  return pages.charge_set.value_or(role.State<SCChargeInfoData>().charge_gold_sum);
}

int64_t ScoreOf(Role& role) {
  const WheelPages& pages = role.State<WheelPages>();
  return role.State<SCChargeInfoData>().charge_gold_sum + pages.score_extra - pages.score_spent;
}

void DrawChargeWheel(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kChargeWheel)["config"];
  WheelPages& pages = role.State<WheelPages>();
  const int64_t step = config["money"].AsInt64();
  const int64_t earned = step > 0 ? std::min(ChargeOf(role) / step, config["maxTime"].AsInt64()) : 0;
  WheelDrawRule rule{.act_id = kChargeWheel, .pool = kChargeSlots, .record = &pages.charge_record};
  rule.gate = [&]() -> std::optional<std::string> {
    if (earned - pages.charge_draws <= 0) return "no draw is earned";
    return std::nullopt;
  };
  rule.prize = [&](int slot) { return WheelAwardAt(config["award"], slot); };
  if (DrawWheel(server, role, rule) > 0) ++pages.charge_draws;
}

// The n-th draw costs entry n of `draw_cost`, 100 where it has none; a score equal to the cost pays for it.
void DrawScoreWheel(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kScoreWheel)["config"];
  WheelPages& pages = role.State<WheelPages>();
  const int next = std::popcount(pages.score_won & 0xffu) + 1;
  const Value& listed = config["draw_cost"][static_cast<size_t>(next - 1)];
  const int64_t cost = listed.IsNull() ? 100 : listed.AsInt64();
  WheelDrawRule rule{.act_id = kScoreWheel, .pool = kScoreSlots, .won = &pages.score_won, .unwon_only = true};
  rule.gate = [&]() -> std::optional<std::string> {
    if (cost > ScoreOf(role)) return "the score is short";
    return std::nullopt;
  };
  rule.prize = [&](int slot) { return WheelAwardAt(config["draw_awards"], slot); };
  if (DrawWheel(server, role, rule) > 0) pages.score_spent += cost;
}

// Progress of every configured task: the score the charge total gave, the rest nothing yet.
Value ScoreTasks(GameServer& server, Role& role) {
  const Value config = ActivityConfig(server, kScoreWheel)["config"];
  Value rows = Value::Array();
  for (size_t i = 0; i < config["tasks"].Items().size(); ++i) {
    const int64_t charged = i == 0 ? role.State<SCChargeInfoData>().charge_gold_sum : 0;
    const Value& task = config["tasks"][i];
    const int64_t tarval = task["tarval"].AsInt64();
    const int64_t gained =
        tarval > 0 ? std::min(charged / tarval * task["score"].AsInt64(), task["maxscore"].AsInt64()) : 0;
    rows.Push(Value::Array({Value(charged), Value(gained)}));
  }
  return rows;
}

}  // namespace

void InstallActWheelPages(GameServer& server) {
  OnActivityRecord(server, kSpendWheel, [&server](Role& role) {
    const SpendTurns turns = SpendTurnsOf(server, role);
    return Value::Object(
        {{"consum_gold", role.State<WheelPages>().spent_today}, {"draw_num", turns.left}, {"all_num", turns.earned}});
  });
  OnActivityOperation(server, kSpendWheel,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawSpendWheel(server, role); });
  OnActivityRecord(server, kLuckyDraw, [&server](Role& role) {
    const LuckyDraws draws = LuckyDrawsOf(server, role);
    return Value::Object({{"lk_draw_num", draws.left}, {"mine_num", draws.more}});
  });
  OnActivityOperation(server, kLuckyDraw,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawLucky(server, role); });
  OnActivityRecord(server, kChargeWheel, [](Role& role) {
    const WheelPages& pages = role.State<WheelPages>();
    return Value::Object(
        {{"mine_num", ChargeOf(role)}, {"cz_draw_num", pages.charge_draws}, {"record_54", pages.charge_record}});
  });
  OnActivityOperation(server, kChargeWheel,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawChargeWheel(server, role); });
  OnActivityRecord(server, kScoreWheel, [&server](Role& role) {
    return Value::Object({{"mine_num", ScoreOf(role)},
                          {"sign", static_cast<int64_t>(role.State<WheelPages>().score_won)},
                          {"rank_list", ScoreTasks(server, role)}});
  });
  OnActivityOperation(server, kScoreWheel,
                      [&server](Role& role, const CSSendActivityBrillantReq&) { DrawScoreWheel(server, role); });

  // Adds score to the score wheel; a negative number takes it away.
  server.Gm("wheelscore N", [&server](Role& role, const GmArgs& args) {
    role.State<WheelPages>().score_extra += args.Int(0);
    SendActivityRecord(server, role, kScoreWheel);
  });
  // Sets the charge that the charge wheel counts, so that it has N draws on top of those made.
  server.Gm("wheeldraws N", [&server](Role& role, const GmArgs& args) {
    const int64_t step = std::max<int64_t>(ActivityConfig(server, kChargeWheel)["config"]["money"].AsInt64(), 1);
    WheelPages& pages = role.State<WheelPages>();
    pages.charge_set = (pages.charge_draws + std::max<int64_t>(args.Int(0), 0)) * step;
    SendActivityRecord(server, role, kChargeWheel);
  });
  // Counts N more spent today for the consumption wheel and the lucky draw.
  server.Gm("wheelspend N", [&server](Role& role, const GmArgs& args) {
    role.State<WheelPages>().spent_today += args.Int(0);
    SendActivityRecord(server, role, kSpendWheel);
    SendActivityRecord(server, role, kLuckyDraw);
  });
  // Forgets the wheels' draws, won prizes and records.
  server.Gm("wheelreset", [&server](Role& role, const GmArgs&) {
    role.State<WheelPages>() = {};
    for (const int act_id : {kSpendWheel, kLuckyDraw, kChargeWheel, kScoreWheel})
      SendActivityRecord(server, role, act_id);
  });
}

}  // namespace tavo::sandbox
