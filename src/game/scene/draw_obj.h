// The drawing of one scene object. It has a node in each render group that it uses, at the object's position, and its
// parts are children of those on numbered layers (InnerLayerType). While it is hidden it plays nothing: it remembers
// the last request of each layer and plays those when it is shown.
#pragma once

#include <map>
#include <optional>

#include "core/figure_types.h"
#include "core/render_unit.h"

namespace tavo {

class SceneObj;

// What a layer is to play. Without an animation it stops.
struct LayerAnim {
  ResPath::Anim anim;
  bool flip = false;
  float frame_time = 0.15f;
  bool listen = false;  // The owner hears this layer's events as it hears the body's.
  int loops = COMMON_CONSTS::MAX_LOOPS;
  std::optional<bool> hold_last_frame;
  std::optional<Vec2> position;
  float scale = 1;  // Counts only when the layer's sprite is made.
  std::optional<float> rotation;
  std::optional<double> begin_time;  // An animation that began earlier carries on from where it would be now.
};

class DrawObj {
 public:
  static constexpr float DEF_SCALE = 1;
  static constexpr float DEF_ROTATION = 0;
  static constexpr int DEF_OPACITY = 255;
  static constexpr bool DEF_VISIBLE = true;

  // `owner` hears the body's animation; a model without one is only a picture.
  explicit DrawObj(SceneObj* owner = nullptr);
  DrawObj(const DrawObj&) = delete;
  DrawObj& operator=(const DrawObj&) = delete;
  ~DrawObj();

  // Takes the model off the screen for good. It can still be called, but shows and reports nothing.
  void Release();

  // The node of a render group, made on first use.
  NodePtr EnsureCoreNode(int group);
  // The layer's sprite or registered node; null without one.
  NodePtr GetLayerNode(int group, int layer) const;
  // A registered node also follows the opacity, tint, grey and height offset.
  void AttachNode(const NodePtr& node, std::optional<Vec2> position = {}, int group = GRQ_SCENE_OBJ, int layer = 0,
                  bool is_registered = false);
  // Answers the layer's sprite; null when it has none, or is hidden.
  std::shared_ptr<AnimateSprite> ChangeLayerResFrameAnim(int group, int layer, const LayerAnim& request);
  void StopLayer(int group, int layer) { ChangeLayerResFrameAnim(group, layer, {}); }

  // Also sets the drawing order: what is lower on the screen is in front.
  void SetPos(Vec2 position);
  Vec2 GetPos() const { return core_pos_; }
  // Added to every drawing order that is set from now on.
  void SetZorderOffest(int offset) { zorder_offset_ = offset; }
  void SetLocalZOrder(int zorder);
  int GetLocalZOrder() const { return zorder_; }

  // Of the body as it is drawn now; 0 without one.
  float GetHeight() const;
  // Lifts everything but the shadow.
  void SetHeightOffset(float offset);
  float GetHightOffest() const { return height_offset_; }

  // `force` also scales the layers that normally keep their size.
  void SetScale(float scale, bool force = false);
  float GetScale() const { return scale_; }
  void SetOpacity(int opacity);
  int GetOpacity() const { return opacity_; }
  void SetRotation(float degrees);
  float GetRotation() const { return rotation_; }
  // Leaves the shadow, the selection ring, the title, the name and the HP bar as they are.
  void SetVisible(bool visible);
  bool IsVisible() const { return visible_; }
  // Every node without exception; it neither stops nor replays animations.
  void SetAllVisible(bool visible);
  // Tints the figure's own layers.
  void SetColor(Color3B color);
  void MakeGray(bool gray);
  void SetAllFrameInterval(float seconds);

  bool IsClick(Vec2 world_point) const;

  // The labels over the figure: its name and HP bar, and the names, marks and titles among its own layers. The scene
  // lifts them above the labels of the figures in front that they would lie on, and moves a drop's name aside from a
  // figure's (LabelStack).
  void SetLabelShift(Vec2 shift);
  Vec2 GetLabelShift() const { return label_shift_; }
  float GetLabelLift() const { return label_shift_.y; }
  // Shows or hides the name and HP groups, which the HUD's controls hide rather than cut (LabelStack). A model hidden
  // whole keeps them hidden.
  void SetLabelsShown(bool shown);
  bool AreLabelsShown() const { return labels_shown_; }
  // Where the labels that stack are drawn on the screen: the name and HP groups and the names and marks among the
  // figure's layers, less the shift. Empty when none shows.
  Rect GetLabelBox() const;
  // Whether that box may have changed other than by a new position or shift since ClearLabelChanges.
  bool HaveLabelsChanged() const;
  void ClearLabelChanges();
  void SetLabelsChanged() { labels_changed_ = true; }
  // Where the scene's LabelStack keeps this model's labels; -1 before it has seen them.
  int GetLabelEntry() const { return label_entry_; }
  void SetLabelEntry(int entry) { label_entry_ = entry; }

 private:
  struct Slot {
    int group;
    int layer;
    auto operator<=>(const Slot&) const = default;
  };
  struct Layer {
    WeakNode<> node;
    WeakNode<AnimateSprite> sprite;  // The same node, if it is animated.
    std::optional<LayerAnim> request;
  };

  const NodePtr& CoreNode(int group);
  std::shared_ptr<AnimateSprite> MakeSprite(Slot slot, const LayerAnim& request);
  void ReportStopLater();
  template <class Visit>
  void ForEachRegistered(Visit visit);
  // The core nodes of the name and HP groups, and the names among the object's own layers.
  template <class Visit>
  void ForEachLabelRoot(const Visit& visit) const;

  SceneObj* scene_obj_;
  bool released_ = false;
  std::vector<std::pair<int, NodePtr>> core_nodes_;
  std::map<Slot, Layer> layers_;
  WeakNode<AnimateSprite> main_animate_;
  WeakNode<> shadow_sprite_;
  Vec2 core_pos_;
  float scale_ = DEF_SCALE;
  float rotation_ = DEF_ROTATION;
  int opacity_ = DEF_OPACITY;
  bool visible_ = DEF_VISIBLE;
  Color3B color_;
  float height_offset_ = 0;
  Vec2 label_shift_;
  bool labels_shown_ = true;
  bool all_hidden_ = false;
  bool labels_changed_ = true;
  int label_roots_ = 0;
  int label_entry_ = -1;
  int zorder_offset_ = 0;
  int zorder_ = 0;
  Handle substitute_stop_;
};

}  // namespace tavo
