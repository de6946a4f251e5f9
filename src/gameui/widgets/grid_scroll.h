// Scrolling grids. GridScroll has a render for every entry; GridScroll2, for long lists, recycles one screenful.
//
//   GridScroll<GoodsRender> goods;
//   goods.Create(Ph("ph_goods"), {.row = Ph("ph_item").record, .line_count = 3});
//   goods.SetDataList(rows);
#pragma once

#include "gameui/widgets/render_container.h"

namespace tavo {

// A line is a row of a vertical grid and a column of a horizontal one.
struct GridScrollOptions {
  LayoutPtr row;       // without one, the renders size themselves
  int line_count = 1;  // renders to a line
  float line_dis = 0;  // from one line to the next; the layout's own length when 0
  ScrollDir direction = ScrollDir::Vertical;
  bool bounce = false;
  std::optional<int> zorder;
};

// The geometry that the two grids share.
class LineGrid : public RenderContainer {
 public:
  using Options = GridScrollOptions;

  std::shared_ptr<XScrollView> GetView() const { return view_.get(); }

  void JumpToTop() { view_->jumpToTop(); }
  // Brings the entry's line to the bottom edge of a vertical grid, or the left edge of a horizontal one.
  void SetSelectItemToTop(int index);
  void SetCenter(FitOptions fit = {});
  // Makes or removes renders to suit the data, and hands it out again.
  virtual void RefreshItems() = 0;

 protected:
  ~LineGrid() override;

  bool Build(const Placeholder& spot, const Options& options);
  void OnDataChanged() { RefreshItems(); }
  virtual void RefreshPosition() = 0;
  // How many entries take up room.
  virtual int ShownCount() const = 0;
  virtual void OnTap(BaseRender& item) = 0;
  virtual void OnScroll(ScrollEventType /*type*/, Vec2 /*move*/) {}
  // Whether SetCenter clips content longer than the view it was created as, even when the view grows to hold it.
  virtual bool ClipsGrownContent() const { return false; }

  int LinesFor(int entries) const { return (entries + line_count_ - 1) / line_count_; }
  void SetItemCount(int count);
  void SizeContent(int entries);
  void PlaceItem(BaseRender& item, int index) const;

  OwnedNode<XScrollView> view_;
  Size size_;
  int line_count_ = 1;
  float line_dis_ = 1;

 private:
  int old_line_ = 0;
};

class GridScrollBase : public LineGrid {
 public:
  // A tap by program.
  void SelectItemByIndex(int index);
  // Without the callback. True when it moved the selection.
  bool ChangeToIndex(int index);
  void CancleSelect() { MoveSelection(nullptr); }

  void RefreshItems() override;
  // Removes a render and leaves the data as it is. RefreshPosition closes the gap.
  void RemoveAt(int index) { RemoveItemAt(index); }
  void RefreshPosition() override;

 private:
  int ShownCount() const override { return GetCount(); }
  void OnTap(BaseRender& item) override { SelectItemByIndex(PositionOf(&item)); }
};

template <class R>
class GridScroll final : public RowContainer<R, GridScrollBase> {};

// The selection is an entry's index: it outlasts scrolling and new data.
class GridScroll2Base : public LineGrid {
 public:
  void SelectItemByIndex(int index);
  bool ChangeToIndex(int index);
  void CancleSelect() { MarkSelected(kNoIndex); }
  int GetSelectIndex() const { return cur_select_index_; }

  // Hears every scroll event before the grid handles it.
  void SetScrollHandler(std::function<void(ScrollEventType type, Vec2 move)> callback);
  void RefreshItems() override;

 protected:
  BaseRender* ItemShowing(int index) const { return ItemAt(index - start_index_); }

 private:
  void RefreshPosition() override;
  int ShownCount() const override { return RowCount(); }
  void OnTap(BaseRender& item) override { SelectItemByIndex(item.GetIndex()); }
  void OnScroll(ScrollEventType type, Vec2 move) override;
  bool ClipsGrownContent() const override { return true; }
  int WindowLines() const;
  int WindowStart() const;
  void FillWindow(int first, int end);
  void MarkSelected(int index);

  std::function<void(ScrollEventType, Vec2)> scroll_callback_;
  int start_index_ = 0;
  int cur_select_index_ = kNoIndex;
};

template <class R>
class GridScroll2 final : public RowContainer<R, GridScroll2Base> {
 public:
  using Row = typename R::Row;

  void SetSelectCallBack(std::function<void(const Row& entry, int index)> callback) {
    this->select_callback_ = [this, callback = std::move(callback)](BaseRender*, int index) {
      // A copy, since the callback may replace the data.
      if (const Row* entry = GetSelectItemData()) notify(callback, Row(*entry), index);
    };
  }

  // The render that shows an entry: null while that is scrolled away. GetItemAt counts from the window's start.
  R* GetSelectItem(int index) const { return static_cast<R*>(this->ItemShowing(index)); }
  R* GetSelectItem() const { return GetSelectItem(this->GetSelectIndex()); }
  const Row* GetSelectItemData() const { return FindAt(this->data_list_, this->GetSelectIndex()); }
};

}  // namespace tavo
