// The notice pages: the notice of act 26 with its dates, its time left and a gift for each day of the activity,
// claimed once on its day; and the notice record, a text alone.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "game/activity_brilliant/act_base_view.h"
#include "game/widgets/cell_list.h"

namespace tavo {

namespace Notice {
// Puts the markup text into the scroll view, `width` wide, the view's height at least, scrolled to the top.
void BuildText(const std::shared_ptr<XScrollView>& scroll, std::string_view text, float width);
// The start and end dates in the local calendar, "5月3日-6月10日".
std::string DateRange(int64_t beg_time, int64_t end_time);
// The day number in pictures, between its two frame pictures.
std::string DayMarkup(int day);
}  // namespace Notice

class GongGaoView : public ActBaseView {
 public:
  GongGaoView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~GongGaoView() override;

  // Today's day of the notice, from 1 on its start day.
  static int Today();
  AwardList& Items() { return items_; }
  bool Built() const { return built_; }

  void RefreshView(const Value& params) override;

 private:
  void InitView() override;
  // The parts drawn from the configuration, once it has come.
  void BuildFromConfig();
  void UpdateTimeLeft();

  AwardList items_;
  Handle timer_;
  int64_t end_time_ = 0;
  bool built_ = false;
};

class ActHDGGView : public ActBaseView {
 public:
  ActHDGGView(ActivityBrilliantView& window, NodePtr panel, int act_id);

  // The text is drawn once; a record that comes after the page was built draws it at its refresh.
  void RefreshView(const Value& params) override;
  bool Drawn() const { return drawn_; }

 private:
  void InitView() override;
  void DrawText();

  bool drawn_ = false;
};

}  // namespace tavo
