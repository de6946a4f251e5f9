// The HUD's small parts. Here: the task tracker at the top left, which tells the player what to do next and, when
// tapped, walks the role to the task's NPC or monster, opens a view or sends the task's request.
#pragma once

#include <array>
#include <set>

#include "game/common/auto_play.h"
#include "game/common/hud_tracker.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/mainui_team_list.h"
#include "gameui/ui_nodes.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "protocolcommon/task_record.h"

namespace tavo {

class Alert;
class AnimateSprite;
class BhzcShowRender;
class BossComePanel;
class BossSceneRender;
class DigShowRender;
class JjcShowRender;
class TimeScenePanel;
struct TaskCommand;

// A row of the tracker: the main task, or an activity that the role may go to.
struct TaskGuideEntry {
  TaskGuideType task_type = TaskGuideType::MIAN;
  std::string title;
  std::string title_str;
  std::string desc_str;
  std::string open_cond;  // Empty: always.
  int state = 0;          // Rows are sorted by it, highest first.
  int task_id = 0;
  std::optional<std::string> view_link;
  std::optional<TaskNpc> npc;
};

// A row of the tracker's task list.
class MainuiSmallPartsItemReander : public Render<TaskGuideEntry> {
 protected:
  void OnFlush(const TaskGuideEntry& entry) override;
  NodePtr CreateSelectEffect() override;
};

class MainuiSmallParts : public MainuiPart, public UiNodes {
 public:
  // The tracker's panels, by slot.
  enum Slot { kTask = 1, kTeam, kBoss, kDigOre, kTime, kBossCome, kJingji, kBinghuo, kSlotCount = kBinghuo };
  static constexpr float ROW_HEIGHT = 80;
  static constexpr float LIST_HEIGHT = 200;
  static constexpr float EXPANDED_X = 220;
  static constexpr float COLLAPSED_X = -135;

  explicit MainuiSmallParts(MainuiView& view);
  ~MainuiSmallParts() override;

  UiNodeAnswer OnGetUiNode(std::string_view name) override;

  void FlushTaskBar();
  void FLushMainTask();
  // Refills the list of the team's members.
  void FlushTeamList();
  const ListView<MainuiTeamItemReander>& team_list() const { return team_listview_; }
  void OnSceneChangeTask();
  // With an event, the tracker comes back to the task list when the main task waits for the player.
  void OnTaskInfoChange(bool from_task_event);
  void OnGameCondChangeTask(const std::string& cond_id);
  void OnClickFuncBarArrow();
  // Null while the list has no row.
  NodePtr GetMainTaskRender() const;
  int GetSelectedSlot() const { return select_render_index_; }
  void SelectSlot(int slot);
  // The scene panels, null until first shown.
  BossSceneRender* GetBossListRender() const { return boss_list_render_.get(); }
  DigShowRender* GetDigShowRender() const { return dig_show_render_.get(); }
  JjcShowRender* GetJjcShowRender() const { return jjc_show_render_.get(); }
  BhzcShowRender* GetBhzcShowRender() const { return bhzc_show_render_.get(); }
  // The button of the online reward window on the panel; hidden while its condition fails.
  NodePtr GetCardIcon() const { return btn_card_.get(); }
  void OnUpdateCardOpen();
  void OnUpataCardRemind(int count);
  TimeScenePanel* GetTimeSceneLayout() const { return time_scene_layout_.get(); }
  BossComePanel* GetBossComeLayout() const { return boss_come_layout_.get(); }

  static std::vector<TaskGuideEntry> GetTaskGuideData();

  // --- The corner buttons
  void RightMenuChange(bool show) override;
  void OnStopAutoTask();
  // The task button's flag: it lasts the program's run, through restarts of the client such as a trip to a cross
  // server, and a program opened anew starts with the run on.
  static bool IsAutoTask();
  NodePtr GetBagIcon() const { return FindNode("btn_bag"); }
  NodePtr GetExcIcon() const { return FindNode("btn_exc"); }
  NodePtr GetActIcon() const { return FindNode("btn_act"); }
  NodePtr GetTaskIcon() const { return FindNode("btn_task_auto"); }
  NodePtr GetPickIcon() const { return FindNode("btn_pick"); }
  NodePtr GetExcavateBossIcon() const { return excavate_boss_icon_.GetNode(); }

