// The divine artefact's tables: when it may be raised and how often a day, what each level costs in its options and
// gives, and the beads that its levels unlock with their own levels.
#pragma once

#include <optional>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct CuttingCfg {
  int openLevel = 0;  // The role level from which it may be raised.
  int dayUpgradeTms = 0;
  void Fields(TableReader& r) { r.Opt("openLevel", openLevel).Opt("dayUpgradeTms", dayUpgradeTms); }
};
inline constexpr ServerTable<CuttingCfg> CuttingConfig{"misc/CuttingConfig"};

struct CuttingCostOption {
  std::vector<Consume> consumes;
  int rate = 0;  // The chance of success, in ten-thousandths.
  void Fields(TableReader& r) { r.Opt("consumes", consumes).Opt("rate", rate); }
};

// Row k is level k.
struct CuttingLevelRow {
  std::vector<CuttingCostOption> upcost;  // Reaching this level.
  std::vector<TypedAttr> attrs;
  int effect_id = 1;
  void Fields(TableReader& r) { r.Opt("upcost", upcost).Opt("attrs", attrs).Opt("effect_id", effect_id); }
};
inline constexpr ServerTable<std::vector<CuttingLevelRow>> CuttingUpgradeConfig{"misc/CuttingUpgradeConfig"};

struct CuttingBeadLevel {
  std::vector<Consume> consume;  // Reaching this level.
  std::vector<TypedAttr> attrs;
  void Fields(TableReader& r) { r.Opt("consume", consume).Opt("attrs", attrs); }
};

struct CuttingBead {
  std::optional<int> opensvrday;
  int cuttinglv = 0;                      // The artefact level that unlocks it.
  std::vector<CuttingBeadLevel> upgrade;  // Row k is bead level k.
  void Fields(TableReader& r) { r.Opt("opensvrday", opensvrday).Opt("cuttinglv", cuttinglv).Opt("upgrade", upgrade); }
};
inline constexpr ServerTable<std::vector<CuttingBead>> CuttingWeaponConfig{"misc/CuttingWeaponConfig"};

}  // namespace tavo
