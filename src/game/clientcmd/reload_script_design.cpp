// The layout design aids of the desktop tool: measuring points and rectangles, the design mode that labels and moves
// the nodes of open views, the record of open views and the names of the top view's layouts.
#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "core/render_unit.h"
#include "engine/input.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/clientcmd/client_cmd_strings.h"
#include "game/clientcmd/reload_script_manager.h"
#include "game/common/base_view.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/feature_tables.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/xui.h"
#include "host/util_ex.h"

namespace tavo {
namespace {

constexpr int kLabelSize = 20;
constexpr int kNameSize = 19;

// Brace notation, "return {Bag = {"MainBagView","BagView"},}": read as data, never run.
std::string QuickViewFile() { return UtilEx::getDataPath() + "files/temp/quick_open_view.txt"; }

std::shared_ptr<XLayout> ColouredLayout(Size size, Color3B color, int opacity) {
  auto layout = XUI::CreateLayout({}, size);
  layout->setBackGroundColor(color);
  layout->setBackGroundColorOpacity(opacity);
  return layout;
}

std::shared_ptr<XText> RedLabel(int size) {
  auto label = XUI::CreateText({}, {400, 30}, TextHAlignment::Center, "", size, COLOR3B::RED, TextVAlignment::Center);
  label->enableOutline({0, 0, 0, 255}, 1);
  return label;
}

// Compares the exact description, so a widget type named in neither IsContainer nor IsLeaf can be
// neither picked nor searched for children.
bool IsOfType(const Node& node, std::initializer_list<std::string_view> types) {
  const std::string_view type = node.getDescription();
  return std::find(types.begin(), types.end(), type) != types.end();
}

bool IsContainer(const Node& node) { return IsOfType(node, {"XLayout", "XListView", "XPageView", "XScrollView"}); }
bool IsLeaf(const Node& node) {
  return IsOfType(node, {"XButton", "XImage", "XLoadingBar", "XRichText", "XScale9Sprite", "XText", "XWidget"});
}

// The marks that design mode leaves on nodes, by tag.
constexpr int kNameTag = 0x7d51;   // the name label, `client_name`
constexpr int kFrameTag = 0x7d52;  // the frame of a text, `wh_frame_node`
constexpr int kXywhTag = 0x7d53;   // the position label of a moved node, `xywh_text`

// The open views, from the roots down through open definitions only.
void CollectOpenViews(ViewNode& node, std::vector<ViewNode*>& out) {
  // A closed definition cuts off everything below it. An open one without a view object is not
  // listed, but its children are still visited.
  if (!node.IsOpen()) return;
  if (node.view_obj) out.push_back(&node);
  for (ViewNode* child : node.child_group) CollectOpenViews(*child, out);
}

std::vector<ViewNode*> OpenViews() {
  std::vector<ViewNode*> views;
  if (FeatureTables* tables = FeatureTables::Find()) {
    for (ViewNode* root : tables->roots()) CollectOpenViews(*root, views);
  }
  return views;
}

std::string ClassName(const BaseView& view) {
  // Taken from the object and not from the declared BaseView, so it names the derived class.
  // Should demangling fail, the raw name is used.
  const char* mangled = typeid(view).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  // __cxa_demangle allocates with malloc, so the buffer is released with free, after its text has
  // been copied. After a failure it is null, which free accepts.
  std::free(demangled);
  // Drops the namespaces: "tavo::BagView" becomes "BagView".
  if (const size_t colon = name.rfind("::"); colon != name.npos) name = name.substr(colon + 2);
  return name;
}

}  // namespace

// On a 1280 x 720 screen the point (700, 300) becomes (60, -60).
Vec2 ReloadScriptManager::FromCentre(Vec2 point) {
  const Size screen = HandleRenderUnit().GetSize();
  return {point.x - screen.width / 2, point.y - screen.height / 2};
}

// --- Points and rectangles.

ReloadScriptManager::PointMark ReloadScriptManager::MakePoint() {
  const Size screen = HandleRenderUnit().GetSize();
  const Vec2 centre = {screen.width / 2, screen.height / 2};
  PointMark point;
  // Both lines and the mark hang on this root, so ClearAllPoint removes a whole point by removing
  // the root.
  point.point_root = XUI::CreateLayout(centre, screen);
  point.row_line = ColouredLayout({screen.width, 3}, COLOR3B::GREEN, 150);
  point.column_line = ColouredLayout({3, screen.height}, COLOR3B::GREEN, 150);
  point.move_mark = ColouredLayout({12, 12}, COLOR3B::RED, 200);
  point.mark_pos_text = RedLabel(kLabelSize);
  // 6 is half the mark's width, so the text is centred above it. As a child of the mark it moves
  // along when the mark is dragged.
  point.mark_pos_text->setPosition({6, 26});
  point.move_mark->addChild(point.mark_pos_text);
  for (const auto& layout : {point.row_line, point.column_line, point.move_mark}) {
    // With centred anchors a position means the middle of each part, so the lines cross exactly at
    // the mark.
    layout->setAnchorPoint(XUI::CENTER);
    point.point_root->addChild(layout);
  }
  point.move_mark->setName("point_mark");
  return point;
}

void ReloadScriptManager::UpdateLineMarkPos(PointMark& point, Vec2 at) {
  point.move_mark->setPosition(at);
  // The horizontal line follows only in y and the vertical one only in x, so both keep spanning
  // the screen.
  point.row_line->setPosition({point.row_line->getPosition().x, at.y});
  point.column_line->setPosition({at.x, point.column_line->getPosition().y});
  const Vec2 shown = FromCentre(at);
  point.mark_pos_text->setString(Format(Language::ClientCmd::PointPos, std::lround(shown.x), std::lround(shown.y)));
}

void ReloadScriptManager::AddPoint() {
  PointMark point = MakePoint();
  const Size screen = HandleRenderUnit().GetSize();
  point.row_line->setPosition({screen.width / 2, screen.height / 2});
  point.column_line->setPosition({screen.width / 2, screen.height / 2});
  HandleRenderUnit().AddUi(point.point_root, COMMON_CONSTS::ZORDER_MAX);
  // Read before push_back, so it is the place the new point will take. The listener keeps this
  // index and not a reference, because the list may move its elements as it grows.
  const size_t index = point_list_.size();
  point.move_mark->setTouchEnabled(true);
  point.move_mark->addTouchEventListener([this, index](Widget&, XuiTouchEventType phase, const Touch& touch) {
    // A touch event may still arrive after ClearAllPoint has emptied the list; the range check
    // then ignores it.
    if (phase == XuiTouchEventType::Moved && index < point_list_.size()) {
      UpdateLineMarkPos(point_list_[index], touch.getLocation());
    }
  });
  point_list_.push_back(point);
  UpdateLineMarkPos(point_list_.back(), {screen.width / 2, screen.height / 2});
}

void ReloadScriptManager::ClearAllPoint() {
  for (const PointMark& point : point_list_) point.point_root->removeFromParent();
  point_list_.clear();
}

void ReloadScriptManager::UpdateRectInfo(RectMark& rect) {
  // The rectangle is anchored at its centre, so the position shown is that of its middle.
  const Vec2 at = FromCentre(rect.rect->getPosition());
  const Size size = rect.rect->getContentSize();
  rect.pos_info_text->setString(Format(Language::ClientCmd::RectInfo, std::lround(at.x), std::lround(at.y),
                                       std::lround(size.width), std::lround(size.height)));
}

// Spans the first two points; further ones play no part. With fewer than two, or with both in the
// same place, nothing is added.
void ReloadScriptManager::AddRect() {
  if (point_list_.size() < 2) return;
  const Vec2 a = point_list_[0].move_mark->getPosition();
  const Vec2 b = point_list_[1].move_mark->getPosition();
  if (a.x == b.x && a.y == b.y) return;
  RectMark rect;
  // Marks at (100, 200) and (300, 260) give a size of 200 x 60 and a middle of (200, 230),
  // whichever was placed first.
  rect.rect = ColouredLayout({std::abs(a.x - b.x), std::abs(a.y - b.y)}, COLOR3B::BLUE, 100);
  rect.rect->setAnchorPoint(XUI::CENTER);
  rect.rect->setPosition({(a.x + b.x) / 2, (a.y + b.y) / 2});
  rect.rect->setName("measure_rect");
  rect.pos_info_text = RedLabel(kLabelSize);
  rect.pos_info_text->setPosition({rect.rect->getContentSize().width / 2, rect.rect->getContentSize().height / 2});
  rect.rect->addChild(rect.pos_info_text);
  HandleRenderUnit().AddUi(rect.rect, COMMON_CONSTS::ZORDER_MAX);
  const size_t index = rect_list_.size();
  rect.rect->setTouchEnabled(true);
  rect.rect->addTouchEventListener([this, index](Widget&, XuiTouchEventType phase, const Touch& touch) {
    if (phase != XuiTouchEventType::Moved || index >= rect_list_.size()) return;
    // The rectangle's middle jumps to the touch, and the text is then rewritten for the new place.
    rect_list_[index].rect->setPosition(touch.getLocation());
    UpdateRectInfo(rect_list_[index]);
  });
  rect_list_.push_back(rect);
  UpdateRectInfo(rect_list_.back());
}

void ReloadScriptManager::ClearAllRect() {
  for (const RectMark& rect : rect_list_) rect.rect->removeFromParent();
  rect_list_.clear();
}

// --- Design mode.

bool ReloadScriptManager::IsDesignShown() const { return design_layout_ && design_layout_->isVisible(); }

void ReloadScriptManager::ChangeDesignState() {
  // The layer is built on first use and hidden, so that the toggle at the end shows it. Later
  // calls only switch it. It covers the whole screen and takes touches itself, which is how the
  // design mode gets them.
  if (!design_layout_) {
    const Size screen = HandleRenderUnit().GetSize();
    design_layout_ = ColouredLayout(screen, COLOR3B::BLUE, 10);
    design_layout_->setAnchorPoint(XUI::CENTER);
    design_layout_->setPosition({screen.width / 2, screen.height / 2});
    design_layout_->setName("design_layout");
    design_layout_->setTouchEnabled(true);
    design_layout_->setVisible(false);
    design_layout_->addTouchEventListener([this](Widget&, XuiTouchEventType phase, const Touch& touch) {
      if (phase == XuiTouchEventType::Began) DesignTouchBegan(touch.getLocation());
      if (phase == XuiTouchEventType::Moved) DesignTouchMoved(touch.getLocation());
    });
    HandleRenderUnit().AddUi(design_layout_, COMMON_CONSTS::ZORDER_ERROR);
  }
  design_layout_->setVisible(!design_layout_->isVisible());
}

// Walks the tree parent before child and overwrites `picked` at each hit, so the last hit wins:
// the deepest node, or the later of two overlapping siblings. `containers` chooses whether
// containers or leaves can be picked.
NodePtr ReloadScriptManager::PickNode(const NodePtr& root, Vec2 point, bool containers) {
  NodePtr picked;
  const std::function<void(const NodePtr&)> walk = [&](const NodePtr& parent) {
    for (const NodePtr& child : parent->getChildren()) {
      // A label added to a layout is itself an XText, so without this check it would count as a
      // leaf and could be picked and dragged.
      const int tag = child->getTag();
      if (tag == kNameTag || tag == kFrameTag || tag == kXywhTag) continue;  // the aids' own marks
      const bool is_container = IsContainer(*child);
      const Size size = child->getContentSize();
      const bool selectable =
          size.width > 0 && size.height > 0 && child->isShown() && (containers ? is_container : IsLeaf(*child));
      if (selectable) {
        // Measured in the child's own space, so the bounds run from 0 to its content size,
        // wherever its parents stand. The edges count as inside.
        const Vec2 local = child->convertToNodeSpace(point);
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) picked = child;
      }
      // Containers are searched even when the touch misses them, since a child may reach beyond
      // its parent's bounds.
      if (is_container) walk(child);
    }
  };
  if (root) walk(root);
  return picked;
}

