// The client's stage: the UI root, the input that no control takes, tile and pixel conversions, and effects.
#pragma once

#include "base/listener.h"
#include "base/singleton.h"
#include "base/tile.h"
#include "core/frame_time.h"
#include "engine/animate_sprite.h"
#include "engine/game_scene.h"
#include "game/common/common_consts.h"
#include "game/common/res_path.h"

namespace tavo {

inline const double SCENE_TILE_DIAGONAL = std::hypot(SCENE_TILE_WIDTH, SCENE_TILE_HEIGHT);

inline constexpr int GRQ_SCENE_OBJ_AUTO_XUNLU = GRQ_SCENE_OBJ + 1;
inline constexpr int GRQ_SCENE_OBJ_HP = GRQ_SCENE_OBJ + 2;
inline constexpr int GRQ_SCENE_OBJ_NAME = GRQ_SCENE_OBJ + 3;
inline constexpr int GRQ_SCENE_OBJ_FIGHT_TEXT = GRQ_SCENE_OBJ + 4;
inline constexpr int GRQ_SCENE_OBJ_FIGHT_TEXT2 = GRQ_SCENE_OBJ + 5;

struct EffectOptions {
  std::optional<Vec2> position;  // the parent's centre when absent
  int zorder = 100;
  float frame_time = FrameTime::Effect;
  int loops = COMMON_CONSTS::MAX_LOOPS;  // 10 or more never end
};

class RenderUnit : public Singleton<RenderUnit>, private Listener {
 public:
  RenderUnit();
  ~RenderUnit();

  GameScene& GetCoreScene() const { return scene_; }
  const NodePtr& GetUiNode() const { return ui_root_; }
  template <class T>
  std::shared_ptr<T> AddUi(std::shared_ptr<T> node, int zorder, std::optional<int> tag = {}) {
    return ui_root_->addChild(std::move(node), zorder, tag);
  }

  // The screen, in design pixels.
  Size GetSize() const { return view_size_; }
  float GetWidth() const { return view_size_.width; }
  float GetHeight() const { return view_size_.height; }

  // The current map, in tiles.
  void UpdateWorldSize(int logic_width, int logic_height);
  int GetLogicWidth() const { return logic_width_; }
  int GetLogicHeight() const { return logic_height_; }
  // Whether the device's tilt is read as input; no platform here has one to read.
  void SetAccelerometerEnabled(bool enabled) { accelerometer_enabled_ = enabled; }

  // The centre of a tile, and the tile under a map pixel.
  static Vec2 LogicToWorld(Tile tile);
  static Tile WorldToLogic(Vec2 pixel);
  // The same scale without rounding to whole tiles.
  static Vec2 LogicToWorldEx(Vec2 tiles);
  static Vec2 WorldToLogicEx(Vec2 pixel);
  Vec2 ScreenToWorld(Vec2 point) const { return scene_.screenToWorld(point); }
  Vec2 WorldToScreen(Vec2 point) const { return scene_.worldToScreen(point); }

  static std::shared_ptr<AnimateSprite> CreateAnimSprite(const ResPath::Anim& anim,
                                                         float frame_time = FrameTime::Effect,
                                                         int loops = COMMON_CONSTS::MAX_LOOPS, bool mirror = false,
                                                         std::function<void()> on_stop = {});
  // A UI effect, added to `parent` when there is one. Without an id it is an empty sprite to animate later.
  static std::shared_ptr<AnimateSprite> CreateEffect(std::optional<int> effect_id, const NodePtr& parent = nullptr,
                                                     const EffectOptions& options = {});
  // Nothing without a parent.
  static std::shared_ptr<AnimateSprite> PlayEffectOnce(int effect_id, const NodePtr& parent, EffectOptions options = {},
                                                       std::function<void()> on_end = {}, bool remove_at_end = true);

 private:
  GameScene& scene_;
  NodePtr ui_root_;
  Size view_size_;
  int logic_width_ = 0;
  int logic_height_ = 0;
  bool accelerometer_enabled_ = false;
};

inline RenderUnit& HandleRenderUnit() { return RenderUnit::Instance(); }

}  // namespace tavo
