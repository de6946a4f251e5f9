// The top-left block of the HUD: the player's own portrait with level, rebirth circle, VIP level and fight power, and
// the buttons around it (role window, VIP, privilege, attack mode).
#pragma once

#include <map>

#include "game/mainui/mainui_part.h"
#include "gameui/ui_nodes.h"

namespace tavo {

class Alert;
class NumberBar;

class MainuiHeadBar : public MainuiPart, public UiNodes {
 public:
  static constexpr Size MAIN_ROLE_SIZE = {337, 125};
  // Fight-power changes within this time play one effect; none plays in the first seconds.
  static constexpr double CAPABILITY_DELAY = 0.5;
  static constexpr double CAPABILITY_FIRST_DELAY = 2;

  explicit MainuiHeadBar(MainuiView& view);
  ~MainuiHeadBar() override;

  void SetHeadAndRightTopVisible(bool visible) override { SetMainRoleHeadVisible(visible); }
  void SetMainRoleHeadVisible(bool visible) { mt_layout_mainrole_.setVisible(visible); }
  UiNodeAnswer OnGetUiNode(std::string_view name) override;

  void UpdateMainRoleAvatar();
  void CancelMainRoleAvatar();
  void UpdateMainRoleLevel();
  void SetZhuan();
  void SetViplv();
  void SetMainRoleCapability(int64_t value);
  void FlushReminds(const std::string& group);

  NodePtr GetGuideHeadLayout() const { return guide_head_layout_.get(); }
  NodePtr GetBtnState() const { return FindNode("layout_state"); }
  // Nothing until the selector has been opened once.
  NodePtr GetBtnStateShanE() const { return btn_shan_e_.get(); }

  // --- The attack mode

  void OnClickAttackMode();
  void SetAttackMode(int mode);
  int GetAttackMode() const { return atk_mode_; }

 private:
  void BuildMainRoleHead(const MainuiMultiLayout& part);
  void BindRoleEvents();
  void OnRecvMainRoleInfo();
  void BuildAttackModeSelector();
  void OnSelectAttackMode(int mode);

  MainuiMultiLayout mt_layout_mainrole_;
  NodeRef<XImage> img_mainrole_head_;
  NodeRef<XText> label_mainrole_level_;
  NodeRef<XText> label_role_zhuan_;
  std::unique_ptr<NumberBar> number_zhanli_;
  int64_t last_capability_ = 0;
  Handle capability_timer_;
  NodeRef<XLayout> guide_head_layout_;
  std::map<std::string, NodePtr, std::less<>> remind_flag_list_;

  NodeRef<XLayout> layout_atk_mode_;
  NodeRef<Widget> btn_shan_e_;
  int atk_mode_ = 0;
  std::unique_ptr<Alert> mode_alert_;
};

}  // namespace tavo
