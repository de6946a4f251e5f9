// The donation rankings: what the role and the server have given, by donation type (1 gold, 2 diamonds), and the
// red dots of the ranking rewards that are due.
#pragma once

#include <map>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_226_diamond.h"

namespace tavo {

struct DonationRanking;

struct DonationRecord {
  int64_t sum = 0;  // The server's, in score units.
  std::vector<DonationDonor> rank_list;
  int sign = 0;            // 1: the ranking reward is due.
  int rank_sign = 0;       // 1: claimed.
  int mine_rank = 0;       // 0 when the role is not ranked.
  int64_t mine_count = 0;  // The role's own donations, in score units.

  bool IsClaimable() const { return sign == 1 && rank_sign == 0; }
};

class DonationData : public BaseData, public Singleton<DonationData> {
 public:
  static constexpr Event<> DATA_CHANGE{"data_change"};
  static constexpr int kGold = 1;
  static constexpr int kDiamond = 2;

  DonationData();

  // The record of that donation type; empty until the server has sent one.
  static DonationRecord GetData(int type);
  // The table of that type: gold or diamonds; null for another.
  static const DonationRanking* GetRanking(int type);
  static int GetRemindIndex(int type) { return GetData(type).IsClaimable() ? 1 : 0; }

  void SetDonationData(const SCDonationData& message);

 private:
  std::map<int, DonationRecord> records_;
};

}  // namespace tavo
