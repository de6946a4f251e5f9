// The packs that welfare sells for gold: the out-of-print packs, each once, and the day's mystery gift bag, bought
// again after the day's recharge reaches its grade's figure. No bag is offered until GM
// `mysterybag TYPE GRADE INDEX ALLOWED` offers one.
#include "base/log.h"
#include "config/welfare_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

// role.State<OutOfPrintBought>()
struct OutOfPrintBought {
  // Pack g is bit g − 1, so packs 1 and 3 together give 5. The new day leaves the word alone.
  uint32_t word = 0;
};

void BuyOutOfPrint(GameServer& server, Role& role, int gear) {
  const auto& packs = server.Tables().Keep(JueBanQiangGouConfig).JBQGAwards;
  uint32_t& word = role.State<OutOfPrintBought>().word;
  // The word has 32 bits, so a gear above 32 is refused here, before the shifts below, however
  // long the table is.
  if (gear < 1 || gear > std::ssize(packs) || gear > 32) return Log("[sandbox] no out-of-print pack {}", gear);
  if (word >> (gear - 1) & 1) return Log("[sandbox] {} has bought pack {}", role.name, gear);
  const OutOfPrintPack& pack = packs[static_cast<size_t>(gear - 1)];
  // The bit is set only after the price is taken, so a role that cannot pay may try again.
  if (!TakeConsumes(role, pack.consume)) return role.Hint("钻石不足");
  word |= 1u << (gear - 1);
  GiveAwards(server, role, pack.award);
  role.Send(SCOutOfPrintInfo{.buy_tag = word});
}

// Finds the table row for the bag's type and grade, or null when either is absent; the pointer
// refers into the kept table.
const MysteryBagGrade* GradeOf(GameServer& server, const SCMysteryGiftBagInfo& bag) {
  const auto& types = server.Tables().Keep(mysteriousGiftCfg).openCondition;
  const auto type = types.find(bag.type_id);
  if (type == types.end()) return nullptr;
  const auto grade = type->second.find(bag.grade);
  return grade == type->second.end() ? nullptr : &grade->second;
}

void BuyMysteryBag(GameServer& server, Role& role) {
  // The role's state is the message itself, so the count raised below is what the client is sent.
  SCMysteryGiftBagInfo& bag = role.State<SCMysteryGiftBagInfo>();
  const MysteryBagGrade* grade = GradeOf(server, bag);
  // times_1 counts the day's purchases and times_2 is how many are allowed; type 0 means no bag is
  // offered.
  if (bag.type_id == 0 || !grade || bag.times_1 >= bag.times_2) return Log("[sandbox] {} has no bag to buy", role.name);
  // The day's first purchase needs no recharge. With dayPayYb 100 and two purchases allowed, the
  // second needs 100 recharged that day and a third is refused above.
  if (bag.times_1 > 0 && role.State<SCChargeInfoData>().day_charge_gold_num < grade->dayPayYb) {
    return role.Hint("今日累计充值不足，无法再次购买");
  }
  const auto row = grade->awardPool.find(bag.award_index);
  if (row == grade->awardPool.end()) return Log("[sandbox] the bag has no award row {}", bag.award_index);
  if (!TakeConsumes(role, row->second.consumes)) return role.Hint("钻石不足");
  ++bag.times_1;
  GiveAwards(server, role, row->second.awards);
  role.Send(bag);
}

}  // namespace

void InstallWelfarePacks(GameServer& server) {
  server.OnRoleEntered([](Role& role) {
    role.Send(SCOutOfPrintInfo{.buy_tag = role.State<OutOfPrintBought>().word});
    role.Send(role.State<SCMysteryGiftBagInfo>());
  });
  server.On<CSOutOfPrintReq>(
      [&server](Role& role, const CSOutOfPrintReq& request) { BuyOutOfPrint(server, role, request.gear); });
  server.On<CSMysteryGiftBagBuyReq>(
      [&server](Role& role, const CSMysteryGiftBagBuyReq&) { BuyMysteryBag(server, role); });
  OnNewDay(server, [](Role& role) {
    // Only the count starts again: type, grade, award row and allowance stay, so the same bag is
    // on offer the next day.
    role.State<SCMysteryGiftBagInfo>().times_1 = 0;
    role.Send(role.State<SCMysteryGiftBagInfo>());
  });
  server.Gm("mysterybag TYPE GRADE INDEX ALLOWED", [](Role& role, const GmArgs& args) {
    // Replaces the whole state, so times_1 goes back to its default and an earlier bag's purchases
    // do not count against the new one.
    role.State<SCMysteryGiftBagInfo>() = {.type_id = static_cast<int>(args.Int(0)),
                                          .grade = static_cast<int>(args.Int(1, 1)),
                                          .award_index = static_cast<int>(args.Int(2, 1)),
                                          .times_2 = static_cast<int>(args.Int(3, 1))};
    role.Send(role.State<SCMysteryGiftBagInfo>());
  });
}

}  // namespace tavo::sandbox
