/*
 * Keeps the named nodes and placeholders of a layout and changes them by name: texts, pictures,
 * visibility, clicks. AddName and AddPlaceholder fill two tables, Lookup searches them, and
 * ForgetNodes empties both. A placeholder is only a position, a parent and a depth; Place puts a
 * node there and names it after the placeholder, which is how Lookup can find it later. BlankNode
 * stands apart and makes an empty node of a given kind.
 */
#include "gameui/ui_nodes.h"

#include "base/log.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_check_box.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_list_view.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_page_view.h"
#include "engine/widgets/x_slider.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {

// Kinds whose create() needs arguments have a branch that passes empty ones, and a plain Widget is
// given as an XLayout. A new kind needs a branch only if its create() cannot be called without
// arguments.
template <class T>
std::shared_ptr<T> BlankNode() {
  if constexpr (std::is_same_v<T, Widget>) {
    return XLayout::create();
  } else if constexpr (std::is_same_v<T, XButton>) {
    return XButton::create("");
  } else if constexpr (std::is_same_v<T, XCheckBox>) {
    return XCheckBox::create({});
  } else if constexpr (std::is_same_v<T, XEditBox>) {
    return XEditBox::create({}, "");
  } else if constexpr (std::is_same_v<T, XSlider>) {
    return XSlider::create("", "", "");
  } else {
    return T::create();
  }
}

// The body of the template is visible in this file alone, so a kind used elsewhere must be listed
// here or the program does not link.
template std::shared_ptr<Node> BlankNode();
template std::shared_ptr<Widget> BlankNode();
template std::shared_ptr<AnimateSprite> BlankNode();
template std::shared_ptr<XButton> BlankNode();
template std::shared_ptr<XCheckBox> BlankNode();
template std::shared_ptr<XEditBox> BlankNode();
template std::shared_ptr<XImage> BlankNode();
template std::shared_ptr<XLayout> BlankNode();
template std::shared_ptr<XListView> BlankNode();
template std::shared_ptr<XLoadingBar> BlankNode();
template std::shared_ptr<XPageView> BlankNode();
template std::shared_ptr<XRichText> BlankNode();
template std::shared_ptr<XScrollView> BlankNode();
template std::shared_ptr<XSlider> BlankNode();
template std::shared_ptr<XText> BlankNode();

void Placeholder::Place(const NodePtr& node, std::optional<int> z) const {
  // Only a nameless node takes the placeholder's name. One that already has a name keeps it, and
  // Lookup then does not find it under the placeholder's.
  if (record && node->getName().empty()) node->setName(record->name);
  node->setPosition(x, y);
  parent->addChild(node, z.value_or(zorder));
}

const Placeholder& UiNodes::Ph(std::string_view name) const {
  if (const Placeholder* placeholder = FindPh(name)) return *placeholder;
  ReportMissing(name);
  // One blank serves every miss, so the reference stays valid however long the caller keeps it.
  static const Placeholder blank;
  return blank;
}

// Unlike Ph, it logs nothing for an unknown name. The pointer leads into the table and is no good
// after ForgetNodes.
const Placeholder* UiNodes::FindPh(std::string_view name) const {
  const auto found = ph_list_.find(name);
  return found != ph_list_.end() ? &found->second : nullptr;
}

// The kind of the node decides what its text is: a button's title, an edit box's content,
// otherwise a label's string. The text is moved only in the branch that is taken or in the last
// step, so it is still whole at each try.
void UiNodes::SetText(std::string_view name, std::string text) const {
  if (const auto button = FindNode<XButton>(name)) return button->setTitleText(std::move(text));
  if (const auto box = FindNode<XEditBox>(name)) return box->setText(text);
  Get<XText>(name)->setString(std::move(text));
}

// With a colour, a button is changed through its title label, so the two kinds share the same last
// steps.
void UiNodes::SetText(std::string_view name, std::string text, Color3B color) const {
  const auto button = FindNode<XButton>(name);
  const auto label = button ? button->getTitleLabel() : Get<XText>(name);
  label->setString(std::move(text));
  label->setColor(color);
}

// No place is passed on, so an existing node keeps its position and size and only its content is
// replaced.
void UiNodes::SetRichText(std::string_view name, std::string_view markup, int size, Color3B color) const {
  RichTextUtil::ParseRichText(Get<XRichText>(name), markup, size, color);
}

// On a button only the picture of the normal state changes.
void UiNodes::SetImage(std::string_view name, const std::string& path) const {
  if (const auto button = FindNode<XButton>(name)) return button->loadTextureNormal(path);
  Get<XImage>(name)->loadTexture(path);
}

void UiNodes::SetImageLater(std::string_view name, const std::string& path) const {
  XUI::LoadTextureLater(Get<XImage>(name), path);
}

void UiNodes::SetShown(std::string_view name, bool shown) const { Get(name)->setVisible(shown); }

void UiNodes::SetRedDot(std::string_view name, bool shown) const { XUI::UpdateReimd(Get(name), shown); }

void UiNodes::OnClick(std::string_view name, std::function<void()> handler, std::optional<bool> hit_scale) const {
  XUI::AddClickEventListener(Get<Widget>(name), std::move(handler), hit_scale);
}

// The name goes to the node as well as into the table, because findByName, which Lookup uses for
// the later parts of a path, searches the nodes. A second node of the same name takes the first
// one's place in the table.
void UiNodes::AddName(const std::string& name, const NodePtr& node) {
  node->setName(name);
  node_t_list_[name] = node;
}

// No node is made here. A later record of the same name overwrites the earlier one.
void UiNodes::AddPlaceholder(const LayoutPtr& record, const NodePtr& parent, int zorder) {
  ph_list_[record->name] = {record->x, record->y, record->w, record->h, record, parent, zorder};
}

void UiNodes::ForgetNodes() {
  node_t_list_.clear();
  ph_list_.clear();
}

NodePtr UiNodes::Lookup(std::string_view name) const {
  // Splits at the last slash and resolves what stands before it first: "a/b/c" takes "a" from the
  // tables, then searches for "b" below it and for "c" below that. Only the first part can be a
  // placeholder's name, and a part that is not found makes the whole answer null.
  if (const size_t slash = name.rfind('/'); slash != name.npos) {
    const NodePtr above = Lookup(name.substr(0, slash));
    return above ? above->findByName(name.substr(slash + 1)) : nullptr;
  }
  if (const auto found = node_t_list_.find(name); found != node_t_list_.end()) return found->second;
  // What was put on a placeholder answers to its name.
  const Placeholder* placeholder = FindPh(name);
  // Null also for a known placeholder on which nothing has been put yet. The search covers the
  // parent, so another node of that name below it would answer as well.
  return placeholder ? placeholder->parent->findByName(name) : nullptr;
}

void UiNodes::ReportMissing(std::string_view name) const {
  // Without the name of a built layout there is nothing to report against, so the miss goes
  // unlogged.
  if (const auto layout = BuiltLayoutName()) ErrorLog("{} has no \"{}\" of the kind asked for", *layout, name);
}

}  // namespace tavo
