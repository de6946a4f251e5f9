/*
 * Runs the task and team tracker on the left of the HUD: it builds the panel, fills its lists,
 * shows a panel for special scenes and carries out the command of a tapped task. Two fields steer
 * what is seen: enabled_ says which slots are open, select_render_index_ which one is in front.
 * Events and buttons change them and then call FlushTaskBar, which ends in FlushScenePanels. A tap
 * on a row goes through OnClickTask, and for the main task on to HandleTask and RunCommand.
 * Folding and scrolling feed CheckGuideEffect, which places the guide's pointer.
 */
#include "game/mainui/mainui_small_parts.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "config/client_global_cfg.h"
#include "config/rare_world_boss_cfg.h"
#include "config/task_cfg.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_list_view.h"
#include "game/common/auto_play.h"
#include "game/common/dungeon_bar.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/game_vo_manager.h"
#include "game/common/hud_bosses.h"
#include "game/common/hud_dig.h"
#include "game/common/hud_team.h"
#include "game/common/node_name.h"
#include "game/common/res_path.h"
#include "game/common/scene_requests.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_layouts.h"
#include "game/mainui/mainui_strings.h"
#include "game/mainui/mainui_task_panels.h"
#include "game/mainui/mainui_task_renders.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/task/task_ctrl.h"
#include "gameui/layout_generator.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/base_render.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {
namespace {

// The tracker's top, below the top of the HUD's top-left part.
constexpr float kBelowLeftMenu = 210;

constexpr int kGuideEffect = 1162;
constexpr double kFoldSeconds = 0.1;
constexpr int kActivityTaskId = 999;

TaskNpc TownNpc(int id, int x, int y) { return {.id = id, .scene_id = 2, .x = x, .y = y}; }

// The rows that the tracker may show, built once. The main entry has no open_cond and depends on
// there being a main task instead.
const std::vector<TaskGuideEntry>& GuideEntries() {
  static const std::vector<TaskGuideEntry> entries = {
      {.task_type = TaskGuideType::MIAN, .title = "主线", .state = 9},
      {.task_type = TaskGuideType::TRIAL,
       .title = "升级",
       .title_str = "试练关卡",
       .desc_str = "闯关获得海量经验",
       .open_cond = "CondId214",
       .task_id = kActivityTaskId,
       .view_link = "Experiment#Trial"},
      {.task_type = TaskGuideType::EQUIP,
       .title = "装备",
       .title_str = "击杀BOSS",
       .desc_str = "挑战BOSS爆顶级装",
       .open_cond = "CondId213",
       .task_id = kActivityTaskId,
       .npc = TownNpc(75, 88, 94)},
      {.task_type = TaskGuideType::MATERIAL,
       .title = "材料",
       .title_str = "材料副本",
       .desc_str = "前往材料副本NPC",
       .open_cond = "CondId212",
       .task_id = kActivityTaskId,
       .npc = TownNpc(80, 101, 82)},
      {.task_type = TaskGuideType::GOD,
       .title = "官职",
       .title_str = "护送镖车",
       .desc_str = "前往护送镖车NPC",
       .open_cond = "CondId218",
       .task_id = kActivityTaskId,
       .npc = TownNpc(101, 138, 91)},
      {.task_type = TaskGuideType::DIGORE,
       .title = "材料",
       .title_str = "矿洞挖矿",
       .desc_str = "前往血战矿洞NPC",
       .open_cond = "CondId217",
       .task_id = kActivityTaskId,
       .npc = TownNpc(93, 107, 76)},
  };
  return entries;
}

const TaskInfo* MainTask() { return HudTracker::MainTask(); }

// Waits for the player: a talk, a single target, or a count that is reached.
bool NeedsThePlayer(const TaskInfo& task) {
  // The order matters, as a task may have no target. A target of 1 counts as waiting from the
  // start; 3 of 10 does not until the state turns Complete.
  return !task.target || task.target->target_value <= 1 || HudTracker::StateOf(&task) == TaskState::Complete;
}

// The search goes on behind the inserted text, so a replacement that contains the placeholder does
// not loop. `from` must not be empty, because an empty string is found everywhere.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

// The main task's row takes its texts from the task config by the current state; the other rows
// use the fixed texts of their entry and add the used-up state to the title. Without a main task
// the row keeps its former text.
void MainuiSmallPartsItemReander::OnFlush(const TaskGuideEntry& entry) {
  std::string title = Format("{color;%s;[%s]}", COLORSTR::BLUE, entry.title);
  const auto title_rich = Get<XRichText>("rich_title");
  const auto desc_rich = Get<XRichText>("rich_desc");
  if (entry.task_type == TaskGuideType::MIAN) {
    const TaskInfo* task = MainTask();
    if (!task) return;
    const TaskState state = HudTracker::StateOf(task);
    const auto& rows = Config(TaskConfig);
    const auto row = rows.find(task->task_id);
    // Takes a pointer to the config field, so that both lines share the lookup. A missing row, or
    // a row with no text for this state, gives a message with the task id.
    const auto line = [&](auto member) {
      const std::string* text = row != rows.end() ? (row->second.*member).For(state) : nullptr;
      return text ? *text : Format(Language::Mainui::NoTaskConfig, task->task_id);
    };
    MainuiSmallParts::SetTaskDesc(title_rich, title + line(&TaskConfigRow::txt_content), COLOR3B::ORANGE, task, state);
    MainuiSmallParts::SetTaskDesc(desc_rich, line(&TaskConfigRow::txt_content2), COLOR3B::WHITE, task, state);
    return;
  }
  title += entry.title_str;
  const bool used_up = HudTracker::IsUsedUp(entry.task_type);
  title += Language::Mainui::TaskState[used_up ? 1 : 0];
  RichTextUtil::ParseRichText(title_rich, title, 20, COLOR3B::ORANGE);
  RichTextUtil::ParseRichText(desc_rich, entry.desc_str, 20, COLOR3B::WHITE);
}

NodePtr MainuiSmallPartsItemReander::CreateSelectEffect() {
  const Size size = GetView()->getContentSize();
  auto frame = XUI::CreateImageViewScale9(size.Center(), size, ResPath::GetCommon("img9_285"));
  if (!frame) {
    Log("BaseRender:CreateSelectEffect fail");
    return nullptr;
  }
  return GetView()->addChild(frame, 99);
}

// The exit's question goes with the HUD, answered or not.
MainuiSmallParts::~MainuiSmallParts() { DungeonBar::SetAskingToLeave(false); }

MainuiSmallParts::MainuiSmallParts(MainuiView& view) : view_(view) {
  InitCornerButtons();
  InitFuncBarList();
  InitFubenBar();
  BindSceneBars();
  InitExcavateIcon();
  InitStoneButton();
  InitCard();
  // This event passes true and so may bring the task tab to the front; a changed condition passes
  // false and leaves the chosen tab alone.
  Bind(HudTracker::TASKS_CHANGE, [this] { OnTaskInfoChange(true); });
}

// The events are bound and the slots set before the layout is looked up, so both are in place even
// without it. FlushTaskBar then returns at once because root_ is null.
void MainuiSmallParts::InitFuncBarList() {
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string& cond, bool) { OnGameCondChangeTask(cond); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnSceneChangeTask(); });
  Bind(OtherEventType::CAILIAO_INFO_CHANGE, [this] { FLushMainTask(); });
  select_render_index_ = kTask;
  enabled_ = {};
  enabled_[kTask] = enabled_[kTeam] = true;
  list_btn_ = true;
  task_list_is_top_main_ = true;
  top_y_ = 0;

  const LayoutPtr record = FindMainuiLayout("layout_task_bar");
  if (!record) return;
  root_ = XUI::GeneratorUI(record, view_.GetPartLayout(LAYOUT_PART::LEFT_TOP).TextureLayout(), 999, *this);
  if (!root_) return;
  root_->setAnchorPoint(XUI::LEFT_TOP);
  // The panel's own x counts from here: it stands just inside the screen when expanded. Its top stays below the left
  // menu's first row (the recharge and rage icons, whose bottoms are 203 below the top).
  root_->setPosition({-215, view_.GetPartLayout(LAYOUT_PART::LEFT_TOP).getContentSize().height - kBelowLeftMenu});
  SetShown("layout_show_btn", false);

  // Both lists fill the same placeholder, so FlushTaskBar shows at most one of them.
  task_listview_.Create(Ph("ph_task_view"),
                        {.row = Ph("ph_task_item").record, .margin = 2, .jump = JumpDirection::Top});
  task_listview_.SetSelectCallBack([this](MainuiSmallPartsItemReander& row) {
    if (row.GetData()) OnClickTask(*row.GetData());
  });
  team_listview_.Create(Ph("ph_task_view"), {.margin = 1, .jump = JumpDirection::Top});
  team_listview_.GetView()->setName("team_list");
  team_listview_.GetView()->setVisible(false);
  Bind(HudTeam::CHANGE, [this] { FlushTeamList(); });
  Bind(HudBosses::RANKING_CHANGE, [this] { FlushTaskBar(); });
  task_listview_.GetView()->addScrollEventListener(
      [this](XScrollView&, ScrollEventType, float, float) { ScrollHandler(); });

  OnClick("btn_arrow", [this] { OnClickFuncBarArrow(); });
  OnClick("btn_arrow_2", [this] { OnClickFuncBarArrow(); });
  OnClick("btn_task", [this] { SelectSlot(kTask); });
  OnClick("btn_task1", [this] { SelectSlot(kTask); });
  OnClick("btn_team", [this] { SelectSlot(kTeam); });
  // Slots from kBoss on are scene panels. OnSceneChangeTask opens at most one of them, so the
  // first one found is the scene's.
  OnClick("btn_scene", [this] {
    for (int slot = kBoss; slot <= kSlotCount; ++slot) {
      if (enabled_[slot]) return SelectSlot(slot);
    }
  });
  FlushTaskBar();
}

