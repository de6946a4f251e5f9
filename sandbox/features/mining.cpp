// The ore cave: a few slots shared by every role. A hire digs on a free slot for the table's time, a refresh raises the
// miner's grade for an item, the award is claimed plainly or at the multiple for gold, and another player's miner can
// be robbed: the duel's show comes first, and a robber whose power is at least the owner's wins a share. Robbing the
// miner of a player who has left frees the slot and yields nothing. The scripted players dig with "@bot NAME dig".
#include "base/lookup.h"
#include "config/fuben_cfg.h"
#include "protocolcommon/protocol/protocol_224_mining.h"
#include "protocolcommon/scene_enums.h"
#include "protocolcommon/wire_consts.h"
#include "sandbox/accounts.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/scripted.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

constexpr int kRobRate = 3000;  // the share of a won robbery, in ten-thousandths
constexpr int64_t kRecovery = 2 * 3600;

struct Slot {
  uint32_t owner = 0;
  DigSlotRecord record;
};

struct Cave {
  std::map<int, Slot> slots;  // the taken ones
};

// The robbery waiting for the end of its show.
struct PendingRobbery {
  int slot = 0;
  int quality = 0;
  bool wins = false;
};

const MiningTable& Table(GameServer& server) { return server.Tables().Keep(MiningActConfig); }

SCDigOreBaseInfo& Dig(Role& role) {
  auto& dig = role.State<SCDigOreBaseInfo>();
  if (dig.quality == 0) dig.quality = 1;
  return dig;
}

SCDigOreSlotInfo SlotTable(GameServer& server) {
  SCDigOreSlotInfo table;
  for (const auto& [number, slot] : server.State<Cave>().slots) table.digslot_list.push_back(slot.record);
  return table;
}

// The first free slot, or 0.
int FreeSlot(GameServer& server) {
  const int count = static_cast<int>(Table(server).miningPos.size());
  for (int number = 1; number <= count; ++number) {
    if (!server.State<Cave>().slots.contains(number)) return number;
  }
  return 0;
}

void Free(GameServer& server, int number) {
  if (server.State<Cave>().slots.erase(number) == 0) return;
  server.Broadcast(SCDigOreDelSlotInfo{.slot = number});
}

// Starts a dig of the role's grade on the slot.
void Hire(GameServer& server, Role& role, int number) {
  auto& dig = Dig(role);
  dig.start_dig_time = server.UnixTime();
  ++dig.dig_num;
  if (dig.resum_dig_num_time == 0) {
    dig.resum_dig_num_time = server.UnixTime() + kRecovery - COMMON_CONSTS::SERVER_TIME_OFFSET;
  }
  Slot& slot = server.State<Cave>().slots[number];
  slot = {.owner = role.id,
          .record = {.slot = number,
                     .role_name = role.name,
                     .gilde_name = role.State<RoleFacts>().guild_name,
                     .quality = dig.quality,
                     .start_dig_time = dig.start_dig_time,
                     .role_sex = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SEX))}};
  server.Broadcast(SCDigOreAddSlotInfo{.slot_info = slot.record});
}

// The slot that the role digs on, or 0.
int SlotOf(GameServer& server, const Role& role) {
  for (const auto& [number, slot] : server.State<Cave>().slots) {
    if (slot.owner == role.id) return number;
  }
  return 0;
}

