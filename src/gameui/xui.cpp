/*
 * Creates the widgets that pages are made of and adds shared behaviour to existing ones. The
 * creators place a widget by its centre, and CreateControl builds on them to turn a layout record
 * into a node. What the helpers must remember between calls, such as a red dot, a pending picture
 * or a strike-through line, is stored as an attachment on the node itself, so a later call with
 * the same node finds it and the caller has nothing to keep.
 */
#include "gameui/xui.h"

#include <algorithm>
#include <iterator>

#include "base/clock.h"
#include "base/log.h"
#include "core/render_unit.h"
#include "engine/draw_node.h"
#include "engine/texture_cache.h"
#include "gameui/tools/rich_text_util.h"
#include "host/resource_mgr.h"
#include "platform/platform.h"

namespace tavo::XUI {
namespace {

// Attached to the node that shows the dot. The effect picture is null unless an effect was asked
// for, and check may be empty.
struct RedDot {
  NodePtr remind_img;
  NodePtr remind_img_eff;
  std::function<bool()> check;
};

// The image's latest picture request. Each new load overwrites it, and LoadTextureLater clears it
// when no wait is needed.
struct TextureLoad {
  Handle request;
};

struct DeleteLine {
  // Weak because the line is a child of the rich text and may be removed with its other children.
  WeakNode<> node;
};

// The pictures that RichTextFlushImage put in a rich text, and their paths.
struct FlushedImages {
  // The two lists run in parallel: img_list[i] shows path_list[i]. RichTextFlushImage replaces
  // them together.
  std::vector<std::shared_ptr<XImage>> img_list;
  std::vector<std::string> path_list;
};

template <class T>
std::shared_ptr<T> Centred(std::shared_ptr<T> node, Vec2 at, std::optional<Size> size = {}) {
  // Without a size the widget keeps the one it was created with, as pictures and labels do.
  if (size) node->setContentSize(*size);
  Align(node, CENTER, at);
  return node;
}

void SetUnwrapped(XRichText& rich, RichHAlignment alignment) {
  rich.setHorizontalAlignment(alignment);
  rich.setIgnoreSize(true);
}

// A record's button is a plain one, at its picture's own size: a size in the record is not read.
NodePtr ButtonOf(const LayoutRecord& record) {
  // The pictures are read in the order normal, selected, disabled, so a button's record needs all
  // three entries.
  const auto button = CreateButton({record.x, record.y}, record.pictures[0], record.pictures[1], record.pictures[2]);
  button->setToggleEnabled(record.type == LayoutType::Toggle);
  button->setTitleText(record.text);
  if (record.font_size) button->setTitleFontSize(*record.font_size);
  // A colour given in a toggle's record is not applied.
  if (record.color && record.type != LayoutType::Toggle) button->setTitleColor(*record.color);
  return button;
}

NodePtr RichTextOf(const LayoutRecord& record) {
  const auto rich = CreateRichText({record.x, record.y}, {record.w, record.h});
  // A record without an alignment starts at the left here, while a plain text record is centred.
  // The default font sizes differ as well: 20 here, kFontSize there.
  rich->setHorizontalAlignment(static_cast<RichHAlignment>(record.align.value_or(TextHAlignment::Left)));
  rich->setVerticalAlignment(static_cast<RichVAlignment>(record.vertical_align));
  // A record's own markup, as a page shows it without changing it.
  if (!record.text.empty()) {
    RichTextUtil::ParseRichText(rich, record.text, record.font_size.value_or(20),
                                record.color.value_or(COLOR3B::WHITE));
  }
  return rich;
}

NodePtr EditBoxOf(const LayoutRecord& record) {
  const auto box = CreateEditBox({record.x, record.y}, {record.w, record.h}, record.pictures[0], record.cap_insets,
                                 static_cast<EditBoxInputFlag>(record.input_flag));
  box->setPlaceHolder(record.text);
  // CreateEditBox has already set kFontSize, which stays when the record names no size.
  if (record.font_size) box->setFontSize(*record.font_size);
  if (record.color) box->setFontColor(*record.color);
  return box;
}

NodePtr WidgetOf(const LayoutRecord& record) {
  const Vec2 at = {record.x, record.y};
  const Size size = {record.w, record.h};
  // A record must bring as many pictures as its type reads below: five for a check box, three for
  // a button, toggle or slider, two for a plain progress bar, and one for an image, a nine-slice
  // progress bar or an edit box.
  const std::vector<std::string>& p = record.pictures;
  switch (record.type) {
    // A placeholder makes no widget and leaves the switch for the null below, which CreateControl
    // passes on to its caller.
    case LayoutType::Placeholder: break;
    // A layout's record gives its corner, not its centre, so half the size is added: a 40 by 20
    // layout at (100, 50) is centred on (120, 60).
    case LayoutType::Layout: return CreateLayout(at + size.Center(), size);
    case LayoutType::Button:
    case LayoutType::Toggle: return ButtonOf(record);
    case LayoutType::Image: return CreateImageView(at, p[0]);
    case LayoutType::Image9: return CreateImageViewScale9(at, size, p[0], record.cap_insets);
    case LayoutType::Text:
      return CreateText(at, size, record.align.value_or(TextHAlignment::Center), record.text,
                        record.font_size.value_or(kFontSize), record.color, record.vertical_align);
    case LayoutType::CheckBox: return CreateCheckBox(at, {p[0], p[1], p[2], p[3], p[4]});
    case LayoutType::Scroll: return CreateScrollView(at, size, static_cast<ScrollDir>(record.scroll_dir));
    case LayoutType::List: return CreateListView(at, size);
    case LayoutType::Page: return CreatePageView(at, size);
    case LayoutType::Progress: return CreateLoadingBar(at, p[0], p[1]);
    // The nine-slice bar has no background picture. Passing a size is what makes CreateLoadingBar
    // apply the cap insets.
    case LayoutType::Progress9: return CreateLoadingBar(at, p[0], {}, size, record.cap_insets);
    case LayoutType::Slider: return CreateSlider(at, p[0], p[1], p[2]);
    case LayoutType::Rich: return RichTextOf(record);
    case LayoutType::Edit: return EditBoxOf(record);
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<XLayout> CreateLayout(Vec2 at, Size size) { return Centred(XLayout::create(), at, size); }

std::shared_ptr<XButton> CreateButton(Vec2 at, const std::string& normal, const std::string& selected,
                                      const std::string& disabled, std::optional<Size> size) {
  return Centred(
      size ? XButton::create9Sprite(normal, selected, disabled) : XButton::create(normal, selected, disabled), at,
      size);
}

std::shared_ptr<XButton> CreateToggleButton(Vec2 at, const std::string& normal, const std::string& selected,
                                            const std::string& disabled, std::optional<Size> size) {
  auto button = CreateButton(at, normal, selected, disabled, size);
  button->setToggleEnabled(true);
  return button;
}

std::shared_ptr<XCheckBox> CreateCheckBox(Vec2 at, const CheckBoxPictures& pictures) {
  return Centred(XCheckBox::create(pictures), at);
}

std::shared_ptr<XScrollView> CreateScrollView(Vec2 at, Size size, ScrollDir direction) {
  return Centred(XScrollView::create(direction), at, size);
}

std::shared_ptr<XListView> CreateListView(Vec2 at, Size size, ScrollDir direction) {
  return Centred(XListView::create(direction), at, size);
}

std::shared_ptr<XPageView> CreatePageView(Vec2 at, Size size, ScrollDir direction) {
  return Centred(XPageView::create(direction), at, size);
}

std::shared_ptr<XImage> CreateImageView(Vec2 at, const std::string& path) { return Centred(XImage::create(path), at); }

std::shared_ptr<XImage> CreateImageViewLater(Vec2 at, const std::string& path) {
  // A picture already in the cache is shown at once, without an empty moment. Otherwise the image
  // starts with no picture and is filled when the load ends, so its size may not be known yet on
  // return.
  if (TextureCache::getInstance().hasFrame(path)) return CreateImageView(at, path);
  auto image = CreateImageView(at, "");
  AsyncLoadTexture(image, path);
  return image;
}

std::shared_ptr<XImage> CreateImageViewScale9(Vec2 at, Size size, const std::string& path, Rect cap_insets) {
  return Centred(XImage::create9Sprite(path, cap_insets), at, size);
}

std::shared_ptr<XLoadingBar> CreateLoadingBar(Vec2 at, const std::string& bar, const std::string& background,
                                              std::optional<Size> size, Rect cap_insets) {
  auto loading_bar = XLoadingBar::create(bar);
  loading_bar->loadBgTexture(background);
  // Insets passed without a size are ignored.
  if (size) loading_bar->setCapInsets(cap_insets);
  return Centred(loading_bar, at, size);
}

std::shared_ptr<XSlider> CreateSlider(Vec2 at, const std::string& ball, const std::string& progress,
                                      const std::string& bar) {
  return Centred(XSlider::create(ball, progress, bar), at);
}

std::shared_ptr<XText> CreateText(Vec2 at, Size box, TextHAlignment align, std::string text, int font_size,
                                  std::optional<Color3B> color, TextVAlignment vertical) {
  // The box goes to the label itself, for alignment within it, and is not set again as a content
  // size.
  auto label = Centred(XText::create(std::move(text), font_size, box, align, vertical), at);
  // Without a colour the label keeps its own default.
  if (color) label->setColor(*color);
  return label;
}

std::shared_ptr<XText> CreateTextByType(Vec2 at, Size box, std::string text, int style) {
  struct Preset {
    int size;
    TextHAlignment align;
    Color3B color;
  };
  // The order is the style number, counted from 1, so new presets belong at the end: style 2 is
  // the second entry, size 20 and aligned right.
  static constexpr Preset kPresets[] = {
      {22, TextHAlignment::Center, COLOR3B::BROWN2}, {20, TextHAlignment::Right, Rgb(0xccaf8d)},
      {22, TextHAlignment::Center, COLOR3B::WHITE},  {20, TextHAlignment::Right, COLOR3B::G_W},
      {20, TextHAlignment::Right, Rgb(0xf0ebd8)},
  };
  // An unknown style gives null, which the caller has to expect.
  if (style < 1 || style > std::ssize(kPresets)) return nullptr;
  const Preset& preset = kPresets[style - 1];
  return CreateText(at, box, preset.align, std::move(text), preset.size, preset.color);
}

std::shared_ptr<XRichText> CreateRichText(Vec2 at, Size box, bool ignore_size) {
  auto rich = Centred(XRichText::create(), at, box);
  // Goes through the helper and not straight to the widget, so the spacing gets its platform
  // correction: 5 becomes 0 on Android.
  SetRichTextVerticalSpace(rich, 5);
  rich->setIgnoreSize(ignore_size);
  return rich;
}

std::shared_ptr<XEditBox> CreateEditBox(Vec2 at, Size size, const std::string& background, Rect cap_insets,
                                        EditBoxInputFlag flag) {
  auto box = Centred(XEditBox::create(size, background, cap_insets), at);
  box->setFontSize(kFontSize);
  box->setInputFlag(flag);
  return box;
}

std::shared_ptr<XJoystick> CreateJoystick(Vec2 at, const std::string& ring, const std::string& ball) {
  return Centred(XJoystick::create(ring, ball), at);
}

std::shared_ptr<Sprite> CreateSprite(const std::string& path) { return Sprite::create(path); }

SpriteFrame GetSpriteFrame(const std::string& name) { return TextureCache::getInstance().getFrame(name); }

NodePtr CreateControl(const LayoutRecord& record) {
  NodePtr node = WidgetOf(record);
  if (!node) return nullptr;
  // The position was set for a centred widget. Changing only the anchor makes the same coordinates
  // mean the top left corner, which is how records place texts.
  if (record.type == LayoutType::Text || record.type == LayoutType::Rich) node->setAnchorPoint(LEFT_TOP);
  node->setScale(record.scale.x, record.scale.y);
  node->setVisible(!record.hidden);
  return node;
}

namespace {
// Shared by all listeners and read at each click, so switching it also affects those added
// earlier.
bool click_debounce = true;
}  // namespace

void SetClickDebounce(bool on) { click_debounce = on; }

void AddClickEventListener(const std::shared_ptr<Widget>& widget, std::function<void()> handler,
                           std::optional<bool> hit_scale, double interval) {
  widget->setTouchEnabled(true);
  if (hit_scale) widget->setIsHittedScale(*hit_scale);
  // The widget calls a copy of its listener, so the time of the last click is kept beside it.
  widget->addClickEventListener([handler = std::move(handler), interval, last_click = std::make_shared<double>(0)] {
    // The interval counts from the last accepted click, and ignored ones do not extend it. With
    // 0.5 s and clicks at 10.0, 10.3 and 10.6, the second is dropped and the third runs. The
    // epsilon lets a click exactly one interval later through despite rounding.
    if (click_debounce && NOW_TIME - *last_click + kTimeEpsilon < interval) return;
    *last_click = NOW_TIME;
    // An empty handler is allowed: the widget then takes touches and does nothing.
    if (handler) handler();
  });
}

void Align(const NodePtr& node, Vec2 anchor, std::optional<Vec2> at) {
  node->setAnchorPoint(anchor);
  // Without a position only the anchor changes, so the node shifts on screen unless it had that
  // anchor already.
  if (at) node->setPosition(*at);
}

void Align(const NodePtr& node, int code, std::optional<Vec2> at) {
  // Codes count from 1, so entry 0 of the table is refused too. A wrong code is logged and treated
  // as centre.
  if (code < 1 || code >= std::ssize(ANCHOR_POINTS)) {
    Log("XUI:Align has no alignment {}", code);
    code = kCenter;
  }
  Align(node, ANCHOR_POINTS[code], at);
}

void SetLayoutImgsGrey(const NodePtr& layout, bool grey, bool also_touch) {
  // Only the direct children are passed the grey state; the layout itself is not.
  for (const NodePtr& child : layout->getChildren()) child->setGrey(grey);
  // The touch state is set both ways: taking the grey off enables touch even if it was disabled
  // before the call.
  if (also_touch) layout->setTouchEnabled(!grey);
}

void AddModelAndAnyClose(const NodePtr& node, bool dark, std::function<void()> on_click) {
  // The layer is as large as the render unit and centred on the node, and its order of -1 puts it
  // behind the node's other content.
  const auto layer = node->addChild(CreateLayout(node->getContentCenter(), HandleRenderUnit().GetSize()), -1);
  AddClickEventListener(layer, std::move(on_click));
  if (!dark) return;
  layer->setBackGroundColor(COLOR3B::BLACK);
  layer->setBackGroundColorOpacity(165);
}

void AsyncLoadTexture(const std::shared_ptr<XImage>& image, const std::string& path, std::function<void()> loaded) {
  // The image owns the request, so the callback cannot outlive it.
  Handle& request = image->attachment<TextureLoad>().request;
  request = ResourceMgr::getInstance().asyncLoadTexture(
      path, [image = image.get(), loaded = std::move(loaded)](const std::string& path, bool ok) {
        // A failed load leaves the image as it was, and loaded is not called.
        if (!ok) return;
        image->loadTexture(path);
        if (loaded) loaded();
      });
  // Cancels the request at cleanup too, which may come while others still hold the image.
  image->onCleanup([pending = HandleRef(request)]() mutable { pending.Cancel(); });
}

void LoadTextureLater(const std::shared_ptr<XImage>& image, const std::string& path) {
  if (!TextureCache::getInstance().hasFrame(path)) return AsyncLoadTexture(image, path);
  // Drops a load still under way, which would otherwise end later and put its older picture over
  // this one. An image that never loaded anything this way gets no attachment.
  if (TextureLoad* load = image->findAttachment<TextureLoad>()) load->request = {};
  image->loadTexture(path);
}

void AddRemingTip(const NodePtr& node, RedDotOptions options) {
  RedDot& dot = node->attachment<RedDot>();
  // Each call replaces the check, even with an empty one, while the pictures are made only once. A
  // later call with another position therefore does not move the dot, but it can still add an
  // effect that was missing.
  dot.check = std::move(options.check);
  if (!dot.remind_img) {
    const Size size = node->getContentSize();
    // By default the dot sits near the top right corner: at (98, 70) on a node of 100 by 80.
    const Vec2 at = options.position.value_or(Vec2(size.width - 2, size.height - 10));
    dot.remind_img = node->addChild(CreateImageView(at, ResPath::GetRemindImg()), options.zorder);
    dot.remind_img->setName("remind_img");
    // Both pictures start hidden, and UpdateReimd decides when they show.
    dot.remind_img->setVisible(false);
  }
  if (!dot.remind_img_eff && options.effect_id > 0) {
    dot.remind_img_eff = RenderUnit::CreateEffect(options.effect_id, node, {options.effect_position, 10});
    dot.remind_img_eff->setVisible(false);
  }
}

void UpdateReimd(const NodePtr& node, bool shown) {
  if (!node->findAttachment<RedDot>()) {
    // Hiding a dot that was never made must not create one, so lists can call this for each of
    // their cells at no cost.
    if (!shown) return;
    AddRemingTip(node);
  }
  const RedDot& dot = node->attachment<RedDot>();
  // The check can turn the dot on but not off: it is asked only when shown is false, and its true
  // then wins.
  shown = shown || (dot.check && dot.check());
  dot.remind_img->setVisible(shown);
  if (dot.remind_img_eff) dot.remind_img_eff->setVisible(shown);
}

void SetRichTextVerticalSpace(const std::shared_ptr<XRichText>& rich, float space) {
  rich->setVerticalSpace(PLATFORM == Platform::Android ? space - 5 : space);
}

void RichTextSetLeft(const std::shared_ptr<XRichText>& rich) { SetUnwrapped(*rich, RichHAlignment::HA_LEFT); }

void RichTextSetCenter(const std::shared_ptr<XRichText>& rich) { SetUnwrapped(*rich, RichHAlignment::HA_CENTER); }

void RichTextSetRight(const std::shared_ptr<XRichText>& rich) { SetUnwrapped(*rich, RichHAlignment::HA_RIGHT); }

bool RichTextAddText(const std::shared_ptr<XRichText>& rich, std::string text, int font_size, Color3B color,
                     int opacity, int outline) {
  // The result tells whether anything was added, so a caller can skip the refresh, which is not
  // done here.
  if (!rich || text.empty()) return false;
  rich->pushBackElement(
      XRichElementText{std::move(text), {font_size, WithAlpha(color, opacity), static_cast<float>(outline)}});
  return true;
}

bool RichTextAddImage(const std::shared_ptr<XRichText>& rich, const std::string& path) {
  // An empty path is turned down before a picture is created for it. A null rich text is caught in
  // RichTextAddElement.
  return !path.empty() && RichTextAddElement(rich, XImage::create(path));
}

bool RichTextAddImageScale9(const std::shared_ptr<XRichText>& rich, const std::string& path, Size size,
                            Rect cap_insets) {
  return !path.empty() && RichTextAddElement(rich, CreateImageViewScale9({}, size, path, cap_insets));
}

bool RichTextAddElement(const std::shared_ptr<XRichText>& rich, NodePtr node) {
  if (!rich || !node) return false;
  rich->pushBackElement(XRichElementCustom{std::move(node)});
  return true;
}

// The pictures shown before are kept, and only those whose path changed load another. A rich text that something
// else has filled since is filled anew.
void RichTextFlushImage(const std::shared_ptr<XRichText>& rich, const std::vector<std::string>& paths) {
  if (!rich) return;
  std::vector<std::string> names;
  // Empty paths are left out first, so the positions below count only the pictures really shown.
  std::ranges::copy_if(paths, std::back_inserter(names), [](const std::string& path) { return !path.empty(); });
  FlushedImages& flushed = rich->attachment<FlushedImages>();
  // A count that differs from the remembered one means that other code has added or removed
  // elements, and the indices no longer match. Clearing both sides makes the loop below create
  // everything anew.
  if (names.empty() || rich->getElementCount() != std::ssize(flushed.img_list)) {
    flushed = {};
    rich->removeAllElements();
  }
  std::vector<std::shared_ptr<XImage>> kept;
  const size_t old_count = flushed.img_list.size();
  // Goes through the longer of the two lists. From a, b, c to a, d, the first picture stays, the
  // second loads d and the third is removed.
  for (size_t i = 0; i < std::max(old_count, names.size()); ++i) {
    if (i >= names.size()) {
      // The index stays the same while elements are removed, because the later ones move up: going
      // from five pictures to three removes index 3 twice.
      rich->removeElement(static_cast<int>(kept.size()));
    } else if (i < old_count) {
      if (names[i] != flushed.path_list[i]) flushed.img_list[i]->loadTexture(names[i]);
      kept.push_back(flushed.img_list[i]);
    } else {
      kept.push_back(XImage::create(names[i]));
      rich->pushBackElement(XRichElementCustom{kept.back()});
    }
  }
  rich->refreshView();
  // Remembered only after the loop, which still compares with the old paths.
  flushed = {std::move(kept), std::move(names)};
}

void RichAddDelLine(const std::shared_ptr<XRichText>& rich, Color4B color, float thickness, int zorder) {
  WeakNode<>& previous = rich->attachment<DeleteLine>().node;
  // A rich text has one such line at most, so a repeated call replaces it and does not draw a
  // second.
  if (previous) previous->removeFromParent();
  // The layout has to be current before the content box is read, or the line would fit the text as
  // it was before the latest elements.
  rich->refreshView();
  const Rect content = rich->getInnerContainer()->getBoundingBox();
  const auto line = rich->addChild(DrawNode::create(), zorder);
  // One line through the middle of the whole content, 5 beyond it at either end: content from x =
  // 20 to 120 gets a line from 15 to 125.
  line->drawSegment({content.x - 5, content.Center().y}, {content.Right() + 5, content.Center().y}, thickness, color);
  previous = line;
}

}  // namespace tavo::XUI
