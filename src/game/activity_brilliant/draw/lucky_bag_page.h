// The lucky bags of act 43: a bag bought at a fixed price gives one of up to eight prizes, shown with the prize of
// the last bag opened; the bags bought count towards milestones, six to a page, each claimed with a tap once
// reached, along a bar that runs to the last milestone.
#pragma once

#include <memory>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class Act_43_View : public ActBaseView {
 public:
  static constexpr int kPerPage = 6;
  static constexpr int kPrizes = 8;

  class FudaiItemRender : public Render<ActCountRow> {
   public:
    void OnClick() override;

   private:
    void OnFlush(const ActCountRow& row) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
  };

  Act_43_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_43_View() override;

  // The page, from 1, of the first milestone not claimed; the last page when every one is.
  static int PageToShow(const std::vector<ActCountRow>& rows);
  // The bags counted on the bar and the bar's percent: capped at the last milestone (50 without one).
  static std::pair<int64_t, double> Progress();
  int CurrentPage() const;
  // Whether prize cell i (from 1) shows.
  bool PrizeShown(int i) const;
  int PageCount() const;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void OnFudaiPageChangeCallBack();
  void Build();

  std::unique_ptr<Ui> ui_;
  bool built_ = false;
};

}  // namespace tavo