void ReloadScriptManager::DesignTouchBegan(Vec2 point) {
  began_point_ = point;
  began_time_ = NOW_TIME;
  // The selection is held weakly, so it does not keep nodes of a closed view alive.
  select_node_.reset();
  // With Alt held a touch picks containers, otherwise leaves.
  const bool containers = IsHodeOnKey(KeyCode::Alt);
  // Back to front, so that the node drawn last under the touch wins.
  std::vector<ViewNode*> views = OpenViews();
  std::ranges::stable_sort(views, {}, [](const ViewNode* node) { return node->view_obj->GetLocalZOrder(); });
  for (ViewNode* node : views) {
    BaseView* view = node->view_obj;
    if (!view->IsLoaded()) continue;
    view->ForEachNamed([](const std::string& name, const NodePtr& named) {
      // The tag check adds the name label once per node, however often the view is touched.
      if (!IsOfType(*named, {"XButton", "XLayout", "XRichText", "XText"}) || named->getChildByTag(kNameTag)) {
        return;
      }
      auto label = XUI::CreateText({named->getContentSize().width / 2, named->getContentSize().height}, {300, 24},
                                   TextHAlignment::Center, name, kNameSize, COLOR3B::GREEN, TextVAlignment::Center);
      named->addChild(label, 1000, kNameTag);
    });
    // A hit in a later view replaces an earlier one, while a miss leaves it standing.
    if (NodePtr hit = PickNode(view->GetRealRootNode(), point, containers)) select_node_ = hit;
  }
  const NodePtr selected = select_node_.lock();
  if (!selected) return;
  // A text's area is not visible by itself, so its first selection adds a frame of the content
  // size. The order -1 draws it behind the text, and the tag keeps it from being added twice.
  if (IsOfType(*selected, {"XRichText", "XText"}) && !selected->getChildByTag(kFrameTag)) {
    auto frame = ColouredLayout(selected->getContentSize(), COLOR3B::GREEN, 30);
    frame->setAnchorPoint(XUI::LEFT_BOTTOM);
    selected->addChild(frame, -1, kFrameTag);
  }
  // Kept together with began_point_ so that each move is worked out from the start and not from
  // the previous move.
  node_began_ = selected->getPosition();
}

