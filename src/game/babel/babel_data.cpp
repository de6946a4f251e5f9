/*
 * Stores the tower's last message and ranking and answers what the HUD, the page and the windows
 * ask about them, mostly by joining the state with the tower's config table. SetBabelData replaces
 * the state first, then compares old and new wheel flags to tell listeners which draw happened,
 * and last recounts the two reminders. Queries that start from Find() also answer before the
 * object exists, as if nothing were cleared or drawn.
 */
#include "game/babel/babel_data.h"

#include <algorithm>

#include "base/format.h"
#include "game/babel/babel_strings.h"
#include "game/common/hud_icons.h"
#include "game/common/remind_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

const BabelTable::Layer* FloorOrFirst(int floor) {
  const BabelTable& table = Config(BabelTowerFubenConfig);
  const BabelTable::Layer* row = table.Floor(floor);
  return row ? row : table.Floor(1);
}

void RecountBoth() {
  RecountRemind(RemindName::TongTianTaSangdang);
  RecountRemind(RemindName::TongTiantaChouJiang);
}

}  // namespace

BabelData::BabelData() {
  constexpr int kTrialDotPlace = 10;
  Own(HudIcons::Dots().Add(kTrialDotPlace, [](const std::string& button) {
    return button == "img_shilian_red" && (GetCanSweep() || GetRemianChoujiangNum() > 0);
  }));
  // The dot's condition depends on the tower's state, so each change is passed on for the HUD to
  // ask again.
  Bind(BABEL_EVENET::DATA_CHANGE, [] { Fire(HudIcons::DOTS_CHANGE); });
}

BabelData::Flags BabelData::ToFlags(uint32_t word) {
  // Bit 0 is slot 1: a word of 5 sets entries 0 and 2, which are slots 1 and 3.
  Flags flags{};
  for (int i = 0; i < 32; ++i) flags[static_cast<size_t>(i)] = (word >> i & 1u) != 0;
  return flags;
}

void BabelData::SetBabelData(const SCBabelData& message) {
  // Must be read before `data_` is overwritten, or there is nothing to compare the new flags with.
  const uint32_t before = data_.reward_index;
  data_ = message;
  reward_data_ = ToFlags(message.reward_index);
  cur_reward_data_ = ToFlags(before);
  int cleared = 0;
  for (size_t i = 0; i < kWheelSlots; ++i) {
    if (cur_reward_data_[i] && !reward_data_[i]) ++cleared;
    if (!cur_reward_data_[i] && reward_data_[i]) {
      Fire(BABEL_EVENET::CHOUJIANG_DATA_CHANGE, static_cast<int>(i) + 1);
      break;
    }
  }
  // The tenth draw empties the row at once, so its own flag never arrives: nine set flags turn to
  // zero and `cleared` is 9.
  if (cleared == kWheelSlots - 1) Fire(BABEL_EVENET::CHOUJIANG_LAST_DATA_CHANGE);
  RecountBoth();
}

void BabelData::SetBabelRankingListData(const SCBabelRankingListData& message) {
  ranking_ = message.ranking_list_data;
  my_rank_ = message.my_rank;
  Fire(BABEL_EVENET::RANKING_DATA_CHANGE);
}

std::pair<int, int> BabelData::GetChangeLevel(std::optional<int> floors) {
  if (!floors) return {1, 1};
  if (*floors <= 10) return {1, *floors};
  // Adding 9 rounds up, which keeps a tenth floor in its heaven: 20 gives {2, 10} and 21 gives {3,
  // 1}.
  const int heaven = (*floors + 9) / 10;
  return {heaven, *floors - 10 * (heaven - 1)};
}

std::string BabelData::LevelText(int floors) {
  const auto [heaven, floor] = GetChangeLevel(floors);
  return Format(Language::Babel::LevelShow, heaven, floor);
}

bool BabelData::GetCanSweep() {
  const BabelData* data = Find();
  if (!data || data->data_.togguang_level <= 0) return false;
  return Config(BabelTowerFubenConfig).sweepCount - data->data_.sweep_num > 0;
}

int BabelData::GetRemianChoujiangNum() {
  const BabelData* data = Find();
  const int per = Config(BabelTowerFubenConfig).needLayer;
  // A table without a draw rate earns no draws.
  if (!data || per <= 0) return 0;
  // With a rate of 5, floor 23 earns 4 draws; after 3 taken, 1 is left.
  return std::max(data->data_.togguang_level / per - data->data_.chingjiang_num, 0);
}

std::vector<Award> BabelData::GetSweepRewardByLevel(int floor) {
  const BabelTable::Layer* row = FloorOrFirst(floor);
  return row ? row->awards : std::vector<Award>();
}

std::vector<Award> BabelData::GetEveryRewardByLevel(int floor) {
  const BabelTable::Layer* row = FloorOrFirst(floor);
  return row ? row->sweepAward : std::vector<Award>();
}

int BabelData::GetBossIdBylevel(int floor) {
  const BabelTable::Layer* row = FloorOrFirst(floor);
  return row && row->boss ? row->boss->monId : 0;
}

std::vector<BabelTable::Prize> BabelData::GetCurShowList() {
  const auto& rows = Config(BabelTowerFubenConfig).Roulette;
  if (rows.empty()) return {};
  const int drawn = Find() ? Find()->data_.had_chou_num : 0;
  // Past the last row the wheel stays on it: with 3 rows, a count of 5 still selects row 3.
  const int k = std::clamp(drawn + 1, 1, static_cast<int>(rows.size()));
  return rows[static_cast<size_t>(k - 1)];
}

int BabelData::NextFloor() {
  const int top = static_cast<int>(Config(BabelTowerFubenConfig).layerlist.size());
  return std::min(GetTongguangLevel() + 1, top);
}

int BabelData::StackFloor(int row, int cleared, int floors) {
  // With 30 floors and 4 cleared, next is 5 and the rows are 3 to 6. With 29 cleared, next is 30
  // and base steps back to 29, giving 27 to 30 instead of 30 to 33. The last block ends on the top
  // floor when the count is a multiple of three.
  const int next = std::min(cleared + 1, floors);
  const int base = next >= floors ? floors - 1 : next;
  // The first block starts at floor 0, which stands for the ground below the tower: lit and marked while nothing is
  // cleared.
  return 3 * (base / 3) + row;
}

}  // namespace tavo
