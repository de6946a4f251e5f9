// The desktop developer tool of Windows builds: keyboard movement and skill keys, key words that trigger developer
// actions, the GM line, the data reload, the layout design aids, the developer files, the automatic boss sweep and the
// feature bots. The console controller owns it. docs/console.md lists the keys and words.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/listener.h"
#include "base/singleton.h"
#include "engine/node.h"
#include "game/clientcmd/gm_line.h"

namespace tavo {

class SceneObj;
class XLayout;
class XRichText;
class XText;
struct ViewNode;
enum class KeyCode;
enum class KeyPhase;
enum class OBJ_ATTR : uint16_t;

// The folder of the developer files, ending with a separator.
std::string DesktopPath();

// An NPC errand of the bots: walk to the tile and send the talk functions to the NPC standing there.
struct ErrandTarget {
  int scene_id = 0;
  int x = 0;
  int y = 0;
  std::vector<std::string> talk_params;
};

// A story record of the test cutscenes.
struct TestStoryShow {
  std::string next_time, actor, action;
};

class ReloadScriptManager : public Listener, public Singleton<ReloadScriptManager> {
 public:
  static constexpr int kRunnerPriority = 10;
  static constexpr double kKeyWordPause = 0.5;
  static constexpr double kMoveStep = 0.05;
  static constexpr double kSweepSeconds = 2;
  static constexpr int kSweepFreeCells = 20;
  static constexpr int kRecycleBatch = 20;

  ReloadScriptManager();
  ~ReloadScriptManager();

  void Update(double now, double elapsed);
  void OnKeypad(KeyCode key, KeyPhase phase);
  bool IsHodeOnKey(KeyCode key) const;

  // --- Keys (reload_script_keys.cpp)
  void DoKeyMove(KeyCode key, KeyPhase phase, int dir);
  void UpdateMainRoleMove();
  void DoKeyAttack(int slot);
  void DoKey(KeyCode key, KeyPhase phase);
  // Whether the buffer starts with a combination or key word; the first that matches acts.
  bool OnKey(const std::vector<KeyCode>& buffer);
  void UpdateKey();

  void EnterDebug();
  void AddPower();
  void EnterAddItem();
  void SetClientEnvironment(std::string spid = "dev");
  void SetIsAutoRecycleEquip(bool) {}
  bool IsAutoRecycleEquip() const { return auto_recycle_equip_; }
  void PlayRecord();
  // Kept for the keys and buttons that may call them; they change nothing.
  void DoKeyF() {}
  void DoKeyS() {}
  void SwitchUpdate() {}
  void SceneChange() {}
  // Sends one GM line as a private chat line, and logs it.
  static void SendGm(const std::string& line);
  bool IsDebugMode() const { return ts_; }
  // Where the "debug" prompt reads its lines; standard input unless replaced, and again when given none.
  static void SetPromptSource(std::function<std::optional<std::string>()> source);

  // --- The GM line (reload_script_gm.cpp)
  void StartGm();
  void DoGmKey(KeyCode key, KeyPhase phase);
  void PasteClipboard();
  static std::string GetSysClipContent();
  bool IsGmShown() const;
  const GmLine& GetGmLine() const { return gm_line_; }

  // --- The reload (reload_script_reload.cpp)
  void ClearConfig();
  const std::vector<ViewNode*>& GetViewReloadList() const { return view_reload_list_; }

  // --- The layout design aids (reload_script_design.cpp)
  struct PointMark {
    std::shared_ptr<XLayout> point_root, move_mark, row_line, column_line;
    std::shared_ptr<XText> mark_pos_text;
  };
  struct RectMark {
    std::shared_ptr<XLayout> rect;
    std::shared_ptr<XText> pos_info_text;
  };
  void AddPoint();
  void ClearAllPoint();
  void AddRect();
  void ClearAllRect();
  void ChangeDesignState();
  void SetNodeVisible();
  void SetViewMarkData();
  void OpenQuickView();
  void OpenUiPath();
  const std::vector<PointMark>& GetPoints() const { return point_list_; }
  const std::vector<RectMark>& GetRects() const { return rect_list_; }
  bool IsDesignShown() const;
  NodePtr GetSelectNode() const { return select_node_.lock(); }
  // The screen point as the aids show it: from the screen's centre.
  static Vec2 FromCentre(Vec2 point);
  // Whether a touch on a design overlay selects a node: the deepest, last drawn one that holds the point.
  static NodePtr PickNode(const NodePtr& root, Vec2 point, bool containers);
  void DesignTouchBegan(Vec2 point);
  void DesignTouchMoved(Vec2 point);

