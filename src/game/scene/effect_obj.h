// An effect that a fight puts in the scene: it flies to a target, plays once, or lasts a while, then deletes itself.
#pragma once

#include <optional>

#include "game/scene/scene_obj.h"

namespace tavo {

class EffectObj : public SceneObj {
 public:
  explicit EffectObj(std::shared_ptr<EffectObjVo> vo) : SceneObj(SceneObjType::EffectObj, std::move(vo)) {}

  EffectObjVo& GetVo() const { return VoAs<EffectObjVo>(); }
  bool CanClick() const override { return false; }
  void Update(double now, double elapsed) override;

 private:
  struct Flight {
    Vec2 target;
    Vec2 direction;
    double distance_left = 0;  // Pixels.
    double speed = 0;          // Pixels a second.
  };

  void LoadInfoFromVo() override;
  void InitAnimation() override;
  void OnMainAnimateStop() override;
  void FaceAs(const SceneObj& deliverer);
  void CalcMoveParam();
  void MoveUpdate(double elapsed);

  int real_effect_id_ = 0;
  bool is_flip_x_ = false;
  bool plays_once_ = false;
  std::optional<double> end_time_;
  std::optional<Flight> flight_;
};

}  // namespace tavo