void MainuiSmallParts::SelectSlot(int slot) {
  if (slot < kTask || slot > kSlotCount || !enabled_[slot]) return;
  select_render_index_ = slot;
  FlushTaskBar();
}

UiNodeAnswer MainuiSmallParts::OnGetUiNode(std::string_view name) {
  if (name == "MainuiTaskMain") return {GetMainTaskRender()};
  if (name == "btn_Bag") return {GetBagIcon()};
  if (name == "shilian_icon") return {GetExcIcon()};
  if (name == NodeName::MainuiTaskBar) return {task_listview_.GetView()};
  if (name == "btn_card") return {GetCardIcon()};
  return {};
}

NodePtr MainuiSmallParts::GetMainTaskRender() const {
  // Relies on the order that GetTaskGuideData gives the rows. With no main task row 0 is an
  // activity, and with no rows the answer is null.
  const auto* row = task_listview_.GetItemAt(0);
  return row ? row->GetView() : nullptr;
}

// Picks the slot for the new scene by the first test that fits, from fixed scene ids through the
// configured scene lists to the rare-boss dungeons; if none fits, the task list comes to the
// front. enabled_ is rebuilt from nothing, so the former scene's slot closes and the next full
// redraw drops its panel. The tab chosen before the change is lost as well.
void MainuiSmallParts::OnSceneChangeTask() {
  const int scene_id = Scene::Instance().GetSceneId();
  const int fb_id = GameVoManager::Instance().GetMainRoleVo().fb_id;
  const auto is_rare_boss = [fb_id](const RareWorldBossRow& row) { return row.fbid == fb_id; };
  int first = kTask;
  if (scene_id == DigOreSceneId) {
    first = kDigOre;
  } else if (scene_id == JingjiChangSceneId) {
    first = kJingji;
  } else if (scene_id == BinghuoSceneId) {
    first = kBinghuo;
  } else if (Config(CLIENT_GAME_GLOBAL_CFG).time_limit_scene_show.contains(scene_id)) {
    first = kTime;
  } else if (Config(MapLabels).by_scene.contains(scene_id)) {
    first = kBoss;
  } else if (fb_id > 0 && std::ranges::any_of(Config(RareWorldBossCfg), is_rare_boss)) {
    first = kBossCome;
  }
  enabled_ = {};
  enabled_[kTask] = enabled_[kTeam] = enabled_[first] = true;
  select_render_index_ = first;
  FlushTaskBar();
}

