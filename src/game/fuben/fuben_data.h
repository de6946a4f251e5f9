// The client's record of the dungeon the role is in: its kind, id, name, time left and whether it is won; the entry
// records of the dungeons, the boss called into one, and the state of the guild's forbidden area.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/singleton.h"
#include "config/award.h"
#include "game/common/base_data.h"
#include "game/fuben_mutil/fuben_mutil_data.h"
#include "game/scene/logic/fuben_type.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"

namespace tavo {

// The stages of the guild's forbidden area. Each opens the area of its number.
enum class HHJD_AREA_STATE { WAIT, MONSTER1, MONSTER2, MONSTER3, NEXT_SCENE };

// The results of a strength-dungeon attempt.
enum class STRENFTH_FB_STATE { DEATH_FAIL, OVERTIME_FAIL, ONE_SUCCESS, ALL_SUCCESS };

struct HhjdTarget;

namespace JI_YAN_FUBEN_EVENT {
inline constexpr Event<> DATA_CHANGE{"ji_yan_fuben_data_change"};
inline constexpr Event<> SKILL_BO_CHANGE{"ji_yan_fuben_skill_bo_change"};
inline constexpr Event<> SKILL_NUM_CHANGE{"ji_yan_fuben_skill_num_change"};
}  // namespace JI_YAN_FUBEN_EVENT

namespace LIAN_FUBEN_EVENT {
inline constexpr Event<> DATA_CHANGE{"lian_fuben_data_change"};
inline constexpr Event<> SKILL_BO_CHANGE{"lian_fuben_skill_bo_change"};
inline constexpr Event<> SKILL_NUM_CHANGE{"lian_fuben_skill_num_change"};
}  // namespace LIAN_FUBEN_EVENT

namespace RemindName {
inline constexpr char Hhjd[] = "Hhjd";
}  // namespace RemindName

class FubenData : public BaseData, public Singleton<FubenData> {
 public:
  static constexpr Event<> HhjdFinishedEvent{"hhjd_finished_event"};
  // The entry records of the dungeons came: their cooldowns.
  static constexpr Event<> BOSS_ENTER_TIMES{"boss_enter_times"};
  // With every day's record of the experience dungeon.
  static constexpr Event<> JY_FUBEN_DATA{"jy_fuben_data"};

  // The free bag cells that an entry of kind 1 or 2 needs.
  static constexpr int kEnterFBGrid[] = {20, 30};

  // The row of the dungeon tables for the dungeon the role is in.
  struct FubenCfg {
    int fuben_type = 0;
    int fubenId = 0;
    std::optional<int64_t> totalExp;  // of a tower-defence dungeon
  };

  struct OtherInfo {
    std::optional<int> kill_monster_num;
    std::optional<int64_t> cumulative_exp;
    std::optional<int64_t> loss_exp;
    std::optional<HHJD_AREA_STATE> area_state;
  };

  struct CallBoss {
    bool is_death = false;
    int boss_id = 0;
    int boss_time = 0;  // seconds left when it came
  };

  FubenData();

  // --- The dungeon the role is in
  void InitFubenInfo();
  int GetFubenType() const { return fuben_type; }
  bool IsInFuben() const { return fuben_type > 0; }
  void ResetFubenType() { fuben_type = -1; }
  void SetFubenInfo(const SCEnterFubenInit& message);
  const std::optional<FubenCfg>& GetFubenCfg() const { return fuben_cfg; }
  int GetFubenId() const { return fuben_id; }
  void SetFubenId(int id) { fuben_id = id; }
  // May be negative once the time is out; -1 less the time passed before the first report.
  double GetFubenLeftTime() const;
  void SetFubenMonsterNum(int id, int monsters) {
    fuben_id = id;
    cur_monster_num = monsters;
  }
  int GetFubenMonsterNum() const { return cur_monster_num; }
  void SetKillMonsterNum(int n) { fuben_other_info.kill_monster_num = n; }
  void SetCumulativeExp(int64_t exp, int64_t loss) {
    fuben_other_info.cumulative_exp = exp;
    fuben_other_info.loss_exp = loss;
  }
  bool TaFangTaskIsFinish() const;
  // The strength dungeon's five-second break at the centre of the screen: the word picture of the scene folder over
  // the band, the digits moved by the offsets; with `breaks`, the break-through is asked for when it ends.
  static void ShowStrengthFbCountdown(const std::string& word, float x_offset, float y_offset, bool breaks);

  // --- Entry records and the called boss
  void SetFubenEnterInfo(std::vector<FubenEnterRecord> list);
  const std::vector<FubenEnterRecord>& GetFubenEnterInfo() const { return fuben_enter_info_; }
  // The last entry, on the game clock, of the personal boss dungeon at that index of its table; 0 when none is known.
  static double GetFubenEnterTime(int index);
  // The moment on the game clock when that dungeon may be entered again; nothing while no record of it came.
  static std::optional<double> GetFubenCdTime(int fuben_id);
  void SetCallBossData(const SCBossCallInfo& message);
  // The called boss keeps a reference time of its own, so that its report never moves the dungeon's time left.
  double GetCallBossTime() const;

