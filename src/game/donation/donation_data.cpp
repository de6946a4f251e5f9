#include "game/donation/donation_data.h"

#include "base/format.h"
#include "config/donation_cfg.h"
#include "game/common/remind_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

std::string RemindOf(int type) { return Format("Donation_%d", type); }

}  // namespace

DonationData::DonationData() {
  for (const int type : {kGold, kDiamond}) {
    Own(RemindManager::Instance().RegisterCheckRemind(RemindOf(type), [type] { return GetRemindIndex(type); }));
  }
}

DonationRecord DonationData::GetData(int type) {
  if (!Find()) return {};
  const auto found = Find()->records_.find(type);
  return found == Find()->records_.end() ? DonationRecord{} : found->second;
}

const std::map<int, DonationRecord>& DonationData::GetAllData() { return Instance().records_; }

const DonationRanking* DonationData::GetRanking(int type) {
  static std::shared_ptr<const DonationRankings> rankings;
  rankings = FindConfig(JuanXianRankingCfg);
  if (!rankings) return nullptr;
  if (type == kGold) return &rankings->ybjxRanking;
  if (type == kDiamond) return &rankings->zsjxRanking;
  return nullptr;
}

void DonationData::SetDonationData(const SCDonationData& message) {
  records_[message.type] = {.sum = message.sum,
                            .rank_list = message.rank_list,
                            .sign = message.sign,
                            .rank_sign = message.rank_sign,
                            .mine_rank = message.mine_rank,
                            .mine_count = static_cast<int>(message.mine_count)};
  if (message.type == kGold || message.type == kDiamond) RecountRemind(RemindOf(message.type));
  DispatchEvent(DATA_CHANGE);
}

}  // namespace tavo
