// The bottom bar of the HUD: the latest chat lines, a blinking dot while team or private lines wait, the loudspeaker
// panel, the experience bar, the HP and MP orb and the special-skill button with its cool-down.
#pragma once

#include <set>

#include "game/common/hud_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_part.h"
#include "gameui/ui_nodes.h"
#include "gameui/widgets/mask_progress_bar.h"
#include "gameui/widgets/progress_bar.h"

namespace tavo {

class Alert;
class AnimateSprite;
class XText;

class MainuiChat : public MainuiPart, public UiNodes {
 public:
  // The chat frame, which other features place themselves by.
  static constexpr float width = 425;
  static constexpr float height = 80;
  // Seconds that a loudspeaker line stays up.
  static constexpr double HORN_SECONDS = 5;

  explicit MainuiChat(MainuiView& view);
  ~MainuiChat() override;

  void OpenHorn(const HornMessage& message);
  UiNodeAnswer OnGetUiNode(std::string_view name) override;

  // Experience of the level; a maximum of 0 or less changes nothing.
  void SetExpProgValue(int64_t exp, int64_t max_exp);
  void OnChatRemindChange(int tab, bool flag);
  void ShowChatPoint();
  void UpdateChat();
  // The red-envelope icon, which the guide knows as "red_icon".
  const MainUiIcon& GetRedIcon() const { return red_icon_; }
  const MainUiIcon& GetLuxuryGiftIcon() const { return luxury_icon_; }
  const MainUiIcon& GetInvestmentIcon() const { return invest_icon_; }
  // Null while no merged-server boss is announced.
  NodePtr GetMergeBossTip() const { return merge_boss_tip_.lock(); }

 private:
  void BuildChatStrip();
  void BuildHorn();
  float HornX() const;
  Vec2 MergeBossTipAt() const;
  void BuildOrb();
  void BuildSpecialSkill();
  // The dig panel of the ore cave.
  void BuildDigPanel();
  void OnDigInfoChange();
  void FlushDigTimer();
  void DigTimerFunc();
  static void OnClickFindDig();
  // The feature icons over the chat frame.
  void BuildFeatureIcons();
  void FlushShow();
  void SetRedIconVis();
  void OnGameCondChange(const std::string& cond_id);
  void RemindgroupCahange(const std::string& group, int count);
  // The notice of a merged-server boss.
  void BuildMergeBossTip();
  void FlushMergeBossRefreshTip(int boss_type, int boss_id);
  void OnMergeBossRefreshTip();
  void DeleteMergeBossRefreshTip();
  void BindRoleEvents();
  void OnRecvMainRoleInfo();
  void OnRoleExpChange();
  void OnRoleHpChange();
  void OnRoleMpChange();
  void PlaceSurface(float fill_height, bool is_hp);

  // The special-skill button.
  void OnSkillBarChange();
  void OnSkillDataChange();
  void FlushSkillCd();
  void SetCDTime(double end_time);
  void OnSkillIcon();
  std::optional<int> ButtonSkill() const;

  MainuiMultiLayout mt_layout_root_;
  MainuiMultiLayout mt_layout_chat_;
  MainuiMultiLayout mt_layout_horn_;
  NodePtr bottom_layout_;
  std::set<int> chat_remind_t_;
  NodeRef<XImage> img_chat_remind_;
  std::unique_ptr<HudChat::Strip> chat_strip_;
  bool window_shown_ = false;  // the chat window
  Vec2 chat_touch_began_;

  NodeRef<XImage> horn_bg_;
  NodeRef<XRichText> horn_text_;
  double transmit_start_time_ = 0;
  Handle horn_check_;

  ProgressBar exp_bar_;
  bool is_first_set_exp_ = true;

  MaskProgressBar hp_bar_;
  MaskProgressBar mp_bar_;
  NodeRef<AnimateSprite> hp_surface_;
  NodeRef<AnimateSprite> mp_surface_;
  Vec2 orb_at_;

  MaskProgressBar skill_fill_;
  NodeRef<AnimateSprite> skill_ready_;
  NodeRef<XImage> skill_icon_;
  Handle cd_key_;
  std::optional<double> on_skill_icon_time_;

  MainUiIcon red_icon_;
  MainUiIcon luxury_icon_;
  MainUiIcon invest_icon_;

  NodeRef<XText> quick_finish_;
  std::unique_ptr<Alert> dig_alert_;
  Handle dig_timer_;
  WeakNode<> merge_boss_tip_;
  int merge_boss_type_ = 0;
  int merge_boss_id_ = 0;
};

}  // namespace tavo
