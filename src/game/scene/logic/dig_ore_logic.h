// The mining field: a row of slots, each shown by a sparkle while it is free and by its miner while it is dug.
#pragma once

#include "game/common/game_vo.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/scene_obj.h"

namespace tavo {

class AnimateSprite;
class DigOreShowRender;

class DigOreShow : public SceneObj {
 public:
  explicit DigOreShow(std::shared_ptr<DigOreShowVo> vo);
  ~DigOreShow() override;

  DigOreShowVo& GetVo() const { return VoAs<DigOreShowVo>(); }
  // Shows what the record says, unless the mining duel is on.
  void UpdateShow();
  // Frees the slot.
  void InitVo();
  // Walks the role onto the slot, where a free one offers the dig; one who stands there is offered it at once.
  void GoDig();

  bool IsClick(Vec2 world_point) const override;

 private:
  void CreateBoard() override;
  void InitAnimation() override;
  void OnRemove() override;
  void ShowMiner();

  std::unique_ptr<DigOreShowRender> show_;
  std::shared_ptr<AnimateSprite> act_eff_, body_, wuqi_;
  bool is_dug_ = false;
};

class BaseDigOreLogic : public BaseSceneLogic {
 public:
  void Enter(int old_scene_type, int new_scene_type) override;
  void Out(int old_scene_type, int new_scene_type) override;

  // Slots count from 1. Null for one that has no show.
  DigOreShow* GetDigShowByIdx(int slot) const;
  // The free slot nearest to the main role; null when all are taken.
  DigOreShow* GetNearPlayerObj() const;

 private:
  std::map<int, ObjId> idx2obj_list_;
};

}  // namespace tavo
