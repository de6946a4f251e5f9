// System 216, from command 141: the rankings of the server and the main role's place in them.
#pragma once

#include <string>
#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// One row of a ranking, at its place (1 the first).
struct RankingRowInfo {
  int place = 0;
  uint32_t role_id = 0;
  std::string role_name;
  int role_profession = 0;
  int sex = 0;
  std::string society_name;
  int circle = 0;
  int64_t ranking_value = 0;
  int rankinglist_type = 0;

  void Fields(auto& wire) {
    wire(U16(place), role_id, role_name, U8(role_profession), U8(sex), society_name, U16(circle), U32(ranking_value),
         U8(rankinglist_type));
  }
};

struct CSRankingListDataReq : Protocol<CSRankingListDataReq, 216, 141> {
  int rankinglist_type = 0;
  void Fields(auto& wire) { wire(U8(rankinglist_type)); }
};

struct CSMyselfRankingListDataReq : Protocol<CSMyselfRankingListDataReq, 216, 142> {
  int rankinglist_type = 0;
  void Fields(auto& wire) { wire(U8(rankinglist_type)); }
};

struct SCReturnRankinglistData : Protocol<SCReturnRankinglistData, 216, 141> {
  int rankinglist_type = 0;
  std::vector<RankingRowInfo> rankinglist_list;
  void Fields(auto& wire) { wire(U8(rankinglist_type), Counted<uint16_t>(rankinglist_list)); }
};

// 0 when the main role is not on the list.
struct SCReturnMyRankinglistData : Protocol<SCReturnMyRankinglistData, 216, 142> {
  int myself_ranking = 0;
  int rankinglist_type = 0;
  void Fields(auto& wire) { wire(U16(myself_ranking), U8(rankinglist_type)); }
};

}  // namespace tavo
