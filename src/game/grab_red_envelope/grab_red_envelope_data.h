// The red envelopes that charging unlocks: the server leads the role through tiers of the day's recharge; each tier's
// envelope is opened, which fixes its amount, then taken once the day's recharge reaches the tier. A role that has
// not charged yet is shown the first-charge envelope.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/singleton.h"
#include "protocolcommon/protocol/protocol_251_red_envelope.h"

namespace tavo {

namespace GRAP_REDENVELOPE_EVENT {
// The state of the envelopes changed.
inline constexpr Event<> GetGrapRedEnvlope{"get_grap_red_envlope"};
}  // namespace GRAP_REDENVELOPE_EVENT

class GrabRedEnvelopeData : public Singleton<GrabRedEnvelopeData> {
 public:
  void SetData(const SCChargeRedEnvlopeData& message);

  // The record entries, newest first, each "name#amount".
  const std::vector<std::string>& GetRecordList() const { return record_list_; }
  int GetIsFirstCharge() const { return first_charge_; }
  int64_t GetZuanShiNum() const { return zs_num_; }
  int64_t GetGrapRedEnvlope() const { return red_envlope_gold_; }
  static int64_t GetCanGetZuanSHi();
  // The money still to recharge for the tier; 0 without one, and never below 0.
  static double GetNeedNumber();
  // The gold still to recharge for the tier; 1 without one.
  static int64_t GetNeedNum();
  static bool GetIsShowMoney();
  static int GetIsCanLingQu();
  // Whether an envelope can be claimed now.
  static bool CanClaimEnvelope() { return GetIsCanLingQu() == 1; }
  // The current tier; none before the data, 0 when none is left.
  static std::optional<int> GetCurLevel() { return Find() ? Find()->cur_level_ : std::nullopt; }
  static bool HadGetAll() { return GetCurLevel().value_or(0) == 0; }

 private:
  int64_t zs_num_ = 0;
  uint32_t reward_flag_ = 0;
  int first_charge_ = 0;
  std::optional<int> cur_level_;
  int64_t red_envlope_gold_ = 0;
  std::string record_;
  std::vector<std::string> record_list_;
};

}  // namespace tavo