// Redraws the tracker from enabled_ and select_render_index_, so a caller changes those first.
// When the panel must be hidden it stops there; the lists and panels then keep their old content
// until a later call finds it shown.
void MainuiSmallParts::FlushTaskBar() {
  if (!root_) return;
  const bool shown = Scene::Instance().GetSceneLogic().CanShowMainuiTask() && !HudTracker::IsCovered();
  const auto panel = Get("layout_task");
  panel->setVisible(shown);
  if (!shown) return;
  const bool team = enabled_[kTeam] && select_render_index_ == kTeam;
  if (team) FlushTeamList();
  team_listview_.GetView()->setVisible(team);
  Get<XButton>("btn_task")->loadTextureNormal(ResPath::GetMainui(team ? "btn_task_unselect" : "btn_task_select"));
  Get<XButton>("btn_team")->loadTextureNormal(ResPath::GetMainui(team ? "btn_task_select" : "btn_task_unselect"));
  SetImage("img_task", ResPath::GetMainui(team ? "txt_task_2" : "txt_task_1"));
  SetImage("img_team", ResPath::GetMainui(team ? "txt_team_1" : "txt_team_2"));
  const bool tasks = enabled_[kTask] && select_render_index_ == kTask && !IS_ON_CROSSSERVER;
  if (tasks) FLushMainTask();
  task_listview_.GetView()->setVisible(tasks);
  bool scene_panels = false;
  // Only these four slots bring up the pair of task and scene buttons; kJingji and kBinghuo do
  // without it.
  for (const int slot : {kBoss, kDigOre, kTime, kBossCome}) scene_panels = scene_panels || enabled_[slot];
  SetShown("layout_scene_btn", scene_panels && !IS_ON_CROSSSERVER);
  // The pair is lit as the tabs above are: 任务 while the task list shows, 场景 while a scene's panel does.
  const bool scene = select_render_index_ >= kBoss;
  Get<XButton>("btn_task1")->loadTextureNormal(ResPath::GetMainui(scene ? "btn_task_unselect" : "btn_task_select"));
  Get<XButton>("btn_scene")->loadTextureNormal(ResPath::GetMainui(scene ? "btn_task_select" : "btn_task_unselect"));
  // Has to come after the buttons are set: with the dig panel in front it hides layout_scene_btn
  // again.
  FlushScenePanels();
}

