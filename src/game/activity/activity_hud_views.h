// The HUD's panels of the boss and camp activities: the ranking with the player's own score, the inspire panel, and
// the time left (with the guild boss's boss number). Each is a view on its own node that stands on one of the HUD's
// places, so that it goes and scales with the HUD, and closes itself when the role changes scene.
#pragma once

#include <functional>

#include "base/geometry.h"
#include "game/common/base_view.h"
#include "game/common/hud_panels.h"

namespace tavo {

class ActHudPanelView : public BaseView {
 protected:
  // `position` places the content's lower left corner, from the screen's size and the main layout's.
  ActHudPanelView(ViewNode& view_def, HudPanels::Place place, std::string main_layout,
                  std::function<Vec2(Size screen, Size panel)> position, bool keeps_in_camp);

  void OpenCallBack() override;
  bool CreateRootNode() override;
  void LoadCallBack() override;
  // It closes on a scene change, unless it stays in the camp battle's scene.
  virtual void OnSceneChange(int scene_id);

 private:
  HudPanels::Place place_;
  std::string main_layout_;
  std::function<Vec2(Size, Size)> position_;
  bool keeps_in_camp_;
};

class ActivityRankingView : public ActHudPanelView {
 public:
  ActivityRankingView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OnSceneChange(int scene_id) override;
  void FlushMyScore(int64_t score);

  Handle tips_back_;
  Built<Ui> ui_{this};
};

class ActBossInspireView : public ActHudPanelView {
 public:
  ActBossInspireView();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
};

// The time left of a boss or camp activity, and for the guild boss the boss's number.
class ActTimePanelView : public ActHudPanelView {
 protected:
  using ActHudPanelView::ActHudPanelView;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

 private:
  struct Ui;
  Built<Ui> ui_{this};
};

class ActGuildBossView : public ActTimePanelView {
 public:
  ActGuildBossView();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushParams& params) override;
};

class ActWorldBossView : public ActTimePanelView {
 public:
  ActWorldBossView();
};

class ActZhenYingView : public ActTimePanelView {
 public:
  ActZhenYingView();
};

}  // namespace tavo
