/*
 * Keeps the artefact's level, the day's attempts and the bead levels as the server reports them,
 * and reads from the config what the next step costs and whether the bag covers it. Each setter
 * stores the message, refreshes a red dot and then dispatches an event: with nothing after a whole
 * state, with whether the level rose after an attempt. Config rows start at level 1 in position 0,
 * so the current level used as a position gives the row of the next one.
 */
#include "game/shenqi/shenqi_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Levels returns a reference, so the empty fallback has to outlive the call.
const std::vector<CuttingLevelRow> kNoLevels;

// The level table is optional: without it no level costs or gives anything.
const std::vector<CuttingLevelRow>& Levels() {
  // Looked up once, at the first call; the outcome, found or missing, stays for the rest of the
  // run.
  static const auto table = FindConfig(CuttingUpgradeConfig);
  return table ? *table : kNoLevels;
}

}  // namespace

ShenqiData::ShenqiData() {
  // The items of all levels and beads are gathered, not just those of the next step, so the set
  // stays right as levels rise.
  for (const CuttingLevelRow& row : Levels()) {
    for (const CuttingCostOption& option : row.upcost) {
      for (const Consume& consume : option.consumes) consume_ids_.insert(consume.id);
    }
  }
  for (const CuttingBead& bead : Config(CuttingWeaponConfig)) {
    for (const CuttingBeadLevel& level : bead.upgrade) {
      for (const Consume& consume : level.consume) consume_ids_.insert(consume.id);
    }
  }
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::Shenqi, [this] { return GetShenqiCanUp(); }));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::ShenqiBead, [this] { return GetShenqiBeadCanUp(); }));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    // One set serves both kinds of cost, so a match cannot tell which dot is affected and both are
    // recounted.
    if (!notice.MayAffect([this](int id) { return consume_ids_.contains(id); })) return;
    RecountRemind(RemindName::Shenqi);
    RecountRemind(RemindName::ShenqiBead);
  });
}

void ShenqiData::SetShenqiInfo(const SCShenqiInfo& message) {
  state_ = {.shenqi_level = message.shenqi_level, .times = message.times};
  RemindManager::Instance().DoRemind(RemindName::Shenqi);
  DispatchEvent(SHENQI_INFO_CHANGE, std::nullopt);
}

void ShenqiData::SetShenqiResult(const SCShenqiResult& message) {
  // Read before the state is overwritten. Going from 12 to 13 reports true; staying at 12 reports
  // false, which still counts as a result.
  const int before = state_.shenqi_level;
  state_ = {.shenqi_level = message.shenqi_level, .times = message.times};
  RemindManager::Instance().DoRemind(RemindName::Shenqi);
  DispatchEvent(SHENQI_INFO_CHANGE, std::optional(message.shenqi_level > before));
}

void ShenqiData::SetShenqiBeadResult(const SCShenqiBeadResult& message) {
  // A bead not listed yet counts as level 0, so its first level is reported as a rise.
  const int before = GetShenqiBeadLevel(message.index);
  beads_[message.index] = message.level;
  RecountRemind(RemindName::ShenqiBead);
  DispatchEvent(SHENQI_INFO_BEAD_CHANGE, std::optional(message.level > before));
}

void ShenqiData::SetShenqiBeadInfo(const SCShenqiBeadInfo& message) {
  // The message is the whole list: a bead it leaves out falls back to level 0.
  beads_.clear();
  for (const ShenqiBeadLevel& bead : message.shenqi_bead_list) beads_[bead.index] = bead.level;
  RecountRemind(RemindName::ShenqiBead);
  DispatchEvent(SHENQI_INFO_BEAD_CHANGE, std::nullopt);
}

// Level 10 is stage 1, step 10, and level 11 is stage 2, step 1; subtracting 1 before the division
// keeps the tenth step in its own stage.
LevelAndStep ShenqiData::GetLevelAndStep(int level) {
  if (level <= 0) return {};
  return {.stage = (level - 1) / kStepsPerStage + 1,
          .step = level % kStepsPerStage == 0 ? kStepsPerStage : level % kStepsPerStage};
}

int ShenqiData::GetShenqiBeadLevel(int index) const {
  const int* level = FindIn(beads_, index);
  return level ? *level : 0;
}

const CuttingLevelRow* ShenqiData::GetShenqiCfg(int level) { return FindAt(Levels(), level - 1); }

const std::vector<CuttingLevelRow>& ShenqiData::GetShenqiCfg() { return Levels(); }

bool ShenqiData::IsBeadPresent(int index) const {
  const CuttingBead* bead = FindAt(Config(CuttingWeaponConfig), index - 1);
  // A day count below 1 is taken as the first day. A bead without opensvrday has no day condition.
  const int today = std::max(OtherData::GetOpenServerDays(), 1);
  return bead && (!bead->opensvrday || *bead->opensvrday <= today) && bead->cuttinglv <= state_.shenqi_level;
}

const CuttingBeadLevel* ShenqiData::GetBeadNextLevel(int index) const {
  const CuttingBead* bead = FindAt(Config(CuttingWeaponConfig), index - 1);
  // At level 3 this reads position 3, the row of level 4; at level 0 it reads the first row.
  return bead ? FindAt(bead->upgrade, GetShenqiBeadLevel(index)) : nullptr;
}

int ShenqiData::GetAttemptsLeft() const { return std::max(Config(CuttingConfig).dayUpgradeTms - state_.times, 0); }

int ShenqiData::GetShenqiCanUp() const {
  const CuttingCfg& cfg = Config(CuttingConfig);
  // The dot needs the role's level and an attempt left before any cost is looked at.
  if (RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL) < cfg.openLevel || state_.times >= cfg.dayUpgradeTms) {
    return 0;
  }
  const CuttingLevelRow* next = GetShenqiCfg(state_.shenqi_level + 1);
  if (!next) return 0;
  // One affordable option is enough, since an upgrade uses a single option.
  return std::ranges::any_of(
             next->upcost, [](const CuttingCostOption& option) { return BagData::CheckConsumesCount(option.consumes); })
             ? 1
             : 0;
}

// Stops at the first present bead whose next level the bag covers; the day's attempts play no part
// here.
int ShenqiData::GetShenqiBeadCanUp() const {
  for (int index = 1; index <= std::ssize(Config(CuttingWeaponConfig)); ++index) {
    if (!IsBeadPresent(index)) continue;
    const CuttingBeadLevel* next = GetBeadNextLevel(index);
    if (next && BagData::CheckConsumesCount(next->consume)) return 1;
  }
  return 0;
}

}  // namespace tavo
