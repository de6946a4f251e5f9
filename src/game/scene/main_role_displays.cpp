/*
 * Draws the extras around the player's own role: a looping screen effect with an optional button
 * to fly, a skill guide on the ground that tints enemies ahead of the role, and a one-off
 * flourish. AutoStateMark restarts its animation only when the effect changes. In SkillGuide, Hold
 * and Release set the skill, Update works out the targets, and Redraw picks the effect by whether
 * there are any. After Release, one more Update is needed to give tinted roles their colours back.
 */
#include "game/scene/main_role_displays.h"

#include <utility>

#include "base/lookup.h"
#include "core/node_cleaner.h"
#include "game/common/auto_play.h"
#include "game/common/common_strings.h"
#include "game/common/cutscenes.h"
#include "game/scene/draw_obj.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kMarkFrameTime = 0.17f;
constexpr int kFlourishEffect = 138;

struct GuideRow {
  int skill_id;
  int reach;  // Tiles, straight ahead.
  int idle_effect, target_effect;
};
constexpr std::array SKILL_GUIDE_EFFID{GuideRow{5, 4, 30010, 30020}};
constexpr uint32_t kTargetTint = 0xff0000;

const GuideRow* FindGuide(int skill_id) { return FindBy(SKILL_GUIDE_EFFID, &GuideRow::skill_id, skill_id); }

}  // namespace

AutoStateMark::AutoStateMark() {
  RenderUnit& stage = HandleRenderUnit();
  root_ = stage.AddUi(XUI::CreateLayout(stage.GetSize().Center() - Vec2(0, 120)), -3);
  root_->setName("auto_state_part");
  effect_ = root_->addChild(AnimateSprite::create(), 1);
  effect_->setScale(1.2f);
}

// The stage's UI holds the layout as well, so dropping root_ alone would leave the mark on the
// screen.
AutoStateMark::~AutoStateMark() { root_->removeFromParent(); }

void AutoStateMark::Play(std::optional<int> effect_id, bool offers_flight) {
  if (offers_flight && !fly_shoe_) CreateFlyShoe();
  if (fly_shoe_) fly_shoe_->setVisible(offers_flight);

  // The new id is stored and the old one compared, so calling again with the same effect does not
  // restart its loop.
  if (std::exchange(effect_id_, effect_id) == effect_id) return;
  if (!effect_id) return effect_->setStop();
  const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(*effect_id);
  effect_->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, kMarkFrameTime);
}

void AutoStateMark::SetEffectVisible(bool visible) { effect_->setVisible(visible); }

void AutoStateMark::CreateFlyShoe() {
  fly_shoe_ = root_->addChild(XUI::CreateLayout({120, -40}, {160, 160}), 10);
  fly_shoe_->setName("fly_shoe");
  RenderUnit::CreateEffect(ResPath::FlyShoe, fly_shoe_, {.position = Vec2(115, 118), .frame_time = kMarkFrameTime})
      ->setScale(1.2f);
  const auto caption = fly_shoe_->addChild(
      XUI::CreateText({115, 70}, {100, 23}, TextHAlignment::Center, Language::Common::FreeFly, 20, COLOR3B::GREEN));
  caption->enableOutline(COLOR4B::BLACK, 1);
  XUI::AddClickEventListener(fly_shoe_, AutoPlay::FlyOn, true);
}

void SkillGuide::Hold(int skill_id) {
  if (!FindGuide(skill_id)) return;
  touching_skill_id_ = skill_id;
  // Enemies may still be tinted from an earlier hold. Starting from false makes the next Update
  // see a change and redraw with the target effect.
  has_target_ = false;
  Redraw();
}

void SkillGuide::Release() {
  // Tints are not undone here. Skill 0 has no guide, so the next Update finds no targets, restores
  // the colours and empties highlighted_; after that Update returns at once.
  touching_skill_id_ = 0;
  if (sprite_) sprite_->setStop();
}

void SkillGuide::Update() {
  if (touching_skill_id_ == 0 && highlighted_.empty()) return;

  std::vector<ObjRef<Role>> targets;
  const auto holds = [](const auto& roles, const Role* role) {
    return FindBy(roles, &ObjRef<Role>::get, role) != nullptr;
  };
  for (Role* role : Scene::Instance().GetRoleList()) {
    if (!IsInSkillArea(*role) || !Scene::Instance().IsEnemy(role)) continue;
    targets.emplace_back(role);
    if (!holds(highlighted_, role)) role->SetModelColor(kTargetTint);
  }
  for (const auto& role : highlighted_) {
    // A highlighted role may have left the scene, hence the null check. The others return to the
    // colour in their attributes, which need not be plain.
    if (role && !holds(targets, role.get()))
      role->SetModelColor(static_cast<uint32_t>(role->GetAttr(OBJ_ATTR::CREATURE_COLOR)));
  }
  highlighted_ = std::move(targets);
  const bool has_target = !highlighted_.empty();
  // Going from one enemy to three changes nothing; only none to some, or back, swaps the effect.
  if (std::exchange(has_target_, has_target) != has_target) Redraw();
}

void SkillGuide::Redraw() {
  const GuideRow* guide = FindGuide(touching_skill_id_);
  if (!guide) return;
  if (!sprite_) {
    sprite_ = AnimateSprite::create();
    owner_.GetModel().AttachNode(sprite_, {}, GRQ_SCENE_OBJ, InnerLayerType::Shadow);
  }
  const auto [id, flip] = owner_.GetFacedEffect(has_target_ ? guide->target_effect : guide->idle_effect);
  const ResPath::Anim anim = ResPath::GetEffectAnimPath(id);
  sprite_->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Atk, flip);
}

bool SkillGuide::IsInSkillArea(const Role& role) const {
  const GuideRow* guide = FindGuide(touching_skill_id_);
  Tile tile = owner_.GetLogicPos();
  // The role's own tile is not tested. With a reach of 4, an offset of (1, 0) and the role at (10,
  // 10), the tiles are (11, 10) to (14, 10). Without a guide the loop never runs.
  for (int step = 0; guide && step < guide->reach; ++step) {
    tile = tile + GameMath::DirOffset(owner_.GetDirNumber());
    if (tile == role.GetLogicPos()) return true;
  }
  return false;
}

void PlaySpecialSkillFlourish() {
  RenderUnit& stage = HandleRenderUnit();
  const NodePtr node = stage.AddUi(Node::create(), COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  node->setName("special_skill_flourish");
  node->setPosition(stage.GetWidth() / 2, 580);
  node->setScale(3);
  const auto effect = RenderUnit::CreateEffect(kFlourishEffect, node, {.loops = 1});
  effect->setOpacity(0);
  effect->runAction(FadeIn(0.7));

  const auto fade_out = [effect] {
    effect->stopAllActions();
    effect->runAction(FadeOut(0.2));
  };
  const auto discard = [weak = WeakNode<>(node)] { NodeCleaner::Instance().AddNode(weak.lock()); };
  // Shrinks for 0.5 s, shakes, holds for 0.5 s, fades for 0.2 s and is discarded at 1.2 s. The
  // last delay must cover the fade-out. The node owns this sequence, so discard holds it weakly; a
  // strong pointer would be a cycle.
  node->runAction(Sequence(EaseExponentialIn(ScaleTo(0.5, 1)), Call([] { Cutscenes::Shake(8); }), Delay(0.5),
                           Call(fade_out), Delay(0.2), Call(discard)));
}

}  // namespace tavo
