// The divine artefact: from its opening level, a level is tried with one of its cost options, which succeeds at its
// `rate` / 10000, within the day's attempts; the artefact's levels unlock its beads, whose levels are paid and always
// rise. A new day starts the attempts again.
#include <map>

#include "base/lookup.h"
#include "base/random.h"
#include "config/shenqi_cfg.h"
#include "protocolcommon/protocol/protocol_139_artifact.h"
#include "sandbox/calendar.h"
#include "sandbox/inventory.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

// A role's own state. Level 0 means no artefact level has been won yet, and `times` counts the
// attempts made today, failed ones included.
struct Artefact {
  int level = 0;
  int times = 0;
  // Bead levels, keyed by the bead's place in the table counted from 1, as the client sends it.
  // Every table lookup therefore uses index - 1.
  std::map<int, int> beads;
};

Artefact& Of(Role& role) { return role.State<Artefact>(); }

// The level table may be missing: then no level costs or gives anything.
std::shared_ptr<const std::vector<CuttingLevelRow>> Levels(GameServer& server) {
  return server.Tables().GetIfAny(CuttingUpgradeConfig);
}

const std::vector<CuttingBead>& Beads(GameServer& server) { return server.Tables().Keep(CuttingWeaponConfig); }

// A bead is open once the server has been open long enough and the artefact has reached the bead's
// `cuttinglv`. An open day below 1 counts as day 1, and a bead with no `opensvrday` waits for no
// day. UpgradeBead relies on the null check here before it indexes the table directly.
bool BeadPresent(GameServer& server, Role& role, int index) {
  const CuttingBead* bead = FindAt(Beads(server), index - 1);
  return bead && (!bead->opensvrday || *bead->opensvrday <= std::max(OpenDay(server), 1)) &&
         bead->cuttinglv <= Of(role).level;
}

std::vector<TypedAttr> ArtefactAttrs(GameServer& server, Role& role) {
  std::vector<TypedAttr> attrs;
  const auto levels = Levels(server);
  // Only the row of the current level counts, not the sum of the rows below it: level 3 reads
  // position 2 and nothing else. The same holds for each bead further down.
  if (const CuttingLevelRow* row = levels ? FindAt(*levels, Of(role).level - 1) : nullptr) attrs = row->attrs;
  for (const auto& [index, level] : Of(role).beads) {
    const CuttingBead* bead = FindAt(Beads(server), index - 1);
    const CuttingBeadLevel* row = bead ? FindAt(bead->upgrade, level - 1) : nullptr;
    if (row) std::ranges::copy(row->attrs, std::back_inserter(attrs));
  }
  return attrs;
}

void SendAll(Role& role) {
  role.Send(SCShenqiInfo{.shenqi_level = Of(role).level, .times = Of(role).times});
  SCShenqiBeadInfo beads;
  for (const auto& [index, level] : Of(role).beads) beads.shenqi_bead_list.push_back({.index = index, .level = level});
  role.Send(beads);
}

void Upgrade(GameServer& server, Role& role, int option) {
  const CuttingCfg& cfg = server.Tables().Keep(CuttingConfig);
  Artefact& artefact = Of(role);
  const auto levels = Levels(server);
  // Level n has its row at position n - 1, so the current level is itself the position of the next
  // row: at level 5, position 5 describes level 6.
  const CuttingLevelRow* next = levels ? FindAt(*levels, artefact.level) : nullptr;
  const CuttingCostOption* cost = next ? FindAt(next->upcost, option - 1) : nullptr;
  // The payment comes last in the chain, so a refusal for any earlier reason costs nothing. A
  // refused request gets no answer.
  if (!cost || role.Get(OBJ_ATTR::CREATURE_LEVEL) < cfg.openLevel || artefact.times >= cfg.dayUpgradeTms ||
      !CanPay(role, cost->consumes) || !TakeConsumes(role, cost->consumes)) {
    return;
  }
  // Counted before the roll, so a failed try uses up both the attempt and its price.
  ++artefact.times;
  // With a rate of 2500 the rolls 0 to 2499 succeed. A rate of 10000 cannot fail.
  if (Random::Int(0, 9999) < cost->rate) {
    ++artefact.level;
    RefreshAttrs(server, role);
  }
  role.Send(SCShenqiResult{.shenqi_level = artefact.level, .times = artefact.times});
}

void UpgradeBead(GameServer& server, Role& role, int index) {
  if (!BeadPresent(server, role, index)) return;
  // A reference into the map, so the increment below is already the stored level. A bead not
  // raised before starts here at 0, whose next row is at position 0.
  int& level = Of(role).beads[index];
  const CuttingBeadLevel* next = FindAt(Beads(server)[index - 1].upgrade, level);
  // A row without a price is refused rather than given away.
  if (!next || next->consume.empty() || !CanPay(role, next->consume) || !TakeConsumes(role, next->consume)) return;
  ++level;
  RefreshAttrs(server, role);
  role.Send(SCShenqiBeadResult{.index = index, .level = level});
}

}  // namespace

void InstallArtifact(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) { return ArtefactAttrs(server, role); });
  server.OnRoleEntered([](Role& role) { SendAll(role); });
  server.On<CSShenqiUpgradeReq>(
      [&server](Role& role, const CSShenqiUpgradeReq& request) { Upgrade(server, role, request.consume_type); });
  server.On<CSShenqiBeadUpgradeReq>(
      [&server](Role& role, const CSShenqiBeadUpgradeReq& request) { UpgradeBead(server, role, request.index); });
  OnNewDay(server, [](Role& role) {
    // Only the attempts start again; the level and the beads stay.
    Of(role).times = 0;
    SendAll(role);
  });

  server.Gm("shenqi LEVEL [TIMES]", [&server](Role& role, const GmArgs& args) {
    // Negative input becomes 0. TIMES may be left out and then clears today's attempts.
    Of(role).level = static_cast<int>(std::max<int64_t>(args.Int(0), 0));
    Of(role).times = static_cast<int>(std::max<int64_t>(args.Int(1, 0), 0));
    RefreshAttrs(server, role);
    SendAll(role);
  });
  server.Gm("shenqibead INDEX LEVEL", [&server](Role& role, const GmArgs& args) {
    const int index = static_cast<int>(args.Int(0));
    // The bead must exist in the table, but neither its opening day nor the artefact's level is
    // asked for here.
    if (!FindAt(Beads(server), index - 1)) return;
    Of(role).beads[index] = static_cast<int>(std::max<int64_t>(args.Int(1), 0));
    RefreshAttrs(server, role);
    SendAll(role);
  });
}

}  // namespace tavo::sandbox
