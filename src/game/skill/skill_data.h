// The main role's skills: what it has learned, their cooldowns, and whether one may be cast.
// The queries are static: SkillData::CanUseSkill(id).
#pragma once

#include <map>
#include <set>

#include "base/singleton.h"
#include "config/skill_cfg.h"
#include "game/common/base_data.h"
#include "game/common/skill_bar_entry.h"
#include "protocolcommon/skill_record.h"

namespace tavo {

class BagNotice;

namespace RemindName {
inline constexpr char SkillShowRemind[] = "SkillShowRemind";
inline constexpr char SecretSkillRemind[] = "SecretSkillRemind";
}  // namespace RemindName

struct SkillInfo : SkillRecord {
  bool is_guideing_bisha = false;  // A special skill that the guide has yet to present.
  double book_limit_time = 0;      // Of its book; no message of the server sets it yet.
};

struct CastCheck {
  bool allowed = false;
  int distance = 0;
  std::string message;  // Markup for the caller to show; mostly empty.

  explicit operator bool() const { return allowed; }
};

// In tiles.
struct SkillRange {
  std::optional<int> rect_range;
  std::optional<int> eight_dir_line_range;
};

class SkillData : public BaseData, public Singleton<SkillData> {
 public:
  using Configs = std::vector<std::shared_ptr<const SkillConfig>>;

  using IdAndLevel = SkillIdAndLevel;
  struct ShowList {
    Configs ordinary;
    Configs special;
  };
  struct BarItem {
    int item_id = 0;
    int64_t num = 0;
  };
  struct NewSkill {
    int skill_id = 0;
    int bar_index = 0;
  };

  static constexpr Event<int> SKILL_EXP_CHANGE{"skill_exp_change"};
  static constexpr Event<> SKILL_DATA_CHANGE{"skill_data_change"};

  SkillData();

  // --- The tables. Null for a skill or a level that has none.

  static std::shared_ptr<const SkillConfig> GetSkillCfg(int skill_id);
  static std::shared_ptr<const SkillLevelConfig> GetSkillLvCfg(int skill_id, int level);
  // At the learned level, or at level 1.
  static std::shared_ptr<const SkillLevelConfig> GetCurrentLvCfg(int skill_id);
  static bool GetSkillHasNextLv(int skill_id, int level) { return GetSkillLvCfg(skill_id, level + 1) != nullptr; }
  // The learned level's, or the skill's own.
  static std::string GetSkillName(int skill_id);
  static int GetSkillIconId(int skill_id);
  static std::string GetSkillIconPath(int skill_id);
  static bool IsFirewall(int skill_id) { return skill_id == 14; }
  static bool IsAoeSkill(int skill_id);
  static bool IsSpecialSkill(int skill_id);
  static bool IsNormalAttack(int skill_id);
  // The number of its auto-cast flag; 0 for none.
  static int GetSkillClientIndex(int skill_id);
  // Unpacks the amount of an ADD_SKILL_LEVEL attribute.
  static constexpr IdAndLevel GetSkillIdAndLevel(int64_t packed) { return UnpackSkillLevelBonus(packed); }

  // --- What the profession can have.

  static bool IsMySkill(int skill_id);
  static int GetMainRoleSpecSkillId();
  static const Configs& GetAllSkillList() { return Instance().all_skill_list_; }
  static ShowList GetShowSkillList();
  // What may go on the skill bar, each by ascending id: skills, learned or not, and the potions in the bag.
  static std::vector<int> GetAllCanSetSkillList();
  static std::vector<BarItem> GetSkillBarItemList();

  // --- What is learned.

  // Null for a skill that is not.
  static const SkillInfo* GetSkill(int skill_id);
  static const std::map<int, SkillInfo>& GetSkillList() { return Instance().skill_list_; }
  // The ids of the usable attack skills, without the normal attack and the special skills.
  static const std::vector<int>& GetActSkillList() { return Instance().act_skill_list_; }
  // 0 before the first list.
  static int GetNormalAttack() { return Instance().normal_attack_; }
  // The price of the next level; empty at the last.
  static std::vector<Consume> GetConsumes(int skill_id);
  // The proficiency that the next vice level needs; 0 at the last, and for a skill that is not learned.
  static int GetProficiencyNeed(int skill_id);
  static bool CanRaiseViceLevel(int skill_id);
  // The vice levels that the refining of the worn equipment adds.
  static int GetRefineSkillLevel(int skill_id);
  // Such a book has left the direct-use list of CleintItemShowCfg.
  static bool IsBookOfLearnedSkill(int item_id);
  // The guide's queue of skills to present. The model adds nothing to it.
  std::vector<NewSkill>& GetNewSkillList() { return cache_new_skill_; }

  // --- Casting. Times are on the game clock.

  static double GetGlobalCD() { return Find() ? Find()->global_cd_ : 0; }
  // When both its own cooldown and the shared one are over.
  static double GetSkillCD(int skill_id);
  static CastCheck CanUseSkill(int skill_id, bool ignore_global_cd = false);
  // Skill 0 is the plain near attack.
  static SkillRange GetSkillDisConds(int skill_id);
  // Whether auto-play may cast it.
  static bool GetSkillAuto(int skill_id);
  // Starts the cooldowns, on the server's echo of a cast.
  void OnUseSkill(int skill_id);

  // --- The skill bar's buttons, 1 to SKILL_BAR_COUNT.

  static std::optional<int> GetOneEmptySkillBarIdnex();
  // For a new skill: a button that the model once filled is not filled again, even after the player has emptied it.
  static std::optional<int> GetRealOneEmptySkillBarIndex(int skill_id);

  // --- Changes.

  void InitAllSkillList();
  // Adds and replaces; only RemoveSkill forgets.
  void SetSkillList(const std::vector<SkillRecord>& list);
  void SetSkillExp(int skill_id, int exp);
  void RemoveSkill(int skill_id);
  // These only store, and only for a learned skill.
  void SetSkillLevel(int skill_id, int level) { Store(skill_id, &SkillInfo::skill_level, level); }
  void SetSkillBookStuffId(int skill_id, int item_id) { Store(skill_id, &SkillInfo::book_stuff_id, item_id); }
  void SetSkillCD(int skill_id, double end_time) { Store(skill_id, &SkillInfo::skill_cd, end_time); }
  void SetSkillIsDisable(int skill_id, bool off) { Store(skill_id, &SkillInfo::is_disable, off); }
  void SetSkillBookLimitTime(int skill_id, double time) { Store(skill_id, &SkillInfo::book_limit_time, time); }
  void SetNormalAttack(int skill_id) { normal_attack_ = skill_id; }
  void EndBishaGuide(int skill_id) { Store(skill_id, &SkillInfo::is_guideing_bisha, false); }

 private:
  template <class Field, class T>
  void Store(int skill_id, Field field, T value) {
    if (const auto it = skill_list_.find(skill_id); it != skill_list_.end()) it->second.*field = value;
  }

  void OnLearned(SkillInfo& skill);
  static void OnTimesChange(const BagNotice& notice);
  static bool GetSkillUpgReminde();
  static bool GetSkillSecretReminde();

  double global_cd_ = 0;
  std::map<int, SkillInfo> skill_list_;
  std::vector<int> act_skill_list_;
  Configs all_skill_list_;
  std::vector<NewSkill> cache_new_skill_;
  int normal_attack_ = 0;
  bool skill_list_first_flag_ = true;
  std::set<int> auto_assigned_buttons_;
};

}  // namespace tavo
