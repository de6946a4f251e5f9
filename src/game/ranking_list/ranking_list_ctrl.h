// The controller of the rankings: the two requests, one list request a type in 5 s, and the ranking window.
#pragma once

#include <map>
#include <memory>

#include "game/common/base_controller.h"
#include "game/ranking_list/ranking_list_data.h"

namespace tavo {

class RankingListView;

class RankingListCtrl : public BaseController, public Singleton<RankingListCtrl> {
 public:
  static constexpr double kThrottle = 5;

  RankingListCtrl();
  ~RankingListCtrl();

  // Dropped within 5 s of the last request of that type; the caller works from the stored rows.
  static void SendRankingListReq(int type);
  static void SendRankingListDataReq(int type);
  static void SendMyRankingListDataReq(int type);

 private:
  RankingListData data_;
  std::unique_ptr<RankingListView> view_;
  std::map<int, double> rank_req_time_t_;
};

}  // namespace tavo
