// A piece of animated scenery from the scene's record. It exists only while it is in view.
#pragma once

#include "game/scene/scene_obj.h"

namespace tavo {

class Decoration : public SceneObj {
 public:
  explicit Decoration(std::shared_ptr<DecorationVo> vo) : SceneObj(SceneObjType::Decoration, std::move(vo)) {}

  DecorationVo& GetVo() const { return VoAs<DecorationVo>(); }
  bool CanClick() const override { return false; }
  static bool IsParticleSystem(int res_id) { return res_id > 10000; }

 private:
  void LoadInfoFromVo() override;
  void InitAnimation() override;

  int res_id_ = 1;
  int effect_id_ = 0;
};

}  // namespace tavo
