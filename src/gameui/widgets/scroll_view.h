// Puts two arrow buttons to work on a horizontal scroll view. The nodes stay their owner's.
#pragma once

#include "engine/widgets/x_scroll_view.h"
#include "gameui/ui_nodes.h"

namespace tavo {

class ScrollView {
 public:
  ScrollView() = default;
  ScrollView(const ScrollView&) = delete;
  ScrollView& operator=(const ScrollView&) = delete;
  ~ScrollView() { Detach(); }

  // A click scrolls by the `view_rect_num` entries that one screen shows. It takes the view's one scroll listener.
  void SetScrollView(const std::shared_ptr<XScrollView>& view, const std::shared_ptr<Widget>& left,
                     const std::shared_ptr<Widget>& right, int view_rect_num, int total_num);
  void SetTotalNum(int total_num);

 private:
  void Detach();
  void OnScroll();
  void ScrollByScreens(int screens);
  void ShowArrows();

  NodeRef<XScrollView> scrollview_;
  NodeRef<Widget> left_btn_;
  NodeRef<Widget> right_btn_;
  int view_rect_num_ = 0;
  int total_num_ = 0;
  int cur_percent_ = 0;
};

}  // namespace tavo
