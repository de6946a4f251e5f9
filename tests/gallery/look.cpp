#include "tests/gallery/look.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <unordered_map>

#include "base/text.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_check_box.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_list_view.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "engine/widgets/x_slider.h"
#include "engine/widgets/x_text.h"
#include "gameui/widgets/radio_button.h"

namespace tavo {
namespace {

// Below this opacity a node is as good as not drawn.
constexpr int kFaint = 16;
// A picture hides a text where this share of the points sampled over it is this opaque.
constexpr int kOpaque = 128;
constexpr float kHidingShare = 0.5f;
// A panel of another root, such as a dungeon's panel over the HUD, lies on a text where it is this opaque: a shade that
// darkens what lies under it is the panel's, and the text under it is seen through it, dimmed and crossed.
constexpr int kShade = 64;
constexpr float kWhole = 0.9f;
// Smaller lists are strips of a few icons, not lists that a player reads.
constexpr float kSmallestList = 40;
constexpr float kBlockerSide = 300;
// A picture this large both ways is a window or a panel, whose frame a text keeps off.
constexpr float kFramedSide = 200;
// Two boxes meet where they lie on each other this far each way: less is the room that a full-width mark keeps after
// its glyph.
constexpr float kLeast = 6;

enum class Shape { Text, Picture, Button, Control, List };

struct Drawn {
  Node* node = nullptr;
  Shape shape = Shape::Picture;
  std::string path;
  Rect box;    // on the screen: the text itself, or the content
  Rect clip;   // of the scroll views and clipping nodes above, or the whole plane
  Rect shown;  // the box within the clip
  std::string text;
  SpriteFrame frame;             // what a picture or button draws
  std::optional<Rect> drawn_in;  // where in its node the picture is drawn, when not over the node's content
  int order = 0;                 // in drawing order
  int root = 0;                  // the position of its root
  bool hidden = false;           // under a picture drawn over all of it
};

bool IsAncestor(const Node* ancestor, const Node* node) {
  for (const Node* above = node ? node->getParent() : nullptr; above; above = above->getParent()) {
    if (above == ancestor) return true;
  }
  return false;
}

// The children that a node draws itself, scroll views' inner containers included, in drawing order.
std::vector<NodePtr> OwnChildren(Node& node) {
  std::vector<NodePtr> children;
  node.walk([&](Node& visited) {
    if (&visited == &node) return true;
    children.push_back(visited.shared_from_this());
    return false;
  });
  return children;
}

std::string Trimmed(std::string text) {
  const auto blank = [](unsigned char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  size_t start = 0;
  while (start < text.size() && blank(text[start])) ++start;
  return text.substr(start);
}

// The text itself, without the room that a line keeps above and below its glyphs.
std::optional<Rect> InkBox(Node& node) {
  if (auto* label = dynamic_cast<XText*>(&node)) {
    Rect text = label->getTextRect();
    const float size = static_cast<float>(label->getFontSize());
    const float leading = std::min(text.height / 2, 0.1f * size);
    text.y += leading;
    text.height -= 2 * leading;
    // A full-width mark at the end of a line keeps the right half of its room empty.
    static const std::regex kOpenEnd("(：|，|。|、|；)$");
    if (text.height < 1.5f * size && std::regex_search(label->getString(), kOpenEnd)) {
      text.width = std::max(0.f, text.width - size / 2);
    }
    return node.getNodeToWorldTransform().apply(text);
  }
  if (auto* rich = dynamic_cast<XRichText*>(&node)) {
    Rect flow = rich->getInnerContainer()->getBoundingBox();
    const float leading = std::min(flow.height / 2, 2.f);
    flow.y += leading;
    flow.height -= 2 * leading;
    return node.getNodeToWorldTransform().apply(flow);
  }
  return std::nullopt;
}

SpriteFrame FrameOf(Node& node) {
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) return sprite->getSpriteFrame();
  std::string path;
  if (auto* image = dynamic_cast<XImage*>(&node); image && image->hasTexture()) path = image->getTexturePath();
  if (auto* button = dynamic_cast<XButton*>(&node); button && button->hasTexture()) path = button->getTexturePath();
  return path.empty() ? SpriteFrame() : TextureCache::getInstance().getFrame(path);
}

// The texel that a point of the content shows: stretched, or nine-sliced where the picture is drawn at another size
// than its own.
std::optional<Color4B> TexelAt(const Drawn& picture, Vec2 screen_point) {
  const SpriteFrame& frame = picture.frame;
  if (!frame) return std::nullopt;
  const Rect area = picture.drawn_in.value_or(Rect({0, 0}, picture.node->getContentSize()));
  const Vec2 local = picture.node->convertToNodeSpace(screen_point) - area.Origin();
  const Size content = area.Extent();
  const Size own = frame.size();
  if (content.width <= 0 || content.height <= 0 || own.width <= 0 || own.height <= 0) return std::nullopt;
  const bool sliced =
      frame.cap_insets || std::abs(content.width - own.width) > 1 || std::abs(content.height - own.height) > 1;
  const auto map = [&](float at, float length, float texels, float low, float high) {
    if (!sliced) return at / length * texels;
    if (at < low) return at;
    if (at > length - high) return texels - (length - at);
    const float middle = std::max(1.f, length - low - high);
    return low + (at - low) / middle * std::max(0.f, texels - low - high);
  };
  float left = own.width / 3;
  float right = own.width / 3;
  float top = own.height / 3;
  float bottom = own.height / 3;
  if (frame.cap_insets) {
    left = static_cast<float>(frame.cap_insets->x);
    right = own.width - static_cast<float>(frame.cap_insets->x + frame.cap_insets->width);
    top = static_cast<float>(frame.cap_insets->y);
    bottom = own.height - static_cast<float>(frame.cap_insets->y + frame.cap_insets->height);
  }
  const float u = map(local.x, content.width, own.width, left, right);
  const float v = map(content.height - local.y, content.height, own.height, top, bottom);
  const int x = std::clamp(static_cast<int>(u), 0, frame.rect.width - 1) + frame.rect.x;
  const int y = std::clamp(static_cast<int>(v), 0, frame.rect.height - 1) + frame.rect.y;
  const Bitmap& bitmap = frame.texture->bitmap();
  if (x < 0 || y < 0 || x >= bitmap.width() || y >= bitmap.height()) return std::nullopt;
  return bitmap.at(x, y);
}

std::optional<int> AlphaAt(const Drawn& picture, Vec2 screen_point) {
  const std::optional<Color4B> texel = TexelAt(picture, screen_point);
  return texel ? std::optional<int>(texel->a) : std::nullopt;
}

int Difference(Color4B a, Color4B b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// How far in from an edge of a large framed picture its frame reaches where a text lies: the last point of the outer
// band that differs from the picture's inside, a little further in.
float FrameDepth(const Drawn& picture, Vec2 at_edge, Vec2 inward) {
  constexpr float kBand = 24;
  constexpr float kInside = 36;
  constexpr int kLine = 90;  // a line stands out from the fill by this much, over the three colours
  const std::optional<Color4B> inside = TexelAt(picture, at_edge + inward * kInside);
  if (!inside) return 0;
  float depth = 0;
  for (float step = 0; step < kBand; step += 1) {
    const std::optional<Color4B> texel = TexelAt(picture, at_edge + inward * (step + 0.5f));
    if (texel && texel->a >= kOpaque && Difference(*texel, *inside) >= kLine) depth = step + 1;
  }
  return depth;
}

// How much of an area the picture covers, by points on a grid over it, where it is at least so opaque.
float CoveredShare(const Drawn& picture, const Rect& area, int opaque = kOpaque) {
  constexpr int kAcross = 6;
  constexpr int kUp = 3;
  int covered = 0;
  int sampled = 0;
  for (int i = 0; i < kAcross; ++i) {
    for (int j = 0; j < kUp; ++j) {
      const Vec2 point = {area.x + area.width * (i + 0.5f) / kAcross, area.y + area.height * (j + 0.5f) / kUp};
      if (!picture.shown.Contains(point)) continue;
      ++sampled;
      if (AlphaAt(picture, point).value_or(0) >= opaque) ++covered;
    }
  }
  return sampled == 0 ? 0 : static_cast<float>(covered) / kAcross / kUp;
}

bool RunsPast(const Rect& inner, const Rect& outer, float slack) {
  return inner.x < outer.x - slack || inner.Right() > outer.Right() + slack || inner.y < outer.y - slack ||
         inner.Top() > outer.Top() + slack;
}

float Area(const Rect& box) { return box.width * box.height; }

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.Right() <= outer.Right() && inner.y >= outer.y && inner.Top() <= outer.Top();
}

bool Meets(const Rect& a, const Rect& b, float least) {
  const Rect both = a.Intersection(b);
  return both.width >= least && both.height >= least;
}

// A space, a punctuation mark or an embedded picture, which does not count as a character of a line.
bool IsMark(char32_t code) {
  return code == U' ' || code == U'\u3000' || code == 0xFFFC || (code < 0x80 && std::ispunct(static_cast<int>(code))) ||
         (code >= 0x2010 && code <= 0x206F) || (code >= 0x3001 && code <= 0x303F) ||
         (code >= 0xFF01 && code <= 0xFF0F) || (code >= 0xFF1A && code <= 0xFF20) ||
         (code >= 0xFF3B && code <= 0xFF40) || (code >= 0xFF5B && code <= 0xFF65);
}

const TextLayout* LayoutOf(const Node& node) {
  if (const auto* label = dynamic_cast<const XText*>(&node)) return &label->getTextLayout();
  if (const auto* rich = dynamic_cast<const XRichText*>(&node)) return &rich->getTextLayout();
  return nullptr;
}

bool IsRaw(const std::string& text) {
  static const std::regex kRaw(R"(Language::|%[-0-9.]*[sdf]|\{color;|num_|img_|\b(nil|null|undefined|NaN)\b|^·|·$)");
  // A condition of nothing: a requirement filled with 0 ("需要0转", "需要0级", "需要1转0级"), which asks for nothing.
  static const std::regex kNothingAsked(R"(需要0(转|级|阶)|需要[0-9]+转0级)");
  return std::regex_search(text, kRaw) || std::regex_search(text, kNothingAsked);
}

// "0/0", not a part of "10/20" or "0/0.5".
bool SaysNone(const std::string& text) {
  static const std::regex kNone(R"((^|[^0-9/.])0/0(?![0-9]|\.[0-9]))");
  return std::regex_search(text, kNone);
}

// An item cell: a node whose slot picture, the plain one or a quality's, lies behind what it draws.
bool IsItemCell(const Node& node) {
  static const std::regex kSlot(R"((^|/)cell_(100|quality_[0-9]+)(\.png)?$)");
  for (const NodePtr& child : node.getChildren()) {
    const auto* image = dynamic_cast<const XImage*>(child.get());
    if (image && image->isVisible() && image->getLocalZOrder() < 0 && image->hasTexture() &&
        std::regex_search(image->getTexturePath(), kSlot)) {
      return true;
    }
  }
  return false;
}

std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](unsigned char c) { return c == ' ' || c == '\n' || c == '\t'; });
  return text;
}