// Builds the panel on first use and hangs it into its holder; the caller fills it. The panel then
// stays until its slot closes and FlushScenePanels resets the pointer.
template <class R>
void MainuiSmallParts::CreateScenePanel(std::unique_ptr<R>& render, std::string_view record, std::string_view holder) {
  if (render) return;
  render = std::make_unique<R>();
  render->SetUiConfig(Ph(record).record, true);
  Get(holder)->addChild(render->GetView());
}

// A panel has three states. In front, it is created if needed and refreshed. Open but not in
// front, it is hidden and kept, so switching tabs does not rebuild it. With its slot closed, it is
// destroyed.
void MainuiSmallParts::FlushScenePanels() {
  const int slot = select_render_index_;
  const auto shows = [&](int panel) { return enabled_[panel] && slot == panel; };

  if (shows(kDigOre)) {
    SetShown("layout_scene_btn", false);
    CreateScenePanel(dig_show_render_, "ph_dig_item", "layout_dig_scene");
    dig_show_render_->SetData(HudDig::Info());
  }
  SetShown("layout_dig_scene", shows(kDigOre));
  if (!enabled_[kDigOre]) dig_show_render_.reset();

  // On a cross server the boss list takes the task list's place.
  if (enabled_[kBoss] || IS_ON_CROSSSERVER) {
    const bool shown = slot == kBoss || (IS_ON_CROSSSERVER && slot == kTask);
    if (shown) {
      CreateScenePanel(boss_list_render_, "ph_boss_item", "layout_boss_list");
      boss_list_render_->Flush();
    }
    SetShown("layout_boss_list", shown);
  } else {
    SetShown("layout_boss_list", false);
    boss_list_render_.reset();
  }

  const Placeholder* area = FindPh("ph_task_view");
  // The placeholder gives its centre, while the rectangle needs its corner: a centre of 120, 200
  // with a size of 200 by 300 gives the corner 20, 50. Without the placeholder a 10 by 10
  // rectangle at the origin is used.
  const Rect rect = area ? Rect{{area->x - area->w / 2, area->y - area->h / 2}, area->Extent()} : Rect{{}, {10, 10}};
  if (shows(kTime)) {
    if (!time_scene_layout_) time_scene_layout_ = std::make_unique<TimeScenePanel>(Get("layout_task"), rect);
    time_scene_layout_->GetView()->setVisible(true);
    time_scene_layout_->Flush();
  } else if (enabled_[kTime]) {
    if (time_scene_layout_) time_scene_layout_->GetView()->setVisible(false);
  } else {
    time_scene_layout_.reset();
  }
  if (shows(kBossCome)) {
    if (!boss_come_layout_) boss_come_layout_ = std::make_unique<BossComePanel>(Get("layout_task"), rect);
    boss_come_layout_->GetView()->setVisible(true);
    boss_come_layout_->Flush();
  } else if (enabled_[kBossCome]) {
    if (boss_come_layout_) boss_come_layout_->GetView()->setVisible(false);
  } else {
    boss_come_layout_.reset();
  }

  if (shows(kJingji)) {
    CreateScenePanel(jjc_show_render_, "ph_jj_item", "layout_jingji");
    jjc_show_render_->Flush();
  }
  SetShown("layout_jingji", shows(kJingji));
  if (!enabled_[kJingji]) jjc_show_render_.reset();

  if (shows(kBinghuo)) {
    CreateScenePanel(bhzc_show_render_, "ph_bhzc_item", "layout_bhzc");
    bhzc_show_render_->Flush();
  }
  SetShown("layout_bhzc", shows(kBinghuo));
  if (!enabled_[kBinghuo]) bhzc_show_render_.reset();
}

