// The named nodes and placeholders of built layouts, and the common things done to them by name.
// Views and renders derive from it.
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "gameui/layout_record.h"

namespace tavo {

// A node that is on no screen. It stands in for a missing one, so that the caller can go on safely.
// Defined for Node, Widget, AnimateSprite and the X widgets.
template <class T>
std::shared_ptr<T> BlankNode();

// Holds a node that code made. Using one that is still empty does nothing.
template <class T = Node>
class NodeRef {
 public:
  NodeRef() = default;
  template <std::derived_from<T> U>
  NodeRef(std::shared_ptr<U> node) : node_(std::move(node)) {}

  explicit operator bool() const { return node_ != nullptr; }
  std::shared_ptr<T> get() const { return node_ ? node_ : BlankNode<T>(); }
  std::shared_ptr<T> operator->() const { return get(); }
  T& operator*() const = delete;  // a blank would dangle: use *get()

 private:
  std::shared_ptr<T> node_;
};

// A spot that a layout leaves for something made in code. (x, y) is its centre.
struct Placeholder {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  LayoutPtr record;  // its children are not built: they are the layout of a list's rows, for instance
  NodeRef<> parent;
  int zorder = 0;

  Vec2 Position() const { return {x, y}; }
  Size Extent() const { return {w, h}; }

  // Puts a node on the spot, by its own anchor. One that has no name takes the placeholder's.
  template <std::derived_from<Node> T>
  std::shared_ptr<T> Add(std::shared_ptr<T> node, std::optional<int> z = {}) const {
    Place(node, z);
    return node;
  }

 private:
  void Place(const NodePtr& node, std::optional<int> z) const;
};

// A name finds the node built last under it; "panel/title" finds `title` below `panel`.
class UiNodes {
 public:
  UiNodes() = default;
  UiNodes(const UiNodes&) = delete;
  UiNodes& operator=(const UiNodes&) = delete;
  virtual ~UiNodes() = default;

  // What must exist: one that is missing, or no T, is reported and a blank stands in.
  template <class T = Node>
  std::shared_ptr<T> Get(std::string_view name) const {
    if (auto node = FindNode<T>(name)) return node;
    ReportMissing(name);
    return BlankNode<T>();
  }
  const Placeholder& Ph(std::string_view name) const;

  // What may be absent: null then.
  template <class T = Node>
  std::shared_ptr<T> FindNode(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(Lookup(name));
  }
  const Placeholder* FindPh(std::string_view name) const;

  // Of a text, a button's title or an edit box.
  void SetText(std::string_view name, std::string text) const;
  void SetText(std::string_view name, std::string text, Color3B color) const;
  // Of a rich text. docs/markup.md has the marks.
  void SetRichText(std::string_view name, std::string_view markup, int size = 20, Color3B color = COLOR3B::WHITE) const;
  void SetImage(std::string_view name, const std::string& path) const;
  // For a large picture, which is read in the background unless it is loaded already; the image keeps its old picture
  // until then.
  void SetImageLater(std::string_view name, const std::string& path) const;
  void SetShown(std::string_view name, bool shown) const;
  void SetRedDot(std::string_view name, bool shown) const;
  // Debounced, like XUI::AddClickEventListener.
  void OnClick(std::string_view name, std::function<void()> handler, std::optional<bool> hit_scale = {}) const;

  // Makes a node findable by name, here and for the tutorial and the driver.
  void AddName(const std::string& name, const NodePtr& node);
  // Every named node, in no particular order.
  void ForEachNamed(const std::function<void(const std::string& name, const NodePtr& node)>& visit) const {
    for (const auto& [name, node] : node_t_list_) visit(name, node);
  }
  void AddPlaceholder(const LayoutPtr& record, const NodePtr& parent, int zorder);

 protected:
  void ForgetNodes();
  // The layout's name, for reports. Nothing while it is not built: no node can be expected then.
  virtual std::optional<std::string> BuiltLayoutName() const { return "a layout"; }

 private:
  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  template <class T>
  using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

  NodePtr Lookup(std::string_view name) const;
  void ReportMissing(std::string_view name) const;

  ByName<NodePtr> node_t_list_;
  ByName<Placeholder> ph_list_;
};

}  // namespace tavo
