/*
 * Shows one animation under a node of its own, found by id, status and facing through a path
 * function, with an optional effect added. Showing, turning and adding an effect all go through
 * Show, which discards the old sprite and builds a new one from the stored settings. Setters store
 * their value for the next Show, and a few also pass it to the sprite now on screen, which is held
 * only weakly.
 */
#include "gameui/common/common_display.h"

#include "core/render_unit.h"

namespace tavo {

CommonDisplay::CommonDisplay(const NodePtr& parent, AnimPathFunc path_func, int dir, std::string status)
    : anim_path_func_(std::move(path_func)), dir_(dir), dir_default_(dir), anim_status_(std::move(status)) {
  if (parent) parent->addChild(anim_node_, 999, 999)->setPosition(parent->getContentCenter());
}

CommonDisplay::~CommonDisplay() {
  if (add_effect_) add_effect_->removeFromParent();
}

void CommonDisplay::Show(int anim_id, bool keep_direction, Vec2 position, int zorder) {
  if (!anim_path_func_) return;
  if (!keep_direction) dir_ = dir_default_;
  // ClearAnim sets anim_id_ to -1, so the new id must be stored after it.
  ClearAnim();
  anim_id_ = anim_id;

  // DirLeft borrows the DirRight animation and flips the sprite.
  const bool mirror = dir_ == GameMath::DirLeft;
  const ResPath::Anim anim = anim_path_func_(anim_id, anim_status_, mirror ? GameMath::DirRight : dir_);
  const auto sprite = RenderUnit::CreateAnimSprite(anim, frame_time_, loops_, mirror);
  sprite->setIsPauseLastFrame(is_pause_lastframe_);
  if (elapsed_time_) sprite->setElapsed(*elapsed_time_);
  sprite->setPosition(position);
  frame_animate_ = anim_node_->addChild(sprite, zorder, zorder);
  CreateAddEffect();
}

void CommonDisplay::ClearAnim() {
  anim_node_->removeAllChildren();
  anim_id_ = -1;
}

void CommonDisplay::Turn(int step) {
  if (anim_id_ == -1) return;
  dir_ = TurnedQuarter(dir_, step);
  Show(anim_id_, true);
}

void CommonDisplay::AddEfffect(const AddedEffect& effect) {
  add_effect_t_ = effect;
  if (anim_id_ != -1) Show(anim_id_, true);
}

void CommonDisplay::CreateAddEffect() {
  const auto& [effect_id, frame_time, zorder, position] = add_effect_t_;
  if (add_effect_) add_effect_->removeFromParent();
  add_effect_ = {};
  if (effect_id > 0) add_effect_ = RenderUnit::CreateEffect(effect_id, anim_node_, {position, zorder, frame_time});
}

void CommonDisplay::SetPathFunc(AnimPathFunc path_func) {
  // A null function keeps the old one, but the added effect is forgotten either way.
  if (path_func) anim_path_func_ = std::move(path_func);
  add_effect_t_ = {};
}

void CommonDisplay::SetElapsed(float seconds) {
  // Kept so that Show can give the same time to later sprites.
  elapsed_time_ = seconds;
  if (frame_animate_) frame_animate_->setElapsed(seconds);
}

void CommonDisplay::SetIsPauseLastFrame(bool hold) {
  is_pause_lastframe_ = hold;
  if (frame_animate_) frame_animate_->setIsPauseLastFrame(hold);
}

void CommonDisplay::SetViewRect(const Rect& rect) {
  if (frame_animate_) frame_animate_->setViewRect(rect);
}

void CommonDisplay::CancelUseViewRect() {
  if (frame_animate_) frame_animate_->cancelUseViewRect();
}

}  // namespace tavo
