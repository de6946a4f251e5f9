// The draw activities' pages: the lucky card flip (act 93), whose cards turn one at a time for a rising price. Prizes
// are picked with the seeded random source. The wheels are in act_wheel_pages.cpp.
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "base/table_reader.h"
#include "config/award.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

// Serves one activity through a record handler, which reports the cards as they lie, and an
// operation handler, which runs Flip. Both work on the role's DrawPages state, so a deal lasts
// between requests until op 2 clears it. A turn goes through position check, price, payment, draw,
// record, award and reply in that order, and a refusal after the deal is laid leaves the cards
// unchanged.
constexpr int kFlip = 93;
constexpr int kCards = 6;

// role.State<DrawPages>()
struct DrawPages {
  std::vector<std::pair<int, int>> cards;  // {award shown, pool}, 0 face down
  std::string flip_record;
};

// ActivityAwards reads a list, so the single entry is wrapped in an array and the first award read
// from it is returned. An index below 1 or an entry that yields no award gives nullopt, which Give
// accepts and ignores.
std::optional<Award> AwardAt(const Value& list, int index) {
  const Value& entry = index >= 1 ? list[static_cast<size_t>(index - 1)] : Value();
  const std::vector<Award> award = ActivityAwards(Value::Array({entry}));
  return award.empty() ? std::nullopt : std::optional(award.front());
}

// A prize of the pool, from 1; 0 for an empty pool.
int Pick(const Value& pool) {
  const int size = static_cast<int>(pool.Items().size());
  return size > 0 ? Random::Int(1, size) : 0;
}

void Refuse(Role& role, int act_id, std::string_view why) {
  Log("[sandbox] activity {}: {}", act_id, why);
  SendActivityResult(role, act_id, 1, 0);
}

void Give(GameServer& server, Role& role, const std::optional<Award>& award) {
  if (award) GiveAwards(server, role, std::span(&*award, 1));
}

Value CardsOf(const DrawPages& pages) {
  Value cards = Value::Array();
  for (const auto& [shown, pool] : pages.cards) cards.Push(Value::Array({Value(shown), Value(pool)}));
  return cards;
}

// op 1 turns card `position` (a new deal lays the cards first), 2 ends the deal, 3 sends the records.
void Flip(GameServer& server, Role& role, const CSSendActivityBrillantReq& request) {
  const Value config = ActivityConfig(server, kFlip)["config"];
  DrawPages& pages = role.State<DrawPages>();
  if (request.op_type == 2) {
    // Only the cards go; flip_record is kept across deals. The next turn lays six new cards and
    // starts again at the first price.
    pages.cards.clear();
    return SendActivityResult(role, kFlip, 0, 0, Value::Object({{"opt_type", 2}}));
  }
  if (request.op_type == 3) {
    return SendActivityResult(role, kFlip, 0, 0,
                              Value::Object({{"opt_type", 3}, {"record_type", 1}, {"record_str", pages.flip_record}}));
  }
  if (pages.cards.empty()) pages.cards.assign(kCards, {0, 1});
  const int position = request.activity_index;
  // The range test must come first, since it guards the index into cards. A card that already
  // shows a prize is refused, so nobody pays twice for one position.
  if (position < 1 || position > kCards || pages.cards[static_cast<size_t>(position - 1)].first > 0) {
    return Refuse(role, kFlip, "no card to turn there");
  }
  int opened = 0;
  for (const auto& [shown, pool] : pages.cards) opened += shown > 0;
  // The price index is the number of cards already face up: the first turn reads entry 0, and with
  // two cards open the third turn reads entry 2. The check above leaves at least one card face
  // down, so the index is at most 5.
  const int64_t gold = config["extraCostYb"][static_cast<size_t>(opened)].AsInt64();
  const Consume price{.type = tagAwardType::qatYuanbao, .id = 0, .count = gold};
  if (gold > 0 && !TakeConsumes(role, std::span(&price, 1))) return Refuse(role, kFlip, "not enough yuanbao");
  const Value& pool = config["allCards"][0];
  const int prize = Pick(pool);
  pages.cards[static_cast<size_t>(position - 1)].first = prize;
  if (!pages.flip_record.empty()) pages.flip_record += ";";
  // Entries are joined by ";", so prizes 3 and 5 for a role Ann with id 7 read
  // "Ann#7#1#3;Ann#7#1#5".
  pages.flip_record += role.name + "#" + std::to_string(role.id) + "#1#" + std::to_string(prize);
  std::optional<Award> award;
  if (const Value& card = pool[static_cast<size_t>(prize - 1)]; card.IsObject()) award = AwardAt(card["awards"], 1);
  Give(server, role, award);
  SendActivityResult(role, kFlip, 0, position, Value::Object({{"opt_type", 1}, {"cards", CardsOf(pages)}}));
}

}  // namespace

void InstallActDrawPages(GameServer& server) {
  OnActivityRecord(server, kFlip, [](Role& role) {
    const DrawPages& pages = role.State<DrawPages>();
    return Value::Object({{"cards", CardsOf(pages)}, {"can_flip_count", pages.cards.empty() ? 1 : 0}});
  });
  OnActivityOperation(server, kFlip,
                      [&server](Role& role, const CSSendActivityBrillantReq& request) { Flip(server, role, request); });
}

}  // namespace tavo::sandbox
