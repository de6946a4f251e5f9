// What the lists, grids and page views share. Each has a plain base that does the work on BaseRenders, and a thin
// typed shell that holds the data. docs/widget-kit.md shows them in use.
#pragma once

#include <algorithm>

#include "base/lookup.h"
#include "engine/widgets/x_text.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/owned_node.h"

namespace tavo {

// The position of nothing: no selection, no such row.
inline constexpr int kNoIndex = -1;

// Makes a container's renders. Give one to Create when their constructor takes arguments.
template <class R>
using RenderFactory = std::function<std::unique_ptr<R>()>;

template <class R>
std::unique_ptr<R> NewDefaultRender() {
  return std::make_unique<R>();
}

// How SetCenter fits a list or grid to its rows. It stays centred on its spot, so a few rows end up in the middle.
struct FitOptions {
  bool grow = false;  // beyond the size it was created with
  bool keep_clipping = false;
};

// A container does nothing before its Create and leaves the screen when it is destroyed. Any of its callbacks may
// destroy it or replace its data.
class RenderContainer {
 public:
  RenderContainer(const RenderContainer&) = delete;
  RenderContainer& operator=(const RenderContainer&) = delete;

  // The number of renders.
  int GetCount() const { return static_cast<int>(items_.size()); }
  // Whether renders made from now on redraw through the step pool. They do by default.
  void SetIsUseStepCalc(bool stepped) { is_use_step_calc_ = stepped; }

 protected:
  RenderContainer();
  virtual ~RenderContainer();

  // The typed shell supplies these. ShowRow hands over no data for a row that does not exist.
  virtual std::unique_ptr<BaseRender> NewRender() const = 0;
  virtual int RowCount() const = 0;
  virtual void ShowRow(BaseRender& item, int index) const = 0;

  BaseRender* ItemAt(int position) const;
  int PositionOf(const BaseRender* item) const;
  // The caller puts its view on the screen.
  BaseRender& AppendItem();
  void RemoveItemAt(int position);
  // Removes the renders from `count` on.
  void Truncate(int count);
  // Gives the render its index, then that row.
  void Assign(BaseRender& item, int index) const;
  // Assigns the renders from `first` to before `end` their own positions.
  void AssignRange(int first, int end, bool ascending = true) const;

  // Moves the selected state. Null clears it.
  void MoveSelection(BaseRender* item);
  // This container may be gone when it returns.
  void ReportSelection(BaseRender* item, int index) const { notify(select_callback_, item, index); }
  // Turns false when the container is destroyed.
  HandleRef Lifetime() const { return alive_; }

  // A line in the middle of `view`, over it, that says why it has no rows; shown while it has none. A second call
  // changes the line.
  void PlaceEmptyText(Node& view, std::string text, bool empty);
  void ShowEmptyText(bool empty) const;

  // Sizes a scroll view that was `created` with that size to content of that length.
  static void FitToContent(XScrollView& view, Size created, float content, float margin, FitOptions fit);
  // Spares drawing a node of that size while it is well off the screen.
  static void CullWhenFarOff(Node& node, Size size);

  std::vector<std::unique_ptr<BaseRender>> items_;
  BaseRender* cur_select_item_ = nullptr;
  LayoutPtr ui_config_;
  std::function<void(BaseRender* item, int index)> select_callback_;

 private:
  Handle alive_;
  bool is_use_step_calc_ = true;
  OwnedNode<XText> empty_text_;
};

// The typed shell over a container `Base`, for renders R that derive from Render<Row>.
template <class R, class Base, class Entry = typename R::Row>
class RowContainer : public Base {
 public:
  using Row = typename R::Row;

  // Fills the placeholder and takes its name. A second call is ignored.
  void Create(const Placeholder& spot, const typename Base::Options& options = {},
              RenderFactory<R> factory = NewDefaultRender<R>) {
    if (factory_) return;
    factory_ = std::move(factory);
    if (!Base::Build(spot, options)) factory_ = nullptr;
  }
  bool IsCreated() const { return factory_ != nullptr; }

  void SetDataList(std::vector<Entry> rows) {
    data_list_ = std::move(rows);
    Base::ShowEmptyText(HoldsNothing());
    Base::OnDataChanged();
  }
  // A line such as "暂无记录" in the middle of the container, shown while it has no rows, or only the blank filler rows
  // of a list padded to its height. After Create; a second call changes the line.
  void SetEmptyText(std::string text) {
    if (const auto view = Base::GetView()) Base::PlaceEmptyText(*view, std::move(text), HoldsNothing());
  }
  const std::vector<Entry>& GetDataList() const { return data_list_; }

  // Null when there is none.
  R* GetItemAt(int position) const { return static_cast<R*>(Base::ItemAt(position)); }
  R* GetSelectItem() const { return static_cast<R*>(Base::cur_select_item_); }
  std::vector<R*> GetAllItems() const {
    std::vector<R*> items;
    for (const auto& item : Base::items_) items.push_back(static_cast<R*>(item.get()));
    return items;
  }

  // Hears of every tap on a render, also on the selected one or one without data.
  void SetSelectCallBack(std::function<void(R& item)> callback) {
    Base::select_callback_ = [callback = std::move(callback)](BaseRender* item, int) {
      if (item && callback) callback(static_cast<R&>(*item));
    };
  }

 protected:
  bool HoldsNothing() const {
    if constexpr (requires(const Entry& entry) { entry.has_value(); }) {
      return std::ranges::none_of(data_list_, [](const Entry& entry) { return entry.has_value(); });
    } else {
      return data_list_.empty();
    }
  }

  std::vector<Entry> data_list_;

 private:
  std::unique_ptr<BaseRender> NewRender() const final { return factory_(); }
  int RowCount() const final { return static_cast<int>(data_list_.size()); }
  void ShowRow(BaseRender& item, int index) const final {
    const Entry* entry = FindAt(data_list_, index);
    static_cast<R&>(item).SetData(entry ? std::optional<Row>(*entry) : std::nullopt);
  }

  RenderFactory<R> factory_;
};

}  // namespace tavo