void MainuiSmallParts::FlushTeamList() { team_listview_.SetDataList(MainuiTeamItemReander::GetTeamRows()); }

void MainuiSmallParts::FLushMainTask() {
  if (IS_ON_CROSSSERVER) return;
  if (MainTask()) {
    AddDelayTimer([] { GlobalEventSystem().Fire(MainUIEventType::TASK_BAR_VIS); }, 0);
  }
  task_listview_.SetDataList(GetTaskGuideData());
  CheckGuideEffect();
}

std::vector<TaskGuideEntry> MainuiSmallParts::GetTaskGuideData() {
  std::vector<TaskGuideEntry> rows;
  for (const TaskGuideEntry& entry : GuideEntries()) {
    if (entry.task_type == TaskGuideType::MIAN) {
      if (MainTask()) rows.push_back(entry);
    } else if (GameCondMgr::Instance().GetValue(entry.open_cond)) {
      rows.push_back(entry);
    }
  }
  // A higher state comes first, which is where the main entry's 9 counts; equal states go by
  // task_type.
  std::ranges::stable_sort(rows, [](const TaskGuideEntry& a, const TaskGuideEntry& b) {
    return a.state != b.state ? a.state > b.state : a.task_type < b.task_type;
  });
  return rows;
}

// A task event switches to the task list only when the main task waits for the player. A kill that
// makes 3 of 10 leaves the team tab in front; the event that finds the task complete switches
// over.
void MainuiSmallParts::OnTaskInfoChange(bool from_task_event) {
  const TaskInfo* task = MainTask();
  if (from_task_event && task && NeedsThePlayer(*task)) select_render_index_ = kTask;
  FlushTaskBar();
}

