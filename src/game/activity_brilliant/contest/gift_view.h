// The ranking gifts (acts CZGIFT and XFGIFT): the first place with its holder and prizes above, the other places and
// the participation reward in a list, the own amount and rank, and the participation claim.
#pragma once

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class GiftView : public ActBaseView {
 public:
  GiftView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~GiftView() override;

  // A place of the list, or the participation row.
  class GiftItemRender : public Render<ActRankRow> {
   private:
    void CreateChildCallBack() override;
    void OnFlush(const ActRankRow& row) override;
    NodePtr CreateSelectEffect() override { return nullptr; }

    AwardList cells_;
  };

  // The participation claim is open: unclaimed, a `count` above 0, reached by the own amount.
  static bool CanClaim(int act_id);
  // The requirement of a place or of the participation, for the act's kind.
  static std::string RequirementText(int act_id, int64_t count);

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
