/*
 * Sends the ranking requests and hands both replies straight to the data model, whose event
 * redraws the page. The time of a list request is kept by type, so switching tabs does not hold
 * back another ranking.
 */
#include "game/ranking_list/ranking_list_ctrl.h"

#include "base/clock.h"
#include "game/ranking_list/ranking_list_view.h"
#include "protocolcommon/protocol/protocol_216_ranking.h"

namespace tavo {

RankingListCtrl::RankingListCtrl() : view_(std::make_unique<RankingListView>()) {
  // The ranking page flushes on the model's RANKING_CHANGE.
  RegisterProtocol(data_, &RankingListData::SetRankingList);
  RegisterProtocol(data_, &RankingListData::SetMyData);
}

RankingListCtrl::~RankingListCtrl() = default;

void RankingListCtrl::SendRankingListReq(int type) {
  if (!Find()) return;
  const auto& times = Instance().rank_req_time_t_;
  const auto last = times.find(type);
  // With a request at 100 s, one at 103 s is dropped and one at 105 s goes out.
  if (last != times.end() && Status::NowTime - last->second < kThrottle) return;
  SendRankingListDataReq(type);
}

void RankingListCtrl::SendRankingListDataReq(int type) {
  // Stamped on sending, not on the reply, so a direct call here also starts the 5 s.
  if (Find()) Instance().rank_req_time_t_[type] = Status::NowTime;
  Send(CSRankingListDataReq{.rankinglist_type = type});
}

void RankingListCtrl::SendMyRankingListDataReq(int type) { Send(CSMyselfRankingListDataReq{.rankinglist_type = type}); }

}  // namespace tavo