void MainuiSmallParts::OnGameCondChangeTask(const std::string& cond_id) {
  for (const TaskGuideEntry& entry : GuideEntries()) {
    // The main entry has no condition, so the empty test keeps an event with an empty name from
    // matching it.
    if (!entry.open_cond.empty() && entry.open_cond == cond_id) return OnTaskInfoChange(false);
  }
}

// HandleTask accepts a null main task. For an activity the view link wins over the NPC.
void MainuiSmallParts::OnClickTask(const TaskGuideEntry& entry) {
  if (entry.task_type == TaskGuideType::MIAN) return HandleTask(MainTask());
  if (entry.view_link) {
    ViewDef(*entry.view_link).Open();
  } else if (entry.npc) {
    OnTaskTalkToNpc(entry.task_id, entry.npc);
  }
}

// --- The tasks' commands

void MainuiSmallParts::HandleTask(const TaskInfo* task, HandleOptions options) {
  if (!task) return;
  const auto& rows = Config(TaskConfig);
  const auto row = rows.find(task->task_id);
  const TaskCommand* command = row != rows.end() ? row->second.touch_command.For(HudTracker::StateOf(task)) : nullptr;
  if (!command) {
    Log("[MainuiSmallParts]:无配置点击命令 任务id:{}", task->task_id);
    return;
  }
  RunCommand(*task, *command, options);
  AutoPlay::SetOpting(false);
}

// The first field that fits decides, so the order is the priority of the commands. An option that
// switches a field off lets the search go on: with ignore_submit_task a submit command falls
// through to transfer and fuben_id.
void MainuiSmallParts::RunCommand(const TaskInfo& task, const TaskCommand& command, HandleOptions options) {
  if (command.guaji) {
    Scene::Instance().GetMainRole().StopMove();
    return AutoPlay::SetMode(GuajiType::Auto);
  }
  if (command.view_link && !options.ignore_view_link) {
    ViewDef(*command.view_link).Open();
    if (command.view_index) ViewDef(*command.view_link).Flush(0, "param1", command.record);
    return;
  }
  if (command.monster) return OnTaskMonster(task);
  if (command.npc) {
    // Only the automatic run passes over hand-ins; the page its walk ends on is its own, which the player may stop.
    TaskCtrl::SetTaskWalkByRun(options.ignore_submit_task);
    return OnTaskTalkToNpc(task.task_id, task.npc, command.other_npc);
  }
  if (command.submit_task && !options.ignore_submit_task) return HudTracker::Complete(task.task_id);
  if (command.transfer) return SceneRequests::SendQuicklyTransportReqByNpcId(*command.transfer);
  // Nothing happens when the role is already in that dungeon. A command with a view link gets this
  // far only with ignore_view_link set, and then opens the view with its record instead of
  // entering directly.
  if (command.fuben_id && *command.fuben_id != Scene::Instance().GetFuBenId()) {
    if (!command.view_link) return HudTracker::EnterFuben(*command.fuben_id);
    ViewDef(*command.view_link).Open();
    ViewDef(*command.view_link).Flush(0, "param1", command.record);
  }
}

// npc must be set even when `other` takes its place, since a missing npc ends the call first.
void MainuiSmallParts::OnTaskTalkToNpc(int task_id, const std::optional<TaskNpc>& npc,
                                       const std::optional<TaskNpc>& other) {
  if (!npc) return;
  const TaskNpc& target = other ? *other : *npc;
  Scene::Instance().GetMainRole().StopMove();
  AutoPlay::TalkForTask(task_id, target.id, target.scene_id, target.x, target.y);
}

