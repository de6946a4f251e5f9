// Diamond recycling: the first players to kill a boss or obtain a piece take its places, and suits and single
// pieces hand back for diamonds by their tables, a limited number of times a role.
#include "config/diamond_back_cfg.h"
#include "protocolcommon/protocol/protocol_226_diamond.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

// The scripted players were there first.
struct Places {
  // Keyed by boss id, the names in the order they were taken. The names set here count towards the
  // table's limitCount: if boss 102 had a limit of 3, its one scripted name would leave two places
  // for roles.
  std::map<int, std::vector<std::string>> bosses{{101, {"s1.青锋", "s1.紫烟", "s1.玄机"}}, {102, {"s1.青锋"}}};
  std::map<int, std::vector<std::string>> pieces{{3, {"s1.紫烟"}}};
  // Shared by the whole server and added to by HandBack at its end, so the oldest record comes
  // first.
  std::vector<DiamondBackRecord> records;
};

// Kept per role. Entry back_index - 1 counts the hand-backs of that table row; a list grows only
// as far as the highest index the role has tried, so it may be shorter than its table.
struct HandedBack {
  std::vector<BackCount> suits;
  std::vector<BackCount> singles;
};

// Entry must be buildable from an id and its names in that order. The list comes out by ascending
// id, since it follows the map.
template <class Entry>
std::vector<Entry> ListOf(const std::map<int, std::vector<std::string>>& places) {
  std::vector<Entry> list;
  for (const auto& [id, names] : places) list.push_back({id, names});
  return list;
}

// Pages 2 and 3 show the role's own counts, pages 1, 4 and 5 what the server shares. An unknown
// type gets no answer.
void SendPage(GameServer& server, Role& role, int dia_type) {
  Places& places = server.State<Places>();
  HandedBack& back = role.State<HandedBack>();
  switch (dia_type) {
    case 1: return role.Send(SCOneEquipLimitData{.one_limit_list = ListOf<OneEquipPlaces>(places.pieces)});
    case 2: return role.Send(SCSuitLimitBackData{.suit_list = back.suits});
    case 3: return role.Send(SCOneForeverBackData{.one_list = back.singles});
    case 4: return role.Send(SCBossFirstKillData{.boss_list = ListOf<BossFirstKillPlaces>(places.bosses)});
    case 5: return role.Send(SCDiamondBackRecord{.back_list = places.records});
    default: return;
  }
}

// Every check comes before TakeConsumes and the count rises only after it, so a refused request
// costs nothing and uses up none of the limit.
void HandBack(GameServer& server, Role& role, const CSDiamondBackReq& request) {
  const bool suit = request.back_type == 1;
  const BackRows& table = server.Tables().Keep(suit ? SuitLimitTimeBackCfg : EquipForeverBackCfg);
  if (request.back_type != 1 && request.back_type != 2) return;
  if (request.back_index < 1 || request.back_index > std::ssize(table.itemList)) return;
  const BackRow& row = table.itemList[static_cast<size_t>(request.back_index - 1)];
  std::vector<BackCount>& counts = suit ? role.State<HandedBack>().suits : role.State<HandedBack>().singles;
  // Makes room before the reference below is taken; a resize after it could leave num dangling.
  // Index 3 on an empty list gives three entries.
  if (std::ssize(counts) < request.back_index) counts.resize(static_cast<size_t>(request.back_index));
  int& num = counts[static_cast<size_t>(request.back_index - 1)].num;
  // An empty consume list has to stop here, because first(1) and front() below need at least one
  // entry.
  if (num >= row.limitCount || row.consume.empty()) return;
  // A suit costs the whole consume list, a single piece only its first entry: of three entries, a
  // suit takes three and a single takes one.
  const std::span<const Consume> paid = suit ? std::span(row.consume) : std::span(row.consume).first(1);
  if (!TakeConsumes(role, paid)) return;
  ++num;
  GiveAwards(server, role, row.awards);
  Places& places = server.State<Places>();
  // Numbers run from 1: with four records kept, the new one gets 5. The record is named after the
  // first consumed item, for a suit too.
  places.records.push_back({.equ_index = static_cast<int>(places.records.size()) + 1,
                            .equ_name = GetItemConfig(server, row.consume.front().id).name,
                            .min_time = server.UnixTime(),
                            .play_name = role.name});
  SendPage(server, role, suit ? 2 : 3);
  SendPage(server, role, 5);
}

}  // namespace

void InstallDiamondBack(GameServer& server) {
  World::Of(server).OnKilled([&](Entity& victim, Entity* killer) {
    Role* role = killer ? killer->AsRole() : nullptr;
    SCVisibleObjEnter* creature = victim.AsCreature();
    if (!role || !creature) return;
    for (const auto& [key, row] : server.Tables().Keep(BossFirstKillCfg).BossList) {
      if (row.bossId != creature->monster_id) continue;
      std::vector<std::string>& names = server.State<Places>().bosses[row.bossId];
      // A full list or a name already on it ends the handler without an award, so a role is
      // rewarded once per boss.
      if (std::ssize(names) >= row.limitCount || std::ranges::count(names, role->name) > 0) return;
      names.push_back(role->name);
      GiveAwards(server, *role, row.awards);
      return SendPage(server, *role, 4);
    }
  });
  server.On<CSDiamondBackDataReq>(
      [&](Role& role, const CSDiamondBackDataReq& request) { SendPage(server, role, request.dia_type); });
  server.On<CSDiamondBackReq>([&](Role& role, const CSDiamondBackReq& request) { HandBack(server, role, request); });
  // A scripted player takes a place, to fill a list by hand.
  server.Gm("firstkill BOSS_ID NAME", [&](Role& role, const GmArgs& args) {
    // Neither the limit nor a repeated name is checked here, and the added name uses up a place
    // for later kills.
    server.State<Places>().bosses[static_cast<int>(args.Int(0))].push_back(args.Text(1));
    SendPage(server, role, 4);
  });
}

}  // namespace tavo::sandbox
