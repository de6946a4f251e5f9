#include "game/common/base_view.h"

#include <algorithm>

#include "base/log.h"
#include "core/render_unit.h"
#include "engine/opacity_as_one.h"
#include "game/common/view_manager.h"

namespace tavo {
namespace {

// Records 1 and 2 of this file are the window frame. A window lists them to ask for it; only the frame builds them.
constexpr char kFrameFile[] = "common_ui_cfg";

void QueuePagesForRelease(const ViewNode& node) {
  for (const ViewNode* child : node.child_group) {
    QueuePagesForRelease(*child);
    if (child->view_obj && child->view_obj->IsLoaded()) ViewManager::Instance().AddReleaseObj(*child->view_obj);
  }
}

}  // namespace

BaseView::BaseView() {
  if (IsDevChannel()) view_cache_time_ = ViewCacheTime::DEV;
}

BaseView::BaseView(ViewNode& view_def) : BaseView() {
  view_def_ = &view_def;
  ViewManager::Instance().RegisterView(*this, view_def);
}

// What the view listens to ends first: forgetting it may tell the frame's listeners, the view among them, that it
// closed, and the subclass's members are gone by now.
BaseView::~BaseView() {
  CancelOwned();
  if (ViewManager* manager = ViewManager::Find()) manager->Forget(*this);
}

void BaseView::UseCommonFrame(std::string title_img_path, const std::vector<std::string_view>& page_keys) {
  is_modal_ = true;
  is_back_rendertexture_ = true;
  title_img_path_ = std::move(title_img_path);
  config_tab_ = {{kFrameFile, 1}, {kFrameFile, 2}, {kFrameFile, 3}};
  // Tabs are children of the window's node, so a window that is not on the view tree can have none.
  if (!view_def_ && !page_keys.empty()) return ErrorLog("a window without a node of the view tree has no tabs");
  for (const std::string_view key : page_keys) btn_info_.push_back(&ViewDef(view_def_->link + "#" + std::string(key)));
}

bool BaseView::BuildsEntry(const LayoutEntry& entry) const { return entry.file != kFrameFile || entry.key > 2; }

bool BaseView::NeedsCommonView() const {
  return std::ranges::any_of(config_tab_, [](const auto& entry) { return entry.file == kFrameFile && entry.key == 1; });
}

bool BaseView::CreateRootNode() {
  View::CreateRootNode();
  if (view_def_) GetRootNode()->setName(view_def_->link);
  return true;
}

void BaseView::Open(std::optional<int> index) {
  if (!Prepare()) return;
  const Lifetime lifetime = GetLifetime();
  OpenOnly(index);
  if (lifetime.expired() || !IsOpen()) return;

  ViewManager& manager = ViewManager::Instance();
  if (is_back_rendertexture_ && !back_render_hold_) back_render_hold_ = manager.HoldBackRender();
  if (NeedsCommonView() && manager.frame()) manager.frame()->OpenCommonView(*this);
}

void BaseView::OpenOnly(std::optional<int> index) {
  CancelRelease();
  if (!Prepare()) return;
  const Lifetime lifetime = GetLifetime();
  // First, so that a dialog that a callback opens lies above this view.
  BringToFront();
  if (!IsOpen()) {
    SetVisible(true);
    OpenCallBack();
    if (lifetime.expired() || !IsOpen()) return;
  }
  ShowIndex(index.value_or(def_index_));
}

void BaseView::SetVisible(bool visible) {
  const bool was_open = IsOpen();
  View::SetVisible(visible);
  if (visible && !was_open) RunAction();
}

void BaseView::RunAction() {
  const auto root = GetRootNode();
  if (not_action_ || !root) return;
  const float drop = HandleRenderUnit().GetHeight() * std::pow(0.618f, 4.f);
  const double seconds = drop / 200;
  root->stopAllActions();
  root->attachment<OpacityAsOne>();
  root->setOpacity(97);
  root->setPosition(RestPosition() + Vec2(0, drop));
  root->runAction(Sequence(Spawn(EaseElasticOut(MoveBy(seconds, {0, -drop}), 1), FadeIn(seconds)), Call([this] {
                             GetRootNode()->setPosition(RestPosition());
                             GetRootNode()->setOpacity(255);
                           })));
}

void BaseView::Close() {
  if (!CloseThroughTree()) View::Close();
}

bool BaseView::CloseThroughTree() {
  if (!view_def_ || !view_def_->open || view_def_->view_obj != this) return false;
  ViewManager* manager = ViewManager::Find();
  if (!manager || manager->IsClosing(*this)) return false;
  manager->CloseViewByDef(*view_def_);
  return true;
}

void BaseView::CloseHelper() { view_def_ ? view_def_->Close() : Close(); }

void BaseView::CloseVisible() {
  SetVisible(false);
  back_render_hold_.Cancel();
  WindowFrame* frame = ViewManager::Instance().frame();
  if (frame && NeedsCommonView()) frame->CloseCommonView(*this);
}

void BaseView::ReleaseHelper() {
  if (view_def_) QueuePagesForRelease(*view_def_);
  ViewManager::Instance().AddReleaseObj(*this);
}

void BaseView::CreateTopTitle(const std::string& path, std::optional<Vec2> position, const NodePtr& parent) {
  if (NeedsCommonView()) return;
  const Size size = GetRootNode() ? GetRootNode()->getContentSize() : Size();
  ShowTitleImage(path.empty() ? title_img_path_ : path, position.value_or(Vec2(size.width / 2 - 22, size.height - 85)),
                 parent);
}

}  // namespace tavo
