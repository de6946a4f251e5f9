// One animated model in a window, such as a boss, a wing or an equipment effect.
//
//   ModelAnimate boss(ResPath::GetMonsterAnimPath, Get("layout_boss"));
//   boss.Show(row.modelid);
#pragma once

#include "core/figure_types.h"
#include "core/frame_time.h"
#include "engine/animate_sprite.h"
#include "game/common/common_consts.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"

namespace tavo {

// Gives the animation of an id. One that does not depend on action and facing, such as ResPath::GetEffectUiAnimPath,
// may take the id alone.
class AnimPathFunc : public std::function<ResPath::Anim(int id, std::string_view action, int res_dir)> {
 public:
  using function::function;
  AnimPathFunc(ResPath::Anim (*by_id)(int)) : function([by_id](int id, std::string_view, int) { return by_id(id); }) {}
};

// Turning a single animation goes round the facings 0 to 3.
constexpr int TurnedQuarter(int dir, int step) { return dir + step > 3 ? 0 : dir + step < 0 ? 3 : dir + step; }

// The sprite stays in its parent when the model is deleted. For the rest of what a sprite can do, see GetAnimNode.
class ModelAnimate {
 public:
  // It stands in the middle of `parent`, if there is one.
  explicit ModelAnimate(AnimPathFunc path_func, const NodePtr& parent = nullptr, int dir = GameMath::DirDown,
                        std::string status = SceneObjState::Stand);

  const std::shared_ptr<AnimateSprite>& GetAnimNode() const { return anim_node_; }
  void RemoveFromParent() { anim_node_->removeFromParent(); }

  // An id of 0 or less shows nothing, and the id that is shown already is not started again.
  void Show(int anim_id);
  void TurnRight() { Turn(1); }
  void TurnLeft() { Turn(-1); }

  // These count from the next animation.
  void SetDirection(int dir) { dir_default_ = dir; }
  void SetPathFunc(AnimPathFunc path_func) { anim_path_func_ = std::move(path_func); }
  void SetAnimStatus(std::string status) { anim_status_ = std::move(status); }
  void SetLoops(int loops) { loops_ = loops; }

  void SetFrameInterval(float seconds);
  void MakeGray(bool grey) { anim_node_->setGrey(grey); }
  void SetZOrder(int zorder) { anim_node_->setLocalZOrder(zorder); }
  void SetAnimPosition(Vec2 position) { anim_node_->setPosition(position); }
  Vec2 GetAnimPosition() const { return anim_node_->getPosition(); }
  void SetVisible(bool visible) { anim_node_->setVisible(visible); }
  void SetScale(float scale) { anim_node_->setScale(scale); }

 private:
  void Turn(int step);
  void UpdateAnim();

  std::shared_ptr<AnimateSprite> anim_node_ = AnimateSprite::create();
  AnimPathFunc anim_path_func_;
  int anim_id_ = -1;
  int dir_ = GameMath::DirDown;
  int dir_default_;
  std::string anim_status_;
  int loops_ = COMMON_CONSTS::MAX_LOOPS;
  float frame_interval_ = FrameTime::Stand;
};

}  // namespace tavo
