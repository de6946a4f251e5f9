// The tower's state: the fights, buys and sweeps of the day, the highest floor cleared, the wheel's draws and flags,
// and the last ranking.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/event.h"
#include "base/singleton.h"
#include "config/award.h"
#include "config/fuben_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_224_babel.h"

namespace tavo {

namespace BABEL_EVENET {
// After every message of the tower.
inline constexpr Event<> DATA_CHANGE{"babel_data_change"};
// A slot of the wheel, from 1, was drawn.
inline constexpr Event<int> CHOUJIANG_DATA_CHANGE{"babel_choujiang_data_change"};
// The last slot of a row of the wheel was drawn, and the row is gone.
inline constexpr Event<> CHOUJIANG_LAST_DATA_CHANGE{"babel_choujiang_last_data_change"};
inline constexpr Event<> RANKING_DATA_CHANGE{"babel_ranking_data_change"};
}  // namespace BABEL_EVENET

namespace RemindName {
inline constexpr char TongTianTaSangdang[] = "TongTianTaSangdang";
inline constexpr char TongTiantaChouJiang[] = "TongTiantaChouJiang";
}  // namespace RemindName

class BabelData : public BaseData, public Singleton<BabelData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[BabelData] attempt to create singleton twice!";
  static constexpr int kWheelSlots = 10;
  // Entry i is the flag of slot i + 1.
  using Flags = std::array<bool, 32>;

  // Lights the trial button's dot on the HUD.
  BabelData();

  // Fires CHOUJIANG_DATA_CHANGE or CHOUJIANG_LAST_DATA_CHANGE as the flags say, then DATA_CHANGE.
  void SetBabelData(const SCBabelData& message);
  void SetBabelRankingListData(const SCBabelRankingListData& message);

  // The highest floor cleared; 0 until the tower's data has come.
  static int GetTongguangLevel() { return Find() ? Find()->data_.togguang_level : 0; }
  // A floor count as a heaven and the floor within it: ten floors a heaven, and a tenth floor the last of its heaven.
  static std::pair<int, int> GetChangeLevel(std::optional<int> floors = {});
  // "N重天M层".
  static std::string LevelText(int floors);

  // A floor is cleared and sweeps are left today.
  static bool GetCanSweep();
  // The draws that the cleared floors earn, less those taken; never below 0.
  static int GetRemianChoujiangNum();

  const SCBabelData& GetData() const { return data_; }
  int GetSweepNum() const { return data_.sweep_num; }
  int GetBuyNum() const { return data_.had_buy_num; }
  int GetMyRank() const { return my_rank_; }
  const std::vector<BabelRankRow>& GetRanlikListData() const { return ranking_; }
  const Flags& GetRewardData() const { return reward_data_; }

  // Of floor n's row, or row 1's where floor n has none.
  static std::vector<Award> GetSweepRewardByLevel(int floor);
  static std::vector<Award> GetEveryRewardByLevel(int floor);
  static int GetBossIdBylevel(int floor);
  // The row of the wheel that the draws made so far select.
  static std::vector<BabelTable::Prize> GetCurShowList();
  // The floor that the next fight is on: one above the cleared, at most the top.
  static int NextFloor();
  // The floor of row `row` (0 to 3, from the bottom) of the page's stack of four: blocks of three floors that hold
  // the next floor, the first block starting at floor 0, and the last block topped by the top floor.
  static int StackFloor(int row, int cleared, int floors);

  static Flags ToFlags(uint32_t word);

 private:
  SCBabelData data_;
  Flags reward_data_{};
  Flags cur_reward_data_{};
  std::vector<BabelRankRow> ranking_;
  int my_rank_ = 0;
};

}  // namespace tavo
