// The divine artefact: its level in stages of ten, the day's attempts, the beads that its levels unlock and their
// levels; what each next step costs, and the two red dots.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/singleton.h"
#include "config/shenqi_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_139_artifact.h"

namespace tavo {

namespace RemindName {
inline constexpr char Shenqi[] = "Shenqi";
inline constexpr char ShenqiBead[] = "ShenqiBead";
}  // namespace RemindName

struct ShenqiState {
  int shenqi_level = 0;
  int times = 0;
};

struct LevelAndStep {
  int stage = 0;
  int step = 0;  // 1 to 10 within the stage; 0 at level 0.
  bool operator==(const LevelAndStep&) const = default;
};

class ShenqiData : public BaseData, public Singleton<ShenqiData> {
 public:
  static constexpr int kStepsPerStage = 10;
  // With whether the level rose, after an attempt; with nothing for the whole state.
  static constexpr Event<std::optional<bool>> SHENQI_INFO_CHANGE{"shenqi_info_change"};
  static constexpr Event<std::optional<bool>> SHENQI_INFO_BEAD_CHANGE{"shenqi_info_bead_change"};

  ShenqiData();

  void SetShenqiInfo(const SCShenqiInfo& message);
  void SetShenqiResult(const SCShenqiResult& message);
  void SetShenqiBeadResult(const SCShenqiBeadResult& message);
  void SetShenqiBeadInfo(const SCShenqiBeadInfo& message);

  const ShenqiState& GetData() const { return state_; }
  static LevelAndStep GetLevelAndStep(int level);
  LevelAndStep GetLevelAndStep() const { return GetLevelAndStep(state_.shenqi_level); }
  int GetShenqiBeadLevel(int index) const;
  const std::map<int, int>& GetShenqiBeadLevel() const { return beads_; }
  // Null for a level without a row.
  static const CuttingLevelRow* GetShenqiCfg(int level);
  static const std::vector<CuttingLevelRow>& GetShenqiCfg();
  const std::set<int>& GetShenqiConsumeId() const { return consume_ids_; }
  // The bead of that row exists today and the artefact's level has reached it.
  bool IsBeadPresent(int index) const;
  // The cost of the bead's next level; null at its top.
  const CuttingBeadLevel* GetBeadNextLevel(int index) const;
  int GetAttemptsLeft() const;

  int GetShenqiCanUp() const;
  int GetShenqiBeadCanUp() const;

 private:
  ShenqiState state_;
  std::map<int, int> beads_;
  std::set<int> consume_ids_;
};

}  // namespace tavo