void ReloadScriptManager::DesignTouchMoved(Vec2 point) {
  const NodePtr selected = select_node_.lock();
  if (!selected) return;
  // A node at (50, 80), with the touch going from (400, 300) to (410, 290), lands at (60, 70).
  const Vec2 at = {node_began_.x + point.x - began_point_.x, node_began_.y + point.y - began_point_.y};
  selected->setPosition(at);
  auto label = std::dynamic_pointer_cast<XText>(selected->getChildByTag(kXywhTag));
  if (!label) {
    label = XUI::CreateText({selected->getContentSize().width / 2, selected->getContentSize().height + 12}, {400, 24},
                            TextHAlignment::Center, "", kNameSize, COLOR3B::RED, TextVAlignment::Center);
    // Undoes the node's own scale, so that the label stays readable: scale 2 gives the label 0.5.
    // A scale of 0 has no inverse and is left alone.
    if (selected->getScale() != 0) label->setScale(1 / selected->getScale());
    selected->addChild(label, 1001, kXywhTag);
  }
  const Size size = selected->getContentSize();
  label->setString(Format(Language::ClientCmd::NodeInfo, std::lround(at.x), std::lround(at.y), std::lround(size.width),
                          std::lround(size.height)));
}

void ReloadScriptManager::SetNodeVisible() {
  // A hidden node stays selected, so a second call shows it again. That has to happen before the
  // next touch, because PickNode passes over nodes that are not shown.
  if (const NodePtr selected = select_node_.lock()) selected->setVisible(!selected->isVisible());
}

