// The forge's further lines on pieces in the bag. Spirit attaching consumes a piece for its experience, which climbs
// the target's table, and a shift moves the larger of two totals onto the target; both pay their coins. Raising an
// element pays its gold and answers with the piece's new level of that element. Worn pieces are refused: the client
// has no page that sends for them.
#include <map>

#include "base/log.h"
#include "base/lookup.h"
#include "config/forge_cfg.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

// Changes spirit levels and element levels on bag pieces, in two separate paths. Attach serves
// both spirit requests: it finds each piece's SpiritRow, takes the coins, works on copies of the
// pieces and writes them back with ChangeStack. TotalExp and Climb are its two halves, one turning
// level and remainder into a plain total and the other turning experience back into levels.
// Element levels are not stored on the piece but in this role state, keyed by the piece's series
// and the element, and RaiseElement alone changes them.
struct Elements {
  std::map<std::pair<ItemSeries, int>, int> levels;  // by piece and element
};

// The item type picks the table section, with anything but a weapon or dress counted as jewelry;
// the piece's minimum circle, or 0 without such a condition, picks the row.
const SpiritRow* RowOf(GameServer& server, const ItemDataWrapper& piece) {
  const ItemConfig& config = GetItemConfig(server, piece.item_id);
  const char* key = config.type == ItemType::itWeapon  ? "weaponConsume"
                    : config.type == ItemType::itDress ? "clotheConsume"
                                                       : "jewelryConsume";
  const auto* rows = FindIn(server.Tables().Keep(SpiritSlotStrongCfg), std::string(key));
  return rows ? FindIn(*rows, config.LastCondition(UseCondition::ucMinCircle).value_or(0)) : nullptr;
}

// With needs of 100, 200 and 400, a piece at level 2 with 50 left over totals 100 + 200 + 50 =
// 350.
int64_t TotalExp(const SpiritRow& row, const ItemDataWrapper& piece) {
  int64_t total = piece.fuling_exp;
  for (int level = 0; level < piece.fuling_level; ++level) {
    const int64_t* need = FindAt(row.needexp, level);
    total += need ? *need : 0;
  }
  return total;
}

// Pays each level's need in turn until the rest is too small or the table ends. With needs of 100,
// 200 and 400, 350 from level 0 gives level 2 with 50 left.
void Climb(const SpiritRow& row, ItemDataWrapper& piece, int level, int64_t exp) {
  for (const int64_t* need = FindAt(row.needexp, level); need && exp >= *need; need = FindAt(row.needexp, level)) {
    exp -= *need;
    ++level;
  }
  piece.fuling_level = level;
  // At the top no need is left to fill, so the surplus is dropped.
  piece.fuling_exp = FindAt(row.needexp, level) ? exp : 0;
}

bool PayCoins(Role& role, int64_t coins) {
  if (role.Get(OBJ_ATTR::ACTOR_BIND_COIN) < coins) return false;
  role.Add(OBJ_ATTR::ACTOR_BIND_COIN, -coins);
  return true;
}

void Attach(GameServer& server, Role& role, int is_in_bag, ItemSeries target_series, ItemSeries other_series,
            bool shift) {
  const ItemDataWrapper* target = FindStack(role, target_series);
  const ItemDataWrapper* other = FindStack(role, other_series);
  if (is_in_bag != 1 || !target || !other || target_series == other_series) {
    return Log("[sandbox] spirit attaching needs two pieces in the bag");
  }
  const SpiritRow* row = RowOf(server, *target);
  const SpiritRow* other_row = RowOf(server, *other);
  if (!row || !other_row) return Log("[sandbox] no spirit attaching for item {}", target->item_id);
  // Priced by the target's level before the change; a level without a price ends the request with
  // nothing taken.
  const int64_t* coins = FindAt(shift ? row->movecost : row->needJB, target->fuling_level);
  if (!coins || !PayCoins(role, *coins)) return;
  // Copied before any stack is changed or taken, so the result does not depend on the pointers
  // into the bag afterwards.
  ItemDataWrapper changed = *target;
  if (shift) {
    // Each total is counted by its own piece's row, but the climb starts from 0 on the target's
    // row, so the same total may reach another level there.
    Climb(*row, changed, 0, std::max(TotalExp(*row, *target), TotalExp(*other_row, *other)));
    ItemDataWrapper emptied = *other;
    emptied.fuling_level = 0;
    emptied.fuling_exp = 0;
    ChangeStack(role, emptied);
  } else {
    // The consumed piece counts for its row's Giveexp alone, whatever its own level.
    Climb(*row, changed, target->fuling_level, target->fuling_exp + other_row->Giveexp);
    TakeStack(role, other_series);
  }
  ChangeStack(role, changed);
}

void RaiseElement(GameServer& server, Role& role, const CSElementUpgrade& request) {
  const auto& blesses = server.Tables().Keep(EquipGodBlessesCfg);
  if (request.is_in_bag != 1 || !FindStack(role, request.series) || request.elem_index < 1 || request.elem_index > 5) {
    return Log("[sandbox] no element {} to raise on that piece", request.elem_index);
  }
  // A first raise creates the entry at 0, and that level is also the index of its price. The level
  // rises only once the gold is spent.
  int& level = role.State<Elements>().levels[{request.series, request.elem_index}];
  const auto* gold = FindIn(blesses.uplevelconsume, 0);
  const int64_t* price = gold ? FindAt(*gold, level) : nullptr;
  if (!price || !role.Spend(OBJ_ATTR::ACTOR_GOLD, *price)) return;
  ++level;
  role.Send(SCGodSaveResult{.level = level});
}

}  // namespace

void InstallForge(GameServer& server) {
  server.On<CSEquipFulingReq>([&server](Role& role, const CSEquipFulingReq& request) {
    Attach(server, role, request.is_in_bag, request.fuling_equip, request.consume_equip, false);
  });
  server.On<CSEquipFulingShiftReq>([&server](Role& role, const CSEquipFulingShiftReq& request) {
    Attach(server, role, request.is_in_bag, request.fuling_equip, request.consume_equip, true);
  });
  server.On<CSElementUpgrade>(
      [&server](Role& role, const CSElementUpgrade& request) { RaiseElement(server, role, request); });
}

}  // namespace tavo::sandbox
