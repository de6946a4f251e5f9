// What the charge pages share: gold shown in money units, as text and as a row of digit pictures, and the recharge
// page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/value.h"
#include "game/common/common_data_manager.h"
#include "gameui/ui_nodes.h"

namespace tavo {
class BaseCell;
class Showcase;
struct ItemDataWrapper;
}  // namespace tavo

namespace tavo::ChargePageKit {

// Gold in money units; 0 with no rate.
double ToMoney(double gold);
// Gold in money units, its fraction kept ("12.5"); 0 with no rate.
std::string MoneyText(int64_t gold);
// The whole money units of gold.
int64_t WholeMoney(int64_t gold);
// The digit pictures of the money units of gold as rich-text image marks, with the set's lead and trailing word.
std::string MoneyMarks(int64_t gold, const CommonDataManager::DigitImages& digits);
// The digit pictures of a number as image marks.
std::string NumberMarks(const std::string& number, const CommonDataManager::DigitImages& digits);

// The placeholder, or one of side × side at the origin where the layout lacks it.
Placeholder SpotOr(const UiNodes& nodes, std::string_view name, float side);

void OpenRecharge();
// Gold charged today; 0 before the records come.
int64_t TodayChargeGold();

// What a grade or bag puts on show: the effect (type 1) or the role in the grade's look.
struct Showpiece {
  int effect_type = 1;
  int effect_id = 7;
  std::vector<int> yifu_model;  // by sex, the first for sex 0
  int wuqi_model = 0;
  int wing_model = 0;

  // From a grade of the configuration; absent fields take their defaults.
  static Showpiece Of(const Value& grade);
  void ShowOn(Showcase& show) const;
};

inline constexpr float kTwoRowPitch = 85;

// Reward cells in two rows about a centre; a new count of rewards gets a new set of cells, so that no reward of a
// later grade is hidden.
class TwoRowCells {
 public:
  // Item cells of the activity pages (anchored at their centre) or plain ones (at their lower left corner).
  explicit TwoRowCells(bool act_cells, float pitch = kTwoRowPitch);
  ~TwoRowCells();

  void Show(const Placeholder* centre, const std::vector<ItemDataWrapper>& items);
  const std::vector<std::unique_ptr<BaseCell>>& Cells() const { return cells_; }

 private:
  bool act_cells_;
  float pitch_;
  std::vector<std::unique_ptr<BaseCell>> cells_;
};

// The centres of n reward cells in two rows about `centre`, `pitch` apart and the rows as far from each other:
// floor(n / 2) above, the rest below.
std::vector<Vec2> TwoRowSpots(int n, Vec2 centre, float pitch = kTwoRowPitch);

}  // namespace tavo::ChargePageKit
