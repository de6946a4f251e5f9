// A scrolling column or row with one render for each row of data.
//
//   ListView<GiftRender> gifts;
//   gifts.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .interval = 4});
//   gifts.SetSelectCallBack([this](GiftRender& gift) { ShowGift(gift.GetIndex()); });
//   gifts.SetDataList(rows);
#pragma once

#include "gameui/widgets/render_container.h"

namespace tavo {

enum class JumpDirection { Top, Right, Bottom, Left };

struct ListOptions {
  LayoutPtr row;  // without one, the renders size themselves
  ScrollDir direction = ScrollDir::Vertical;
  float interval = 0;
  float margin = 0;
  ListViewGravity gravity = ListViewGravity::CenterHorizontal;
  bool bounce = false;
  std::optional<JumpDirection> jump;  // see SetJumpDirection
  std::optional<int> zorder;
};

class ListViewBase : public RenderContainer {
 public:
  using Options = ListOptions;

  std::shared_ptr<XListView> GetView() const { return list_view_.get(); }

  // Fills a short list up with empty rows, from the next data on. Needs a row layout.
  void SetAutoSupply(bool supply) { is_auto_supply_ = supply; }
  // Whether the first rows are drawn first, or the last.
  void SetRefreshIsAsc(bool ascending) { refresh_is_asc_ = ascending; }
  // The most renders made or removed at once. The rest follow in passes 0.1 s apart.
  void SetDelayCreateCount(int count) { delay_create_count_ = std::max(count, 1); }
  // The halves of a data change: hand the rows to the renders that exist, then make or remove the difference.
  void RefreshCurItems();
  void RefreshItems();

  // These remove renders and leave the data as it is.
  void RemoveAt(int index) { RemoveItemAt(index); }
  void RemoveItem(const BaseRender* item) { RemoveAt(GetItemIndex(item)); }
  void RemoveAllItem() { Truncate(0); }
  int GetItemIndex(const BaseRender* item) const { return PositionOf(item); }
  // The render keeps its index and data.
  void MoveFrontToLast();

  // With and without the callback. A position that has no render clears the selection.
  void SelectIndex(int index);
  void ChangeToIndex(int index) { MoveSelection(ItemAt(index)); }
  void SetSelectItem(BaseRender* item) { ChangeToIndex(GetItemIndex(item)); }
  void CancelSelect() { MoveSelection(nullptr); }
  // The row that was tapped last, which need not be the selected one.
  int GetSelectIndex() const { return list_view_->getCurIndex(); }

  void AddListEventListener(std::function<void(XuiListEventType type, int index)> callback);

  void SetMargin(float margin) { list_view_->setMargin(margin); }
  void SetItemsInterval(float interval) { list_view_->setItemsInterval(interval); }
  void SetGravity(ListViewGravity gravity) { list_view_->setGravity(gravity); }

  // Jumps to that edge now, and again whenever the rows are laid out.
  void SetJumpDirection(std::optional<JumpDirection> direction);
  void AutoJump();
  // Keeps the row at the top through later layouts, until the next data. It need not have been made yet.
  void SetSelectItemToTop(int index);
  void SetSelectItemToLeft(int index);
  void JumpToTop(bool lay_out_first = false);

  // Two buttons that scroll by `step`, each shown while there is more on its side.
  void ListMoveVertical(const std::shared_ptr<Widget>& top, const std::shared_ptr<Widget>& bottom, float step = 100);
  void CheckButtonVisible();

  // Needs a row layout.
  void SetCenter(FitOptions fit = {}, int items_per_line = 1);

 protected:
  ~ListViewBase() override;

  bool Build(const Placeholder& spot, const Options& options);
  void OnDataChanged();
  void InsertItem(std::unique_ptr<BaseRender> item, int index);

 private:
  int WantedCount() const;
  void OnListEvent(XuiListEventType type, int index);

  OwnedNode<XListView> list_view_;
  Size size_;
  std::optional<int> jump_top_index_;
  std::optional<JumpDirection> jump_direction_;
  int delay_create_count_ = 1000;
  bool refresh_is_asc_ = true;
  bool is_auto_supply_ = false;
  Handle next_pass_;
  std::function<void(XuiListEventType, int)> list_event_call_;
  NodeRef<Widget> btn_top_node_;
  NodeRef<Widget> btn_bottom_node_;
};

template <class R>
class ListView final : public RowContainer<R, ListViewBase> {
 public:
  using RowContainer<R, ListViewBase>::SetSelectCallBack;
  // This form also hears of a SelectIndex that found no render: `item` is null then.
  void SetSelectCallBack(std::function<void(R* item, int index)> callback) {
    this->select_callback_ = [callback = std::move(callback)](BaseRender* item, int index) {
      notify(callback, static_cast<R*>(item), index);
    };
  }

  // Takes a render that the caller made. It is given neither an index nor data.
  void AddItem(std::unique_ptr<R> item) { AddItemAt(std::move(item), this->GetCount()); }
  void AddItemAt(std::unique_ptr<R> item, int index) { this->InsertItem(std::move(item), index); }
};

}  // namespace tavo
