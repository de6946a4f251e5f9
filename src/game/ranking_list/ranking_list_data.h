// The ranking lists, as other features read them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavo {

struct RankingRow {
  std::string role_name;
  uint32_t role_id = 0;
  int64_t ranking_value = 0;
};

class RankingListData {
 public:
  // The office ranking.
  static constexpr int kOfficeList = 5;

  // TODO(game/ranking_list): the first three rows of a list whose value is not 0.
  static std::vector<RankingRow> GetTopThreeNameAll(int /*list*/) { return {}; }
};

class RankingListCtrl {
 public:
  // TODO(game/ranking_list): ask for a list, at most once in 5 s.
  static void SendRankingListReq(int /*list*/) {}
};

}  // namespace tavo
