// Animated figures in windows: what they all share, and the one that shows a monster.
#pragma once

#include <map>

#include "core/figure_types.h"
#include "core/frame_time.h"
#include "engine/animate_sprite.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "protocolcommon/entity_type.h"

namespace tavo {

struct BaseVo;

// One sprite for each layer, under a root node that stays in its parent when the display is deleted.
class FigureDisplay {
 public:
  FigureDisplay(const FigureDisplay&) = delete;
  FigureDisplay& operator=(const FigureDisplay&) = delete;
  virtual ~FigureDisplay() = default;

  const NodePtr& GetRootNode() const { return root_node_; }
  // Null for an InnerLayerType that is not drawn.
  std::shared_ptr<AnimateSprite> GetLayer(int layer) const;
  // The same, for a caller that moves the sprite to another node. It goes on being animated there, but is no longer
  // placed or scaled.
  std::shared_ptr<AnimateSprite> LendLayer(int layer);

  int GetDirection() const { return dir_number_; }
  // They go round seven facings, leaving out DirUpLeft.
  void TurnLeft();
  void TurnRight();
  // Redraws only a figure that has a body.
  void SetDelayPerUnit(float seconds);

  void MakeGray(bool grey);
  void SetPosition(Vec2 position) { root_node_->setPosition(position); }
  void SetScale(float scale) { root_node_->setScale(scale); }
  void SetZOrder(int zorder) { root_node_->setLocalZOrder(zorder); }
  void SetVisible(bool visible) { root_node_->setVisible(visible); }
  void RunAction(const Action& action) { root_node_->runAction(action); }
  void StopAllActions() { root_node_->stopAllActions(); }

 protected:
  // What is not given is left as the sprite has it.
  struct LayerLook {
    bool mirror = false;
    std::optional<Vec2> position;
    std::optional<float> scale;
    std::optional<float> frame_time;
  };

  FigureDisplay(const NodePtr& parent, int zorder, float delay_per_unit);

  virtual void Show() = 0;
  virtual bool HasBody() const = 0;
  // Without an animation the layer is removed.
  void ChangeLayerResFrameAnim(int layer, const std::optional<ResPath::Anim>& anim, const LayerLook& look);
  // Wings cover a figure that is seen from behind.
  void ChangeWings(int res_dir, const std::optional<ResPath::Anim>& anim, const LayerLook& look);
  std::vector<std::shared_ptr<AnimateSprite>> GetLayers() const;

  int dir_number_ = GameMath::DirDown;
  std::string action_name_ = SceneObjState::Stand;
  float delay_per_unit_;

 private:
  NodePtr root_node_ = Node::create();
  std::map<int, WeakNode<AnimateSprite>> lent_layers_;
};

// A part whose id becomes 0 stays as it was drawn.
class MonsterDisplay : public FigureDisplay {
 public:
  explicit MonsterDisplay(const NodePtr& parent = nullptr, int zorder = 0);

  void SetMonsterVo(const BaseVo& vo);
  // Takes the looks of a scene object's record, if it has a body, and keeps the entity type.
  void Reset(const BaseVo& vo);
  void SetMonsterResId(int id) { Set(monster_res_id_, id); }
  void SetWuQiResId(int id) { Set(wuqi_res_id_, id); }
  void SetChiBangResId(int id) { Set(chibang_res_id_, id); }
  void SetEntityType(EntityType type) { Set(entity_type_, type); }
  void SetDirDown() { Set(dir_number_, GameMath::DirDown); }
  void SetDirRight() { Set(dir_number_, GameMath::DirRight); }
  void SetDirLeft() { Set(dir_number_, GameMath::DirLeft); }

 private:
  void Set(auto& field, auto value) {
    field = value;
    Show();
  }
  void TakeLooks(const BaseVo& vo);
  void Show() override;
  bool HasBody() const override { return monster_res_id_ != 0; }

  EntityType entity_type_ = EntityType::Monster;
  int monster_res_id_ = 0;
  int wuqi_res_id_ = 0;
  int chibang_res_id_ = 0;
};

}  // namespace tavo
