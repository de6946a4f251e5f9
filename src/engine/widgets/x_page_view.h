// A scroll view that comes to rest on whole pages.
#pragma once

#include "engine/widgets/x_scroll_view.h"

namespace tavo {

// Pages are counted from 0, from the left or the top. Each is given the size of the view.
class XPageView : public XScrollView {
 public:
  using PageListener = std::function<void(XPageView& view, int page)>;

  static std::shared_ptr<XPageView> create(ScrollDir direction = ScrollDir::Horizontal);
  explicit XPageView(ScrollDir direction);

  std::string_view getDescription() const override { return "XPageView"; }

  // Hears of a new current page as soon as the view sets out for it.
  void addPageEventListener(PageListener listener) { on_page_ = std::move(listener); }

  void pushBackPage(NodePtr page);
  void removeLastPage();
  // Null when there is no such page.
  NodePtr getPage(int index) const;
  int getPageCount() const { return static_cast<int>(pages_.size()); }
  int getCurPageIndex() const { return current_; }

  // These ignore a page that does not exist.
  void scrollToPage(int index);
  void jumpToPage(int index);

 protected:
  void onContentSizeChanged() override;
  void onDragEnded(Vec2 velocity) override;
  bool onWheel(Vec2 notches) override;
  void onInnerChildRemoved(Node& child) override;

 private:
  void arrangePages();
  Vec2 positionOfPage(int index) const;
  int nearestExistingPage(int index) const;
  void setCurrentPage(int index);

  std::vector<NodePtr> pages_;
  PageListener on_page_;
  int current_ = 0;
};

}  // namespace tavo