class Looker {
 public:
  explicit Looker(const LookOptions& options) : options_(options) {}

  void Collect(Node& root) {
    Visit(root, PathOf(root, {}), kPlane, 255);
    ++root_;
  }

  std::vector<LookFlaw> Flaws() {
    FindHidden();
    for (const Drawn& text : drawn_) {
      if (text.shape != Shape::Text || text.hidden) continue;
      LookRaw(text);
      LookClipped(text);
      LookWidow(text);
    }
    LookOverlaps();
    LookOffScreen();
    LookEmptyLists();
    LookGroups();
    LookListRows();
    LookCutCells();
    return std::move(flaws_);
  }

 private:
  static constexpr Rect kPlane = {-1e6, -1e6, 2e6, 2e6};

  static std::string PathOf(Node& node, const std::string& above) {
    std::string name = node.getName().empty() ? std::string(node.getDescription()) : node.getName();
    return above.empty() ? name : above + "/" + name;
  }

  void Visit(Node& node, const std::string& path, Rect clip, int alpha) {
    if (!node.isVisible()) return;
    alpha = alpha * node.getOpacity() / 255;
    if (alpha < kFaint) return;
    if (node.isClippingEnabled()) clip = clip.Intersection(node.getWorldBoundingBox());
    const std::vector<NodePtr> children = OwnChildren(node);
    // Siblings that share a name are told apart by their order.
    std::map<std::string, int> count;
    std::map<std::string, int> seen;
    std::vector<std::string> paths;
    for (const NodePtr& child : children) ++count[PathOf(*child, "")];
    for (const NodePtr& child : children) {
      const std::string name = PathOf(*child, "");
      const int index = ++seen[name];
      paths.push_back(path + "/" + (count[name] > 1 && index > 1 ? name + "#" + std::to_string(index) : name));
    }
    if (IsItemCell(node)) cells_.push_back({.node = &node, .path = path, .clip = clip});
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) Visit(*children[i], paths[i], clip, alpha);
    Record(node, path, clip);
    for (; i < children.size(); ++i) Visit(*children[i], paths[i], clip, alpha);
  }

  void Record(Node& node, const std::string& path, const Rect& clip) {
    Drawn drawn{.node = &node, .path = path, .clip = clip, .order = static_cast<int>(drawn_.size()), .root = root_};
    if (const std::optional<Rect> ink = InkBox(node)) {
      drawn.text = Trimmed(node.getShownText());
      if (drawn.text.empty() || ink->IsEmpty()) return;
      drawn.shape = Shape::Text;
      drawn.box = *ink;
    } else if (dynamic_cast<XScrollView*>(&node)) {
      drawn.shape = Shape::List;
      drawn.box = node.getWorldBoundingBox();
    } else if (auto* button = dynamic_cast<XButton*>(&node)) {
      if (!button->hasTexture() && button->getTitleText().empty()) return;
      drawn.shape = Shape::Button;
      drawn.frame = FrameOf(node);
      drawn.box = node.getWorldBoundingBox();
    } else if (dynamic_cast<XEditBox*>(&node) || dynamic_cast<XCheckBox*>(&node) || dynamic_cast<XSlider*>(&node)) {
      drawn.shape = Shape::Control;
      drawn.box = node.getWorldBoundingBox();
    } else if (auto* bar = dynamic_cast<XLoadingBar*>(&node)) {
      return RecordBar(*bar, drawn);
    } else if (dynamic_cast<Sprite*>(&node) || dynamic_cast<XImage*>(&node)) {
      drawn.frame = FrameOf(node);
      if (!drawn.frame) return;
      drawn.shape = Shape::Picture;
      drawn.box = node.getWorldBoundingBox();
    } else {
      return;
    }
    Keep(std::move(drawn));
  }

  void Keep(Drawn drawn) {
    drawn.shown = drawn.box.Intersection(drawn.clip);
    if (drawn.shown.IsEmpty()) return;
    drawn.order = static_cast<int>(drawn_.size());
    index_.try_emplace(drawn.node, drawn_.size());
    drawn_.push_back(std::move(drawn));
  }

  // A bar is its track, centred behind it, which holds the texts set on the bar wherever the fill ends; without a
  // track of its own (one drawn under it by its window), its whole box, which the fill runs along: a count laid over
  // a bar is held by it wherever the fill ends, as it is by a track.
  void RecordBar(XLoadingBar& bar, const Drawn& as) {
    const Transform to_world = bar.getNodeToWorldTransform();
    const auto add = [&](const std::string& path, Rect area, Rect shows) {
      Drawn picture = as;
      picture.frame = path.empty() ? SpriteFrame() : TextureCache::getInstance().getFrame(path);
      if (!picture.frame || shows.IsEmpty()) return;
      picture.shape = Shape::Picture;
      picture.drawn_in = area;
      picture.box = to_world.apply(shows);
      Keep(std::move(picture));
    };
    const size_t before = drawn_.size();
    add(bar.getBgTexturePath(), bar.getBgRect(), bar.getBgRect());
    if (drawn_.size() > before) return;
    if (bar.getPercent() <= 0) return;
    Rect filled({0, 0}, bar.getContentSize());
    filled.width *= static_cast<float>(bar.getPercent() / 100);
    // A nine-slice fill is drawn whole at the shorter width; another shows the left part of itself.
    add(bar.getTexturePath(), bar.getCapInsets() ? filled : Rect({0, 0}, bar.getContentSize()),
        Rect({0, 0}, bar.getContentSize()));
  }

  void Add(LookKind kind, const Drawn& one, const std::string& other = {}, Rect other_box = {}) {
    flaws_.push_back({kind, one.path, one.box, other, other_box, one.text});
  }

  void LookRaw(const Drawn& text) {
    if (IsRaw(text.text)) return Add(LookKind::Raw, text);
    if (!SaysNone(text.text)) return;
    // "0/0" beside a button that still offers what there is none of: one whose caption the text, or the label before
    // it on its line, names ("今日已兑换: 0/0次" beside 兑换, not beside 关闭, 激活 or a help button without one).
    const Node* around = text.node->getParent();
    std::string named = WithoutBlanks(text.text);
    for (const Drawn& beside : drawn_) {
      if (beside.shape == Shape::Text && beside.node->getParent() == around &&
          std::abs(beside.box.Center().y - text.box.Center().y) < text.box.height / 2) {
        named += WithoutBlanks(beside.text);
      }
    }
    for (const Drawn& button : drawn_) {
      const auto* widget = dynamic_cast<const XButton*>(button.node);
      if (!widget || !widget->isEnabled() || !widget->hasClickEventListener() || !IsAncestor(around, button.node)) {
        continue;
      }
      const std::string caption = WithoutBlanks(widget->getTitleText());
      if (caption.empty() || !Contains(named, caption)) continue;
      return Add(LookKind::Raw, text, button.path, button.box);
    }
  }

  static bool Scrolls(const XScrollView& list) {
    const Size view = list.getContentSize();
    const Size inner = list.getInnerContainerSize();
    return inner.width > view.width + 1 || inner.height > view.height + 1;
  }

  const Drawn* DrawnOf(const Node* node) const {
    const auto found = index_.find(node);
    return found == index_.end() ? nullptr : &drawn_[found->second];
  }

  void LookClipped(const Drawn& text) {
    const float slack = options_.slack;
    // Each clip above: what a view that scrolls can bring in is scrolled out on purpose, but not what lies past the
    // end of its content. A text that an action moves, as a notice rolls through its window, passes the clip on
    // purpose.
    if (RunsPast(text.box, text.clip, slack)) {
      if (text.node->getNumberOfRunningActions() > 0) return;
      for (const Node* above = text.node->getParent(); above; above = above->getParent()) {
        if (!above->isClippingEnabled()) continue;
        const Rect clip = above->getWorldBoundingBox();
        if (!RunsPast(text.box, clip, slack)) continue;
        const auto* list = dynamic_cast<const XScrollView*>(above);
        // The clips further out that it meets are those of the panels the list stands in.
        if (list && Scrolls(*list) && !RunsPast(text.box, list->getInnerContainer()->getWorldBoundingBox(), slack)) {
          break;
        }
        return Add(LookKind::Clipped, text, PathOfNode(above), clip);
      }
      return;
    }
    // What holds it: the button or picture that it is in, or the plate drawn under its middle, whichever is smaller.
    // A list row draws no box of its own: a text past it shows only where it meets the next row, or the list's clip.
    const Node* holder = nullptr;
    Rect holder_box;
    const Vec2 middle = text.box.Center();
    for (const Node* above = text.node->getParent(); above && !holder; above = above->getParent()) {
      // A picture holds only what lies over it.
      const auto* button = dynamic_cast<const XButton*>(above);
      const Drawn* drawn = DrawnOf(above);
      const Rect box = above->getWorldBoundingBox();
      const bool over = box.Contains(middle);
      if ((button && button->hasTexture()) || (drawn && drawn->shape == Shape::Picture && over)) {
        holder_box = box;
        if (!holder_box.IsEmpty()) holder = above;
      }
    }
    // The plate: the smallest picture of its root drawn before it that is solid under its middle and can hold a line.
    const Drawn* plate = nullptr;
    for (const Drawn& picture : drawn_) {
      if (picture.order >= text.order) break;
      if (picture.shape != Shape::Picture && picture.shape != Shape::Button) continue;
      if (picture.root != text.root || !picture.shown.Contains(middle) || IsAncestor(text.node, picture.node)) continue;
      if (picture.box.height < text.box.height * 0.8f || picture.box.width < text.box.height) continue;
      if (AlphaAt(picture, middle).value_or(0) < kOpaque) continue;
      if (!plate || Area(picture.box) < Area(plate->box)) plate = &picture;
    }
    if (plate && (!holder || Area(plate->box) < Area(holder_box))) {
      holder = plate->node;
      holder_box = plate->box;
    }
    if (holder && RunsPast(text.box, holder_box, slack)) {
      return Add(LookKind::Clipped, text, PathOfNode(holder), holder_box);
    }
    if (const Drawn* frame = holder ? DrawnOf(holder) : nullptr; frame && OnFrame(text, *frame)) {
      return Add(LookKind::Clipped, text, frame->path, frame->box);
    }
    // What the holder covers of the pictures drawn before it is not seen under the text.
    const Drawn* drawn_holder = holder ? DrawnOf(holder) : nullptr;
    LookStraddled(text, drawn_holder ? drawn_holder->order : -1);
  }

  // A picture drawn under part of a text that does not hold it, whose edge runs through the text: a count half on
  // its icon, a grade on the edge of its slot. Only what is drawn over the text's holder, and not covered by another
  // picture before the text, counts; the one it meets most is named.
  void LookStraddled(const Drawn& text, int holder_order) {
    const Vec2 middle = text.box.Center();
    const Drawn* straddled = nullptr;
    float most = 0;
    for (const Drawn& picture : drawn_) {
      if (picture.order >= text.order) break;
      if (picture.order <= holder_order) continue;
      if (picture.shape != Shape::Picture && picture.shape != Shape::Button) continue;
      if (picture.root != text.root || picture.shown.Contains(middle) || IsAncestor(picture.node, text.node) ||
          IsBlocker(picture) || !Meets(text.shown, picture.shown, kLeast)) {
        continue;
      }
      const Rect both = text.shown.Intersection(picture.shown);
      if (CoveredShare(picture, both) < kHidingShare || Area(both) <= most || Covered(picture, text, both)) continue;
      straddled = &picture;
      most = Area(both);
    }
    if (straddled) Add(LookKind::Clipped, text, straddled->path, straddled->box);
  }

  // A text inside a large framed picture, a window or a panel, that lies on the frame's line along its bottom or a
  // side. The top is left out: a window's title stands in its title band.
  bool OnFrame(const Drawn& text, const Drawn& frame) const {
    if (frame.shape != Shape::Picture || frame.box.width < kFramedSide || frame.box.height < kFramedSide) return false;
    const Rect& ink = text.box;
    const Rect& box = frame.box;
    const Vec2 middle = ink.Center();
    const float bottom = FrameDepth(frame, {middle.x, box.y}, {0, 1});
    const float left = FrameDepth(frame, {box.x, middle.y}, {1, 0});
    const float right = FrameDepth(frame, {box.Right(), middle.y}, {-1, 0});
    const float slack = options_.slack;
    return (bottom > 0 && ink.y < box.y + bottom - slack) || (left > 0 && ink.x < box.x + left - slack) ||
           (right > 0 && ink.Right() > box.Right() - right + slack);
  }

  // Whether a solid picture drawn after `under` and before the text covers the area, so that `under` is not seen there.
  bool Covered(const Drawn& under, const Drawn& text, const Rect& area) const {
    for (int i = under.order + 1; i < text.order; ++i) {
      const Drawn& over = drawn_[static_cast<size_t>(i)];
      if ((over.shape == Shape::Picture || over.shape == Shape::Button) && Inside(area, over.shown) &&
          CoveredShare(over, area) >= kWhole) {
        return true;
      }
    }
    return false;
  }

  // A text that wraps so that its last line holds one character alone ("免" over "费"). A line that holds a link, as
  // a chat line does its speaker's name, is what a player wrote, and breaks where its words fall.
  void LookWidow(const Drawn& text) {
    const TextLayout* layout = LayoutOf(*text.node);
    if (!layout) return;
    bool link = false;
    text.node->walk([&](Node& inside) {
      link = link || (&inside != text.node && inside.isTouchEnabled());
      return !link;
    });
    if (link) return;
    const std::u32string& last = layout->wrappedLastLine();
    if (!last.empty() && std::ranges::count_if(last, [](char32_t code) { return !IsMark(code); }) == 1) {
      Add(LookKind::Widow, text);
    }
  }

  std::string PathOfNode(const Node* node) const {
    if (const Drawn* drawn = DrawnOf(node)) return drawn->path;
    // A holder that draws nothing itself: the path of something drawn inside it, cut back to it.
    for (const Drawn& inside : drawn_) {
      if (!IsAncestor(node, inside.node)) continue;
      std::string path = inside.path;
      for (const Node* up = inside.node; up && up != node; up = up->getParent()) path.resize(path.rfind('/'));
      return path;
    }
    return node->getName();
  }

  // A text that a solid picture drawn later covers whole is not seen, and has no flaw of its own.
  void FindHidden() {
    for (Drawn& text : drawn_) {
      if (text.shape != Shape::Text) continue;
      for (size_t j = text.order + 1; j < drawn_.size() && !text.hidden; ++j) {
        const Drawn& over = drawn_[j];
        if (over.shape != Shape::Picture && over.shape != Shape::Button) continue;
        if (!options_.across_roots && over.root != text.root) continue;
        text.hidden = Inside(text.shown, over.shown) && !IsAncestor(text.node, over.node) &&
                      (IsBlocker(over) || CoveredShare(over, text.shown) >= kWhole);
      }
    }
  }

  // An item cell shows whole or not at all. A list cuts what it scrolls out, but only along the way it scrolls: a
  // cell in a row is scrolled out with its row, and a strip of cells must bring in a cell's length more at least,
  // since one whose cells run past it by a sliver was meant to show them all.
  void LookCutCells() {
    const float slack = options_.slack;
    for (const Drawn& cell : cells_) {
      const Rect box = cell.node->getWorldBoundingBox();
      if (box.Intersection(cell.clip).IsEmpty() || !RunsPast(box, cell.clip, slack)) continue;
      for (const Node* above = cell.node->getParent(); above; above = above->getParent()) {
        if (!above->isClippingEnabled()) continue;
        const Rect clip = above->getWorldBoundingBox();
        if (!RunsPast(box, clip, slack)) continue;
        const auto* list = dynamic_cast<const XScrollView*>(above);
        if (list && ScrollsOut(*list, *cell.node, box, clip, slack)) break;
        Drawn cut = cell;
        cut.box = box;
        Add(LookKind::Cut, cut, PathOfNode(above), clip);
        break;
      }
    }
  }

  static bool ScrollsOut(const XScrollView& list, const Node& node, const Rect& cell, const Rect& clip, float slack) {
    const Rect content = list.getInnerContainer()->getWorldBoundingBox();
    const bool own_row = node.getParent() == list.getInnerContainer().get();
    const bool across_x = cell.x < clip.x - slack || cell.Right() > clip.Right() + slack;
    const bool across_y = cell.y < clip.y - slack || cell.Top() > clip.Top() + slack;
    const float more_x = content.width - clip.width;
    const float more_y = content.height - clip.height;
    const bool by_x = more_x > slack && (!own_row || more_x >= cell.width - slack);
    const bool by_y = more_y > slack && (!own_row || more_y >= cell.height - slack);
    return (!across_x || by_x) && (!across_y || by_y);
  }

  // A text under a picture is a flaw where part of it shows: one that a panel hides whole is not seen.
  void LookOverlaps() {
    const float least = kLeast;
    for (size_t i = 0; i < drawn_.size(); ++i) {
      const Drawn& text = drawn_[i];
      if (text.shape != Shape::Text || text.hidden) continue;
      for (size_t j = i + 1; j < drawn_.size(); ++j) {
        const Drawn& over = drawn_[j];
        if (over.hidden || !Meets(text.shown, over.shown, least)) continue;
        if (IsAncestor(text.node, over.node) || IsAncestor(over.node, text.node)) continue;
        if (!options_.across_roots && text.root != over.root) continue;
        if (over.shape == Shape::Text) {
          Add(LookKind::Overlap, text, over.path, over.box);
        } else if ((over.shape == Shape::Picture || over.shape == Shape::Button) && !IsBlocker(over)) {
          const Rect meet = text.shown.Intersection(over.shown);
          // A shade of another root lies on a text that it covers whole too, since the text shows through it.
          const bool shades = text.root != over.root && CoveredShare(over, meet, kShade) >= kHidingShare;
          if (shades || (!Inside(text.shown, over.shown) && CoveredShare(over, meet) >= kHidingShare)) {
            Add(LookKind::Under, text, over.path, over.box);
          }
        }
      }
    }
  }

  // A large picture that takes the touches of what lies under it, such as the door over a feature that is not
  // activated yet, hides that on purpose.
  static bool IsBlocker(const Drawn& picture) {
    return picture.shape == Shape::Picture && picture.node->isTouchEnabled() && picture.node->isSwallowTouches() &&
           picture.box.width >= kBlockerSide && picture.box.height >= kBlockerSide;
  }

  void LookOffScreen() {
    for (const Drawn& drawn : drawn_) {
      if (drawn.shape == Shape::Picture || drawn.shape == Shape::List) continue;
      if (RunsPast(drawn.shown, options_.screen, options_.slack))
        Add(LookKind::OffScreen, drawn, "screen", options_.screen);
    }
  }

  void LookEmptyLists() {
    for (const Drawn& list : drawn_) {
      // What a list above scrolls out of view is not seen empty: only the part of the list that shows is judged.
      if (list.shape != Shape::List || list.shown.width < kSmallestList || list.shown.height < kSmallestList) continue;
      const bool has_rows = std::ranges::any_of(
          drawn_, [&](const Drawn& drawn) { return drawn.shape != Shape::List && IsAncestor(list.node, drawn.node); });
      if (has_rows) continue;
      const bool says_why = std::ranges::any_of(drawn_, [&](const Drawn& drawn) {
        return drawn.shape == Shape::Text && list.box.Contains(drawn.box.Center());
      });
      if (!says_why) Add(LookKind::Empty, list);
    }
  }

  // A pressed toggle looks selected only where its selected picture is another than its plain one.
  static bool ShowsSelected(XButton& toggle) {
    if (!toggle.isTogglePressed()) return false;
    const std::string shown = toggle.getTexturePath();
    toggle.setTogglePressed(false);
    const bool differs = toggle.getTexturePath() != shown;
    toggle.setTogglePressed(true);
    return differs;
  }

  void LookGroups() {
    std::map<const RadioButton*, std::vector<const Drawn*>> groups;
    for (const Drawn& drawn : drawn_) {
      if (drawn.shape != Shape::Button) continue;
      if (const auto* mark = drawn.node->findAttachment<ToggleGroupMark>(); mark && mark->group) {
        groups[mark->group].push_back(&drawn);
      }
    }
    for (const auto& [group, toggles] : groups) {
      if (toggles.size() < 2) continue;
      std::vector<const Drawn*> selected;
      for (const Drawn* toggle : toggles) {
        if (ShowsSelected(*static_cast<XButton*>(toggle->node))) selected.push_back(toggle);
      }
      if (selected.size() > 1) Add(LookKind::Selected, *selected[0], selected[1]->path, selected[1]->box);
      if (selected.empty()) Add(LookKind::Selected, *toggles[0], "none", {});
    }
  }

  // A frame drawn round the plate of a row, as a list marks the row that is chosen: solid at its edge, clear in its
  // middle, and over the whole plate.
  static bool Frames(const Drawn& frame, const Drawn& plate) {
    if (frame.shape != Shape::Picture || &frame == &plate ||
        Area(frame.box.Intersection(plate.box)) < kWhole * Area(plate.box)) {
      return false;
    }
    const Vec2 middle = frame.box.Center();
    if (AlphaAt(frame, middle).value_or(255) >= kOpaque) return false;
    // Its rim, within a few pixels of its edge, past the glow that may lie outside it.
    for (float x = frame.box.x + 0.5f; x < frame.box.x + 12 && x < middle.x; ++x) {
      if (AlphaAt(frame, {x, middle.y}).value_or(0) >= kOpaque) return true;
    }
    return false;
  }

  // The rows of a list that stand on pictures of one name but for an ending of "_normal" or "_select" are drawn as
  // tabs: two lit is a flaw, and so is none lit where no frame marks a chosen row either.
  void LookListRows() {
    static const std::regex kState(R"(^(.*)_(normal|select)(\.[a-z]+)?$)");
    for (const Drawn& drawn : drawn_) {
      const auto* list = dynamic_cast<const XListView*>(drawn.node);
      if (!list || drawn.shape != Shape::List || list->getItemCount() < 2) continue;
      struct Rows {
        std::vector<const Drawn*> lit;
        int plain = 0;
      };
      std::map<std::string, Rows> states;
      bool framed = false;
      for (int i = 0; i < list->getItemCount(); ++i) {
        const Node* row = list->getItem(i).get();
        std::vector<const Drawn*> pictures;
        for (const Drawn& picture : drawn_) {
          if (picture.shape == Shape::Picture && IsAncestor(row, picture.node)) pictures.push_back(&picture);
        }
        for (const Drawn* frame : pictures) {
          framed = framed || std::ranges::any_of(pictures, [&](const Drawn* plate) { return Frames(*frame, *plate); });
        }
        std::map<std::string, const Drawn*> lit;
        std::set<std::string> plain;
        for (const Drawn* picture_of : pictures) {
          const Drawn& picture = *picture_of;
          const auto* image = dynamic_cast<const XImage*>(picture.node);
          const std::string path = image ? image->getTexturePath() : std::string();
          std::smatch match;
          if (!std::regex_match(path, match, kState)) continue;
          if (match[2] == "select") {
            lit.emplace(match[1], &picture);
          } else {
            plain.insert(match[1]);
          }
        }
        for (const auto& [stem, picture] : lit) states[stem].lit.push_back(picture);
        for (const std::string& stem : plain) {
          if (!lit.contains(stem)) ++states[stem].plain;
        }
      }
      for (const auto& [stem, rows] : states) {
        if (rows.lit.size() > 1 && rows.plain > 0) {
          Add(LookKind::Selected, *rows.lit[0], rows.lit[1]->path, rows.lit[1]->box);
        }
        if (rows.lit.empty() && rows.plain > 1 && !framed) Add(LookKind::Selected, drawn, "none", {});
      }
    }
  }

  const LookOptions& options_;
  int root_ = 0;
  std::vector<Drawn> drawn_;
  std::unordered_map<const Node*, size_t> index_;
  std::vector<LookFlaw> flaws_;
  std::vector<Drawn> cells_;  // the item cells, with the clips above them
};