  // --- The dungeon bar
  // Either coordinate may be left as it is.
  void SetFubenBarPos(std::optional<float> x, std::optional<float> y = {});
  // The tracker's list slid out (or back): the dungeon bar stands beside it (or where the list was).
  void FollowTracker(bool expanded);
  // Tagged 88, with its start button tagged 20, whose word picture is tagged 10.
  NodePtr GetFubenBar() const { return fuben_bar_.lock(); }
  void HideFubenStartButton();
  void SetFubenStartWord(const std::string& word);
  int GetStoneIndex() const { return cur_index_; }
  const MainUiIcon& GetStoneButton() const { return common_cell_; }
  bool IsStoneChoiceSpread() const { return is_extend_; }

  struct HandleOptions {
    bool ignore_view_link;
    bool ignore_submit_task;
  };
  static void HandleTask(const TaskInfo* task) { HandleTask(task, {false, false}); }
  static void HandleTask(const TaskInfo* task, HandleOptions options);
  // Runs the first field of the command that applies.
  static void RunCommand(const TaskInfo& task, const TaskCommand& command, HandleOptions options);
  static void OnTaskTalkToNpc(int task_id, const std::optional<TaskNpc>& npc, const std::optional<TaskNpc>& other = {});
  static void OnTaskMonster(const TaskInfo& task);
  // Fills the placeholders of a tracker line from the task.
  static void SetTaskDesc(const std::shared_ptr<XRichText>& rich, std::string_view pattern, Color3B color,
                          const TaskInfo* task, TaskState state);

 private:
  void InitCornerButtons();
  void BindSceneBars();
  void InitFubenBar();
  void OnEnterFuben(int scene_id, int fuben_id);
  void OnFinishFuben();
  void OnClickExitFuben();
  void OnClickStartFuben();
  // The one confirmation dialog of the bars.
  Alert& OpenAlert(std::string content, std::function<void()> ok, std::string ok_text, std::string cancel_text);
  void InitStoneButton();
  void FlushShowNum();
  void FlushBagPoint();
  void SetStoneChoiceSpread(bool spread);
  void OnClickUseStone();
  void FlushCondButtons();
  void FlushTrialRemind();
  void FlushGmShopButton();
  void InitExcavateIcon();
  void FlushExcavateArrow();
  void OnGuajiTypeChange(GuajiType type);
  void InitFuncBarList();
  void OnClickTask(const TaskGuideEntry& entry);
  void FlushScenePanels();
  // A render of the tracker's panels over its layout record, in its holder.
  template <class R>
  void CreateScenePanel(std::unique_ptr<R>& render, std::string_view record, std::string_view holder);
  void ScrollHandler();
  void CheckGuideEffect();
  // mainui_task_card.cpp
  void InitCard();
  void PlaceCard(bool expanded);

  MainuiView& view_;
  NodePtr root_;
  WeakNode<> fuben_bar_;
  WeakNode<> fuben_start_btn_;
  // The bar stands at its home, whose height beside the tracker differs from its height over the folded tracker.
  bool fuben_bar_at_home_ = false;
  std::unique_ptr<Alert> alert_;
  ListView<MainuiSmallPartsItemReander> task_listview_;
  ListView<MainuiTeamItemReander> team_listview_;
  std::unique_ptr<BossSceneRender> boss_list_render_;
  std::unique_ptr<DigShowRender> dig_show_render_;
  std::unique_ptr<JjcShowRender> jjc_show_render_;
  std::unique_ptr<BhzcShowRender> bhzc_show_render_;
  std::unique_ptr<TimeScenePanel> time_scene_layout_;
  std::unique_ptr<BossComePanel> boss_come_layout_;
  int select_render_index_ = kTask;
  std::array<bool, kSlotCount + 1> enabled_{};
  bool list_btn_ = true;
  bool task_list_is_top_main_ = true;
  float top_y_ = 0;
  NodeRef<AnimateSprite> main_effect_;
  NodeRef<XImage> btn_card_;
  NodeRef<XImage> card_point_;

  NodeRef<AnimateSprite> auto_fight_eff_;
  MainUiIcon common_cell_;
  MainUiIcon select_cell1_;
  MainUiIcon select_cell2_;
  NodeRef<XImage> arrow_img_;
  MainUiIcon excavate_boss_icon_;
  std::set<ObjId> excavate_boss_list_;  // The corpses that may be excavated now.
  NodePtr arrow_root2_;
  int cur_index_ = 1;
  bool is_extend_ = false;
  bool right_menu_closed_ = true;
};

}  // namespace tavo
