// A portal, or another fixture that the server places and that is drawn as an effect. It cannot be tapped.
#pragma once

#include <optional>

#include "game/scene/scene_obj.h"

namespace tavo {

class SpecialObj : public SceneObj {
 public:
  explicit SpecialObj(std::shared_ptr<SpecialVo> vo);

  SpecialVo& GetVo() const { return VoAs<SpecialVo>(); }
  bool IsPortal() const { return GetVo().entity_type == EntityType::Transfer; }
  bool CanClick() const override { return false; }

 private:
  void CreateBoard() override;
  void InitAnimation() override;
  void UpdateZoneInfo() override;
  void OnRemove() override { BlockSurroundings(false); }
  void BlockSurroundings(bool block) const;

  std::optional<Tile> block_centre_;  // Where a portal was first placed.
};

}  // namespace tavo
