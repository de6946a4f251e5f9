// The base of every row, cell and small hand-placed widget: one container node, a layout that is built at the first
// flush, a selected state and a click. Rows derive from Render<Row>, which adds typed data.
#pragma once

#include "base/listener.h"
#include "engine/widgets/x_list_view.h"
#include "gameui/ui_nodes.h"

namespace tavo {

// Its view leaves the screen when it is destroyed. A click callback may destroy it.
class BaseRender : public Listener, public UiNodes {
 public:
  BaseRender();
  ~BaseRender() override;

  // Anchored at its bottom-left corner; 0 x 0 until a layout or SetContentSize sizes it.
  const std::shared_ptr<XLayout>& GetView() const { return view_; }
  // Centres the view on a placeholder.
  void PlaceAt(const Placeholder& spot, std::optional<int> zorder = {});

  // Its 0-based place in its container. The view is named "item_1", "item_2", ... after it.
  int GetIndex() const { return index_; }
  void SetIndex(int index);

  // The record's children are built into the view, which takes its size, at the first flush or `build_now`.
  void SetUiConfig(LayoutPtr ui_config, bool build_now = false);
  // The record held; null once the children are built from it, or when a record comes after they were built.
  const LayoutPtr& GetUiConfig() const { return ui_config_; }
  bool IsUiCreated() const { return is_ui_created_; }

  void SetPosition(Vec2 position) { view_->setPosition(position); }
  void SetAnchorPoint(Vec2 anchor) { view_->setAnchorPoint(anchor); }
  void SetScale(float scale) { view_->setScale(scale); }
  void SetVisible(bool visible) { view_->setVisible(visible); }
  // A list that the render is a row of lays itself out again.
  virtual void SetContentSize(Size size);

  // Redraws at once, or through the step pool, where any number of flushes cost one redraw.
  void Flush();
  void SetIsUseStepCalc(bool stepped) { is_use_step_calc_ = stepped; }

  void SetEventEnabled(bool enabled) { view_->setTouchEnabled(enabled); }
  // Makes the view clickable. Clicks are not debounced.
  void AddClickEventListener(std::function<void()> callback, bool hit_scale = false);
  // Replaces the callback and leaves touch as it is.
  void SetClickCallBack(std::function<void()> callback) { click_callback_ = std::move(callback); }

  bool IsSelect() const { return is_select_; }
  // Does nothing, either way, while CanSelect is false.
  void SetSelect(bool selected);
  void SetIgnoreDataToSelect(bool ignore);

  // A list view tells the row that is touched.
  virtual void OnListEvent(XuiListEventType /*event*/) {}

 protected:
  // Once, after the layout is built and before the first OnFlush.
  virtual void CreateChildCallBack() {}
  virtual void OnFlush() {}
  // The view was clicked. Calls the click callback.
  virtual void OnClick();
  using UiNodes::OnClick;

  virtual bool HasData() const { return true; }
  virtual bool CanSelect() const { return ignore_data_to_select_ || HasData(); }
  // The highlight, made at the first selection and added to the view unless it has a parent already. Null for none.
  virtual NodePtr CreateSelectEffect();
  // A nine-sliced picture over the whole row, grown by `grow` and moved by `shift`, added over the row's background and
  // under its other children; null, with a log line, when the picture cannot be made.
  NodePtr RowFrame(const std::string& path, Size grow = {}, Vec2 shift = {}) const;
  virtual void OnSelectChange(bool /*is_select*/) {}

  // Builds the children now, unless they exist.
  void CreateChild();
  std::optional<std::string> BuiltLayoutName() const override;

 private:
  void Step();
  void AddSelectEffect();

  std::shared_ptr<XLayout> view_;
  LayoutPtr ui_config_;
  // The name of the record the children were built from, for the log lines about them.
  std::string built_layout_;
  NodePtr select_effect_;
  std::function<void()> click_callback_;
  Handle step_;
  int index_ = 0;
  bool is_ui_created_ = false;
  bool is_use_step_calc_ = false;
  bool is_select_ = false;
  bool ignore_data_to_select_ = false;
  // Selected before the layout was built, when the highlight had nothing to stand on yet.
  bool effect_waits_for_ui_ = false;
};

// A render that shows a copy of one Row:
//
//   class GiftRender : public Render<Gift> {
//     void OnFlush(const Gift& gift) override { SetText("lbl_name", gift.name); }
//   };
template <class RowType>
class Render : public BaseRender {
 public:
  using Row = RowType;

  const std::optional<Row>& GetData() const { return data_; }
  void SetData(std::optional<Row> data) {
    StoreData(std::move(data));
    Flush();
  }
  void ClearData() { SetData(std::nullopt); }

 protected:
  virtual void OnFlush(const Row& row) = 0;
  // In place of OnFlush while there is no data.
  virtual void OnFlushEmpty() {}

  bool HasData() const override { return data_.has_value(); }
  // Without a redraw.
  void StoreData(std::optional<Row> data) { data_ = std::move(data); }

 private:
  void OnFlush() final { data_ ? OnFlush(*data_) : OnFlushEmpty(); }

  std::optional<Row> data_;
};

}  // namespace tavo
