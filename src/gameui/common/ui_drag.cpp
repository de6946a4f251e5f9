#include "gameui/common/ui_drag.h"

#include <typeinfo>
#include <utility>

#include "core/render_unit.h"

namespace tavo {
namespace {

constexpr float kWeakDistance = 40;
constexpr double kFlyBackSeconds = 0.2;

}  // namespace

UiDragBase::UiDragBase() { UiDragMgr::Instance().AddUiDrag(*this); }

UiDragBase::~UiDragBase() {
  Attach(nullptr, {}, false, {});
  if (auto* manager = UiDragMgr::Find()) manager->RemoveUiDrag(*this);
}

void UiDragBase::Attach(std::shared_ptr<Widget> ui, std::string area_name, bool has_source,
                        std::optional<bool> need_call_back) {
  const bool listens = ui && has_source && !is_lock_;
  // A row that is only refreshed goes on being dragged.
  if (ui != ui_ || !listens) {
    // Both calls need the old widget, so they come before ui_ is replaced.
    PutBack();
    if (listens_) ui_->addTouchEventListener(nullptr);
  }
  ui_ = std::move(ui);
  listens_ = listens;
  drag_area_name_ = std::move(area_name);
  need_call_back_ = need_call_back.value_or(need_call_back_);
  if (!listens) return;
  scale_ = ui_->getScale();
  ui_->setTouchEnabled(true);
  ui_->setIsHittedScale(false);
  ui_->addTouchEventListener(
      [this](Widget&, TouchPhase phase, const Touch& touch) { OnTouch(phase, touch.getLocation()); });
}

void UiDragBase::OnTouch(TouchPhase phase, Vec2 location) {
  if (phase == TouchPhase::Began) return Begin(location);
  if (state_ != State::Dragging) return;
  if (phase == TouchPhase::Moved) {
    proxy_->setPosition(location);
    return notify(on_move_);
  }
  // The callbacks run by Drop may delete this drag. When a flight back begins, the end or cancel
  // callback comes before Complete; otherwise it comes after.
  const auto life = Life();
  Drop(location);
  if (!life.expired()) notify(phase == TouchPhase::Ended ? on_end_ : on_cancel_);
}

void UiDragBase::Begin(Vec2 location) {
  if (is_lock_ || state_ != State::Idle) return;
  const auto life = Life();
  // Called through a copy, because the callback may delete the drag and on_began_ with it.
  const auto make_proxy = on_began_;
  const NodePtr proxy = make_proxy ? make_proxy() : nullptr;
  if (life.expired() || !listens_) return;

  state_ = State::Dragging;
  ui_orgin_parent_ = ui_->getParent();
  ui_orgin_pos_ = ui_->getPosition();
  orgin_world_pos_ = location;
  proxy_ = HandleRenderUnit().GetCoreScene().addChildToRenderGroup(proxy ? proxy : ui_, GRQ_UI_UP);
  proxy_->setScale(scale_);
  proxy_->setPosition(location);
  if (!proxy) return;
  // A widget that has left the scene hears no more of its touch, so nothing else would take the proxy away.
  proxy->runAction(EveryFrame([this](float) {
    if (!ui_->isInScene()) PutBack();
  }));
}

void UiDragBase::Drop(Vec2 location) {
  // A drop 30 across and 20 up from the start is about 36 away, so weak; one at exactly 40 is not.
  const bool weak = (location - orgin_world_pos_).Length() < kWeakDistance;
  UiDragBase* target = UiDragMgr::Instance().GetHitUiDrag(*this, location);
  if (target || !flies_back_ || !need_call_back_) {
    // Worked out before PutBack and the callbacks, which may move or delete the target.
    const Vec2 point = target ? target->ui_->getParent()->convertToNodeSpace(location) : Vec2();
    PutBack();
    return Complete(target, point, weak);
  }
  state_ = State::FlyingBack;
  proxy_->stopAllActions();
  proxy_->runAction(Sequence(MoveTo(kFlyBackSeconds, orgin_world_pos_), Call([this, weak] {
                               PutBack();
                               Complete(nullptr, {}, weak);
                             })));
}

void UiDragBase::PutBack() {
  // State and proxy are cleared first, so a repeated call finds no proxy and does nothing.
  const State state = std::exchange(state_, State::Idle);
  const NodePtr proxy = std::exchange(proxy_, nullptr);
  if (!proxy) return;
  if (proxy != ui_ || !ui_orgin_parent_) return proxy->removeFromParent();
  if (state == State::FlyingBack) ui_->stopAllActions();
  ui_orgin_parent_->addChild(ui_)->setPosition(ui_orgin_pos_);
}

UiDragBase* UiDragMgr::GetHitUiDrag(const UiDragBase& dragged, Vec2 screen_point) const {
  for (UiDragBase* drag : uidrag_list_) {
    const Widget* ui = drag->GetUi().get();
    if (!ui || ui == dragged.GetUi().get() || !ui->getParent() || drag->IsLock()) continue;
    // Complete casts the target to its own class without a check, so the types must match exactly.
    if (typeid(*drag) != typeid(dragged)) continue;
    const Vec2 point = ui->getParent()->convertToNodeSpace(screen_point);
    const Rect box = ui->getBoundingBox();
    if (point.x > box.x && point.x < box.Right() && point.y > box.y && point.y < box.Top()) return drag;
  }
  return nullptr;
}

}  // namespace tavo
