// The rankings of the server by type, the main role's place in the last one asked for, and the texts of their values.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

struct SCReturnRankinglistData;
struct SCReturnMyRankinglistData;

struct RankingRow {
  std::string role_name;
  uint32_t role_id = 0;
  int64_t ranking_value = 0;
  int role_profession = 0;
  int sex = 0;
  std::string society_name;
  std::optional<int> circle;
  int rankinglist_type = 0;
};

class RankingListData : public BaseData, public Singleton<RankingListData> {
 public:
  enum RankingList_TYPE : int {
    battle_power = 0,
    warriorlv = 1,
    swing = 2,
    trial = 3,
    prestige = 4,
    office = 5,
    equip_power = 6,
    fabaolv = 7,
    zhanchong = 8,
  };
  // The office ranking.
  static constexpr int kOfficeList = office;

  static constexpr Event<> PRESTIGE_LIST_CHANGE{"prestige_list_change"};
  static constexpr Event<> SHILIAN_LIST_CHANGE{"shilian_list_change"};
  // A reply of either kind was stored.
  static constexpr Event<> RANKING_CHANGE{"ranking_change"};

  // The ranking type of a tab of the ranking window, 1 to 4.
  static std::optional<int> GetSendRankingListType(int tab);
  // The rows of that type by place, from 1; none before the first reply.
  const std::map<int, RankingRow>* GetRankingListData(int type) const;
  // The rows of places 1 to 3 whose value is not 0, at their places; a missing place is an empty row.
  static std::vector<RankingRow> GetTopThreeNameAll(int type);
  static std::map<int, std::string> GetTopThreeName(int type);
  std::optional<int> GetMyData() const { return myself_ranking_; }
  std::optional<int> GetRankingListType() const { return rankinglist_type_; }
  // The names of the first three of the prestige ranking, by place.
  const std::map<int, std::string>& GetPrestigeName() const { return prestige_name_list_; }
  int64_t GetServerHighestLevel() const;
  // The name of the job of that profession in row `level` of the office ranks; none without the row.
  static std::optional<std::string> GetOfficename(int level, int job);
  // The entity id of the monster that stands for the war pet at that level; none without the row.
  static std::optional<int> GetZhanJiangId(int level);
  // The name of the monster of that entity id; none without one.
  static std::optional<std::string> GetZhanJiangName(int entity_id);
  // What a ranked value reads as in a ranking of that type.
  static std::string ValueText(int type, int64_t value, std::optional<int> circle = {});

  void SetRankingList(const SCReturnRankinglistData& message);
  void SetMyData(const SCReturnMyRankinglistData& message);

 private:
  static std::map<int, RankingRow> TopThree(int type);

  std::map<int, std::map<int, RankingRow>> rankinglist_list_;
  std::optional<int> myself_ranking_;
  std::optional<int> rankinglist_type_;
  std::map<int, std::string> prestige_name_list_;
};

}  // namespace tavo
