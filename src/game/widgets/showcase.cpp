/*
 * Shows either an effect or a dressed figure at one placeholder, each built on first use and
 * afterwards only hidden and shown again. Create must come first, as it stores the spot and
 * options that both are built from.
 */
#include "game/widgets/showcase.h"

#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"

namespace tavo {

// Given {11, 12}, sex 1 yields 12 and sex 2 yields 0.
int BySex(std::span<const int> ids, int sex) {
  if (sex >= 0 && sex < std::ssize(ids)) return ids[sex];
  return 0;
}

Showcase::Showcase() = default;

Showcase::~Showcase() {
  // The parent node holds the effect too, so dropping our pointer alone would leave it on the
  // page.
  if (effect_) effect_->removeFromParent();
}

void Showcase::Create(const Placeholder& spot, ShowcaseOptions options) {
  spot_ = spot;
  options_ = options;
}

void Showcase::ShowEffect(int effect_id) {
  if (role_) role_->SetVisible(false);
  role_shown_ = false;
  if (!effect_) {
    effect_ = spot_.Add(RenderUnit::CreateEffect(std::nullopt), options_.effect_zorder.value_or(options_.zorder));
    effect_->setPosition(effect_->getPosition() + options_.effect_offset);
    effect_->setScale(options_.effect_scale);
  }
  // Comes before the early return, because the same effect may have been hidden by ShowRole or
  // Hide.
  effect_->setVisible(true);
  if (effect_id_ == effect_id) return;
  effect_id_ = effect_id;
  const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect_id);
  effect_->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
}

void Showcase::ShowRole(const ShowcaseLook& look) {
  if (effect_) effect_->setVisible(false);
  role_shown_ = true;
  const RoleData& role = RoleData::Instance();
  // The zeros are filled in on the stored copy, so Look() reports the parts actually worn.
  look_ = look;
  if (options_.own_when_zero) {
    if (look_.body == 0) look_.body = static_cast<int>(role.GetAttr(OBJ_ATTR::ENTITY_MODEL_ID));
    if (look_.weapon == 0) look_.weapon = static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE));
    if (look_.wing == 0 && options_.own_wing)
      look_.wing = static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_WING_APPEARANCE));
  }
  if (!role_) {
    role_ = std::make_unique<RoleDisplay>(spot_.parent.get(), options_.zorder);
    role_->SetPosition(spot_.Position() + options_.role_offset);
    role_->SetScale(options_.role_scale);
  }
  role_->SetVisible(true);
  role_->PrivewReset(role.GetRoleVo(), {.cloth_shape = look_.body, .wq_shape = look_.weapon, .cb_shape = look_.wing});
}

void Showcase::Hide() {
  if (effect_) effect_->setVisible(false);
  if (role_) role_->SetVisible(false);
  role_shown_ = false;
}

}  // namespace tavo
