// A figure that stands still and is tapped to talk, under its name or badge and the mark of its task. Some are drawn
// like roles, and the three statues show real roles once the server has said which.
#pragma once

#include "game/scene/figure_parts.h"
#include "game/scene/scene_obj.h"

namespace tavo {

class RoleTitleBoard;
class XImage;
struct NpcHumanConfig;

class Npc : public SceneObj {
 public:
  explicit Npc(std::shared_ptr<NpcVo> vo);
  ~Npc() override;

  NpcVo& GetVo() const { return VoAs<NpcVo>(); }
  int GetNpcId() const { return GetVo().npc_id; }
  bool IsHumanoid() const { return is_humanoid_; }

  // Redraws it whole, as when its statue's record has come.
  void UpdateAllShow();
  // One of GameEnum's task states.
  void SetTaskState(int state);
  void FlushTaskState();

  void SetHeight(float height) override;
  float GetFixedHeight() const override;
  // Without a name board, the top of its body.
  float GetNameBoardPosY() const;
  void SetNameBoardVis(bool visible);

  bool CanClick() const override { return can_click_; }
  void OnClick() override;

 private:
  void LoadInfoFromVo() override;

  bool IsStatue() const;
  void TakeStatueRecord();
  NpcHumanConfig UpdateResId();
  void UpdateTitle();
  void DrawHumanoid(const NpcHumanConfig& looks);
  void UpdateVis();
  void UpdateBadge();

  const double action_begin_time_;
  bool is_humanoid_ = false;
  bool can_click_ = true;
  std::unique_ptr<RoleTitleBoard> title_layer_;
  std::shared_ptr<XImage> tag_img_;  // The badge.
  FigurePart wuqi_, chibang_, douli_;
};

}  // namespace tavo
