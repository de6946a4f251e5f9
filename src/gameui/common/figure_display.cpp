/*
 * Draws a figure as a stack of animated sprites under one root node, where the layer number serves
 * as both z-order and tag. Setters and turns change a stored value and then call the virtual Show,
 * which works out the paths again and hands each part to ChangeLayerResFrameAnim. That method
 * creates, updates or removes the layer's sprite, so sprites are reused from one redraw to the
 * next. MonsterDisplay supplies the body, weapon and wings.
 */
#include "gameui/common/figure_display.h"

#include "game/common/common_consts.h"
#include "game/common/game_vo.h"

namespace tavo {

using namespace GameMath;

FigureDisplay::FigureDisplay(const NodePtr& parent, int zorder, float delay_per_unit)
    : delay_per_unit_(delay_per_unit) {
  if (parent) parent->addChild(root_node_, zorder, zorder);
}

std::shared_ptr<AnimateSprite> FigureDisplay::GetLayer(int layer) const {
  // A lent sprite is no longer found by tag under the root, so it is looked up here first. It
  // counts only while it has a parent; once it is detached, the root is searched again and a new
  // sprite can take the layer.
  const auto lent = lent_layers_.find(layer);
  if (lent != lent_layers_.end() && lent->second && lent->second->getParent()) return lent->second.lock();
  return root_node_->getChildByTag<AnimateSprite>(layer);
}

std::shared_ptr<AnimateSprite> FigureDisplay::LendLayer(int layer) {
  auto sprite = GetLayer(layer);
  lent_layers_[layer] = sprite;
  return sprite;
}

std::vector<std::shared_ptr<AnimateSprite>> FigureDisplay::GetLayers() const {
  std::vector<std::shared_ptr<AnimateSprite>> layers;
  for (const NodePtr& child : root_node_->getChildren()) {
    if (auto sprite = std::dynamic_pointer_cast<AnimateSprite>(child)) layers.push_back(std::move(sprite));
  }
  return layers;
}

void FigureDisplay::TurnLeft() {
  // Relies on DirUp being the lowest facing and DirLeft the highest one used: a step left from
  // DirUp wraps to DirLeft, and TurnRight wraps the other way.
  dir_number_ = dir_number_ > DirUp ? dir_number_ - 1 : DirLeft;
  Show();
}

void FigureDisplay::TurnRight() {
  dir_number_ = dir_number_ < DirLeft ? dir_number_ + 1 : DirUp;
  Show();
}

void FigureDisplay::SetDelayPerUnit(float seconds) {
  delay_per_unit_ = seconds;
  if (HasBody()) Show();
}

void FigureDisplay::MakeGray(bool grey) {
  for (const auto& sprite : GetLayers()) sprite->setGrey(grey);
}

void FigureDisplay::ChangeLayerResFrameAnim(int layer, const std::optional<ResPath::Anim>& anim,
                                            const LayerLook& look) {
  auto sprite = GetLayer(layer);
  if (!anim) {
    if (sprite) sprite->removeFromParent();
    return;
  }
  if (!sprite) sprite = root_node_->addChild(AnimateSprite::create(), layer, layer);
  // A lent sprite under another node keeps the place and scale its borrower gave it, and takes
  // only the new animation below.
  if (sprite->getParent() == root_node_.get()) {
    if (look.position) sprite->setPosition(*look.position);
    if (look.scale) sprite->setScale(*look.scale);
  }
  sprite->setAnimate(anim->path, anim->name, COMMON_CONSTS::MAX_LOOPS, look.frame_time.value_or(delay_per_unit_),
                     look.mirror);
}

void FigureDisplay::ChangeWings(int res_dir, const std::optional<ResPath::Anim>& anim, const LayerLook& look) {
  // One of the two wing layers gets the animation and the other gets none, which removes its
  // sprite. Turning from DirUp to DirDown thus moves the wings from ChibangUp to ChibangDown
  // without leaving a second pair.
  ChangeLayerResFrameAnim(InnerLayerType::ChibangUp, res_dir == DirUp ? anim : std::nullopt, look);
  ChangeLayerResFrameAnim(InnerLayerType::ChibangDown, res_dir == DirUp ? std::nullopt : anim, look);
}

MonsterDisplay::MonsterDisplay(const NodePtr& parent, int zorder) : FigureDisplay(parent, zorder, FrameTime::Stand) {}

void MonsterDisplay::SetMonsterVo(const BaseVo& vo) {
  entity_type_ = vo.entity_type == EntityType::None ? EntityType::Monster : vo.entity_type;
  TakeLooks(vo);
}

void MonsterDisplay::Reset(const BaseVo& vo) {
  // Without a model id the whole record is ignored, weapon and wings included.
  if (vo.attr.Get(OBJ_ATTR::ENTITY_MODEL_ID) != 0) TakeLooks(vo);
}

void MonsterDisplay::TakeLooks(const BaseVo& vo) {
  monster_res_id_ = static_cast<int>(vo.attr.Get(OBJ_ATTR::ENTITY_MODEL_ID));
  wuqi_res_id_ = static_cast<int>(vo.attr.Get(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE));
  chibang_res_id_ = static_cast<int>(vo.attr.Get(OBJ_ATTR::ACTOR_WING_APPEARANCE));
  Show();
}

void MonsterDisplay::Show() {
  auto [dir, mirror] = GetResDirNumAndFlipFlag(dir_number_);
  const bool humanoid = entity_type_ == EntityType::Humanoid;
  // Figures other than humanoids use the DirRight animation for the right-hand diagonals. The
  // mirror flag is left as it was.
  if (!humanoid && (dir == DirUpRight || dir == DirDownRight)) dir = DirRight;

  if (monster_res_id_ != 0) {
    const auto& body = humanoid ? ResPath::GetRoleBigAnimPath : ResPath::GetMonsterAnimPath;
    ChangeLayerResFrameAnim(InnerLayerType::Main, body(monster_res_id_, action_name_, dir), {mirror});
  }
  if (wuqi_res_id_ != 0) {
    ChangeLayerResFrameAnim(InnerLayerType::WuqiUp, ResPath::GetWuqiBigAnimPath(wuqi_res_id_, action_name_, dir),
                            {mirror});
  }
  if (chibang_res_id_ != 0) {
    ChangeWings(dir, ResPath::GetChibangBigAnimPath(chibang_res_id_, action_name_, dir), {mirror, Vec2(0, 20), 0.6f});
  }
}

}  // namespace tavo
