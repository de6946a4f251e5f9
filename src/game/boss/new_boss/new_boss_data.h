// The field bosses of one kind with the state of each for this role, and the boss kill records.
#pragma once

#include "game/boss/boss_data.h"
#include "protocolcommon/protocol/protocol_223_boss.h"

namespace tavo {

// 0 it can be fought now, 1 its reminder is off, 2 its requirements are unmet, 3 it waits for its refresh.
enum BossState : int { kBossUp = 0, kBossMuted = 1, kBossUnmet = 2, kBossWaiting = 3 };

struct FieldBossState {
  const FieldBossConfig* cfg = nullptr;
  int index = 0;  // the row's number within its kind, from 1
  BossInfo boss_data;
  int boss_state = kBossUp;
  double refresh_time = 0;
};

class NewBossData : public BaseData, public Singleton<NewBossData> {
 public:
  static constexpr Event<> UPDATA_KILL_INFO{"updata_kill_info"};

  // The announced bosses of the kind that are open today. Kinds 2 to 4 keep only the last three whose requirements
  // are met. Sorted by state and row, unless `met_only`, which leaves out the unmet ones and keeps the rows' order.
  static std::vector<FieldBossState> SetRareBossInfo(int boss_type, bool met_only = false);

  static const std::vector<BossDropRecord>& GetKillRecords() { return Instance().drop_list_; }
  void SetKillRecords(const SCBossRecord& message);

 private:
  std::vector<BossDropRecord> drop_list_;
};

}  // namespace tavo
