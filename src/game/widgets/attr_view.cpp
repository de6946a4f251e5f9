/*
 * Draws role attributes in two ways: a rich-text view that stacks its own lines, and a plain
 * render for a ListView. In the first, the setters for data, colours and interval store their
 * values and call Flush, which asks Lines for the texts, matches the number of row nodes to them
 * and lays them out. A fixed size changes only the frame; the scrolled content still follows the
 * lines.
 */
#include "game/widgets/attr_view.h"

#include "base/format.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

std::shared_ptr<XImage> CreateBackground(const AttrViewBackground& background, Size size) {
  return background.cap_rect ? XUI::CreateImageViewScale9(size.Center(), size, background.path, *background.cap_rect)
                             : XUI::CreateImageView(size.Center(), background.path);
}

}  // namespace

AttrView::AttrView(AttrViewStyle style) : style_(std::move(style)) {
  view_ = XUI::CreateScrollView({}, {});
  view_->setAnchorPoint(XUI::LEFT_TOP);
}

AttrView::AttrView(const Placeholder& spot, AttrViewStyle style) : AttrView(std::move(style)) {
  if (style_.item_size.width == 0) style_.item_size.width = spot.w;
  if (style_.item_size.height == 0) style_.item_size.height = static_cast<float>(style_.font_size) + 6;
  SetContentWH(spot.w, spot.h);
  spot.Add(view_.get())->setAnchorPoint(XUI::CENTER);
}

void AttrView::SetData(std::optional<AttrList> attr_cfg, AttrList plus_cfg) {
  attr_cfg_ = std::move(attr_cfg);
  plus_cfg_ = std::move(plus_cfg);
  Flush();
}

void AttrView::SetColor(std::string type_color, std::string value_color, std::string up_color) {
  type_str_color_ = std::move(type_color);
  value_str_color_ = std::move(value_color);
  up_str_color_ = std::move(up_color);
  Flush();
}

void AttrView::SetItemInterval(float interval) {
  item_interval_ = interval;
  Flush();
}

void AttrView::SetContentWH(float width, float height) {
  fix_size_ = true;
  view_->setContentWH(width, height);
}

void AttrView::SetBackground(const AttrViewBackground& background) {
  // With a background in place only its texture is swapped; the node, and whether it is
  // nine-sliced, stay as the first call made them.
  if (img_bg_) return img_bg_->loadTexture(background.path);
  bg_is_scale9_ = background.cap_rect.has_value();
  img_bg_ = view_->addChild(CreateBackground(background, view_->getContentSize()));
}

void AttrView::SetTextAlignment(RichHAlignment horizontal, RichVAlignment vertical) {
  style_.horizontal_align = horizontal;
  style_.vertical_align = vertical;
}

std::vector<std::string> AttrView::Lines() const {
  // Only absent attributes give the title; an empty list gives no lines at all.
  if (!attr_cfg_) return {def_title_};
  const std::vector<AttrRow> gains = RoleData::FormatRoleAttrStr(plus_cfg_);
  std::vector<std::string> lines;
  for (const AttrRow& row : RoleData::FormatRoleAttrStr(*attr_cfg_)) {
    std::string& line =
        lines.emplace_back(Format("{color;%s;%s: }{color;%s;%s}", row.type_color.value_or(type_str_color_),
                                  row.type_str, row.value_color.value_or(value_str_color_), row.value_str));
    for (const AttrRow& gain : gains) {
      // Gains are matched by attribute name, not by position, so the two lists may differ in order
      // and length. A gain whose attribute has no line of its own is not shown.
      if (gain.type_str == row.type_str) line += Format("{color;%s;↑%s}", up_str_color_, gain.value_str);
    }
  }
  return lines;
}

AttrView::AttrItemView AttrView::AddRow() const {
  const Size size = style_.item_size;
  const auto row = view_->addChild(XLayout::create(size.width, size.height), 50);
  row->setAnchorPoint(XUI::LEFT_TOP);
  if (!style_.item_bg.path.empty()) row->addChild(CreateBackground(style_.item_bg, size));
  const auto text = row->addChild(XUI::CreateRichText(size.Center(), size, true), 10);
  text->setHorizontalAlignment(style_.horizontal_align);
  text->setVerticalAlignment(style_.vertical_align);
  return {row, text};
}

void AttrView::Flush() {
  const std::vector<std::string> lines = Lines();
  while (item_list_.size() < lines.size()) item_list_.push_back(AddRow());
  // Rows are reused between flushes, so only surplus nodes go; each is detached from the view
  // before its entry is dropped.
  for (; item_list_.size() > lines.size(); item_list_.pop_back()) item_list_.back().view->removeFromParent();

  const float step = style_.item_size.height + item_interval_;
  // The interval stands between lines only: three lines of 26 with an interval of 2 need 3 * 28 -
  // 2 = 82. With no lines the sum would be -2, hence the floor of 0.
  const Size content = {style_.item_size.width,
                        std::max(step * static_cast<float>(lines.size()) - item_interval_, 0.f)};
  if (!fix_size_) view_->setContentSize(content);
  if (bg_is_scale9_) img_bg_->setContentSize(view_->getContentSize());
  img_bg_->setPosition(view_->getContentCenter());
  view_->setInnerContainerSize(content);

  // Read back from the view after the resize, so that the first row sits at the top of the
  // container's real height. Rows hang by their top-left corner and y grows upwards, so each later
  // row is one step lower.
  float top = view_->getInnerContainerSize().height;
  for (size_t i = 0; i < lines.size(); ++i, top -= step) {
    item_list_[i].view->setPosition(0, top);
    RichTextUtil::ParseRichText(item_list_[i].title_txt, lines[i], style_.font_size);
  }
  view_->jumpToTop();
}

AttrItemRender::AttrItemRender() { SetContentSize({355, 24}); }

void AttrItemRender::CreateAttrList(ListView<AttrItemRender>& list, const Placeholder& spot) {
  list.Create(spot, {.interval = 8, .zorder = 100});
  list.JumpToTop();
}

void AttrItemRender::CreateChildCallBack() {
  const auto add = [this](auto node) {
    node->setAnchorPoint(XUI::LEFT_BOTTOM);
    return GetView()->addChild(node);
  };
  // Added before the value text, which covers the same 200 by 24 area, so that the text draws over
  // the box.
  add(XUI::CreateImageViewScale9({148, 0}, {200, 24}, ResPath::GetCommon("img9_200"), {5, 5, 10, 5}));
  name_ = add(XUI::CreateText({0, 0}, {144, 24}, TextHAlignment::Left, {}, 18, Rgb(0x9c9181)));
  value_ = add(XUI::CreateText({148, 0}, {200, 24}, TextHAlignment::Center, {}, 18, Rgb(0x17c923)));
}

void AttrItemRender::OnFlush(const AttrRow& row) {
  name_->setString(row.type_str);
  value_->setString(row.value_str);
}

}  // namespace tavo
