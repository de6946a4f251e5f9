// The daily gift bags: how often each grade was bought and claimed, which grade the HUD icon and the window show,
// whether any is still on offer, and the rows of the supreme-gift page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "base/value.h"
#include "config/award.h"
#include "game/common/base_data.h"
#include "protocolcommon/item_record.h"

namespace tavo {

struct GradeGiftRow;
struct SCDailyGiftBagInfo;
struct SCDailyGiftBagInfoChange;

namespace RemindName {
inline constexpr char DailyGiftBag[] = "DailyGiftBag";
}  // namespace RemindName

namespace GameCondType {
inline constexpr char IsChargeGiftOpen[] = "IsChargeGiftOpen";
}  // namespace GameCondType

// What the role has done with one grade.
struct DailyGiftState {
  std::optional<int> buy_num;
  int get_num = 0;
};

// A grade that the supreme-gift page shows.
struct SupremeGiftRow {
  int show_index = 0;
  int gift_type = 0;
  std::string name;
  Value payAwards;  // money records; the first one's count is the gold a purchase gives at once
  int index = 0;    // the grade's position, from 1
  std::vector<ItemDataWrapper> award;
  int buy_num = 0;
  int get_num = 0;
  int buylimit = 0;
  double buy_peice = 0;
  bool is_can_rew = false;  // bought at least once
  bool is_rew_end = false;  // claimed as often as it may be
  int grade = 0;
};

class ChargeGiftData : public BaseData, public Singleton<ChargeGiftData> {
 public:
  static constexpr Event<> DAILY_GIFT_BAG_DATA_CHANGE{"daily_gift_bag_data_change"};

  // Tells the HUD about its icon.
  ChargeGiftData();

  void SetInfo(const SCDailyGiftBagInfo& message);
  void SetChange(const SCDailyGiftBagInfoChange& message);

  // The grade that the icon and the window show: the first not bought, or bought up and not all claimed; 1 when none.
  static int GetGiftGrade();
  // True once no grade is on offer any more.
  static bool GetIconOpen();
  // The grades offered to the package's channel.
  static std::vector<const GradeGiftRow*> GetDailyGiftBagCfg();
  // The grades on offer by their open day that have a limit not yet claimed, by show_index.
  static std::vector<SupremeGiftRow> SetSupremeGiftData();
  // The state of grade `grade` (its position, from 1); none beyond the rows.
  static std::optional<DailyGiftState> GetDailyGiftBagData(int grade);
  // 1 while a grade is bought up and not all claimed.
  static int GetDailyGiftBagRemind();
  // The price of a grade as the package's channel pays it; 0 for none.
  static double Price(const GradeGiftRow& row);
  static std::vector<ItemDataWrapper> SetItemReward(std::span<const Award> awards);

 private:
  struct Grade {
    int buy_num = 0;
    int get_num = 0;
  };
  void Changed();

  std::vector<Grade> daily_gift_bag_data_;
};

}  // namespace tavo
