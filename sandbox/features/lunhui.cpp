// Reincarnation: karma from items and from the daily exchange of experience, and a step taken when the karma covers
// it. The step's attributes add to the role's. "@lunhui GRADE LEVEL" puts the role at a step, both counted from 0.
#include <algorithm>

#include "base/lookup.h"
#include "config/lunhui_cfg.h"
#include "protocolcommon/protocol/protocol_139_lunhui.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

// Keeps each role's place on a ladder of grades and levels, with its karma and its remaining
// exchanges, in LunHuiState. A request either takes a step, which spends karma, or makes an
// exchange, which earns it; both check everything before they change anything and answer with a
// result code, 0 for success. The attribute source reads the same state, so a changed step has to
// be followed by RefreshAttrs. SendInfo then reports the whole state to the client.
constexpr int kExchangesADay = 3;
constexpr int64_t kLevelsAGrade = 7;
constexpr std::pair<int, int64_t> kKarmaItems[] = {{6324, 50000}, {6325, 100000}};

struct LunHuiState {
  LunHuiInfo info{.lh_left_exchange_num = kExchangesADay};
};

// The cost is read from the row of the current step. Where that grade has no row for the level,
// the first row of the next grade serves, and failing that the cost is 1. A row without consumes,
// or without a count, also costs 1.
int64_t Need(const LunHuiConfig& config, const LunHuiInfo& info) {
  const auto count = [](const LunHuiStep& step) {
    return step.consumes.empty() ? int64_t{1} : step.consumes.front().count.value_or(1);
  };
  const auto* grade = FindAt(config.LunHuiConsumes, info.lh_grade);
  if (const LunHuiStep* step = grade ? FindAt(*grade, info.lh_level) : nullptr) return count(*step);
  const auto* next = FindAt(config.LunHuiConsumes, info.lh_grade + 1);
  if (const LunHuiStep* step = next ? FindAt(*next, 0) : nullptr) return count(*step);
  return 1;
}

// 0 when it took.
int Step(const LunHuiConfig& config, Role& role, LunHuiInfo& info) {
  if (!config.MaxLimit) return 1;
  // With a MaxLimit of {3, 6}, grade 2 at level 6 is the top, since grades count from 0.
  if (info.lh_grade >= (*config.MaxLimit)[0] - 1 && info.lh_level >= (*config.MaxLimit)[1]) return 2;
  if (role.Get(OBJ_ATTR::CREATURE_LEVEL) < config.LunHuiValueExchange.lvLimit) return 3;
  const int64_t need = Need(config, info);
  if (info.lh_consume < need) return 4;
  // Karma beyond the cost is kept: 120 against a need of 100 leaves 20.
  info.lh_consume -= need;
  // Levels run from 0 to 6, so a step from grade 0 level 6 reaches 7 and becomes grade 1 level 0.
  if (++info.lh_level >= kLevelsAGrade) {
    ++info.lh_grade;
    info.lh_level = 0;
  }
  return 0;
}

// Both bounds are inclusive and a missing one is open. The last matching row wins: with rows 1 to
// 80 and 80 upwards, level 80 takes the second.
const LunHuiExchangeRow* ExchangeRow(const LunHuiConfig& config, int64_t level) {
  const LunHuiExchangeRow* found = nullptr;
  for (const LunHuiExchangeRow& row : config.LunHuiValueExchange.exchange) {
    if ((!row.minlv || *row.minlv <= level) && (!row.maxlv || level <= *row.maxlv)) found = &row;
  }
  return found;
}

int Exchange(const LunHuiConfig& config, Role& role, LunHuiInfo& info) {
  const LunHuiExchangeRow* row = ExchangeRow(config, role.Get(OBJ_ATTR::CREATURE_LEVEL));
  if (!row || info.lh_left_exchange_num <= 0 || row->awards.empty()) return 1;
  const int64_t exp = role.attr.GetWide(OBJ_ATTR::ACTOR_EXP_L);
  // Experience and costs are both tested before either is taken, so a refused exchange costs
  // nothing.
  if (exp < row->exp || !CanPay(role, row->consumes)) return 2;
  TakeConsumes(role, row->consumes);
  role.SetWide(OBJ_ATTR::ACTOR_EXP_L, exp - row->exp);
  // Only the first award counts, and its count is added as karma whatever its type.
  info.lh_consume += row->awards.front().count;
  --info.lh_left_exchange_num;
  return 0;
}

void SendInfo(Role& role, int type, int result) {
  role.Send(SCLunHuiResult{.protocol_result = result, .type = type, .lunhui_info = role.State<LunHuiState>().info});
}

}  // namespace

void InstallLunHui(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) {
    const auto table = server.Tables().GetIfAny(LunHuiAddProp, static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF)));
    const LunHuiInfo& info = role.State<LunHuiState>().info;
    const auto* grade = table ? FindAt(*table, info.lh_grade) : nullptr;
    // Level 0 of grade 0 is where every role starts, and grants nothing yet.
    if (info.lh_grade == 0 && info.lh_level == 0) return std::vector<TypedAttr>{};
    const auto* row = grade ? FindAt(*grade, info.lh_level) : nullptr;
    return row ? *row : std::vector<TypedAttr>{};
  });
  // The count is set, not added to, so unused exchanges do not carry over to the next day.
  OnNewDay(server, [](Role& role) {
    role.State<LunHuiState>().info.lh_left_exchange_num = kExchangesADay;
    SendInfo(role, 3, 0);
  });
  server.On<CSLunHuiReq>([&server](Role& role, const CSLunHuiReq& request) {
    const LunHuiConfig& config = server.Tables().Keep(LunHui);
    LunHuiInfo& info = role.State<LunHuiState>().info;
    int result = 0;
    if (request.opt_type == 1) result = Step(config, role, info);
    if (request.opt_type == 2) result = Exchange(config, role, info);
    // A refusal changed nothing, and type 3 only asks for the state, so neither needs new
    // attributes.
    if (result == 0 && request.opt_type != 3) RefreshAttrs(server, role);
    SendInfo(role, request.opt_type, result);
  });
  // Puts the role at a step of the ladder, as the bosses and pages that ask for one need.
  server.Gm("lunhui GRADE LEVEL", [&server](Role& role, const GmArgs& args) {
    LunHuiInfo& info = role.State<LunHuiState>().info;
    const LunHuiConfig& config = server.Tables().Keep(LunHui);
    // Without a MaxLimit only grade 0 can be set. With a first limit of 3, "@lunhui 9 9" is
    // clamped to grade 2 level 6; the karma stays as it was.
    const int64_t grades = config.MaxLimit ? (*config.MaxLimit)[0] : 1;
    info.lh_grade = static_cast<int>(std::clamp<int64_t>(args.Int(0), 0, grades - 1));
    info.lh_level = static_cast<int>(std::clamp<int64_t>(args.Int(1), 0, kLevelsAGrade - 1));
    RefreshAttrs(server, role);
    SendInfo(role, 3, 0);
  });
  for (const auto& [item_id, karma] : kKarmaItems) {
    OnUseItem(server, item_id, [karma](Role& role, const ItemDataWrapper&, int count) {
      // Three of item 6324 add 150000. Karma alone grants no attributes, so no refresh is needed
      // until a step is taken.
      role.State<LunHuiState>().info.lh_consume += karma * count;
      SendInfo(role, 3, 0);
      return true;
    });
  }
}

}  // namespace tavo::sandbox
