// The rankings, from every role of the server: level (with the circle), wing level, war soul, office rank and war-pet
// level, each row with the role's guild. A role whose value is 0 is not ranked, and its own place is 0. The scripted
// players, who grow nothing, hold the values of their record, which the growth competitions read too.
#include <algorithm>

#include "protocolcommon/protocol/protocol_216_ranking.h"
#include "sandbox/accounts.h"
#include "sandbox/companions.h"
#include "sandbox/game_server.h"
#include "sandbox/guilds.h"
#include "sandbox/office.h"
#include "sandbox/scripted.h"

namespace tavo::sandbox {
namespace {

constexpr int kLevel = 1;
constexpr int kWing = 2;
constexpr int kPrestige = 4;
constexpr int kOffice = 5;
constexpr int kWarPet = 8;
constexpr size_t kMostRows = 50;

int64_t ValueOf(Role& role, int type) {
  const bool sample = IsScripted(role);
  const CastGrowth grown = CastGrowthOf(role);
  switch (type) {
    case kLevel: return role.Get(OBJ_ATTR::CREATURE_LEVEL);
    case kWing: return sample ? grown.wing : role.Get(OBJ_ATTR::ACTOR_SWING_LEVEL);
    case kPrestige: return sample ? grown.prestige : role.Get(OBJ_ATTR::ACTOR_PRESTIGE_VALUE);
    case kOffice: return sample ? grown.office : OfficeRank(role);
    case kWarPet: return sample ? grown.war_pet : WarPetLevel(role);
    default: return 0;
  }
}

// Highest first; equal values by circle and level, in the order of the server's roles. The level ranking reads a
// circle as above any level, as its rows show "2转80级": the circle leads there.
std::vector<Role*> Ranked(GameServer& server, int type) {
  std::vector<Role*> roles;
  for (Role* role : server.Roles()) {
    if (ValueOf(*role, type) > 0) roles.push_back(role);
  }
  std::ranges::stable_sort(roles, [type](Role* a, Role* b) {
    const auto key = [type](Role* r) {
      const int64_t circle = r->Get(OBJ_ATTR::ACTOR_CIRCLE);
      const int64_t level = r->Get(OBJ_ATTR::CREATURE_LEVEL);
      return type == kLevel ? std::tuple(circle, level, int64_t{0}) : std::tuple(ValueOf(*r, type), circle, level);
    };
    return key(a) > key(b);
  });
  return roles;
}

}  // namespace

void InstallRankings(GameServer& server) {
  server.On<CSRankingListDataReq>([&server](Role& role, const CSRankingListDataReq& request) {
    SCReturnRankinglistData reply{.rankinglist_type = request.rankinglist_type};
    SeatGuildMembers(server);
    const std::vector<Role*> ranked = Ranked(server, request.rankinglist_type);
    for (size_t at = 0; at < ranked.size() && at < kMostRows; ++at) {
      Role& ranked_role = *ranked[at];
      reply.rankinglist_list.push_back({.place = static_cast<int>(at) + 1,
                                        .role_id = ranked_role.id,
                                        .role_name = ranked_role.name,
                                        .role_profession = static_cast<int>(ranked_role.Get(OBJ_ATTR::ACTOR_PROF)),
                                        .sex = static_cast<int>(ranked_role.Get(OBJ_ATTR::ACTOR_SEX)),
                                        .society_name = ranked_role.State<RoleFacts>().guild_name,
                                        .circle = static_cast<int>(ranked_role.Get(OBJ_ATTR::ACTOR_CIRCLE)),
                                        .ranking_value = ValueOf(ranked_role, request.rankinglist_type),
                                        .rankinglist_type = request.rankinglist_type});
    }
    role.Send(reply);
  });
  server.On<CSMyselfRankingListDataReq>([&server](Role& role, const CSMyselfRankingListDataReq& request) {
    const std::vector<Role*> ranked = Ranked(server, request.rankinglist_type);
    const auto mine = std::ranges::find(ranked, &role);
    const int place = mine != ranked.end() && mine - ranked.begin() < static_cast<int>(kMostRows)
                          ? static_cast<int>(mine - ranked.begin()) + 1
                          : 0;
    role.Send(SCReturnMyRankinglistData{.myself_ranking = place, .rankinglist_type = request.rankinglist_type});
  });
}

}  // namespace tavo::sandbox
