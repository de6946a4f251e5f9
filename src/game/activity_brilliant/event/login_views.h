// The login pages: the daily login of act 22, one day a page on a paged grid, of which only today's reward can be
// claimed; and the login sign-in gifts of act 23, a strip of days of which every day logged in can be claimed, in any
// order.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/event/activity_event_queries.h"
#include "game/activity_brilliant/event/denglu_item_render.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"

namespace tavo {

class DengLuView : public ActBaseView {
 public:
  DengLuView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~DengLuView() override;

  int ShownDay() const { return shown_day_; }
  int ActivityDay() const { return act_day_; }
  BaseGrid<DengluItemRender>& Grid() { return grid_; }
  // The arrows: one page back or on, unless the grid is turning.
  void PageBack();
  void PageOn();

  void RefreshView(const Value& params) override;

 private:
  void InitView() override;
  void ShowDay(int d);

  BaseGrid<DengluItemRender> grid_;
  std::vector<LoginDayRow> rows_;
  int act_day_ = 1;
  int shown_day_ = 1;
};

// A day tile of the sign-in strip.
class ActDLJSRender : public Render<SignInDay> {
 private:
  void CreateChildCallBack() override;
  void OnFlush(const SignInDay& day) override;
  NodePtr CreateSelectEffect() override;
};

class SignGiveView : public ActBaseView {
 public:
  SignGiveView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~SignGiveView() override;

  int SelectedDay() const { return selected_; }
  ListView<ActDLJSRender>& Days() { return days_; }
  AwardList& Items() { return items_; }
  // A tap on the tile of day d.
  void SelectDay(int d);

  void RefreshView(const Value& params) override;

 private:
  void InitView() override;
  void ShowDay(int d);

  ListView<ActDLJSRender> days_;
  AwardList items_;
  std::vector<SignInDay> rows_;
  int selected_ = 1;
};

}  // namespace tavo
