// The gift that the first charges of a day buy, in grades.
#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

// What the role has done with one grade.
struct DailyGiftState {
  std::optional<int> buy_num;
  int get_num = 0;
};

// A grade that the supreme-gift page shows.
struct SupremeGiftRow {
  int show_index = 0;
  int grade = 0;
  bool is_can_rew = false;  // bought at least once
};

class ChargeGiftData : public BaseData, public Singleton<ChargeGiftData> {
 public:
  // Tells the HUD about its icon.
  ChargeGiftData();

  // TODO(game/charge_gift): the grade on offer from the server's record; the first until one is received.
  static int GetGiftGrade() { return 1; }

  static constexpr Event<> DAILY_GIFT_BAG_DATA_CHANGE{"daily_gift_bag_data_change"};
  // TODO(game/charge_gift): the grades on offer by their open day, from the server's record; every grade with a limit,
  // none bought, until then.
  static std::vector<SupremeGiftRow> SetSupremeGiftData();
  // TODO(game/charge_gift): the state of a grade from the server's record; none bought until then.
  static std::optional<DailyGiftState> GetDailyGiftBagData(int /*grade*/) { return DailyGiftState{.buy_num = 0}; }
};

}  // namespace tavo
