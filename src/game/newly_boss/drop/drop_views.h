// The drop tab's pages: the gold bosses with their spawn points, the devil bosses with their kills of a day, the
// world bosses with their damage ranking, and the mystical scrolls; and the merge tab's world bosses of merged servers.
#pragma once

#include <memory>
#include <string>

#include "game/common/sub_view.h"

namespace tavo {

class CrossRows;
struct DevilBossTable;
struct FieldBossConfig;

// On a link below the cross boss window, the gold and devil pages list the cross copies' bosses of tabs 7 and 8, and
// going to one asks to join the cross server.
class GoldBossView : public SubView {
 public:
  explicit GoldBossView(const std::string& link = "NewlyBossView#Drop#GoldBoss");
  ~GoldBossView() override;

  bool IsCross() const { return cross_ != nullptr; }
  // The way to a spawn point: the join request of a cross row, else the teleport.
  void GoTo(const FieldBossConfig& cfg);

  // The most owner and fighter rewards of a day, with what the role's privilege cards add.
  struct Maxima {
    int owner = 0, joiner = 0;
  };
  static Maxima AwardMaxima();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override { select_index_ = 1; }

  void FlushRich();

  Built<Ui> ui_{this};
  std::unique_ptr<CrossRows> cross_;
  int select_index_ = 1;
  bool jump_ = true;
};

class MoyuBossView : public SubView {
 public:
  explicit MoyuBossView(const std::string& link = "NewlyBossView#Drop#MoyuBoss");
  ~MoyuBossView() override;

  bool IsCross() const { return cross_ != nullptr; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void FlushRich();
  void OnButton();
  const DevilBossTable* Awards() const;

  Built<Ui> ui_{this};
  std::unique_ptr<CrossRows> cross_;
};

// Up to five world bosses of one kind around the one for the role's circle, its model, its damage ranking, and the
// ways to go there, see the rank rewards and read the rules. Kind 1 on the drop tab, 2 on the merge tab.
class WorldBossView : public SubView2 {
 public:
  WorldBossView();
  ~WorldBossView() override;

  int BossType() const;
  // The position, from 1, of the boss for the circle in the kind's list: the first whose range holds it, else the
  // last whose least it reaches; 0 for none.
  static int PickBoss(int kind, int circle);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  void FlushBossList();
  void OnGo();

  Built<Ui> ui_{this};
  int select_index_ = 0;  // the chosen boss's position in the kind's list, from 1
};

// The mystical scroll bosses: the kinds of scroll on the left, the scenes of the chosen kind on the right with their
// drops, bosses alive, refresh time, drop multiple and, while the role has time left there, the way back.
class MysticalScrollView : public SubView {
 public:
  MysticalScrollView();
  ~MysticalScrollView() override;

  // The painting behind the n-th scene row, from 1: its number cycles 1, 2, 3.
  static std::string Backdrop(int row);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void Select(int index);

  Built<Ui> ui_{this};
  int select_index_ = 1;  // the scroll kind, from 1
};

}  // namespace tavo
