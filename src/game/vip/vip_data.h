// The VIP standing of the role as the server reports it: its grade, charged gold, bought day gifts and taken level
// rewards; the grade tables; the VIP-level condition and the VIP welfare red dot; and the chain of VIP boss chapters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/claim_flags.h"
#include "base/singleton.h"
#include "config/vip_cfg.h"
#include "game/common/base_data.h"
#include "game/item/item_data.h"

namespace tavo {

namespace RemindName {
inline constexpr char VipWelfare[] = "VipWelfare";
}  // namespace RemindName

namespace GameCondType {
inline constexpr char VipLevel[] = "VipLevel";
}  // namespace GameCondType

struct SCIssueVIPInfo;
struct SCGetVIPLevRewardFlag;
struct SCVipBossGuanInfo;

// A chapter on offer.
struct VipBossEntry {
  int guan = 0;
  std::string boss_name;
  int percent = 100;
  int64_t power = 0;
  std::vector<ItemDataWrapper> show;
  int fbId = 0;
  int sceneid = 0;
  bool operator==(const VipBossEntry&) const = default;
};

struct VipBossGuanInfo {
  int guan_num = 1;   // the last chapter passed
  int64_t count = 0;  // challenge points
};

// What a chapter progress message changed.
struct VipBossProgress {
  int part = 0;
  int64_t count = 0;
  int64_t old_count = 0;
  bool need_play_eff = false;
};

struct VipNextNeed {
  int next_level = 0;
  int64_t need_gold = 0;
};

// The role's grade against the points the next one needs, as the recharge and noble pages show it.
struct VipProgress {
  int grade = 0;
  int shown_grade = 0;  // numbered within its series
  bool second_series = false;
  int64_t points = 0;
  int64_t need = 0;  // the next grade's, or the top grade's once there
  bool at_top = false;
  // 0 to 100; full at the top grade.
  double Percent() const;
};

struct VipWelfareRow {
  int type = 0;
  int param = 0;
};

class VipData : public BaseData, public Singleton<VipData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[VipData] Attemp to create a singleton twice !";
  static constexpr Event<> VIP_INFO_EVENT{"vip_info_event"};
  static constexpr Event<> VIP_REWARD{"vip_reward"};
  static constexpr Event<const VipBossProgress&> POLI_CHANGE{"poli_change"};

  static constexpr int VIP_BOSS_MAX_SHOW = 2;  // chapters offered at once
  static constexpr int VIP_BOSS_OID_SHOW = 0;  // passed chapters shown before the open one
  static constexpr int kSecondSeries = 15;     // grades above it are shown as a second series
  static constexpr int kTitleEffect = 920;
  static constexpr double kDefaultStay = 30;

  VipData();

  int GetVipLevel() const { return vip_level_; }
  int64_t GetChargeTotal() const { return charge_total_yuanbao_; }
  // The 64-bit pair ACTOR_VIP_POINT_L/H.
  static int64_t GetVipPoint();
  static const VipConfigTable& GetVipCfg();
  // Rows of VipConfig.VipGrade; 0 while the table is missing.
  static int MaxLevel();
  // Null for an unknown grade.
  static const VipGradeRow* GetVipGradeCfgByLevel(int level);
  // Null for a grade without a row.
  static const VipPrivilegeRow* GetVipPrivilegeCfgByLevel(int level);
  static int PrivilegeRows();
  // The grade's title item, then its rewards for this role's sex and profession.
  static std::vector<ItemDataWrapper> GetVipGradeItems(int level);
  VipNextNeed GetNextVipNeedInfo() const;
  static VipProgress GetVipProgress();
  static std::vector<VipWelfareRow> GetVipWelfareList(int level);

  bool IsVIPLevRewardReceive(int level) const { return lev_reward_.Has(level); }
  // False before the first VIP info.
  bool IsVIPDaysGiftBuy(int level) const { return daysgift_tag_.Has(level); }
  bool IsExpBuffReceive() const { return daily_recv_reward_flag_ == 1; }
  // 1 while a grade up to the role's has its day gift not bought.
  int GetVipWelfareRemindNum() const;
  // The first grade whose day gift is not bought; the VIP level when all are.
  int GetChangeRewardIndex() const;
  bool CondVipLevel(int param) const { return param <= vip_level_; }

  const VipBossGuanInfo& GetVipBossGuanInfo() const { return guan_; }
  // The open chapter and the one after it, fewer at the end of the chain.
  static std::vector<VipBossEntry> GetVipBossGuanShowList();
  void SetSelectVipBossData(VipBossEntry entry) { select_ = std::move(entry); }
  void SetSelectVipBossNextData(VipBossEntry entry) { select_next_ = std::move(entry); }
  const VipBossEntry& GetSelectVipBossData() const { return select_; }
  const VipBossEntry& GetSelectVipBossNextData() const { return select_next_; }
  // The scene of the selected chapter; none while no chapter is selected.
  static std::optional<int> GetSelectVipBossScene();
  // Selects the open chapter and the one after it, and challenges it.
  void OnEnterBossData();

  void SetIssueVIPInfo(const SCIssueVIPInfo& message);
  void SetVIPLevRewardFlag(const SCGetVIPLevRewardFlag& message);
  // Answers whether the chapter was just won: one chapter more than before.
  bool SetVipBossGuanInfo(const SCVipBossGuanInfo& message);

 private:
  int64_t all_server_vip_user_num_ = 0;
  int daily_recv_reward_flag_ = 1;
  int vip_level_ = 0;
  int64_t charge_total_yuanbao_ = 0;
  ClaimFlags daysgift_tag_;
  ClaimFlags lev_reward_;
  VipBossGuanInfo guan_;
  VipBossEntry select_;
  VipBossEntry select_next_;
  bool need_play_eff_ = false;
};

}  // namespace tavo