std::string BoxText(const Rect& box) {
  return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", box.x, box.y, box.width, box.height);
}

}  // namespace

std::string_view LookKindName(LookKind kind) {
  switch (kind) {
    case LookKind::Clipped: return "clipped";
    case LookKind::Overlap: return "overlap";
    case LookKind::Under: return "under";
    case LookKind::OffScreen: return "offscreen";
    case LookKind::Raw: return "raw";
    case LookKind::Empty: return "empty";
    case LookKind::Selected: return "selected";
    case LookKind::Widow: return "widow";
    case LookKind::Cut: return "cut";
  }
  return "?";
}

std::string LookFlaw::Key() const {
  std::string key = std::string(LookKindName(kind)) + " " + path;
  if (!other.empty()) key += " " + other;
  return key;
}

std::string LookFlaw::Describe() const {
  std::string line = Key() + " " + BoxText(box);
  if (!other.empty() && !other_box.IsEmpty()) line += " " + BoxText(other_box);
  if (!text.empty()) line += " \"" + text + "\"";
  return line;
}

std::vector<LookFlaw> LookAt(const std::vector<Node*>& roots, const LookOptions& options) {
  Looker looker(options);
  for (Node* root : roots) {
    if (root) looker.Collect(*root);
  }
  std::vector<LookFlaw> flaws = looker.Flaws();
  // One line a flaw, whatever found it twice.
  std::ranges::sort(flaws, {}, &LookFlaw::Key);
  const auto repeated = std::ranges::unique(flaws, {}, &LookFlaw::Key);
  flaws.erase(repeated.begin(), repeated.end());
  return flaws;
}

}  // namespace tavo
