// The two timed panels of the task tracker, which it builds without a layout record in its list's rectangle: the
// time-limited scene's drops and time left, and the rare world boss's damage ranking and time left.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/listener.h"
#include "gameui/ui_nodes.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {

class BaseCell;
class XRichText;

class TimeScenePanel : public Listener, public UiNodes {
 public:
  // On the tracker's panel, over the list's rectangle.
  TimeScenePanel(const NodePtr& parent, Rect area);
  ~TimeScenePanel() override;

  const NodePtr& GetView() const { return view_; }
  void Flush();
  // One second of the countdown.
  void FlushTimer();
  std::optional<double> GetLeftTime() const { return left_time_; }
  int GetGridCount() const;
  // Null past the cells.
  BaseCell* GetAwardCell(int index) const;

 private:
  void StartTimer();

  NodePtr view_;
  std::unique_ptr<GridScroll<BaseCell>> awards_;
  std::optional<double> left_time_;
  int scene_id_ = 0;
  Handle timer_;
  Handle scene_time_;  // until the server's scene times arrive once
};

class BossComePanel : public Listener, public UiNodes {
 public:
  BossComePanel(const NodePtr& parent, Rect area);
  ~BossComePanel() override;

  const NodePtr& GetView() const { return view_; }
  void Flush();
  void FlushBossComeTimer();
  std::optional<double> GetLeftTime() const { return left_time_; }
  // Whole seconds from `now` to the first of the day's ends, in their order, that lies ahead by two hours at most; 0
  // when none does.
  static double TimeToEnd(const std::vector<std::array<int, 2>>& end_times, double now);

 private:
  NodePtr view_;
  std::optional<double> left_time_;
  Handle timer_;
};

}  // namespace tavo