// The callback holds its own copy of the task, so it stays usable after the caller's reference is
// gone. When it restarts the hunt it passes through the checks here again.
void MainuiSmallParts::OnTaskMonster(const TaskInfo& task) {
  if (!task.target) return;
  const TaskTarget& target = *task.target;
  // A repeated command for the monster already hunted leaves the hunt running and does not stop
  // the role.
  if (AutoPlay::Mode() == GuajiType::Auto && AutoPlay::HuntedMonster() == target.id) return;
  Scene::Instance().GetMainRole().StopMove();
  // A hunt that a scene change interrupts starts again from the new scene.
  AutoPlay::HuntForTask(task.task_id, target.id, target.scene_id, target.x, target.y, [task] { OnTaskMonster(task); });
}

// Fills the placeholders before the text is parsed, since a colour is itself part of the markup. A
// pattern with cur_value and target_value on either side of a slash reads 3/10 for a target at 3
// of 10. If the task has no target or NPC, those placeholders stay in the text; a null task leaves
// the widget as it was.
void MainuiSmallParts::SetTaskDesc(const std::shared_ptr<XRichText>& rich, std::string_view pattern, Color3B color,
                                   const TaskInfo* task, TaskState state) {
  if (!task) return;
  std::string text(pattern);
  ReplaceAll(text, "<target_color>", state == TaskState::Complete ? COLORSTR::GREEN : COLORSTR::RED);
  ReplaceAll(text, "<task_title>", task->title);
  if (task->target) {
    ReplaceAll(text, "<cur_value>", std::to_string(task->target->cur_value));
    ReplaceAll(text, "<target_value>", std::to_string(task->target->target_value));
    ReplaceAll(text, "<name>", task->target->name);
    ReplaceAll(text, "<id>", std::to_string(task->target->id));
  }
  if (task->npc) ReplaceAll(text, "<npc_name>", task->npc->name);
  RichTextUtil::ParseRichText(rich, text, 20, color);
}

// --- Folding and the guide's pointer

void MainuiSmallParts::OnClickFuncBarArrow() {
  const auto panel = Get("layout_task");
  if (panel->getNumberOfRunningActions() > 0) return;
  const bool expand = panel->getPositionX() == COLLAPSED_X;
  list_btn_ = expand;
  SetShown("layout_show_btn", false);
  panel->runAction(
      Sequence(MoveTo(kFoldSeconds, {expand ? EXPANDED_X : COLLAPSED_X, panel->getPositionY()}), Call([this, expand] {
                 SetShown("layout_show_btn", !expand);
                 PlaceCard(expand);
               })));
  CheckGuideEffect();
  FollowTracker(expand);
}

// top_y_ is how far the list is scrolled from its top. If the rows are 120 taller than the list,
// overflow is -120: an inner y of -120 gives 0, -70 gives 50 and still counts as the top, 0 gives
// 120. If the rows fit, overflow is cut to 0 and top_y_ is the inner y itself.
void MainuiSmallParts::ScrollHandler() {
  const float overflow = LIST_HEIGHT - static_cast<float>(task_listview_.GetCount()) * ROW_HEIGHT;
  const float inner_y = task_listview_.GetView()->getInnerContainer()->getPositionY();
  top_y_ = inner_y - std::min(overflow, 0.f);
  task_list_is_top_main_ = top_y_ <= 50;
  CheckGuideEffect();
}

void MainuiSmallParts::CheckGuideEffect() {
  const TaskInfo* task = MainTask();
  if (!task) return;
  const bool wanted = task_list_is_top_main_ && list_btn_ && NeedsThePlayer(*task) &&
                      (task->task_id == 30 || task->task_id == 36 || task->task_id == 44);
  if (!wanted) {
    if (main_effect_) main_effect_->removeFromParent();
    main_effect_ = {};
    return;
  }
  // x is 428.4. y is 205 for an unscrolled list and top_y_ plus 200 otherwise, so a top_y_ of 30
  // gives 230 and the pointer travels with the row.
  const Vec2 at = {1.7f * 252, top_y_ == 0 ? 205 : top_y_ + 200};
  if (!main_effect_)
    main_effect_ = RenderUnit::CreateEffect(kGuideEffect, Get("layout_task"), {.position = at, .zorder = 300});
  main_effect_->setPosition(at);
}

}  // namespace tavo
