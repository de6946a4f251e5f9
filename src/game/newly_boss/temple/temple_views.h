// The temple tab's pages: the floors of a temple, each with its bosses by level, and the list of the scenes of a
// kind of boss, each with its drops, requirements and the way in. Both may offer a choice of line.
#pragma once

#include <memory>
#include <string>

#include "game/common/sub_view.h"

namespace tavo {

class CrossRows;

class TempleFloorView : public SubView2 {
 public:
  TempleFloorView();
  ~TempleFloorView() override;

  static constexpr int kPerPage = 3;

  // 5 for the unknown temple, 6 for the Maya temple.
  int BossType() const;
  // The target of the enter button: the floor's scene, or the chosen line's.
  int TargetScene() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override {}
  void CloseCallBack() override;

  void ShowPage(int page);
  void SelectFloor(int floor);
  void FlushTexts();
  void OnEnter();

  Built<Ui> ui_{this};
  int page_ = 1;
  int floor_ = 0;  // from 1; 0 for none
};

// On the cross boss window's link it lists the cross copy's god bosses (tab 10) by cross scene, and its button asks to
// join the cross server.
class BossSceneListView : public SubView2 {
 public:
  explicit BossSceneListView(const std::string& link = "NewlyBossView#Temple#Vip");
  ~BossSceneListView() override;

  bool IsCross() const { return cross_ != nullptr; }

  // The kind that the open node lists; 7 for a node the page does not know.
  int BossType() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
  std::unique_ptr<CrossRows> cross_;
};

}  // namespace tavo
