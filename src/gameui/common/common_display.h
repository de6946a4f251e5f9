// One animation in a window, with one optional effect added to it.
#pragma once

#include "gameui/widgets/model_animate.h"

namespace tavo {

struct AddedEffect {
  int effect_id = 0;  // 0 is none.
  float frame_time = FrameTime::Effect;
  int zorder = 10;
  Vec2 position;
};

// Place, scale and move it through GetAnimNode, which stays in its parent when the display is deleted.
class CommonDisplay {
 public:
  // It stands in the middle of `parent`, if there is one.
  CommonDisplay(const NodePtr& parent, AnimPathFunc path_func, int dir = GameMath::DirDown,
                std::string status = SceneObjState::Stand);
  CommonDisplay(const CommonDisplay&) = delete;
  ~CommonDisplay();

  const NodePtr& GetAnimNode() const { return anim_node_; }

  void Show(int anim_id, bool keep_direction = false, Vec2 position = {}, int zorder = 0);
  void ClearAnim();
  void TurnRight() { Turn(1); }
  void TurnLeft() { Turn(-1); }
  // Starts the animation again, with the effect.
  void AddEfffect(const AddedEffect& effect);
  // Makes the added effect again now, or takes it away when it has none.
  void CreateAddEffect();

  // These count from the next animation. A new path function also forgets the added effect.
  void SetPathFunc(AnimPathFunc path_func);
  void SetDirection(int dir) { dir_default_ = dir; }
  void SetAnimStatus(std::string status) { anim_status_ = std::move(status); }
  void SetFrameTime(float seconds) { frame_time_ = seconds; }
  void SetLoops(int loops) { loops_ = loops; }

  // These two count for the present animation too, and the last two only for it.
  void SetElapsed(float seconds);
  void SetIsPauseLastFrame(bool hold);
  void SetViewRect(const Rect& rect);
  void CancelUseViewRect();

 private:
  void Turn(int step);

  NodePtr anim_node_ = Node::create();
  WeakNode<AnimateSprite> frame_animate_;
  WeakNode<> add_effect_;
  AnimPathFunc anim_path_func_;
  int dir_;
  int dir_default_;
  std::string anim_status_;
  int anim_id_ = -1;
  int loops_ = COMMON_CONSTS::MAX_LOOPS;
  bool is_pause_lastframe_ = false;
  std::optional<float> elapsed_time_;
  float frame_time_ = FrameTime::Stand;
  AddedEffect add_effect_t_;
};

}  // namespace tavo
