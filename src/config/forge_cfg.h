// The forge's further growth lines: blood mixing of the peerless positions, spirit attaching carried by a piece, the
// god-save elements, and the appraisal caps by circle and quality.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// Blood mixing: slot s (1 to 10) raises to level L for the pair {item id, count} at `upgradeCfgs[L - 1]`.
struct BloodMixSlot {
  std::vector<std::vector<int64_t>> upgradeCfgs;
  void Fields(TableReader& r) { r.Opt("upgradeCfgs", upgradeCfgs); }
};
struct BloodMixCosts {
  std::vector<BloodMixSlot> slotConsumeList;  // slot s at s - 1
  void Fields(TableReader& r) { r.Opt("slotConsumeList", slotConsumeList); }
};
inline constexpr ServerTable<BloodMixCosts> PeerlessSlotStrongCfg{"equipSynthesis/PeerlessSlotStrongCfg"};
// Its first element is keyed by profession, then lists the levels from 1. Slot s is file s - 1.
using BloodMixAttrTable = std::vector<std::map<int, std::vector<std::vector<TypedAttr>>>>;
inline constexpr ServerTable<BloodMixAttrTable> PeerlessSlotStrongAttrsCfg{
    "equipSynthesis/PeerlessSlotStrongAttrs/PeerlessSlot%dStrongAttrsCfg"};

// Spirit attaching, by kind of piece and then by the circle it requires.
struct SpiritRow {
  std::vector<int64_t> needexp;   // entry L + 1: from level L to L + 1
  int64_t Giveexp = 0;            // what consuming a piece of this row gives
  std::vector<int64_t> needJB;    // entry L + 1: the coins of attaching at level L
  std::vector<int64_t> movecost;  // the same for a shift
  void Fields(TableReader& r) {
    r.Opt("needexp", needexp).Opt("Giveexp", Giveexp).Opt("needJB", needJB).Opt("movecost", movecost);
  }
};
using SpiritSlotStrong = std::map<std::string, std::map<int, SpiritRow>>;
inline constexpr ServerTable<SpiritSlotStrong> SpiritSlotStrongCfg{"equipSynthesis/SpiritSlotStrongCfg"};
// Its first element lists the circles from 4, each the levels from 0, each keyed by profession.
using SpiritAttrTable = std::vector<std::vector<std::vector<std::map<int, std::vector<TypedAttr>>>>>;
inline constexpr ServerTable<SpiritAttrTable> SpiritSlotStrongAttrsCfg{
    "equipSynthesis/SpiritSlotStrongAttrs/SpiritSlot%dStrongAttrsCfg"};

// God-saving: five elements, each injected up to `maxCount` times and levelled by gold.
struct GodBlesses {
  std::optional<int> maxCount;
  std::vector<std::vector<double>> attr;                                  // by level from 1, then by element from 1
  std::map<int, std::vector<int64_t>> uplevelconsume;                     // by config index, then level from 1: gold
  std::vector<std::map<int, std::vector<std::vector<Consume>>>> consume;  // element from 0, config index, count from 1
  int64_t ConsumeCoin = 0;
  void Fields(TableReader& r) {
    r.Opt("maxCount", maxCount).Opt("attr", attr).Opt("uplevelconsume", uplevelconsume).Opt("consume", consume);
    r.Opt("ConsumeCoin", ConsumeCoin);
  }
};
inline constexpr ServerTable<GodBlesses> EquipGodBlessesCfg{"equipSynthesis/EquipGodBlessesCfg"};

// The most an appraised attribute reaches, by circle and quality.
struct AppraisalCap {
  GAME_ATTRIBUTE_TYPE type{};
  double max = 0;
  void Fields(TableReader& r) { r("type", type)("max", max); }
};
struct AppraisalQuality {
  std::vector<AppraisalCap> attr;
  void Fields(TableReader& r) { r.Opt("attr", attr); }
};
struct AppraisalCircle {
  std::vector<AppraisalQuality> Qualitys;  // quality q at q
  void Fields(TableReader& r) { r.Opt("Qualitys", Qualitys); }
};
struct AppraisalCaps {
  std::map<int, AppraisalCircle> CircleAttr;
  void Fields(TableReader& r) { r.Opt("CircleAttr", CircleAttr); }
};
inline constexpr ServerTable<AppraisalCaps> AppraisalCfg{"equipSynthesis/AppraisalCfg"};

}  // namespace tavo
