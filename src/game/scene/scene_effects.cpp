/*
 * Builds short-lived animated sprites, adds them to the map or to the UI, and hands them to the
 * NodeCleaner when they are done. A sprite from PlayOnce ends when its single loop stops, and one
 * from Fly ends when its flight does. Both end through Finish, so the caller's callback and the
 * removal come in the same order.
 */
#include "game/scene/scene_effects.h"

#include "base/random.h"
#include "core/node_cleaner.h"
#include "game/common/node_name.h"
#include "game/common/view.h"
#include "game/common/view_manager.h"
#include "game/scene/role.h"
#include "game/scene/scene_shield.h"

namespace tavo::SceneEffects {
namespace {

using Sprite = std::shared_ptr<AnimateSprite>;

// The end of the flight removes the sprite, so the loops just have to outlast it.
constexpr int kFlyingLoops = 99;
constexpr int kPhotoSparkle = 1161;

// The sprite owns the listener or action that holds this function, so the function holds the
// sprite weakly; a strong pointer would make a cycle and keep the sprite alive.
std::function<void()> Finish(const Sprite& sprite, std::function<void()> on_end) {
  return [weak = WeakNode<>(sprite), on_end = std::move(on_end)] {
    // Does not depend on the sprite, so the callback runs even when the sprite is already gone.
    if (on_end) on_end();
    if (weak && NodeCleaner::Find()) NodeCleaner::Instance().AddNode(weak.lock());
  };
}

Sprite PlayOnce(const ResPath::Anim& anim, Vec2 position, std::function<void()> on_end) {
  Sprite sprite = RenderUnit::CreateAnimSprite(anim, FrameTime::Effect, 1);
  sprite->setPosition(position);
  sprite->addEventListener([finish = Finish(sprite, std::move(on_end))](AnimateSprite&, AnimateEventType event, int) {
    if (event == AnimateEventType::Stop) finish();
  });
  return sprite;
}

Sprite Fly(int effect_id, Vec2 from, const Action& flight, int zorder, std::function<void()> on_end = {}) {
  Sprite sprite =
      RenderUnit::CreateAnimSprite(ResPath::GetEffectUiAnimPath(effect_id), FrameTime::Effect, kFlyingLoops);
  sprite->setPosition(from);
  sprite->runAction(Sequence(flight, Call(Finish(sprite, std::move(on_end)))));
  return HandleRenderUnit().AddUi(sprite, zorder);
}

}  // namespace

Sprite CreateOnceEffect(int effect_id, Vec2 position, int group, std::function<void()> on_end) {
  return CreateOnceEffect(ResPath::GetEffectAnimPath(effect_id), position, group, std::move(on_end));
}

Sprite CreateOnceEffect(const ResPath::Anim& anim, Vec2 position, int group, std::function<void()> on_end) {
  return HandleRenderUnit().GetCoreScene().addChildToRenderGroup(PlayOnce(anim, position, std::move(on_end)), group);
}

Sprite CreateOnceUiEffect(int effect_id, Vec2 position, int zorder, std::function<void()> on_end) {
  return HandleRenderUnit().AddUi(PlayOnce(ResPath::GetEffectUiAnimPath(effect_id), position, std::move(on_end)),
                                  zorder);
}

void CreateFootPrint(const Role& role, int effect_id) {
  if (!SceneShield::GetIsHidedRole(&role))
    CreateOnceEffect(ResPath::GetEffectUiAnimPath(effect_id), role.GetRealPos(), GRQ_SHADOW);
}

void PlayOneFlyEffect(const FlyEffect& effect) {
  const Size screen = HandleRenderUnit().GetSize();
  const Vec2 from = effect.from.value_or(screen.Center());
  // The first control point lies anywhere on the screen and the second at the starting height, so
  // each flight bends differently.
  const Vec2 control1{Random::Real(0, screen.width), Random::Real(0, screen.height)};
  const Vec2 control2{Random::Real(0, screen.width), from.y};
  Fly(effect.effect_id, from, BezierTo(effect.seconds, control1, control2, {screen.width / 2, 3}), effect.zorder,
      effect.on_end);
}

void FlyToRolePhoto() {
  // Behind a full window the HUD is hidden, and so is the bar they would fly to.
  const NodePtr role_bar = ViewManager::Instance().GetUiNode("MainUi", NodeName::MainuiRoleBar).node;
  if (!role_bar || !role_bar->isShown()) return;
  const Vec2 centre = HandleRenderUnit().GetSize().Center();
  for (int i = 1; i <= 10; ++i) {
    // Before the random factor, sparkles 1 to 5 start 270 down to 150 to the right of the centre,
    // and 6 to 10 start 180 up to 300 to the left, so they leave from both sides.
    const Vec2 scatter = i > 5 ? Vec2{-30 * i * Random::Real(), -200 * Random::Real()}
                               : Vec2{30 * (10 - i) * Random::Real(), -100 * Random::Real()};
    const Vec2 aim = {20 * Random::Real(), 20 * Random::Real()};
    Fly(kPhotoSparkle, centre + scatter, MoveToNode(0.8, role_bar, aim), COMMON_CONSTS::ZORDER_SYSTEM_EFFECT)
        ->setScale(0.5f);
  }
}

}  // namespace tavo::SceneEffects
