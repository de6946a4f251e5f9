// The donation rankings: a donation pays the table's price for its score, the donors of the server rank by score
// (the scripted players among them), and a due ranking reward is claimed once.
#include "config/donation_cfg.h"
#include "protocolcommon/protocol/protocol_226_diamond.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

struct Donor {
  int64_t role_id = 0;
  std::string name;
  int64_t count = 0;
};

// By type: 1 gold, 2 diamonds. Each donor's score is whole donations of its table: one of gold scores 1, one of
// diamonds 3, so the diamond donors gave 13 and 2 times.
struct Donations {
  std::map<int, std::vector<Donor>> donors{{1, {{9001, "s1.青锋", 30}, {9002, "s1.紫烟", 12}, {9003, "s1.小白", 5}}},
                                           {2, {{9002, "s1.紫烟", 39}, {9004, "s1.玄机", 6}}}};
};

struct RewardState {
  std::map<int, int> sign;       // By type: 1 when due.
  std::map<int, int> rank_sign;  // By type: 1 when claimed.
};

const DonationRanking* RankingOf(GameServer& server, int type) {
  const DonationRankings& rankings = server.Tables().Keep(JuanXianRankingCfg);
  return type == 1 ? &rankings.ybjxRanking : type == 2 ? &rankings.zsjxRanking : nullptr;
}

SCDonationData RecordFor(GameServer& server, Role& role, int type) {
  std::vector<Donor> donors = server.State<Donations>().donors[type];
  std::ranges::stable_sort(donors, std::greater{}, &Donor::count);
  SCDonationData record{.type = type,
                        .sign = role.State<RewardState>().sign[type],
                        .rank_sign = role.State<RewardState>().rank_sign[type]};
  for (size_t i = 0; i < donors.size(); ++i) {
    const Donor& donor = donors[i];
    const int rank = static_cast<int>(i) + 1;
    record.sum += static_cast<uint32_t>(donor.count);
    record.rank_list.push_back(
        {.rank = rank, .name = donor.name, .count = static_cast<uint32_t>(donor.count), .role_id = donor.role_id});
    if (donor.role_id == role.id) {
      record.mine_rank = rank;
      record.mine_count = static_cast<uint32_t>(donor.count);
    }
  }
  return record;
}

void SendBoth(GameServer& server, Role& role) {
  for (const int type : {1, 2}) role.Send(RecordFor(server, role, type));
}

void Donate(GameServer& server, Role& role, int type) {
  const DonationRanking* ranking = RankingOf(server, type);
  if (!ranking || ranking->juanXian.money <= 0) return;
  const Consume price{.type = ranking->juanXian.moneytype, .id = 0, .count = ranking->juanXian.money};
  if (!TakeConsumes(role, std::span(&price, 1))) return;
  std::vector<Donor>& donors = server.State<Donations>().donors[type];
  auto mine = std::ranges::find(donors, static_cast<int64_t>(role.id), &Donor::role_id);
  if (mine == donors.end()) mine = donors.insert(donors.end(), {static_cast<int64_t>(role.id), role.name, 0});
  mine->count += std::max<int64_t>(ranking->juanXian.score, 1);
  for (Role* other : server.OnlineRoles()) other->Send(RecordFor(server, *other, type));
}

void Claim(GameServer& server, Role& role, int type) {
  RewardState& state = role.State<RewardState>();
  if (state.sign[type] != 1 || state.rank_sign[type] == 1) return;
  state.rank_sign[type] = 1;
  role.Send(RecordFor(server, role, type));
}

}  // namespace

void InstallDonation(GameServer& server) {
  server.OnRoleEntered([&](Role& role) { SendBoth(server, role); });
  server.On<CSDonationReq>([&](Role& role, const CSDonationReq& request) {
    if (request.index == 1 || request.index == 2) return Donate(server, role, request.index);
    if (request.index == 3 || request.index == 4) Claim(server, role, request.index - 2);
  });
  // The ranking of that type has ended: its reward is due to the role.
  server.Gm("donationdue TYPE", [&](Role& role, const GmArgs& args) {
    const int type = static_cast<int>(args.Int(0, 1));
    role.State<RewardState>().sign[type] = 1;
    role.State<RewardState>().rank_sign[type] = 0;
    role.Send(RecordFor(server, role, type));
  });
  // A scripted player's donation, in score units.
  server.Gm("donor TYPE NAME SCORE", [&](Role& role, const GmArgs& args) {
    const int type = static_cast<int>(args.Int(0, 1));
    std::vector<Donor>& donors = server.State<Donations>().donors[type];
    donors.push_back({9100 + static_cast<int64_t>(donors.size()), args.Text(1), args.Int(2)});
    role.Send(RecordFor(server, role, type));
  });
}

}  // namespace tavo::sandbox
