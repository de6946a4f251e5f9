// The top-left block of the HUD: the player's own portrait with level, rebirth circle, VIP level and fight power, and
// the buttons around it (role window, VIP, privilege, attack mode), and on a cross server the kill-devil tokens.
#pragma once

#include <map>

#include "engine/touch.h"
#include "game/mainui/mainui_part.h"
#include "gameui/ui_nodes.h"
#include "protocolcommon/buff_record.h"
#include "protocolcommon/obj_attr.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class Alert;
class BaseCell;
class MainuiBuffRender;
struct StdBuffRow;
class NumberBar;
class RoleHeadCell;
class SceneObj;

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
  // On a cross server: the kill-devil tokens under the head, and the countdown to the next that refills.
  void OnCrossKillDevilTokenChange();
  void FlushReminds(const std::string& group);

  NodePtr GetGuideHeadLayout() const { return guide_head_layout_.get(); }
  NodePtr GetBtnState() const { return FindNode("layout_state"); }
  // Nothing until the selector has been opened once.
  NodePtr GetBtnStateShanE() const { return btn_shan_e_.get(); }

  // --- The target's head: another role, or a boss.

  void OnSelectObj(SceneObj* obj);
  void OnHeadbarSceneChangeComplete();
  void ShowOtherRoleHead(SceneObj& obj);
  void SetOtherRoleHP(int64_t hp, int64_t max);
  void SetOtherRoleMp(int64_t mp, int64_t max);
  void ShowMonsterHead(SceneObj& obj);
  void SetMonsterHP(int64_t hp, int64_t max);
  void SetMonsterShield(SceneObj& obj);
  void OnClickMonsterReward();
  SceneObj* GetTargetObj() const;
  // The icon rows and the target's head share the top of the screen: the head gives way while the player has the
  // rows open, and comes back when they fold.
  void OnIconRowsShown(bool shown) { mt_layout_target_.setVisible(!shown); }
  // Where the head of a selected other role stands; the arenas move it aside.
  Vec2 GetOtherRoleHeadPosition() const { return mt_layout_otherrole_.getPosition(); }
  // "12345" as "1.2万", and "150000000" as "1.5亿".
  static std::string FormatMonsterVal(int64_t value);

  // --- The buff panel

  void OnClickBuff();
  // Rebuilds the grid while the panel shows.
  void OnFlushBuffLayout();
  void OnFlushBuffBar();
  void OnObjBuffChange(SceneObj& obj);
  // Buffs for states that are no buff of the server's: guild, VIP, shield, some titles and donations.
  static std::vector<BuffInfo> GetFakeBuffList();
  // Nothing, after a log line, for an id without a record.
  static std::optional<BuffInfo> GetFakeBuffDataById(int buff_id);
  // Nothing while the table or its record is missing.
  static const StdBuffRow* GetBuffCfg(int buff_id);
  // Null until the first tap.
  NodePtr GetBuffPanel() const { return layout_buff_.get(); }
  const MainuiBuffRender* GetBuffCell(size_t index) const {
    return index < buff_item_list_.size() ? buff_item_list_[index].get() : nullptr;
  }

  // --- The attack mode

  void OnClickAttackMode();
  void SetAttackMode(int mode);

 private:
  void BuildMainRoleHead(const MainuiMultiLayout& part);
  void BindRoleEvents();
  void TickTumoCountdown();
  void OnRecvMainRoleInfo();
  void BuildAttackModeSelector();
  void InitOtherRoleHead();
  void InitMonsterHead();
  void HideTargetHeads();
  void OnObjAttrChange(SceneObj& obj, OBJ_ATTR key);
  void OnAscriptionChange(SceneObj& obj, int64_t role_id);
  // The boss head's line of name and owner, kept to one line.
  void SetOwnerLine(const std::string& markup);
  void OnSelectAttackMode(int mode);
  void OnTouchBuffLayout(TouchPhase phase, Vec2 location);

  MainuiMultiLayout mt_layout_mainrole_;
  NodeRef<XImage> img_mainrole_head_;
  NodeRef<XText> label_mainrole_level_;
  NodeRef<XText> label_role_zhuan_;
  std::unique_ptr<NumberBar> number_zhanli_;
  int64_t last_capability_ = 0;
  Handle capability_timer_;
  NodeRef<XLayout> guide_head_layout_;
  std::map<std::string, NodePtr, std::less<>> remind_flag_list_;
  NodeRef<XImage> tumo_card_left_;
  NodeRef<XText> tumo_num_left_;
  NodeRef<XText> tumo_num_timer_;
  Handle tumo_timer_;

  MainuiMultiLayout mt_layout_target_;
  MainuiMultiLayout mt_layout_otherrole_;
  MainuiMultiLayout mt_layout_monster_;
  MainuiMultiLayout mt_layout_monster_shield_;
  std::unique_ptr<RoleHeadCell> otherrole_head_;
  std::vector<std::unique_ptr<BaseCell>> monster_rewwad_t_;
  ObjId target_obj_id_ = 0;
  bool target_shown_ = false;  // TARGET_HEAD_CHANGE last said true.
  uint32_t asc_role_id_ = 0;
  std::string asc_role_name_;

  NodeRef<XLayout> layout_buff_;
  NodeRef<XImage> img_buff_bg_;
  NodeRef<XLayout> buff_close_layer_;
  std::vector<std::unique_ptr<MainuiBuffRender>> buff_item_list_;
  const MainuiBuffRender* cur_buff_item_ = nullptr;

  NodeRef<XLayout> layout_atk_mode_;
  NodeRef<Widget> btn_shan_e_;
  int atk_mode_ = 0;
  std::unique_ptr<Alert> mode_alert_;
};

}  // namespace tavo
