// The nearby list: a small panel that can be dragged about, listing the other players in the scene, by default only
// those that the main role may attack. Picking one makes it auto-play's target.
#pragma once

#include "game/mainui/mainui_part.h"
#include "gameui/ui_nodes.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class XCheckBox;

struct NearRoleRow {
  ObjId obj_id = 0;
  uint32_t role_id = 0;
};

class MainuiNearItem : public Render<NearRoleRow> {
 public:
  void UpdateSelectEffect(std::optional<bool> flag = {});

 protected:
  void CreateChildCallBack() override;
  void OnFlush(const NearRoleRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

class MainuiNear : public MainuiPart, public UiNodes {
 public:
  static constexpr Size PANEL_SIZE = {280, 350};

  explicit MainuiNear(MainuiView& view);
  ~MainuiNear() override;

  // Builds the panel the first time; later calls show or hide it.
  void NearOpen();
  void Close();
  void UpdateNearList();
  bool IsShown() const { return view_ && view_->isVisible(); }

 private:
  void Build();
  void Listen();
  void OnSelectItemHandler(const NearRoleRow& row);
  void OnDrag(TouchPhase phase, const Touch& touch);

  MainuiView& main_view_;
  NodeRef<XLayout> view_;
  NodeRef<XCheckBox> check_only_atk_;
  ListView<MainuiNearItem> list_view_;
  std::vector<HandleRef> listeners_;
  Handle update_near_timer_;
  Vec2 drag_start_;
};

}  // namespace tavo
