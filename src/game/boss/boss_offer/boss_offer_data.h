// The boss bounty: per type a few kill targets, and a reward to claim once when all are reached.
#pragma once

#include "base/singleton.h"
#include "config/boss_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_boss.h"

namespace tavo {

namespace RemindName {
inline constexpr char BossOffer[] = "BossOffer";
}

class BossOfferData : public BaseData, public Singleton<BossOfferData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[BossOfferData] Attemp to create a singleton twice !";

  static constexpr Event<> BOSS_OFFER_DATA{"BOSS_OFFER_DATA"};

  struct Target {
    int index = 0;  // from 1
    int max_num = 0;
    int icon_num = 0;
    std::string name;
    int kill_num = 0;
  };
  struct Tab {
    int index = 0;  // the bounty type
    std::string name;
    bool is_remind = false;  // every target reached, not claimed
    bool is_reward = false;  // claimed
    int sort = 1;            // 0 claimed, 1 not
  };

  BossOfferData();

  void SetInfo(const SCBossOfferInfo& message);

  // Unclaimed first, then by type.
  static std::vector<Tab> GetTabList();
  // By target number.
  static std::vector<Target> GetBossTypeData(int type);
  static int GetIndexKillNum(int target, int type);
  static int GetBigTypeIsRew(int type);
  // Also true for a type without targets.
  static bool GetIndexBossIsAllSkill(int type);
  // The awards of the merged-server days, else of the open-server days, else the normal list of this turn.
  static std::vector<Award> GetBossReward(int type);
  static int GetIconRemind();

 private:
  const BossOfferRecord* RecordOf(int type) const;

  int rew_index_ = 1;
  std::vector<BossOfferRecord> boss_data_;
};

}  // namespace tavo
