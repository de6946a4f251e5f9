// The boss refresh-reminder window.
#pragma once

#include "config/rare_world_boss_cfg.h"
#include "game/boss/boss_data.h"
#include "game/common/base_view.h"

namespace tavo {

// A boss whose reminder the window switches. A field that is not given is taken from `cfg`.
struct BossRemindEntry {
  const FieldBossConfig* cfg = nullptr;
  std::optional<int> boss_type, boss_id, index;
  std::optional<std::string> boss_name;
  // The bosses of one kind, in the table's order.
  static std::vector<BossRemindEntry> OfKind(int boss_type);
};

// The bosses of one kind with a box each: ticked while its refresh is reminded. The choices are sent on close.
class BossRefreshRemindView : public BaseView {
 public:
  BossRefreshRemindView();
  ~BossRefreshRemindView() override;

  // The first entry decides the kind whose flags are sent.
  void SetEntries(std::vector<BossRemindEntry> entries);
  int GetBossType() const { return boss_type_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
  std::vector<BossRemindEntry> entries_;
  int boss_type_ = -1;
};

// The rewards of a world boss by rank, and the killer's. Handed its table before it opens; closes on any tap.
class AwardPreviewView : public BaseView {
 public:
  AwardPreviewView();
  ~AwardPreviewView() override;

  void SetData(RareBossRankAwards awards);

  struct Row {
    std::vector<int> range;  // empty for the killer's
    std::vector<Award> awards;
    int number = 0;  // of a numbered row, from 1
  };
  // Ranged rows first, by their first rank; the killer's last.
  static std::vector<Row> Rows(const RareBossRankAwards& awards);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override { data_.reset(); }

  Built<Ui> ui_{this};
  std::optional<RareBossRankAwards> data_;
};

// The damage ranking of the world boss of the scene the role is in.
class HurtRankView : public BaseView {
 public:
  HurtRankView();
  ~HurtRankView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  // The ranking is read anew each time the window shows.
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
};

// The lucky boss of the role's fortune: every fortune can be looked at, a new one drawn, and the fortune shared
// with friends a limited number of times. It follows the current fortune until the player picks another.
class LuckyBossView : public BaseView {
 public:
  LuckyBossView();
  ~LuckyBossView() override;

  // The fortune shown, from 1: the one picked, else the current one.
  int ShownFortune() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  void ShowFortune();
  void OpenShareList();

  Built<Ui> ui_{this};
  std::optional<int> select_index_;
};

}  // namespace tavo
