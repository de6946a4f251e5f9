// The daily gift bags: a paid order of type 2 (grade 1), 3 (grade 2) or 100 + a grade buys that grade up to its
// limit, and each purchase gives one claim of its awards.
#include "base/log.h"
#include "base/value.h"
#include "config/charge_gift_cfg.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

// role.State<GiftBags>(): by grade position, from 0.
struct GiftBags {
  // Empty until GradesOf fills it, so access goes through that function.
  std::vector<DailyGiftBagGrade> grades;
};

const std::vector<GradeGiftRow>& Rows(GameServer& server) {
  return server.Tables().Keep(EveryDayGiftBagConfig).GradeGift;
}

// Appends only the grades that are missing and leaves the counts of the others alone: with 2
// stored and 5 rows, it adds grades 3, 4 and 5 with nothing bought.
std::vector<DailyGiftBagGrade>& GradesOf(GameServer& server, Role& role) {
  auto& grades = role.State<GiftBags>().grades;
  for (int grade = static_cast<int>(grades.size()) + 1; grade <= std::ssize(Rows(server)); ++grade) {
    grades.push_back({.grade = grade});
  }
  return grades;
}

// Raises buy_num and gives the payAwards at once; the row's main awards wait for the player's
// claim.
void Buy(GameServer& server, Role& role, int grade) {
  auto& grades = GradesOf(server, role);
  if (grade < 1 || grade > std::ssize(grades)) return Log("[sandbox] no gift grade {}", grade);
  DailyGiftBagGrade& state = grades[static_cast<size_t>(grade - 1)];
  // A row without a limit allows one purchase. With a limit of 2, the third order finds buy_num at
  // 2 and gives nothing.
  if (state.buy_num >= Rows(server)[static_cast<size_t>(grade - 1)].buylimit.value_or(1)) {
    return Log("[sandbox] {} has bought gift grade {} up", role.name, grade);
  }
  ++state.buy_num;
  // The gold that the purchase gives at once.
  std::vector<Award> gold;
  for (const Value& pay : Rows(server)[static_cast<size_t>(grade - 1)].payAwards.Items()) {
    gold.push_back({.type = static_cast<tagAwardType>(pay["type"].AsInt()),
                    .id = pay["id"].AsInt(),
                    .count = pay["count"].AsInt64()});
  }
  GiveAwards(server, role, gold);
  role.Send(SCDailyGiftBagInfoChange{.grade = state});
}

}  // namespace

void InstallChargeGift(GameServer& server) {
  server.OnRoleEntered([&server](Role& role) { role.Send(SCDailyGiftBagInfo{.data_list = GradesOf(server, role)}); });
  OnRecharge(server, [&server](Role& role, const RechargeType& type, double) {
    // Only a type without a cmd_id can buy a gift bag.
    if (type.cmd_id) return;
    // Codes 2 and 101 both lead to grade 1, and 3 and 102 to grade 2, so they share that grade's
    // limit. Code 105 buys grade 5; 100 and 200 buy nothing.
    if (type.code == 2 || type.code == 3) Buy(server, role, type.code - 1);
    if (type.code > 100 && type.code < 200) Buy(server, role, type.code - 100);
  });
  server.On<CSGetDailyGiftDagReq>([&server](Role& role, const CSGetDailyGiftDagReq& request) {
    auto& grades = GradesOf(server, role);
    if (request.index < 1 || request.index > std::ssize(grades))
      return Log("[sandbox] no gift grade {}", request.index);
    DailyGiftBagGrade& state = grades[static_cast<size_t>(request.index - 1)];
    // Keeps get_num from passing buy_num: after two purchases and one claim, a single claim is
    // left.
    if (state.get_num >= state.buy_num)
      return Log("[sandbox] {} has no claim of gift grade {}", role.name, request.index);
    ++state.get_num;
    GiveAndTell(server, role, Rows(server)[static_cast<size_t>(request.index - 1)].awards);
    role.Send(SCDailyGiftBagInfoChange{.grade = state});
  });
  OnNewDay(server, [&server](Role& role) {
    // Clearing drops purchases and unclaimed awards alike. GradesOf then rebuilds the list with
    // zero counts, so the message below shows every grade open again.
    role.State<GiftBags>().grades.clear();
    role.Send(SCDailyGiftBagInfo{.data_list = GradesOf(server, role)});
  });
}

}  // namespace tavo::sandbox
