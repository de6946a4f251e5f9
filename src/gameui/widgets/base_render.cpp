#include "gameui/widgets/base_render.h"

#include <fmt/core.h>

#include <utility>

#include "base/log.h"
#include "game/common/res_path.h"
#include "gameui/layout_generator.h"
#include "gameui/step_pool.h"
#include "gameui/xui.h"

namespace tavo {

BaseRender::BaseRender() : view_(XLayout::create()) {}

BaseRender::~BaseRender() { view_->removeFromParent(); }

void BaseRender::PlaceAt(const Placeholder& spot, std::optional<int> zorder) {
  spot.Add(view_, zorder)->setAnchorPoint(XUI::CENTER);
}

void BaseRender::SetIndex(int index) {
  index_ = index;
  view_->setName(fmt::format("item_{}", index + 1));
}

void BaseRender::SetUiConfig(LayoutPtr ui_config, bool build_now) {
  if (ui_config) SetContentSize({ui_config->w, ui_config->h});
  // Children are built once: a later record only sizes the view, and is not held.
  if (is_ui_created_) return;
  ui_config_ = std::move(ui_config);
  if (build_now) CreateChild();
}

void BaseRender::SetContentSize(Size size) {
  if (size == view_->getContentSize()) return;
  view_->setContentSize(size);
  const Node* inner = view_->getParent();
  if (auto* list = inner ? dynamic_cast<XListView*>(inner->getParent()) : nullptr) list->requestRefreshView();
}

void BaseRender::Flush() {
  if (!is_use_step_calc_) return Step();
  if (!step_) step_ = StepPool::Instance().AddStep([this] { Step(); });
}

void BaseRender::Step() {
  CreateChild();
  OnFlush();
  // A row selected before its layout was built makes its highlight now, on what the highlight stands on.
  if (std::exchange(effect_waits_for_ui_, false) && is_select_ && !select_effect_) AddSelectEffect();
}

void BaseRender::CreateChild() {
  if (std::exchange(is_ui_created_, true)) return;
  if (const LayoutPtr ui_config = std::exchange(ui_config_, nullptr)) {
    built_layout_ = ui_config->name;
    XUI::Parse(*ui_config, view_, *this);
  }
  CreateChildCallBack();
}

std::optional<std::string> BaseRender::BuiltLayoutName() const {
  if (!is_ui_created_) return std::nullopt;
  return fmt::format("the render \"{}\"", built_layout_.empty() ? view_->getName() : built_layout_);
}

void BaseRender::AddClickEventListener(std::function<void()> callback, bool hit_scale) {
  click_callback_ = std::move(callback);
  view_->setTouchEnabled(true);
  if (hit_scale) view_->setIsHittedScale(true);
  view_->addClickEventListener([this] { OnClick(); });
}

void BaseRender::OnClick() { notify(click_callback_); }

void BaseRender::SetSelect(bool selected) {
  if (selected == is_select_ || !CanSelect()) return;
  is_select_ = selected;
  if (selected && !select_effect_) {
    AddSelectEffect();
    if (!select_effect_ && !is_ui_created_) effect_waits_for_ui_ = true;
  }
  if (select_effect_) select_effect_->setVisible(selected);
  OnSelectChange(selected);
}

void BaseRender::AddSelectEffect() {
  select_effect_ = CreateSelectEffect();
  // A highlight that its maker left loose still belongs on the row.
  if (select_effect_ && !select_effect_->getParent()) view_->addChild(select_effect_, select_effect_->getLocalZOrder());
}

void BaseRender::SetIgnoreDataToSelect(bool ignore) {
  if (ignore_data_to_select_ && !ignore) SetSelect(false);
  ignore_data_to_select_ = ignore;
}

NodePtr BaseRender::CreateSelectEffect() {
  const Size size = view_->getContentSize();
  const auto highlight = view_->addChild(
      XUI::CreateImageViewScale9(size.Center() + Vec2(1, 0), {size.width + 4, size.height + 4},
                                 ResPath::GetCommon("img9_285")),
      999);
  // Without its picture the highlight draws nothing; the selection itself still holds.
  if (!highlight->hasTexture()) ErrorLog("BaseRender:CreateSelectEffect fail");
  return highlight;
}

NodePtr BaseRender::RowFrame(const std::string& path, Size grow, Vec2 shift) const {
  const Size size = view_->getContentSize();
  NodePtr frame =
      XUI::CreateImageViewScale9(size.Center() + shift, {size.width + grow.width, size.height + grow.height}, path);
  if (!frame) {
    Log("BaseRender:CreateSelectEffect fail");
    return nullptr;
  }
  // Over the row's background, which is its first child, and under what the row shows.
  return view_->addChild(frame, 0);
}

}  // namespace tavo
