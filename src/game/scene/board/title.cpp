/*
 * Keeps one title's effect as a child of a fixed-size layout, and rebuilds it only when the title
 * id or the role it is looked up for changes.
 */
#include "game/scene/board/title.h"

#include "core/render_unit.h"
#include "game/scene/scene_hub.h"

namespace tavo {

Title::Title() : view_(XLayout::create(160, 70)) { view_->setAnchorPoint(0.5f, 0.5f); }

void Title::SetTitleId(int title_id, std::optional<uint32_t> role_id) {
  if (title_id == title_id_ && role_id == role_id_) return;
  // RemoveAll resets the id to -1, so it has to come before the new id is stored.
  RemoveAll();
  title_id_ = title_id;
  role_id_ = role_id;
  view_->setVisible(title_id >= 0);
  if (title_id >= 0) CreateTitleEffect(SceneHub::TitleEffect(title_id, role_id));
}

void Title::CreateTitleEffect(int effect_id) {
  if (effect_id != 0) RenderUnit::CreateEffect(effect_id, view_, {.zorder = 10});
}

void Title::MakeGray(bool grey) {
  for (const NodePtr& child : view_->getChildren()) child->setGrey(grey);
}

void Title::RemoveAll() {
  title_id_ = -1;
  view_->removeAllChildren();
}

}  // namespace tavo