void HandleRequest(GameServer& server, Role& role, const CSDigOreReq& request) {
  const MiningTable& table = Table(server);
  auto& dig = Dig(role);
  const bool started = dig.start_dig_time > COMMON_CONSTS::SERVER_TIME_OFFSET;
  const bool done = started && server.UnixTime() >= dig.start_dig_time + table.finTimes;
  switch (request.opt_type) {
    case 1:
      World::Of(server).Teleport(role, {{DigOreSceneId}, {42, 53}});
      role.Send(SlotTable(server));
      break;
    case 2: {
      if (started) return role.Hint(done ? "请先领取挖矿奖励" : "正在挖矿中");
      if (dig.dig_num >= table.initTimes) return role.Hint("今日挖矿次数已用完");
      if (request.opt_idx < 1 || request.opt_idx > std::ssize(table.miningPos)) return role.Hint("矿位不存在");
      if (server.State<Cave>().slots.contains(request.opt_idx)) return role.Hint("该矿位已被占用");
      Hire(server, role, request.opt_idx);
      break;
    }
    case 3:
      if (started) return role.Hint("挖矿中无法刷新");
      if (dig.quality >= table.TopGrade()) return role.Hint("已是最高品质");
      if (!TakeItem(role, table.flushConsum.item.id, table.flushConsum.item.count)) return role.Hint("矿工令不足");
      ++dig.quality;
      break;
    case 4:
      if (!started || done) return;
      if (!TakeConsumes(role, table.endConsume)) return role.Hint("钻石不足");
      // A second early, so that no clock behind the server's still sees it running.
      dig.start_dig_time = server.UnixTime() - table.finTimes - 1;
      break;
    case 5: {
      if (!done) return;
      const bool multiple = request.opt_idx == 2;
      if (multiple && (table.getAwardsType.size() < 2 || !TakeConsumes(role, table.getAwardsType[1].consume))) {
        return role.Hint("钻石不足");
      }
      if (const MiningTable::Grade* grade = FindIn(table.Miner, dig.quality)) {
        GiveAwards(server, role, grade->Awards, multiple ? std::max(table.MultipleTimes(), 1) : 1);
      }
      Free(server, SlotOf(server, role));
      dig.start_dig_time = 0;
      dig.quality = 1;
      break;
    }
    case 6: {
      const Slot* slot = FindIn(server.State<Cave>().slots, request.opt_idx);
      if (!slot) return role.Hint("该矿位已空闲");
      if (slot->owner == role.id) return role.Hint("不能抢夺自己的矿工");
      if (dig.plunder_num >= table.torob.daytimes) return role.Hint("今日抢夺次数已用完");
      Role* owner = server.FindRole(slot->owner);
      if (!owner || !IsOnline(*owner)) {
        // The owner has left: the miner goes with them.
        Free(server, request.opt_idx);
        return role.Hint("对方已离开矿洞");
      }
      ++dig.plunder_num;
      const double power = static_cast<double>(owner->Get(OBJ_ATTR::ACTOR_BATTLE_POWER));
      role.State<PendingRobbery>() = {.slot = request.opt_idx,
                                      .quality = slot->record.quality,
                                      .wins = power <= static_cast<double>(role.Get(OBJ_ATTR::ACTOR_BATTLE_POWER))};
      role.Send(SCDigOreFireInfo{.power = power,
                                 .cloth = static_cast<int>(owner->Get(OBJ_ATTR::ENTITY_MODEL_ID)),
                                 .weapon = static_cast<int>(owner->Get(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE)),
                                 .sex = static_cast<int>(owner->Get(OBJ_ATTR::ACTOR_SEX)),
                                 .HP = owner->attr.GetWide(OBJ_ATTR::CREATURE_MAX_HP_L)});
      break;
    }
    case 7: {
      const PendingRobbery robbery = std::exchange(role.State<PendingRobbery>(), {});
      if (robbery.slot == 0) return;
      if (!robbery.wins) return role.Hint("对方战力太强，抢夺失败");
      if (const MiningTable::Grade* grade = FindIn(table.Miner, robbery.quality)) {
        for (const Award& award : grade->Awards) {
          const int64_t share = (award.count * kRobRate + 9999) / 10000;
          GiveItem(server, role, award.id, share, award.bind);
        }
      }
      role.Send(SCDigOreFireSuccesInfo{.quality_idx = robbery.quality, .rate = kRobRate});
      break;
    }
    default: return;
  }
  role.Send(dig);
}

}  // namespace

void InstallMining(GameServer& server) {
  server.OnRoleEntered([&server](Role& role) {
    role.Send(Dig(role));
    role.Send(SlotTable(server));
  });
  server.On<CSDigOreReq>([&server](Role& role, const CSDigOreReq& request) { HandleRequest(server, role, request); });
  server.Gm("dig GRADE [SECONDS_AGO]", [&server](Role& role, const GmArgs& args) {
    auto& dig = Dig(role);
    dig.quality = static_cast<int>(args.Int(0, 1));
    const int number = SlotOf(server, role) ? SlotOf(server, role) : FreeSlot(server);
    if (number > 0) Hire(server, role, number);
    dig.start_dig_time = server.UnixTime() - args.Int(1);
    role.Send(dig);
  });
  // A new day of mining: the counters and the recovery start again.
  server.Gm("digday", [](Role& role, const GmArgs&) {
    auto& dig = Dig(role);
    dig.dig_num = dig.plunder_num = 0;
    dig.resum_dig_num_time = 0;
    role.Send(dig);
  });
  AddBotAction(server, "dig [GRADE]", [&server](Role& bot, Role& player, const GmArgs& args) {
    const int number = SlotOf(server, bot) ? SlotOf(server, bot) : FreeSlot(server);
    if (number == 0) return player.Hint("矿位已满");
    Dig(bot).quality = static_cast<int>(args.Int(0, 1));
    Hire(server, bot, number);
  });
}

}  // namespace tavo::sandbox