  // --- The developer files (reload_script_files.cpp)
  void ParseBossByBossNameFile();
  void ParseItemByitemIdFile();
  void WirteItemsInfo(const std::vector<int>& item_ids);
  void CreateTestStoryRealCfg();
  void ParseStoryRealCfg();
  void LoadTestStoryCfg();
  void StartTestStory();
  static std::vector<TestStoryShow> ParseStoryText(const std::string& text);

  // --- The boss sweep (reload_script_boss.cpp)
  void AutoKillBoss(std::optional<bool> on = {}, std::optional<int> type = {});
  void SweepStep();
  struct BossPos {
    int boss_id = 0;
    int x = 0;
    int y = 0;
  };
  BossPos GetMinDisBoss() const;
  void OnAutomaticRecycle();
  void CancelChuansongDelayTimer();
  void OnObjAttrChange(SceneObj& obj, OBJ_ATTR attr, double value);
  static bool IsIgnoreBoss(int id);
  // Says in the near channel that the sweep leaves the boss alone, in one of its lines picked at random.
  static void SentBossIgonreChat(const std::string& boss_name);
  bool IsAutoKillBoss() const { return auto_kill_boss_; }
  int GetKillBossType() const { return kill_boss_type_; }
  // Whether the sweep's repeating timer runs.
  bool IsSweepRunning() const { return sweep_running_; }

  // --- The feature bots (reload_script_bots.cpp)
  void ActToNPC(const ErrandTarget& target);
  bool IsBossHomeHaveBoss() const;
  void AutoBossHome();
  void AutoWildBoss();
  void AutoPersonalBoss();
  void AutoAndianBoss();
  void AutoSkyBoss();
  void AutoCaiLiao();
  void AutoChuMo();
  void AutoDoMainTask();
  void AutoDoTask();
  void UpdateDoTask();
  void AutoDoGuide(const std::vector<std::pair<std::string, std::string>>& steps);
  void AutoCheckItem() {}
  bool IsAutoDaTask() const { return is_auto_da_task_; }

 private:
  struct WildBoss {
    int boss_id = 0;
    int has_chuansong = 0;
  };

  void QuickRestart();
  void RunDebugPrompt();
  void FlushGmView();
  void BuildGmView();
  PointMark MakePoint();
  void UpdateLineMarkPos(PointMark& point, Vec2 at);
  void UpdateRectInfo(RectMark& rect);
  void SweepSearchElsewhere();
  void FinishDungeon(Handle& timer, bool material);

  std::deque<KeyCode> cache_key_list_;
  std::vector<ViewNode*> view_reload_list_;
  bool auto_kill_boss_ = false;
  int kill_boss_type_ = 1;
  bool auto_recycle_equip_ = false;
  WildBoss cur_wild_boss_t_;
  int have_sky_boss_id_ = 0;
  bool ts_ = false;

  // The key words.
  std::vector<KeyCode> key_buffer_;
  bool key_down_ = false;
  double last_key_time_ = 0;
  std::deque<int> dir_stack_;
  double last_move_time_ = 0;

  // The GM line.
  GmLine gm_line_;
  std::shared_ptr<XLayout> gm_text_;
  std::shared_ptr<XRichText> gm_rich_;

  // The design aids.
  std::vector<PointMark> point_list_;
  std::vector<RectMark> rect_list_;
  std::shared_ptr<XLayout> design_layout_;
  std::weak_ptr<Node> select_node_;
  Vec2 node_began_;
  Vec2 began_point_;
  double began_time_ = 0;

  // The sweep and the bots.
  Handle chuansong_to_scene_timer_;
  bool sweep_running_ = false;
  // The sweep's own alternation while nothing can be hunted; auto_kill_boss_ changes only by AutoKillBoss.
  bool sweep_resting_ = false;
  int wild_boss_id_ = 0;
  int personal_fuben_id_ = 0;
  Handle finish_cailiao_timer_;
  Handle finish_personal_timer_;
  std::optional<std::set<int>> andian_scene_list_;
  bool is_auto_da_task_ = false;
  bool guide_replaying_ = false;
  Handle npc_dialog_hook_;
  Handle fuhuo_hook_;
  std::vector<Handle> guide_steps_;
};

}  // namespace tavo
