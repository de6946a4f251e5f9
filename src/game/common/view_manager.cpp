/*
 * Turns requests on the view tree into windows on the screen. A request first rewrites the `open`
 * flags of the nodes, and UpdateViewVis then makes each view follow its flag; positions, related
 * windows and the list of full-screen windows are brought into line around that. Closed views wait
 * in a queue that a recurring callback empties one at a time. The registry, the queue and the open
 * list hold plain pointers, so a view must go through Forget before it is destroyed.
 */
#include "game/common/view_manager.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "game/common/base_view.h"
#include "game/common/common_strings.h"
#include "game/common/feature_tables.h"
#include "game/common/game_cond_mgr.h"
#include "platform/agent_adapter.h"
#include "platform/platform.h"

namespace tavo {
namespace {

void SetRecursiveOpenState(ViewNode& node, bool open) {
  node.open = open;
  for (ViewNode* child : node.child_group) SetRecursiveOpenState(*child, open);
}

bool HasAnyView(const ViewNode& node) {
  return node.HasView() || std::ranges::any_of(node.child_group, [](auto* child) { return HasAnyView(*child); });
}

// Opens the path from the root down to `node` as far as it has views, and answers where it ended.
ViewNode& OpenPath(ViewNode& node) {
  // The recursion marks the root first, even one without a view. An answer other than the parent
  // means that the path broke off higher up: for "A#B#C" with B unwritten, B's call answers A, and
  // C's call sees that A is not B and passes A on.
  if (node.parent) {
    ViewNode& reached = OpenPath(*node.parent);
    if (&reached != node.parent || !node.HasView()) return reached;
  }
  node.open = true;
  return node;
}

// Starts where OpenPath ended, so when the node asked for is unwritten, the defaults of the
// ancestor reached open instead. A missing child or a failing condition ends the chain.
void SetDefaultOpen(const ViewNode& node) {
  ViewNode* child = node.Child(node.default_child);
  if (!child || !child->CanOpen()) return;
  child->open = true;
  SetDefaultOpen(*child);
}

void UpdateViewRootPos(const ViewNode& node, bool follow) {
  if (node.offsets.empty()) return;
  std::optional<Vec2> offset;
  for (const auto& [link, by] : node.offsets) {
    const ViewNode& other = ViewDef(link);
    if (!offset && node.open && other.open) offset = by;
    // The first match has set the offset, but the loop goes on so that each partner moves too.
    // Passing false stops there; two windows that name each other would otherwise recurse without
    // end.
    if (follow) UpdateViewRootPos(other, false);
  }
  if (node.view_obj) node.view_obj->SetRootNodeOffPos(offset.value_or(Vec2()), true);
}

void UpdateRelationViewVis(const ViewNode& root) {
  for (const auto& [when_open, link, open] : root.relations) {
    if (when_open != root.open) continue;
    ViewNode& related = ViewDef(link);
    // Leaving alone what is already so keeps two windows that follow each other from looping.
    if (related.open == open) continue;
    open ? void(related.Open()) : related.Close();
  }
}

}  // namespace

// A second manager is reported, and takes over: the views made after it register with it.
ViewManager::ViewManager() {
  TakeInstance();
  AddRunObj([this](double, double) { ReleaseNext(); }, 15);
}

void ViewManager::RegisterView(BaseView& view, ViewNode& node) {
  if (node.link.empty()) return;  // the stand-in for an unknown link, which has been reported
  if (node.view_obj) return ErrorLog("[ViewManager]:Attempt to create {} twice!", node.link);
  node.view_obj = &view;
  registered_.push_back(&node);
}

void ViewManager::Forget(BaseView& view) {
  std::erase_if(registered_, [&view](ViewNode* node) {
    // A duplicate that RegisterView turned away must not clear the node of the view that holds it.
    if (node->view_obj != &view) return false;
    node->view_obj = nullptr;
    node->open = false;
    return true;
  });
  std::erase(release_obj_list_, &view);
  std::erase(view_open_list_, &view);
  if (frame_ && view.IsOpen()) frame_->CloseCommonView(view);
}

bool ViewManager::OpenViewByDef(ViewNode& node) {
  // A node without a name has no tab label either: the trace points to whoever opens it.
  if (node.name.empty()) DebugLog("查找打开面板的代码位置,屏蔽打印需ViewDef中的name不为空字符串: {}", node.link);
  if (!node.CanOpen()) return Refuse(node);
  ViewNode& root = node.Root();
  if (!root.HasView() && !HasAnyView(node)) return false;
  DebugLog("viewLink: {}", node.link);

  // Clearing the whole tree first is what closes siblings: going from "Role#Inner" to another
  // child leaves Inner unmarked, and UpdateViewVis closes it.
  SetRecursiveOpenState(root, false);
  SetDefaultOpen(OpenPath(node));
  UpdateViewRootPos(root, true);
  UpdateViewVis(root);
  UpdateRelationViewVis(root);
  UpdateViewOpenList(root, true);
  return true;
}

bool ViewManager::Refuse(ViewNode& node) {
  // Checking the fallback's condition here keeps OpenViewByDef from coming back to Refuse. The
  // result is then the fallback's, so it can be true though the node asked for stayed shut.
  if (const std::string& link = node.Root().fallback; !link.empty() && ViewDef(link).CanOpen()) {
    return OpenViewByDef(ViewDef(link));
  }
  const GameCondMgr& conditions = GameCondMgr::Instance();
  if (IS_ON_CROSSSERVER && !conditions.GetRecord(node.v_open_cond)[GameCondType::IsOnCrossserver].AsBool()) {
    DispatchEvent(OPEN_REFUSED, Language::Common::IsOnCrossserver);
  } else {
    DispatchEvent(OPEN_REFUSED, conditions.GetTip(node.v_open_cond).value_or("功能未开启"));
  }
  return false;
}

bool ViewManager::OpenViewByStr(std::string_view link) {
  ViewNode* node = FindViewDef(link);
  return node && OpenViewByDef(*node);
}

void ViewManager::CloseViewByDef(ViewNode& node) {
  ViewNode& root = node.Root();
  // Closing a child leaves the root's flag set, so the relations for an open root are applied and
  // the open list stays as it is.
  SetRecursiveOpenState(node, false);
  UpdateViewRootPos(root, true);
  UpdateRelationViewVis(root);
  UpdateViewVis(node);
  UpdateViewOpenList(root, false);
}

void ViewManager::CloseAllView() {
  for (ViewNode* root : FeatureTables::Instance().roots()) {
    if (root->open && !root->cannotbeclose) CloseViewByDef(*root);
  }
}

void ViewManager::FlushViewByStr(std::string_view link, int index, const std::string& key, const Value& params) {
  if (ViewNode* node = FindViewDef(link)) node->Flush(index, key, params);
}

// A node before its children, which build into their root's view.
void ViewManager::UpdateViewVis(const ViewNode& node) {
  if (BaseView* view = node.view_obj; view && node.open) {
    view->Open();
  } else if (view) {
    // Marked, so that the view closes itself rather than asking the tree again.
    const BaseView* const outer = std::exchange(closing_, view);
    view->Close();
    // Close may run callbacks that close another view through the tree, so the outer mark is put
    // back, not cleared.
    closing_ = outer;
  } else if (AgentAdapter::Instance().GetSpid() == "dev") {
    DebugLog("[ViewManager]:not register view {}", node.link);
  }
  for (const ViewNode* child : node.child_group) UpdateViewVis(*child);
}

void ViewManager::UpdateViewOpenList(const ViewNode& root, bool opening) {
  BaseView* view = root.view_obj;
  if (!view) return;
  const bool is_top = !view_open_list_.empty() && view_open_list_.back() == view;
  const bool is_full = is_top || view->IsBackRenderTexture() || (frame_ && frame_->GetTopView() == view);
  // A view may have closed itself while it was being opened.
  const bool changes =
      opening ? !is_top && view->IsOpen() : !root.open && std::ranges::count(view_open_list_, view) > 0;
  if (!is_full || !changes) return;

  // Erasing before the push moves a reopened window to the end without a duplicate: opening A on
  // [A, B] gives [B, A] and hides B. Closing B on [A, B] leaves [A], which shows again.
  std::erase_if(view_open_list_, [view](const BaseView* other) { return other == view || !other->IsOpen(); });
  if (opening) view_open_list_.push_back(view);
  BaseView* top = view_open_list_.empty() ? nullptr : view_open_list_.back();
  for (BaseView* window : view_open_list_) window->GetRealRootNode()->setVisible(window == top);
  if (top) top->RunAction();
  if (frame_) frame_->Replace(top && frame_->GetTopView() == top);
}

UiNodeAnswer ViewManager::GetUiNode(std::string_view link, std::string_view node_name) const {
  const ViewNode* node = FindViewDef(link);
  return node && node->view_obj ? node->view_obj->OnGetUiNode(node_name) : UiNodeAnswer();
}

std::vector<std::string> ViewManager::GetOpenLinks() const {
  std::vector<std::string> links;
  for (const ViewNode* node : registered_) {
    // The flag alone is not enough, since a view can be closed while its node is still marked.
    if (node->open && node->view_obj->IsOpen()) links.push_back(node->link);
  }
  std::ranges::sort(links);
  return links;
}

void ViewManager::AddReleaseObj(BaseView& view) {
  if (std::ranges::count(release_obj_list_, &view) == 0) release_obj_list_.push_back(&view);
}

void ViewManager::ReleaseNext() {
  if (release_obj_list_.empty()) return;
  BaseView* view = release_obj_list_.front();
  release_obj_list_.pop_front();
  // Asked only now, because the view's state may have changed while it waited. One that refuses
  // has left the queue and needs another AddReleaseObj.
  if (view->CanRelease()) view->Release();
}

Handle ViewManager::HoldBackRender() {
  // Only the steps from 0 to 1 and from 1 to 0 are announced; a second holder changes just the
  // count.
  if (++*back_render_holds_ == 1) DispatchEvent(BACK_RENDER_CHANGE, true);
  return OnCancel([this, weak = std::weak_ptr(back_render_holds_)] {
    // The handle can outlive the manager. The count dies with it, so a failed lock keeps `this`
    // from being used.
    const auto holds = weak.lock();
    if (holds && --*holds == 0) DispatchEvent(BACK_RENDER_CHANGE, false);
  });
}

}  // namespace tavo
