// The growth competitions of act 5: the collection page, which gathers the seven competitions of one tab under a bar of
// their own, and the single page of a competition with the role's rank, the first place and its prize. A gear is
// claimed once by each role while the server still grants claims of it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/event/activity_event_queries.h"
#include "game/item/base_cell.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"

namespace tavo {

namespace JingJi {
// 10000 and more in ten-thousands, 100000000 and more in hundred-millions, cut to whole numbers.
std::string ShortNumber(int64_t value);
// What a gear or rank row asks for, in the competition's units; `second_unit` replaces the second pattern.
std::string RequirementText(int act_id, const Value& row, const char* second_unit = nullptr);
// The own number and the required one that the row's progress compares.
std::pair<std::string, std::string> Progress(const CompetitionRow& row);
int ClaimsLeft(const CompetitionRow& row);
}  // namespace JingJi

// A gear of the collection page.
class TaskItemRender : public Render<CompetitionRow> {
 private:
  void CreateChildCallBack() override;
  void OnFlush(const CompetitionRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList awards_;
};

class JingJiCollView : public ActBaseView {
 public:
  JingJiCollView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~JingJiCollView() override;

  // The competition shown, and its tab from 1; 0 for none.
  int CurrentAct() const { return current_act_; }
  int CurrentIndex() const { return index_; }
  Tabbar& Tabs() { return tabs_; }
  ListView<TaskItemRender>& Gears() { return gears_; }
  void SelectTabbarCallback(int i);

  void ShowIndexView() override;
  void RefreshView(const Value& params) override;

 private:
  void InitView() override;
  void FlushView();

  ScrollTabbar tabs_;
  ListView<TaskItemRender> gears_;
  int current_act_ = 0;
  int index_ = 0;
};

// A gear of the single page.
class GearAwardRender : public Render<CompetitionRow> {
 public:
  // Where the claim button's red dot stands on a button of that size.
  static Vec2 GearDotPlace(Size button);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const CompetitionRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList awards_;
};

class JingJiView : public ActBaseView {
 public:
  JingJiView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~JingJiView() override;

  GridScroll<GearAwardRender>& Gears() { return gears_; }
  void RefreshView(const Value& params) override;

 private:
  void InitView() override;
  void FlushView();

  GridScroll<GearAwardRender> gears_;
  ActBaseCell prize_;
};

}  // namespace tavo
