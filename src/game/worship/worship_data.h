// The worship of the city lord: the lord and the two shares as the server keeps them, the record of who worshipped or
// despised, and the event's reward rows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/activity_rows_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_222_siege.h"

namespace tavo {

struct RecordRow;

// The `type` of a worship or despise request.
namespace WORSHIP_SUPPORT_TYPE {
inline constexpr int DESPISE = 1;
inline constexpr int WORSHIP = 2;
}  // namespace WORSHIP_SUPPORT_TYPE

// What a refresh of the reward multiple is paid with.
namespace WORSHIP_MONEY_TYPE {
inline constexpr int BIND_GOLD = 1;
inline constexpr int INGOT = 2;
}  // namespace WORSHIP_MONEY_TYPE

// The keys under which the controller hands values to the page.
namespace WORSHIP_ENUM {
inline constexpr int CHENGZHU_NAME = 1;
inline constexpr int ACT_TIME = 2;
inline constexpr int CHENGZHU_GUILD = 3;
inline constexpr int MULTI_RATE = 4;
inline constexpr int DESPISE_PROGRESS = 5;
inline constexpr int WORSHIP_PROGRESS = 6;
inline constexpr int LEFT_TIMES = 7;
inline constexpr int DAY_GLOD_BENEFIT = 8;
inline constexpr int CHENGZHU_ID = 9;
inline constexpr int CHENGZHU_ASSIST_ID = 10;
inline constexpr int IS_RECEIVE = 11;
inline constexpr int THIS_TIME_EXP = 100;
inline constexpr int TOTAL_EXP = 101;
}  // namespace WORSHIP_ENUM

namespace WORSHIP_DATA_EVENT {
inline constexpr Event<> WORSHIP_DATA_CHANGE{"worship_data_change"};
}  // namespace WORSHIP_DATA_EVENT
namespace WORSHIP_RECORD_EVENT {
inline constexpr Event<> WORSHIP_RECORD_DATA_CHANGE{"worship_record_data_change"};
}  // namespace WORSHIP_RECORD_EVENT

// A day's worships and despises, and the reward multiples that a refresh climbs through.
inline constexpr int COUNT = 10;
inline constexpr std::array MULT{1, 3, 6, 10};

// One entry of the record: `index` 2 also names the extra reward of row `num`; `type` 1 worship, 2 despise.
struct WorshipRecord {
  std::string name;
  int index = 0;
  int num = 0;
  int type = 0;
  bool operator==(const WorshipRecord&) const = default;
};

class WorshipData : public BaseData, public Singleton<WorshipData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[WorshipData] Attemp to create a singleton twice !";

  void SetWorshipRecord(const SCWorshipRecord& message);
  void SetWorshipData(const SCWorshipData& message);
  const std::string& GetWorshipRecord() const { return worship_record_string_; }
  // Empty before the first message.
  const SCWorshipData& GetWorshipData() const { return worship_data_; }

  // One entry, from its fields; a missing number reads 0.
  static WorshipRecord RecordOf(const RecordRow& row);
  // The entries of a record text, the last one first.
  static std::vector<WorshipRecord> GetWorshipRewardList(std::string_view record_text);

  // The role's own side of the event, as the last answers told it: the times left (the day's count until one comes),
  // the reward multiple and the day's gold gain.
  void SetLeftTimes(int times) { left_times_ = times; }
  int GetLeftTimes() const { return left_times_; }
  void SetMultiple(int multiple) { multiple_ = multiple; }
  // The server's record's until a refresh answers; 1 before either.
  int GetMultiple() const {
    return multiple_ ? *multiple_ : worship_data_.worship_multiple > 0 ? worship_data_.worship_multiple : 1;
  }
  void SetDayGold(int64_t gold) { day_gold_ = gold; }
  int64_t GetDayGold() const { return day_gold_; }

  static std::vector<ActivityRowCfg::WorshipAward> GetWorshipDespiseAwardCfg();
  static std::vector<ActivityRowCfg::WorshipAward> GetWorshipExtraAwardCfg();
  // The bound coins of a refresh of the multiple by one step.
  static Value GetConsumeCfg();
  // The ingots of the one key to the top multiple.
  static int GetOneKeyConsumeCfg();
  static Value GetWorshipMasterYbTimesCfg();

 private:
  std::string worship_record_string_;
  SCWorshipData worship_data_;
  int left_times_ = COUNT;
  std::optional<int> multiple_;
  int64_t day_gold_ = 0;
};

}  // namespace tavo
