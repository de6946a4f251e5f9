// A carousel: the current page at full size, its neighbours scaled down. Call JumpToPage after setting the data.
#pragma once

#include "gameui/widgets/render_container.h"

namespace tavo {

struct PageScrollOptions {
  LayoutPtr page;  // gives the page size
  ScrollDir direction = ScrollDir::Horizontal;
  float item_scale = 1;  // of a page one step from the current one
  int scope_num = 1;     // how many steps the pages keep shrinking for
  float interval = 0;    // added for each step between horizontal pages; may be negative
  std::optional<int> zorder;
};

class PageScrollViewBase : public RenderContainer {
 public:
  using Options = PageScrollOptions;

  std::shared_ptr<XLayout> GetView() const { return view_.get(); }
  int GetCurPageIndex() const { return cur_select_index_; }

  // Both end in the select callback, and ignore a page that does not exist. `drag` tells a scroll back to the
  // current page which neighbour had been growing.
  void JumpToPage(int page);
  void ScrollToPage(int page, Vec2 drag = {});

  // Taps beside the current page turn to its neighbours; drags must then start on the page.
  void SetClickPageChange(bool enabled);
  void SetTouchEnabled(bool enabled);
  void SetRefreshIsAsc(bool ascending) { refresh_is_asc_ = ascending; }
  // The share of a page's length from one page to the next. It starts as the scale of the smallest pages.
  void SetCellScale(float scale) { item_scale_ext_ = scale; }
  void RemoveAt(int page) { RemoveItemAt(page); }
  // The offset that centres a row of `count` pages: an even row has no page in its middle.
  static int GetOffSize(int count) { return count % 2 == 0 ? 20 : 0; }

 protected:
  bool Build(const Placeholder& spot, const Options& options);
  void OnDataChanged();

 private:
  bool IsHorizontal() const { return options_.direction == ScrollDir::Horizontal; }
  float PageLength() const { return IsHorizontal() ? page_size_.width : page_size_.height; }
  // How far a movement goes towards the next page.
  float Forward(Vec2 move) const { return IsHorizontal() ? -move.x : move.y; }
  float SlotStart(int page) const;
  Vec2 GetPagePos(int page) const;
  void PinPage(int page, float edge, float offset = 0) const;
  void SelectIndex(int page);
  void OnTouch(TouchPhase phase, const Touch& touch);
  void FollowDrag(Vec2 step, Vec2 travel);
  std::shared_ptr<XLayout> AddTapArea(int side);

  OwnedNode<XLayout> view_;
  NodeRef<XScrollView> scroll_view_;
  NodeRef<XLayout> touch_layout_;
  NodeRef<XLayout> touch_layout_former_;
  NodeRef<XLayout> touch_layout_next_;
  Options options_;
  Size size_;
  Size page_size_;
  Vec2 drag_position_;
  float item_scale_ext_ = 1;
  int cur_select_index_ = 0;
  int scroll_to_index_ = 0;
  bool refresh_is_asc_ = true;
};

template <class R>
class PageScrollView final : public RowContainer<R, PageScrollViewBase> {};

}  // namespace tavo