// --- The record of open views.

void ReloadScriptManager::SetViewMarkData() {
  FeatureTables* tables = FeatureTables::Find();
  if (!tables) return;
  std::map<std::string, std::string> marks;  // root key -> the deepest open link under it
  const std::function<void(ViewNode&)> walk = [&](ViewNode& node) {
    // Here a node without a view object ends the branch, unlike in CollectOpenViews.
    if (!node.view_obj || !node.IsOpen()) return;
    // Each open view overwrites its parent's entry under the same root key. If two branches are
    // open, the one walked last remains.
    marks[std::string(node.Root().Key())] = node.link;
    for (ViewNode* child : node.child_group) walk(*child);
  };
  for (ViewNode* root : tables->roots()) walk(*root);
  marks.erase("MainUi");
  std::string record = "return {";
  // For the root Bag the link "MainBagView#BagView" becomes Bag = {"MainBagView","BagView"}, the
  // form that OpenQuickView reads back.
  for (const auto& [root, link] : marks) record += Format("%s = {\"%s\"},", root, ReplaceAll(link, "#", "\",\""));
  record += "}";
  SysMsgCtrl::ErrorRemind(Format(Language::ClientCmd::QuickViewSet, ChatData::FormattingMsg(record)), true);
  if (!UtilEx::writeText(QuickViewFile(), record)) Log("[ReloadScriptManager] cannot write {}", QuickViewFile());
}

