/*
 * Holds the last state the server sent and derives from it, the day's recharge and the pay table
 * what can be claimed and what is still to pay. SetData replaces the whole state before it fires
 * its event, so listeners read the new one. The static methods also answer before any state has
 * come.
 */
#include "game/grab_red_envelope/grab_red_envelope_data.h"

#include <ranges>

#include "base/event_system.h"
#include "base/lookup.h"
#include "base/saturate.h"
#include "config/welfare_cfg.h"
#include "game/other/other_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

const PayRedPackTable& RedPackTable() { return Config(PayRedPackCfg); }

// The tier of the current level, none without one.
const RedPackTier* Tier() {
  const auto level = GrabRedEnvelopeData::GetCurLevel().value_or(0);
  // Tiers count from 1 and the table from 0: level 3 reads index 2.
  return level >= 1 ? FindAt(RedPackTable().moneyAwards, level - 1) : nullptr;
}

int64_t Today() {
  const OtherData* other = OtherData::Find();
  return other ? other->GetDayChargeGoldNum() : 0;
}

}  // namespace

void GrabRedEnvelopeData::SetData(const SCChargeRedEnvlopeData& message) {
  zs_num_ = message.zs_num;
  reward_flag_ = message.reward_flag;
  first_charge_ = message.first_charge;
  cur_level_ = message.cur_level;
  red_envlope_gold_ = message.red_envlope_gold;
  record_ = message.record;
  record_list_.clear();
  // The view runs over record_, which stays put during the loop. "a#5;;b#7" gives a#5 and b#7,
  // then reversed b#7, a#5.
  std::string_view text = record_;
  while (!text.empty()) {
    const size_t end = text.find(';');
    const std::string_view entry = text.substr(0, end);
    if (!entry.empty()) record_list_.emplace_back(entry);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  std::ranges::reverse(record_list_);
  GlobalEventSystem().Fire(GRAP_REDENVELOPE_EVENT::GetGrapRedEnvlope);
}

int64_t GrabRedEnvelopeData::GetCanGetZuanSHi() { return RedPackTable().firstPayZs; }

double GrabRedEnvelopeData::GetNeedNumber() {
  const RedPackTier* tier = Tier();
  if (!tier) return 0;
  const double rate = RedPackTable().moneyrate;
  if (rate <= 0) return 0;
  // With needPay 1000, 400 recharged and a rate of 100, this gives 6.
  return std::max(0.0, static_cast<double>(SatSub(tier->needPay, Today())) / rate);
}

int64_t GrabRedEnvelopeData::GetNeedNum() {
  const RedPackTier* tier = Tier();
  // Not held at 0: 1000 needed and 1200 recharged gives -200, so callers test for > 0.
  return tier ? SatSub(tier->needPay, Today()) : 1;
}

bool GrabRedEnvelopeData::GetIsShowMoney() {
  const RedPackTier* tier = Tier();
  return !tier || tier->needPay == 1;
}

int GrabRedEnvelopeData::GetIsCanLingQu() {
  const GrabRedEnvelopeData* data = Find();
  if (!data) return 0;
  // The first-charge envelope needs neither a tier nor a sum.
  if (data->first_charge_ == 1) return 1;
  const int level = data->cur_level_.value_or(0);
  const RedPackTier* tier = Tier();
  if (level == 0 || !tier) return 0;
  // Tier k was taken at bit k − 1.
  const bool taken = level <= 32 && (data->reward_flag_ >> (level - 1) & 1);
  return Today() >= tier->needPay && !taken ? 1 : 0;
}

}  // namespace tavo
