// A role's figure in a window: body, weapon, wings, glove and aura, with a name board and titles when asked for.
//
//   RoleDisplay display(Get("layout_model"), 10);
//   display.SetRoleVo(RoleData::Instance().GetRoleVo());
#pragma once

#include "game/common/game_vo.h"
#include "gameui/common/figure_display.h"

namespace tavo {

class RoleNameBoard;

struct RoleDisplayOptions {
  bool has_nameboard = false;
  bool has_wuqi = true;
  bool has_chibang = true;
  bool has_hand = true;
  bool is_flip_x = false;
  Vec2 wuqi_offset;
};

// Appearance ids; 0 is none.
struct RoleShapes {
  int cloth_shape = 0;
  int wq_shape = 0;
  int cb_shape = 0;
  int hand_shape = 0;
  int dl_shape = 0;  // The douli and the mount are kept, and drawn nowhere.
  int m_shape = 0;
};

class RoleDisplay : public FigureDisplay {
 public:
  explicit RoleDisplay(const NodePtr& parent = nullptr, int zorder = 0, const RoleDisplayOptions& options = {});
  ~RoleDisplay() override;

  // The role as its attributes describe it.
  void SetRoleVo(const RoleVo& vo);
  // The role in other shapes.
  void PrivewReset(const RoleVo& vo, const RoleShapes& shapes);
  // A role of the scene as it is drawn there, once it has a body.
  void Reset(const auto& role) {
    if (role.GetRoleResId() == 0) return;
    PrivewReset(role.GetVo(), {role.GetRoleResId(), role.GetWuQiResId(), role.GetChiBangResId(), role.GetHandResId(),
                               role.GetDouliResId()});
  }

  void SetRoleResId(int id) { Change(shapes_.cloth_shape, id); }
  void SetWuQiResId(int id) { Change(shapes_.wq_shape, id); }
  void SetChiBangResId(int id) { Change(shapes_.cb_shape, id); }
  void SetHandResId(int id) { Change(shapes_.hand_shape, id); }
  void SetDouliResId(int id) { Change(shapes_.dl_shape, id); }
  void SetMountResId(int id) { Change(shapes_.m_shape, id); }
  void SetZhenqiResIdAndVis(int id, bool visible);
  void SetDirectionAction(int dir = GameMath::DirDown, std::string_view action = SceneObjState::Stand);
  // Stacked over the head, the first lowest.
  void SetTitleList(const std::vector<int>& title_ids);
  // Until the next redraw.
  void SetRoleDisplayFlipX(bool flip);

 private:
  void Change(int& res_id, int id);
  void Show() override;
  bool HasBody() const override { return shapes_.cloth_shape != 0; }
  void ShowNameBoard();

  RoleDisplayOptions options_;
  std::optional<RoleVo> role_vo_;
  RoleShapes shapes_;
  int zhenqi_res_id_ = 0;
  bool has_zhenqi_ = true;
  std::unique_ptr<RoleNameBoard> name_board_;
  NodePtr title_list_layout_;
};

}  // namespace tavo
