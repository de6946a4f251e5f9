// The dungeons' own panels: the list of the forbidden area's teams, the experience dungeon's panel over the scene
// with its reward choice row, and the tower-defence dungeon's item fan.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/fuben_cfg.h"
#include "game/common/base_view.h"
#include "game/common/xui_base_view.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class Alert;

class HhjdTeamView : public BaseView {
 public:
  HhjdTeamView();
  ~HhjdTeamView() override;

  // Joins the first team that gathers and has room, or says that there is none.
  static void OnClickQuickMatch();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { OnFlushTeam(); }
  void OnFlushTeam();

  Built<Ui> ui_{this};
};

// What the experience dungeon's panel counts.
struct JyProgress {
  int monster = 0;  // killed so far
};

class FbJySceneTip : public BaseView, public Singleton<FbJySceneTip> {
 public:
  static constexpr const char* kSecondSingletonLog = "not regisn twice";

  // The dungeons whose start, progress and end drive the panel. None yet.
  static inline std::vector<int> TOP_TIP_FUBEN;

  FbJySceneTip();
  ~FbJySceneTip() override;

  // "open" opens it, "update" counts `info`, "exit" shows the result; it is opened first when it was never built.
  static void ShowEXPFubenTip(std::string_view mode, std::optional<JyProgress> info = {});
  bool ShowsEnd() const;
  // The experience so far: the whole run's share of each kill, without its fraction; 0 for a run of no monsters.
  static int64_t EarnedExp(int64_t whole_run, int monsters, int killed);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  // The panel's two renders are built.
  bool HasRecord() const;
  void Update(const JyProgress& info);
  void ShowEnd();
  void SetDefultShow();

  Built<Ui> ui_{this};
};

// A way of claiming the experience reward: its item and amount, the multiple, and the price in gold.
struct FbAwardSelect {
  int id = 0;  // the reward item
  int64_t exp_num = 0;
  int index = 1;  // the claim's choice, from 1
  int gold = 0;   // 0: free
};

// The page that shows the rows hands them the claim request (the material dungeons' experience claim).
class FbAwardSelecRender : public Render<FbAwardSelect> {
 public:
  explicit FbAwardSelecRender(std::function<void(int index)> claim);
  ~FbAwardSelecRender() override;

 private:
  void CreateChildCallBack() override;
  void OnFlush(const FbAwardSelect& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
  void OnClickClaim();

  std::function<void(int index)> claim_;
  std::unique_ptr<Alert> alert_;
  NodePtr effect_;
};

// The tower-defence dungeon's panel: the items to place on an arc at the lower right, the start of the waves and
// the banner at the top.
class TafangOptView : public XuiBaseView {
 public:
  static constexpr double kRadius = 200;
  static constexpr double kArc = 155;

  TafangOptView();
  ~TafangOptView() override;

  // The point at that angle, in degrees, on the arc's circle; each coordinate cut down to two decimals.
  static Vec2 CalcPosByAngle(double angle);
  // Where item i (from 0) of n stands, relative to the lower right corner.
  static Vec2 ItemPosition(int i, int n);
  // What the dungeon's logic suggests: which item next and how often, and where the next ones go.
  static std::vector<TafangTable::Guide>& GuideT();
  static std::vector<TafangTable::Tile>& AutoPlacePosT();

  bool IsStartAutoPos() const { return is_start_auto_pos_; }
  // Leaves at once after the last monster, and asks first before it.
  void OnClickOut();

 private:
  struct Ui;

  bool CreateRootNode() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams&) override;
  void OnClickStart();

  Built<Ui> ui_{this};
  bool is_start_auto_pos_ = false;
  std::unique_ptr<Alert> fuben_alert_;
};

}  // namespace tavo
