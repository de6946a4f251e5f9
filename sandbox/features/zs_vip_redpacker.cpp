// The noble red packets: a packet of a kind is triggered by a GM line while the day has one of that kind left, and
// gives its award; the privilege cards 1 to 3 add the privileged packets of their tiers.
#include "base/log.h"
#include "config/zs_vip_redpacker_cfg.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

// role.State<RedPackets>()
struct RedPackets {
  int done = 0;
  int tq_done = 0;
};

const BillionRedPacketTable& Cfg(GameServer& server) { return server.Tables().Keep(BillionRedPacketCfg); }

int PrivilegedToday(GameServer& server, Role& role) {
  int allowed = 0;
  for (int tier = 1; tier <= 3; ++tier) {
    if (HoldsPrivilegeCard(role, tier)) allowed += Cfg(server).PrivilegeAddTms[static_cast<size_t>(tier - 1)];
  }
  return allowed;
}

void SendPackets(GameServer& server, Role& role, int award_type = 0) {
  const RedPackets& packets = role.State<RedPackets>();
  role.Send(SCZsVipRedpackerInfo{.done_num = packets.done,
                                 .tq_done_num = packets.tq_done,
                                 .tq_add_num = PrivilegedToday(server, role),
                                 .award_type = award_type});
}

}  // namespace

void InstallZsVipRedpacker(GameServer& server) {
  server.On<CSZsVipRedpackerReq>([&server](Role& role, const CSZsVipRedpackerReq&) { SendPackets(server, role); });
  // A boss of the role's triggers a packet of kind 1 (ordinary) or 2 (privileged).
  server.Gm("redpacket [1|2]", [&server](Role& role, const GmArgs& args) {
    const auto kind = static_cast<int>(args.Int(0, 1));
    RedPackets& packets = role.State<RedPackets>();
    const bool left = kind == 1 ? packets.done < Cfg(server).generalMaxTms
                                : kind == 2 && packets.tq_done < PrivilegedToday(server, role);
    if (!left || kind > std::ssize(Cfg(server).redpackawards)) {
      return Log("[sandbox] {} has no red packet of kind {} left today", role.name, kind);
    }
    ++(kind == 1 ? packets.done : packets.tq_done);
    // A packet gives the first award of its kind.
    const auto& awards = Cfg(server).redpackawards[static_cast<size_t>(kind - 1)].awards;
    if (!awards.empty()) {
      GiveAwards(server, role, std::vector<Award>{{.id = awards.front().id, .count = awards.front().count}});
    }
    SendPackets(server, role, kind);
  });
  OnNewDay(server, [&server](Role& role) {
    role.State<RedPackets>() = {};
    SendPackets(server, role);
  });
}

}  // namespace tavo::sandbox
