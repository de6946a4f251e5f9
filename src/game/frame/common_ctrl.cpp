#include "game/frame/common_ctrl.h"

#include <algorithm>

#include "core/render_unit.h"
#include "game/frame/common_view.h"

namespace tavo {
namespace {

// Stands on a tab's node so that the tree passes through it, and supplies its second row of tabs.
class TabGroup : public BaseView {
 public:
  TabGroup(ViewNode& group, std::vector<ViewNode*> pages) : BaseView(group) {
    btn_info_ = std::move(pages);
    if (!btn_info_.empty()) return;
    std::ranges::copy_if(group.child_group, std::back_inserter(btn_info_), [](auto* page) { return !!page->order; });
    std::ranges::stable_sort(btn_info_, {}, [](auto* page) { return *page->order; });
  }

  void Open(std::optional<int>) override { is_popup_ = true; }
  void Close() override { is_popup_ = false; }
};

// A point of a node in `view`, in the view's root. That coincides with the frame's, though the two may be moving.
Vec2 InRoot(const BaseView& view, const Node& node, Vec2 point) {
  const auto root = view.GetRootNode();
  return root ? root->convertToNodeSpace(node.convertToWorldSpace(point)) : point;
}

}  // namespace

// A second controller is reported, and takes over as the frame.
CommonCtrl::CommonCtrl() : common_view_(std::make_unique<CommonView>(*this)) {
  TakeInstance();
  ViewManager::Instance().SetFrame(this);
}

CommonCtrl::~CommonCtrl() {
  if (ViewManager::Instance().frame() == this) ViewManager::Instance().SetFrame(nullptr);
}

void CommonCtrl::OpenCommonView(BaseView& window) {
  const bool was_on_top = GetTopView() == &window;
  std::erase(view_open_list_, &window);
  view_open_list_.push_back(&window);
  // The window has just come to the front, and the frame belongs over it. A new top is the view manager's to show.
  if (was_on_top) common_view_->Refresh();
  Fire(OtherEventType::COMMON_VIEW_CHANGE, CommonViewChange::Open);
}

// Those that listen hear of every close of a framed window, whether or not it was in the stack.
void CommonCtrl::CloseCommonView(BaseView& window) {
  if (std::erase(view_open_list_, &window) > 0) view_open_list_.empty() ? common_view_->Hide() : common_view_->Flush();
  Fire(OtherEventType::COMMON_VIEW_CHANGE, CommonViewChange::Close);
}

void CommonCtrl::CoverPageTabs(const BaseView& window, bool covered) {
  if ((covered ? covered_.insert(&window).second : covered_.erase(&window) > 0) && GetTopView() == &window) {
    common_view_->Flush();
  }
}

void CommonCtrl::Replace(bool shown) {
  common_view_->Hide();
  if (shown) common_view_->Open();
}

void CommonCtrl::AddSubViewDef(ViewNode& group, std::vector<ViewNode*> pages) {
  common_sub_list_.push_back(std::make_unique<TabGroup>(group, std::move(pages)));
}

void CommonCtrl::ShowPower(BaseView& view, bool show, std::optional<Vec2> position, bool bg_vis) {
  if (!show) return common_view_->ShowPower(nullptr);
  if (const Placeholder* spot = view.FindPh("ph_power"); spot && !position) {
    position = InRoot(view, *spot->parent.get(), spot->Position());
  }
  view.show_power = std::make_shared<PowerRequest>(PowerRequest{position.value_or(Vec2()), bg_vis});
  common_view_->ShowPower(view.show_power);
}

void CommonCtrl::FlushPower(int64_t value, bool animate) { common_view_->Power().SetNumber(value, animate); }

void CommonCtrl::StopPowerAnimation() { common_view_->Power().StopAnimation(); }

void CommonCtrl::SetBgVisible(bool visible) { common_view_->Power().SetBgVisible(visible); }

int64_t CommonCtrl::GetPower() const { return common_view_->Power().GetPowerValue(); }

void CommonCtrl::PlayEffectOnce(const BaseView& view, Vec2 offset, int effect_id, std::function<void()> on_end,
                                std::optional<float> frame_time) {
  RenderUnit::PlayEffectOnce(effect_id, common_view_->GetRootNode(),
                             {InRoot(view, *view.GetView(), offset), 9999, frame_time.value_or(FrameTime::Effect)},
                             std::move(on_end));
}

RoleDisplay& CommonCtrl::CreateRoleDisplay(const BaseView& view, Vec2 offset, float scale, bool has_nameboard) {
  std::optional<RoleDisplay>& display = common_view_->Model();
  if (!display) display.emplace(common_view_->GetRootNode(), -1, RoleDisplayOptions{.has_nameboard = has_nameboard});
  display->SetPosition(InRoot(view, *view.GetView(), offset));
  display->SetScale(scale);
  display->SetVisible(true);
  return *display;
}

void CommonCtrl::FlushRoleDisplay(bool visible, const RoleVo& vo) {
  std::optional<RoleDisplay>& display = common_view_->Model();
  if (!display || !common_view_->IsOpen()) return;
  display->SetVisible(visible);
  display->SetRoleVo(vo);
}

void CommonCtrl::AddNode(const NodePtr& node, std::function<void()> on_cleanup, std::optional<Vec2> position,
                         int zorder) {
  const auto root = common_view_->GetRootNode();
  if (!root) return;
  if (!position && node->getParent()) position = InRoot(*common_view_, *node->getParent(), node->getPosition());
  root->addChild(node, zorder)->setPosition(position.value_or(Vec2()));
  if (on_cleanup) node->onCleanup(std::move(on_cleanup));
}

}  // namespace tavo
