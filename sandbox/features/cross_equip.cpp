// The cross accessories: their grades and stars after login (on the cross server, those raised at home), and on the
// home server the upgrade (or activation) and the forge of one star, each paid with the costs of the accessory's
// tables.
#include <map>

#include "base/log.h"
#include "config/cross_server_cfg.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"
#include "sandbox/cross_server.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

// Handles a player's cross accessories, from listing them after login to raising them one step per
// request. Grade and stars gate each other: a grade opens ten more stars, and those stars must be
// full before the next grade. A request is checked in the installed handler, then passed to the
// upgrade or the forge, which either refuses or takes the costs, raises one number and sends that
// position back.
constexpr int kStarsPerGrade = 10;

// Grade 0 means not yet activated. Stars are a running total across grades and do not restart at a
// new one.
struct CrossAccessory {
  int grade = 0;
  int stars = 0;
};
// By accessory position.
struct CrossAccessories {
  std::map<int, CrossAccessory> by_position;
};

// Each file holds one list, its first element being the table.
template <class Row>
const std::vector<Row>* FirstTable(const std::shared_ptr<const std::vector<std::vector<Row>>>& file) {
  // The result points into the file, so the caller must hold the shared pointer for as long as it
  // uses the rows.
  return file && !file->empty() ? &file->front() : nullptr;
}

std::vector<Consume> Costs(std::span<const Award> awards) {
  std::vector<Consume> costs;
  for (const Award& award : awards) costs.push_back({.type = award.type, .id = award.id, .count = award.count});
  return costs;
}

// On the cross server a visiting role wears what it raised at home.
CrossAccessories& AccessoriesOf(GameServer& server, Role& role) {
  // Without a home server, or when the role is not found there, the role's own state is used.
  GameServer* home = HomeServerOf(server);
  Role* at_home = home ? home->FindRole(role.id) : nullptr;
  return (at_home ? *at_home : role).State<CrossAccessories>();
}

// Without a position in `only` the whole list goes out, as on entry; a position never raised is
// listed with zeros.
void SendAccessories(GameServer& server, Role& role, int opt_type, std::optional<int> only = {}) {
  SCCrossEquipInfo info{.result = 0, .opt_type = opt_type};
  const auto positions = server.Tables().GetIfAny(AccessoryEquipTypePos);
  if (!positions) return Log("[sandbox] no cross accessory positions");
  CrossAccessories& mine = AccessoriesOf(server, role);
  for (const auto& [position, type] : *positions) {
    if (only && *only != position) continue;
    const CrossAccessory& accessory = mine.by_position[position];
    info.equip_info_list.push_back({.pos = position, .total_star = accessory.stars, .grade = accessory.grade});
  }
  role.Send(info);
}

void Refuse(Role& role, const char* why) {
  role.Hint(why);
  role.Send(SCCrossEquipInfo{.result = 1, .opt_type = 2});
}

void Upgrade(GameServer& server, Role& role, int position, CrossAccessory& accessory) {
  const auto file = server.Tables().GetIfAny(UpAccessoryCfg, position);
  const auto* rows = FirstTable(file);
  // The row at the current grade pays for the step to the next, so the last row is never paid:
  // with 5 rows the top grade is 4.
  if (!rows || accessory.grade < 0 || accessory.grade + 1 >= static_cast<int>(rows->size())) {
    return Refuse(role, "已达最高阶");
  }
  // Activation passes at 0 stars, since 0 * 10 is 0; going from grade 1 to 2 needs 10.
  if (accessory.stars < accessory.grade * kStarsPerGrade) return Refuse(role, "本阶魔化未满");
  const AccessoryUpgradeRow& row = (*rows)[accessory.grade];
  if (role.Get(OBJ_ATTR::ACTOR_CIRCLE) < row.circle || role.Get(OBJ_ATTR::CREATURE_LEVEL) < row.level) {
    return Refuse(role, "转生或等级不足");
  }
  // Paying comes last, so a refusal on grade, stars or level costs nothing.
  if (!TakeConsumes(role, Costs(row.consume))) return Refuse(role, "材料不足");
  ++accessory.grade;
  SendAccessories(server, role, 2, position);
}

void Forge(GameServer& server, Role& role, int position, CrossAccessory& accessory) {
  if (accessory.grade <= 0) return Refuse(role, "请先激活");
  const auto file = server.Tables().GetIfAny(StrongAccessoryCfg, position);
  const auto* rows = FirstTable(file);
  if (!rows || accessory.stars < 0 || accessory.stars >= static_cast<int>(rows->size())) {
    return Refuse(role, "已达最高星");
  }
  const AccessoryMohuaRow& row = (*rows)[accessory.stars];
  // At grade 1 the stars stop at 10 until the upgrade to grade 2, which lifts the limit to 20.
  if (row.startStage > accessory.grade || accessory.stars >= accessory.grade * kStarsPerGrade) {
    return Refuse(role, "请先升阶");
  }
  if (!TakeConsumes(role, Costs(row.consume))) return Refuse(role, "材料不足");
  ++accessory.stars;
  SendAccessories(server, role, 2, position);
}

}  // namespace

void InstallCrossEquip(GameServer& server) {
  server.On<CSCrossEqInfoReq>([&server](Role& role, const CSCrossEqInfoReq& request) {
    if (HomeServerOf(server)) return Refuse(role, "跨服中不能操作");
    const auto positions = server.Tables().GetIfAny(AccessoryEquipTypePos);
    if (request.opt_type != 2 || !positions || !positions->contains(request.eq_pos)) {
      return Log("[sandbox] a cross accessory request {} for position {}", request.opt_type, request.eq_pos);
    }
    // The position is known to the table by now, so a made-up one adds no entry to the map.
    CrossAccessory& accessory = role.State<CrossAccessories>().by_position[request.eq_pos];
    if (request.opt_type2 == 1) return Upgrade(server, role, request.eq_pos, accessory);
    if (request.opt_type2 == 2) return Forge(server, role, request.eq_pos, accessory);
    Log("[sandbox] a cross accessory request of kind {}", request.opt_type2);
  });
  server.OnRoleEntered([&server](Role& role) { SendAccessories(server, role, 1); });
}

}  // namespace tavo::sandbox
