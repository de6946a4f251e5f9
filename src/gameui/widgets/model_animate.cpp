/*
 * Keeps one sprite playing the animation that a path function gives for an id, a status and a
 * facing.
 */
#include "gameui/widgets/model_animate.h"

#include <utility>

namespace tavo {

ModelAnimate::ModelAnimate(AnimPathFunc path_func, const NodePtr& parent, int dir, std::string status)
    : anim_path_func_(std::move(path_func)), dir_default_(dir), anim_status_(std::move(status)) {
  if (parent) parent->addChild(anim_node_, 999, 999)->setPosition(parent->getContentCenter());
}

void ModelAnimate::Show(int anim_id) {
  dir_ = dir_default_;
  // The new id is stored before the comparison, so UpdateAnim already reads it.
  if (std::exchange(anim_id_, anim_id) != anim_id) UpdateAnim();
}

void ModelAnimate::SetFrameInterval(float seconds) {
  frame_interval_ = seconds;
  anim_node_->setFrameInterval(seconds);
}

void ModelAnimate::Turn(int step) {
  if (anim_id_ == -1) return;
  // Wraps at both ends: from 3 a step of 1 gives 0, from 0 a step of -1 gives 3.
  dir_ = TurnedQuarter(dir_, step);
  UpdateAnim();
}

void ModelAnimate::UpdateAnim() {
  if (anim_id_ <= 0) return anim_node_->setStop();
  if (!anim_path_func_) return;
  const auto [dir, flip] = GameMath::GetResDirNumAndFlipFlag(dir_);
  const ResPath::Anim anim = anim_path_func_(anim_id_, anim_status_, dir);
  anim_node_->setAnimate(anim.path, anim.name, loops_, frame_interval_, flip);
}

}  // namespace tavo
