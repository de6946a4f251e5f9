// The honour ranking page of a cross-server activity: the first tier's awards and holder, the personal reward the
// player is at with its claim, the further tiers, and a board of the whole ranking.
#pragma once

#include <memory>

#include "game/activity_brilliant/cross_server/cs_act_base_view.h"

namespace tavo {

class CSHonorActView : public CSActBaseView {
 public:
  CSHonorActView(CrossServerOperateActView& view, NodePtr panel, std::shared_ptr<CSActModel> model);
  ~CSHonorActView() override;

  // The gap of a strip of `cells` award cells that fills `width`; 20 for one cell or none.
  static float RewardSpacing(float width, size_t cells);
  bool IsBoardShown() const { return board_shown_; }
  void ChangeAllRankBoard(bool show);

 private:
  struct Ui;

  void InitView() override;
  void OnShowIndexView() override;
  void OnRefreshView() override;
  void SendRecPersonRewardReq(int level) const;

  bool board_shown_ = false;
  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
