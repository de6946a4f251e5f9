// Something that can be gathered: a still picture, perhaps with a sparkle. The guild's bonfire is one too.
#pragma once

#include "game/scene/scene_obj.h"

namespace tavo {

struct GatherConfig;

class Gather : public SceneObj {
 public:
  explicit Gather(std::shared_ptr<GatherVo> vo) : SceneObj(SceneObjType::GatherObj, std::move(vo)) {}

  GatherVo& GetVo() const { return VoAs<GatherVo>(); }
  std::string GetName() const override;

  // Sizes a bonfire's flames by its fire value.
  void RefreshAnimation() override;
  void SetHeight(float height) override;
  bool IsClick(Vec2 world_point) const override;
  void OnClick() override;

 private:
  void LoadInfoFromVo() override;
  void InitAnimation() override;
  bool IsBonfire() const;
  void LightBonfire();

  const GatherConfig* config_ = nullptr;
  int res_id_ = 1;
  float scale_ = 1;
  float width_half_ = 0;
};

}  // namespace tavo
