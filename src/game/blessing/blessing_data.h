// The player's blessing and fortune: the prayers used of the two kinds and what the next one costs, the fortune that
// decides the lucky boss with its calls and shares, and the fortunes that friends shared, waiting behind a HUD icon of
// their own until the share list takes them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/pray_money_cfg.h"
#include "game/common/base_data.h"
#include "game/common/pending_requests.h"
#include "protocolcommon/protocol/protocol_227_blessing.h"

namespace tavo {

struct RelationRecord;

// A fortune a friend shared, waiting for the player to accept it.
struct BlessingShare {
  int share_id = 0;
  std::string share_name;
  int fortune_lv = 0;
};

// A prayer's price as the page shows it: the amount gained, the gold it costs and, for kind 2, the award gained.
struct BlessCost {
  int64_t get_num = 0;  // kind 1's amount; kind 2's first award's count
  int64_t consume = 0;
  int crit = 0;
};

class BlessingData : public BaseData, public Singleton<BlessingData> {
 public:
  static constexpr Event<> BLESSING_NUM{"blessing_num"};
  static constexpr Event<> FORTUNE_DATA{"fortune_data"};
  static constexpr Event<> SHARE_DATA{"share_data"};
  static constexpr int kTopFortune = 4;

  struct FortuneNum {
    int boss_call_num = 0, share_num = 0;
  };
  struct BlessNum {
    int kind_1 = 0, kind_2 = 0;
  };

  BlessingData();
  ~BlessingData();

  void SetMakeVowData(const SCIssuePrayData& message);
  void SetFortuneData(const SCFortuneData& message);
  void SetShareData(const SCFortuneShareData& message);
  // Drops the shares of that id.
  void RemoveData(int share_id);
  // Empties the share list and hides its HUD icon; fires nothing.
  void InitShareData();
  const std::deque<BlessingShare>& GetShareData() const { return shares_.List(); }
  // The HUD icon of the shares, whose tap the controller sets.
  PendingRequests<BlessingShare>& Shares() { return shares_; }

  // The first friend of that name.
  static std::optional<RelationRecord> GetHyInfo(const std::string& name);

  // What the lucky boss reads; 0 before the server has told them.
  static FortuneNum GetFortuneNum();
  static int GetFortuneType() { return Find() ? Find()->fortune_type_ : 0; }
  static BlessNum GetBlessNum();
  // The used count of kind 1 or 2.
  static int UsedOf(int kind);

  // The allowance of each kind by the role's VIP level.
  static int GetAllNum();
  // The cost rows of kind 1 or 2, in prayer order.
  static const std::vector<BlessCost>& GetBlessCfg(int kind);
  // The next prayer's row: row u + 1 after u prayers, the last row once past the end. None without rows.
  static std::optional<BlessCost> NextCost(int kind);
  // The positions, from 1, of the kind's critical rows.
  static std::vector<int> GetBinfYuanNum(int kind);
  // Prayers left until the next critical row; 0 when none is ahead.
  static int GetCritNumRemind(int kind);
  static bool IsNumHave(int kind) { return UsedOf(kind) < GetAllNum(); }
  // The thresholds of show_remind_times: {0, 0} without them.
  static std::array<int, 2> RemindTimes();
  // 1 when the prayer page deserves its red dot.
  static int RemindBlessing();

 private:
  int bind_yuan_num_ = 0;
  int bing_zuan_num_ = 0;
  int boss_num_ = 0;
  int share_num_ = 0;
  int fortune_type_ = 0;
  PendingRequests<BlessingShare> shares_;
};

}  // namespace tavo