void ReloadScriptManager::OpenQuickView() {
  const auto text = UtilEx::readText(QuickViewFile());
  // No record has been written yet, or it cannot be read; nothing opens.
  if (!text) return;
  std::string error;
  const auto record = Value::ParseTable(*text, &error);
  if (!record || !record->IsObject()) return Log("{} is not a record of views: {}", QuickViewFile(), error);
  for (const auto& [root, path] : record->Members()) {
    // Entries that are not lists, and keys that are not strings, are passed over, so one odd entry
    // does not stop the rest.
    if (!path.IsArray()) continue;
    std::vector<std::string> keys;
    for (const Value& key : path.Items()) {
      if (key.IsString()) keys.push_back(key.AsString());
    }
    if (keys.empty()) continue;
    // Joining with "#" restores the link that SetViewMarkData split. The root key takes no part in
    // it, and a link that no longer has a definition is skipped.
    if (ViewNode* node = FindViewDef(Join(keys, "#"))) node->Open();
  }
}

// --- The top view's layouts.

void ReloadScriptManager::OpenUiPath() {
  ViewNode* def = nullptr;
  // The start is the last view in the manager's open list, else the first open root other than
  // Common and MainUi, else MainUi itself.
  if (ViewManager* views = ViewManager::Find(); views && !views->GetViewOpenList().empty()) {
    def = views->GetViewOpenList().back()->GetViewDef();
  }
  if (!def) {
    if (FeatureTables* tables = FeatureTables::Find()) {
      for (ViewNode* root : tables->roots()) {
        if (root->IsOpen() && root->Key() != "Common" && root->Key() != "MainUi") {
          def = root;
          break;
        }
      }
    }
  }
  if (def) {
    // Goes down to the innermost open definition, taking the first open child at each level.
    for (bool descended = true; descended;) {
      descended = false;
      for (ViewNode* child : def->child_group) {
        if (child->IsOpen()) {
          def = child;
          descended = true;
          break;
        }
      }
    }
  } else {
    def = &ViewDef("MainUi");
  }
  if (!def->view_obj) return Log("获取面板代码失败, 请增加返回数据 {}", def->link);
  Log("view_ui_cfg:{}", def->link);
  // Builds one line: the class name, then file and key of every layout entry, parted by spaces.
  std::string text = ClassName(*def->view_obj);
  for (const LayoutEntry& entry : def->view_obj->GetConfigTab()) {
    Log("{}", entry.file);
    text += Format(" %s %d", entry.file, entry.key);
  }
  // The clipboard gets the text in any case, so it can still be pasted when the current chat panel
  // has no edit box.
  if (XEditBox* input = ChatCtrl::GetEditTextByCurPanel()) input->setText(text);
  Input::getInstance().setClipboardText(text);
  ViewDef("Chat").Open();
}

}  // namespace tavo
