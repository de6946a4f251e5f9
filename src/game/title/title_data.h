// The titles: which exist on this channel, which the main role owns (ids 1 to 64 from two role attributes, 97 and up
// from the server's flag words), their levels, attributes and fight power, and the red dot of a title that can rise.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/title_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"

namespace tavo {

struct SCTitleLevelData;
class BagNotice;

namespace RemindName {
inline constexpr char FashionTitle[] = "FashionTitle";
}  // namespace RemindName

// The name a title shows in marked-up text.
struct TitleConfig {
  std::string name;
};

// A title as the title page lists it; a customised one also names the one role that owns it.
struct TitleEntry {
  int title_id = 0;
  std::shared_ptr<const HeadTitleConfig> title_cfg;
  std::optional<uint32_t> role_id;
  std::optional<CustomizedTitle> custom_cfg;
  int view_index = 0;  // the tab of the title page that listed it
};

class TitleData : public BaseData, public Singleton<TitleData> {
 public:
  static constexpr Event<> TITLE_LEVEL_DATA_CHANGE{"TITLE_LEVEL_DATA_CHANGE"};
  static constexpr int kFlagIds = 64;   // ids 1 to 64 come from the role's attributes
  static constexpr int kSignBase = 96;  // position p of the flag words is id 96 + p

  // Builds the title lists, shows the made-up buffs of the worn titles and counts the red dot.
  TitleData();

  const std::vector<TitleEntry>& GetAllTitlelist() const { return all_title_list_; }
  const std::vector<TitleEntry>& GetCustomTitleList() const { return custom_title_list_; }

  static const TitleConfig* GetTitleConfig(int title_id);
  static std::shared_ptr<const HeadTitleConfig> GetHeadTitleConfig(int title_id);
  static std::optional<TITLE_TYPE> GetTitleValidity(int title_id);
  // What a head title's buff gives, from the title's own file; empty when it has none.
  static AttrList GetHeadTitleBuff(int title_id);
  // 1 while the main role owns the title, else 0.
  static int GetTitleActive(int title_id);
  // The effect of that role's customised title, else of the title's record; the main role by default.
  static int GetTitleEffId(int title_id, std::optional<uint32_t> role_id = {});
  static std::optional<std::string> GetCond(int title_id);
  // Whether a sprite companion wears the title: the ids 65 to 96, which no source gives to a role.
  static bool IsJingLingTitle(int title_id);
  // The title's attributes for the main role's profession, with those of its level.
  static AttrList GetTitleAttrCfg(int title_id);

  // The flags of ids 1 to 64 from the two attributes: entry id - 1.
  static std::vector<int> FlagsOf(int64_t cur_title, int64_t head_title);
  // The two worn titles of ACTOR_CURRENT_HEAD_TITLE; 0 is an empty slot.
  static std::pair<int, int> WornPair();

  const std::vector<int>& GetTitleActList() const { return title_act_t_; }
  void SetTitleActList(std::vector<int> list);
  void SetTitleActList2(std::vector<int> list);
  void SetTitleOverTime(int title_id, int64_t time) { title_over_times_[title_id] = time; }
  int64_t GetTitleOverTime(int title_id) const;
  void SetTitleLevelData(const SCTitleLevelData& message);
  int GetTitleLevelData(int title_id) const;
  const std::map<int, int>& GetTitleLevelData() const { return title_level_list_; }
  const TitleUpgradeRow* GetTitleUpgradeCfg(int title_id) const;
  const std::set<int>& GetTitleUpgradeConsumeId() const { return title_upgrade_consume_id_; }
  bool Concerns(const BagNotice& notice) const;

  // The fight power of every owned title, each id counted once.
  int64_t GetPower() const;
  int GetRemindIndex() const;
  void SortTitle();

 private:
  std::vector<TitleEntry> all_title_list_;
  std::vector<TitleEntry> custom_title_list_;
  std::vector<int> title_act_t_ = std::vector<int>(kFlagIds, 0);
  std::vector<int> title_act_t2_;
  std::map<int, int64_t> title_over_times_;
  std::map<int, int> title_level_list_;
  std::map<int, const TitleUpgradeRow*> title_upgrade_cfg_;
  std::set<int> title_upgrade_consume_id_;
};

}  // namespace tavo
