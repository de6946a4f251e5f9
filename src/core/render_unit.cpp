/*
 * Sets up the stage: it hangs the UI root in the scene, publishes the screen size and turns raw
 * touches and keys into global events. The static functions need none of that state; they convert
 * between tiles and map pixels and build effect sprites, with CreateEffect and PlayEffectOnce
 * layered on CreateAnimSprite.
 */
#include "core/render_unit.h"

#include "base/log.h"
#include "engine/director.h"
#include "engine/input.h"
#include "game/common/events/layer_event_type.h"
#include "game/common/global_data.h"

namespace tavo {
namespace {

void FireTouch(TouchPhase phase, const Touch& touch) {
  using namespace LayerEventType;
  // The phase's numeric value is the index, so this order has to match TouchPhase.
  static constexpr std::array kEvents = {TOUCH_BEGAN, TOUCH_MOVED, TOUCH_ENDED, TOUCH_CANCELLED};
  GlobalEventSystem().Fire(kEvents[static_cast<int>(phase)], touch);
}

}  // namespace

// The scene is declared before the UI root and so is initialised first, as the root is added to
// it.
RenderUnit::RenderUnit()
    : scene_(Director::getInstance().getScene()),
      ui_root_(scene_.addChildToRenderGroup(Node::create(), GRQ_UI)),
      view_size_(Director::getInstance().getWinSize()) {
  Log("RenderUnit:InitAsMainStage");
  // The visible size is read here alone, once for the run.
  GlobalData::screen_w = view_size_.width;
  GlobalData::screen_h = view_size_.height;
  Input& input = Input::getInstance();
  Own(input.addTouchListener(FireTouch));
  Own(input.addKeyListener([](KeyCode key, KeyPhase phase) { Fire(LayerEventType::KEYBOARD_RELEASED, key, phase); }));
}

RenderUnit::~RenderUnit() { ui_root_->removeFromParent(); }

void RenderUnit::UpdateWorldSize(int logic_width, int logic_height) {
  logic_width_ = logic_width;
  logic_height_ = logic_height;
}

// Tile (3, 4) becomes (3.5, 4.5) in tiles, hence the middle and not the corner.
Vec2 RenderUnit::LogicToWorld(Tile tile) { return LogicToWorldEx({tile.x + 0.5, tile.y + 0.5}); }

Tile RenderUnit::WorldToLogic(Vec2 pixel) {
  const Vec2 tiles = WorldToLogicEx(pixel);
  // Floor rather than a bare cast, which rounds towards zero: -0.25 tiles must give tile -1, not
  // 0.
  return {static_cast<int>(std::floor(tiles.x)), static_cast<int>(std::floor(tiles.y))};
}

Vec2 RenderUnit::LogicToWorldEx(Vec2 tiles) { return {tiles.x * SCENE_TILE_WIDTH, tiles.y * SCENE_TILE_HEIGHT}; }

Vec2 RenderUnit::WorldToLogicEx(Vec2 pixel) { return {pixel.x / SCENE_TILE_WIDTH, pixel.y / SCENE_TILE_HEIGHT}; }

std::shared_ptr<AnimateSprite> RenderUnit::CreateAnimSprite(const ResPath::Anim& anim, float frame_time, int loops,
                                                            bool mirror, std::function<void()> on_stop) {
  auto sprite =
      AnimateSprite::create(anim.path, anim.name, loops >= 10 ? COMMON_CONSTS::MAX_LOOPS : loops, frame_time, mirror);
  if (on_stop) {
    sprite->addEventListener([on_stop = std::move(on_stop)](AnimateSprite&, AnimateEventType event, int) {
      if (event == AnimateEventType::Stop) on_stop();
    });
  }
  return sprite;
}

std::shared_ptr<AnimateSprite> RenderUnit::CreateEffect(std::optional<int> effect_id, const NodePtr& parent,
                                                        const EffectOptions& options) {
  auto sprite = effect_id
                    ? CreateAnimSprite(ResPath::GetEffectUiAnimPath(*effect_id), options.frame_time, options.loops)
                    : AnimateSprite::create();
  // Without a position or a parent the sprite sits at the origin.
  sprite->setPosition(options.position.value_or(parent ? parent->getContentCenter() : Vec2()));
  // The z-order is also the tag, so effects added to one parent at the same z-order share a tag.
  if (parent) parent->addChild(sprite, options.zorder, options.zorder);
  return sprite;
}

std::shared_ptr<AnimateSprite> RenderUnit::PlayEffectOnce(int effect_id, const NodePtr& parent, EffectOptions options,
                                                          std::function<void()> on_end, bool remove_at_end) {
  if (!parent) return nullptr;
  // The default loop count never ends, and then the Stop that the listener waits for would not
  // come.
  options.loops = 1;
  auto sprite = CreateEffect(effect_id, parent, options);
  sprite->addEventListener([=](AnimateSprite& self, AnimateEventType event, int) {
    if (event != AnimateEventType::Stop) return;
    // Removed first, so `on_end` finds the sprite already off its parent.
    if (remove_at_end) self.removeFromParent();
    if (on_end) on_end();
  });
  return sprite;
}

}  // namespace tavo