  // --- The guild's forbidden area
  void SetHhjdFbInfo(HHJD_AREA_STATE state);
  // Entering its second scene: that scene's time limit, from now.
  void SetHhjd2FbInfo();
  HHJD_AREA_STATE GetHhjdFbAreaState() const { return fuben_other_info.area_state.value_or(HHJD_AREA_STATE::WAIT); }
  static bool HhjdIsSecond();
  const HhjdTarget* GetHhjdCurMonsterInfo() const;
  static int GetEnterHhjdMaxTimes();
  int GetLeftHhjdTimes() const { return GetEnterHhjdMaxTimes() - hhjd_left_times_; }
  void SetLeftHhjdTimes(int times);
  static int GetHhjdRemindIndex();
  void FinishHhjd();
  bool HhjdIsFinished() const { return hhjd_is_finished; }
  static int GetHhjdFbMaxNumber();
  static int GetHhjdTeamMemberCount();
  // The preview rows of the forbidden area's scene for the role's sex, profession and team size, each marked for a
  // cell that shows no text.
  struct HhjdShowAward {
    Award award;
    bool no_text = true;
  };
  static std::vector<HhjdShowAward> GetHhjdShowAwards();
  // The role leads a team of the forbidden area, by the team lists or as set.
  bool LeadsHhjdTeam() const;
  // The teams of the forbidden area, the role's own first when it leads one.
  static std::vector<FubenTeamInfo> GetHhjdFbTeamListData();

  // --- The experience dungeon's counters
  void SetJiYanFuBenInfo(const SCJinYanFubenInfo& message);
  void SendGetJinYanFubenONFuben(const SCJinYanFubenInfoOnFuben& message);
  int GetCurMaxLevel() const { return is_had_max_Level; }
  int GetHadMaxBo() const { return is_had_max_bo_num; }
  int GetCurFightLevel() const { return last_level; }
  int GetHadTongGuangBo() const { return last_bo_num; }
  int GetHadFightingNum() const { return had_figth_num; }
  int JyFubenBuyTime() const { return buy_time; }
  int GetCurBoNum() const { return cur_had_bo_num; }
  int GetCurMonsterNum() const { return remain_moster_num; }
  double GetRemainTime() const { return remain_time; }
  void SetSkillNUM(int n);
  int GetHadSkillNum() const { return skill_boss_num; }

  // --- The purgatory's counters
  void SetOnLianyuFuBenData(const SCLianyuFubenData& message);
  void SetOnLianyuFuBenInFuBenData(const SCLianyuFubenInFuben& message);
  int GetEnterTimes() const { return enter_times; }
  int GetHadBuyNum() const { return had_buy_num; }
  int GetLianyuCurBoNum() const { return had_bo_num; }
  int GetRewardCanGet() const { return had_bo_num; }
  int GetLiyuMaxBo() const { return max_bo_num; }
  int GetHadBossNumLianyu() const { return remain_boss_num; }
  double GetRemainTimeLianYu() const { return remain_time_lianyu; }
  void SetSkillNumLianyu(int n);
  int GetLianYuNum() const { return skill_monster_num_lianyu; }

  // The dungeon kind of a dungeon id by the dungeon tables, if they list it.
  static std::optional<FubenCfg> FindFubenCfg(int fuben_type, int fuben_id);

  int fuben_type = -1;
  int fuben_id = 0;
  std::string fuben_name;
  int fuben_left_time = -1;
  double fuben_set_time = 0;  // server seconds
  bool is_finish = false;     // the dungeon the role is in is won
  int cur_monster_num = 0;
  std::optional<FubenCfg> fuben_cfg;
  OtherInfo fuben_other_info;

  // The experience dungeon: the floor reached and its waves, the run whose reward waits, the day's runs and the wave
  // under way; `remain_time` is a server time.
  int is_had_max_Level = 0;
  int is_had_max_bo_num = 0;
  int last_level = 0;
  int last_bo_num = 0;
  int had_figth_num = 0;
  int is_saodang = 0;
  int buy_time = 0;
  int cur_had_bo_num = 1;
  int remain_moster_num = 0;
  double remain_time = 0;
  int skill_boss_num = 0;
  // The purgatory: the day's runs and buys, the waves of the run whose reward waits and the best; `remain_time_lianyu`
  // is a server time.
  int enter_times = 0;
  int had_buy_num = 0;
  int had_bo_num = 0;
  int max_bo_num = 0;
  int cur_bo_num = 0;
  int remain_boss_num = 0;
  double remain_time_lianyu = 0;
  int skill_monster_num_lianyu = 0;

  HHJD_AREA_STATE hhjd_area_state = HHJD_AREA_STATE::WAIT;
  bool hhjd_is_second = false;
  bool hhjd_is_finished = false;
  bool leads_hhjd_team = false;

 private:
  template <class Message>
  void CopyJiYan(const Message& message);
  template <class Message>
  void CopyLianyu(const Message& message);

  std::vector<FubenEnterRecord> fuben_enter_info_;
  std::optional<CallBoss> call_boss_;
  double boss_set_time_ = 0;
  int hhjd_left_times_ = 0;
  Handle strength_break_;
};

}  // namespace tavo
