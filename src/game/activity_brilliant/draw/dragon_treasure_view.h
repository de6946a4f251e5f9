// The dragon treasure (act 62): a play rolls four reels, each through its pool of items, to the items the server
// drew, the reels coming to rest left to right; the plays made unlock times awards, and the treasures below hold
// openings, spent in the jackpot window. The windows of the awards and the treasures are the dragon treasure's own.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/activity_brilliant/act_base_view.h"
#include "gameui/widgets/base_render.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class AnimateSprite;
class BaseCell;
class XLayout;

class DragonTreasureView : public ActBaseView {
 public:
  // A times award: its position (from 1) and its configuration {times, award}.
  struct TimesAwardRow {
    int index = 1;
    Value cfg;
  };
  // A reel: its position (from 1), the number of reels and its pool.
  struct ReelRow {
    int reel = 1;
    int reels = 4;
    Value pood;
  };
  struct TreasureRow {
    int index = 1;
  };

  class TimesAwardItem : public Render<TimesAwardRow> {
   public:
    bool Taken() const { return taken_; }
    bool DotShown() const;

   private:
    void CreateChildCallBack() override;
    void OnFlush(const TimesAwardRow& row) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
    bool taken_ = false;
  };

  class TreasureItem : public Render<TreasureRow> {
   public:
    bool DotShown() const;

   private:
    void CreateChildCallBack() override;
    void OnFlush(const TreasureRow& row) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
  };

  // One reel: the item it shows, and the roll of its pool's items through a clipped area down to the target.
  class PlayItem : public Render<ReelRow> {
   public:
    static constexpr double MIN_ROLL_TIME = 0.1;
    static constexpr double MAX_ROLL_TIME = 0.13;
    static constexpr int CHANGE_SPEED_TIMES = 1;
    static constexpr double SPEED_UP_CHANGE_TIME = -0.05;
    static constexpr double SPEED_DOWN_CHANGE_TIME = 0.025;
    static constexpr int MAX_PASS_TIMES[] = {1, 2, 3, 4};
    static constexpr float kCellSize = 80;
    static constexpr float kStep = kCellSize + 20;

    PlayItem();
    ~PlayItem() override;

    bool IsRolling() const { return is_rolling_; }
    int RollToIndex() const { return roll_to_index_; }
    std::optional<int> ItemCellIndex() const { return item_cell_index_; }
    // The step times of the last roll, in order.
    const std::vector<double>& StepTimes() const { return step_times_; }
    const BaseCell& Cell() const { return *item_cell_; }

   private:
    void CreateChildCallBack() override;
    void OnFlush(const ReelRow& row) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
    void InitRollVal();
    void ShowItem(int i);
    void StartRoll(int t);
    void Step();
    void PassCheck(int index);
    void Finish();
    const Value& Pood() const;
    int PoolSize() const;

    std::unique_ptr<BaseCell> item_cell_;
    std::shared_ptr<XLayout> scorll_view_;
    std::vector<std::unique_ptr<BaseCell>> item_list_;
    std::shared_ptr<AnimateSprite> effect_;
    std::optional<int> item_cell_index_;
    std::vector<double> step_times_;
    int roll_to_index_ = -1;
    bool is_rolling_ = false;
    int cur_index_ = 1;
    int pass_times_ = 0;
    double roll_cost_t_ = 0.4;
    double add_cost_t_ = SPEED_UP_CHANGE_TIME;
  };

  DragonTreasureView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~DragonTreasureView() override;

  // The cost line and the play count line as they are written.
  static std::string ConsumeText();
  static std::string TimesText();
  void OnPlay(int n);
  void OnSkip();
  std::vector<PlayItem*> Reels() const;
  std::vector<TimesAwardItem*> TimesAwards() const;
  std::vector<TreasureItem*> Treasures() const;

 private:
  struct Ui;

  void InitView() override;
  void ShowIndexView() override;
  void RefreshView(const Value& params) override;
  void CloseCallBack() override;
  bool UpdateSpareTime(int64_t end_time) override;
  void SetPlayEnabled();
  void FlushLists();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
