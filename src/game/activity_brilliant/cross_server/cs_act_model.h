// The models of the cross-server activities (act ids above 199): each keeps its activity's configuration and the
// player's ranking data, and counts one red dot. The honour models also place the ranking into the configured tiers
// and find the personal reward the player is at; the wheel model keeps the data alone.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/value.h"
#include "game/activity_brilliant/activity_brilliant_data.h"

namespace tavo {

struct ActTableRow;

namespace RemindName {
inline constexpr char CSHonorActXFRY[] = "CSHonorActXFRY";
}  // namespace RemindName

// An entry of the ranking, best first: the role's name and its amount; the tier it landed in, from 1.
struct CSRankEntry {
  std::string name;
  int64_t amount = 0;
  std::optional<int> rank_level;
};

// A tier of the ranking and the entries placed in it, in ranking order.
struct CSRankTier {
  int64_t count = 0;      // the least amount that qualifies
  int max_get_count = 0;  // the most roles it holds
  std::vector<Award> award;
  std::vector<CSRankEntry> role_list;
};

// A personal reward tier.
struct CSJoinAward {
  int64_t count = 0;
  std::vector<Award> award;
};

class CSActModel : public EventProtocol {
 public:
  static constexpr Event<> CQRY_DATA_CHANGE{"CQRY_DATA_CHANGE"};
  static constexpr Event<> CZRY_DATA_CHANGE{"CZRY_DATA_CHANGE"};
  static constexpr Event<> XFRY_DATA_CHANGE{"XFRY_DATA_CHANGE"};
  static constexpr Event<> XBRY_DATA_CHANGE{"XBRY_DATA_CHANGE"};
  static constexpr Event<> REMIND_CHANGE{"REMIND_CHANGE"};
  static constexpr int kPersonBits = 8;  // only the first eight claim flags are read

  // What data record of the activity the model was last given.
  struct Data {
    std::vector<CSRankEntry> rank_list;
    int64_t mine_rank = 0;
    int64_t mine_num = 0;
    int64_t lingqu_flag = 0;
  };

  virtual ~CSActModel() = default;

  // Its configuration record; the starting state.
  virtual void Init(const ActivityBrilliantCfg& act_cfg);
  // Every listener goes, and the model is no longer valid.
  void Delete();
  bool IsValid() const { return is_valid_; }
  // The activity table names reminder parameters for it.
  bool HasRemind() const;
  int GetRemindNum() const { return remind_num_; }
  // A data record of the activity.
  virtual void ServerProtocol(const Value& record);

  int ActId() const { return act_id_; }
  const std::string& ActName() const { return act_name_; }
  const ActivityBrilliantCfg& ActCfg() const { return act_cfg_; }
  const ActTableRow* ClientCfg() const { return client_cfg_; }
  const Data& GetData() const { return data_; }

 protected:
  // Counts the red dot; dispatches REMIND_CHANGE when it changed.
  virtual void SetPersonRewardRemind() = 0;
  void SetRemindNum(int count, bool always_tell);

  ActivityBrilliantCfg act_cfg_;
  int act_id_ = 0;
  std::string act_name_;
  const ActTableRow* client_cfg_ = nullptr;
  Data data_;
  bool is_valid_ = false;
  int remind_num_ = 0;
};

// The honour rankings: tiers, the personal level and its red dot.
class CSHonorActModel : public CSActModel {
 public:
  // `data_event`: what it dispatches after new data.
  explicit CSHonorActModel(const Event<>& data_event) : data_event_(data_event) {}

  void Init(const ActivityBrilliantCfg& act_cfg) override;
  void ServerProtocol(const Value& record) override;

  const std::vector<CSRankTier>& GetRankDataList() const { return rank_data_list_; }
  std::vector<CSJoinAward> JoinAwards() const;
  std::vector<CSRankTier> RankingTiers() const;
  // 309 without one.
  int GetEffectId() const;
  int GetCurPersonLevel() const { return cur_person_level_; }

  // Level 1 and one more for each claimed flag from bit 0 on, up to the first clear one; at most 9.
  static int PersonLevelOf(int64_t lingqu_flag);
  // Entries into the first tier, in order, whose threshold they meet and which has room.
  static void PlaceInTiers(std::vector<CSRankTier>& tiers, std::vector<CSRankEntry>& entries);

 private:
  void SetRankDataList();
  void SetCurPersonLevel();
  void SetPersonRewardRemind() override;

  const Event<>& data_event_;
  std::vector<CSRankTier> rank_data_list_;
  int cur_person_level_ = 1;
};

// The gold wheel: the data record only, and no red dot.
class CSGoldZpActModel : public CSActModel {
 public:
  void ServerProtocol(const Value& record) override;

 private:
  void SetPersonRewardRemind() override;
};

// The model of a cross-server activity by its act: the consumption honour dispatches XFRY_DATA_CHANGE, the wheels
// keep their data.
std::unique_ptr<CSActModel> MakeCSActModel(int act_id);

}  // namespace tavo
