// The tables of the gems set into the base equipment slots and of the appraisal of those slots.
#pragma once

#include <string>
#include <vector>

#include "config/award.h"
#include "config/equip_growth_cfg.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// --- Gems. Gem index i is kind (i - 1) / 15 + 1 at level (i - 1) % 15 + 1.

inline constexpr int kMaxStoneLevel = 15;
inline constexpr int kStoneKinds = 11;
inline constexpr int kStoneHoles = 5;
// The first gem item; index i is item kFirstStoneId + i - 1.
inline constexpr int kFirstStoneId = 5001;
// The compose type of the gems in `ItemSynthesisConfig`: its `list` by kind, each `itemList` by level.
inline constexpr int kStoneComposeType = 2;

// Position i - 1 holds the item of gem index i.
inline constexpr ServerTable<std::vector<int>> EquipInlayCfg{"equipSynthesis/EquipInlayCfg"};

struct StoneHoleLimits {
  std::vector<int> circles;  // hole h - 1: the least circle that the worn piece must require
  void Fields(TableReader& r) { r("circles", circles); }
};
inline constexpr ServerTable<StoneHoleLimits> EquipInlayUnlockCondition{"equipSynthesis/EquipInlayUnlockCondition"};

// By kind from 1, then by level from 1: what raising a gem of that level by one costs.
inline constexpr ServerTable<std::vector<std::vector<GrowthCostRow>>> StoneUpgradeCfg{"equipSynthesis/StoneUpgradeCfg"};

// --- Appraisal: five lines a slot, each of a tier (1 to 5), an attribute row and a star (1 to 15).

inline constexpr int kAppraisalStars = 15;
inline constexpr int kAppraisalTiers = 5;
inline constexpr int kAppraisalLines = 5;
// The appraisal scroll; an appraisal spends two.
inline constexpr int kAppraisalItemId = 6440;
inline constexpr int kAppraisalItemCount = 2;
// The suit type of the star suit in `SuitPlusConfig`.
inline constexpr int kAppraisalSuitType = 14;

// One way of paying for a re-roll that lands on a star; `rate` is in hundredths of a percent.
struct AppraisalConsume : Consume {
  int rate = 0;
  void Fields(TableReader& r) {
    Consume::Fields(r);
    r.Opt("rate", rate);
  }
};

struct AppraisalRow {
  std::vector<AppraisalConsume> consumes;
  std::vector<TypedAttr> attrs;
  std::optional<double> score;
  void Fields(TableReader& r) { r.Opt("consumes", consumes).Opt("attrs", attrs).Opt("score", score); }
};
// Tier t is file t. Its first element lists the attribute rows from 1, each the stars from 1.
using AppraisalTable = std::vector<std::vector<std::vector<AppraisalRow>>>;
inline constexpr ServerTable<AppraisalTable> AppsalAttrsCfg{"equipSynthesis/EquipSlotAppsalAttrs/AppsalAttrs%d"};

struct AppraisalPreview {
  std::string arrt_name;
  std::string arrt_value;
  void Fields(TableReader& r) { r("arrt_name", arrt_name)("arrt_value", arrt_value); }
};
struct AppraisalRules {
  std::vector<Consume> lockConsumes;  // position n - 1: the take-over's cost with n lines locked
  std::vector<AppraisalPreview> arrt_list;
  void Fields(TableReader& r) { r.Opt("lockConsumes", lockConsumes).Opt("arrt_list", arrt_list); }
};
inline constexpr ServerTable<AppraisalRules> EquipSlotAppsalAttrsCfg{"equipSynthesis/EquipSlotAppsalAttrsCfg"};

}  // namespace tavo
