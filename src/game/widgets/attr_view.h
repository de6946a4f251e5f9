// Lists of role attributes, a name and a value to a line.
//
//   AttrView attrs(Ph("ph_attr"));
//   attrs.SetData(level.attrs, CommonDataManager::LerpAttributeAttr(level.attrs, next.attrs));
#pragma once

#include "engine/widgets/x_scroll_view.h"
#include "game/common/common_data_manager.h"
#include "gameui/widgets/list_view.h"

namespace tavo {

struct AttrViewBackground {
  std::string path;              // empty for none
  std::optional<Rect> cap_rect;  // with one, it is nine-sliced to fill
};

struct AttrViewStyle {
  Size item_size;  // on a placeholder, a side of 0 is its width, or a line's height
  int font_size = 20;
  AttrViewBackground item_bg;
  RichHAlignment horizontal_align = RichHAlignment::HA_CENTER;
  RichVAlignment vertical_align = RichVAlignment::VA_CENTER;
};

// Each line may end in what the next level adds. The view is as high as its lines until it is given a size, and then
// scrolls.
class AttrView {
 public:
  // The caller places the view by its top-left corner.
  explicit AttrView(AttrViewStyle style);
  // Fills the placeholder.
  explicit AttrView(const Placeholder& spot, AttrViewStyle style = {});

  std::shared_ptr<XScrollView> GetView() const { return view_.get(); }

  // Without attributes, the one line is the default title.
  void SetData(std::optional<AttrList> attr_cfg, AttrList plus_cfg = {});
  const std::optional<AttrList>& GetData() const { return attr_cfg_; }
  // Of names, values and gains, as "rrggbb".
  void SetColor(std::string type_color, std::string value_color, std::string up_color);
  void SetItemInterval(float interval);
  void SetContentWH(float width, float height);
  void SetBackground(const AttrViewBackground& background);
  // These two take effect with the next data.
  void SetDefTitleText(std::string text) { def_title_ = std::move(text); }
  void SetTextAlignment(RichHAlignment horizontal, RichVAlignment vertical);

 private:
  struct AttrItemView {
    NodePtr view;
    std::shared_ptr<XRichText> title_txt;
  };

  std::vector<std::string> Lines() const;
  AttrItemView AddRow() const;
  void Flush();

  AttrViewStyle style_;
  OwnedNode<XScrollView> view_;
  NodeRef<XImage> img_bg_;
  std::vector<AttrItemView> item_list_;
  std::optional<AttrList> attr_cfg_;
  AttrList plus_cfg_;
  std::string def_title_;
  std::string type_str_color_ = "f5f3df";
  std::string value_str_color_ = "f5f3df";
  std::string up_str_color_ = "1eff00";
  float item_interval_ = 2;
  bool fix_size_ = false;
  bool bg_is_scale9_ = false;
};

// A list row with the name at the left and the value in a box.
class AttrItemRender : public Render<AttrRow> {
 public:
  AttrItemRender();

  static void CreateAttrList(ListView<AttrItemRender>& list, const Placeholder& spot);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const AttrRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  NodeRef<XText> name_;
  NodeRef<XText> value_;
};

}  // namespace tavo
