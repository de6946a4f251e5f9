// A scroll view that stacks its items in a column or a row.
#pragma once

#include "engine/widgets/x_scroll_view.h"

namespace tavo {

// Where items stand across the list. One that names the other axis centres them.
enum class ListViewGravity { Left = 0, Right = 1, CenterHorizontal = 2, Top = 3, Bottom = 4, CenterVertical = 5 };

// Refresh follows each layout. Ended is a tap on an item; every other touch ends as Canceled.
enum class XuiListEventType { Began = 0, Refresh = 1, Ended = 2, Canceled = 3 };

// Items are counted from 0, and are anchored at their centres. One that is removed from its parent leaves
// the list too.
class XListView : public XScrollView {
 public:
  // `index` is the item touched, or -1 when the event concerns none.
  using ListListener = std::function<void(XListView& list, XuiListEventType type, int index)>;

  static std::shared_ptr<XListView> create(ScrollDir direction = ScrollDir::Vertical);
  explicit XListView(ScrollDir direction) : XScrollView(direction) {}

  std::string_view getDescription() const override { return "XListView"; }

  void addListEventListener(ListListener listener) { on_list_event_ = std::move(listener); }

  void pushBackItem(NodePtr item);
  void insertItem(NodePtr item, int index);
  // Without `cleanup` the item can be put in again as it is.
  void removeItemByIndex(int index, bool cleanup = true);
  void removeAllItems();
  // Null when there is no such item. Its position is up to date after refreshView, or by the next frame.
  NodePtr getItem(int index) const;
  int getItemCount() const { return static_cast<int>(items_.size()); }
  // The item that was tapped last, or -1.
  int getCurIndex() const;

  void setItemsInterval(float interval);
  float getItemsInterval() const { return interval_; }
  // The room before the first item and after the last.
  void setMargin(float margin);
  float getMargin() const { return margin_; }
  void setGravity(ListViewGravity gravity);

  // After an item changed its size: lays out now, or once within this frame.
  void refreshView();
  void requestRefreshView() { requestLayout(); }

 protected:
  void doLayout() override;
  void onContentSizeChanged() override;
  void onTouch(TouchPhase phase, Touch& touch) override;
  void onInnerChildRemoved(Node& child) override;

 private:
  int indexOf(const Node* item) const;
  NodePtr itemAt(Vec2 screen_point) const;
  float gravityShare() const;

  std::vector<NodePtr> items_;
  ListListener on_list_event_;
  WeakNode<> touched_;
  WeakNode<> current_;
  ListViewGravity gravity_ = ListViewGravity::CenterHorizontal;
  float interval_ = 0;
  float margin_ = 0;
};

}  // namespace tavo
