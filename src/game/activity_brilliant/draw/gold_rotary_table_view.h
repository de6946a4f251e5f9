// The gold rotary table of act 33: a pointer over twelve slots, eight with an item and four with a share of the
// jackpot. A draw costs tickets: once, ten or fifty times a request; a single draw spins the pointer onto the won slot
// unless skipped. Short of tickets, a small shop sells them. Beside the wheel the cumulative-draw rewards, everyone's
// draw records, the jackpot, the gold a draw adds, the tickets held and the time left.
#pragma once

#include <memory>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class GoldRotaryTableView : public ActBaseView {
 public:
  static constexpr float kRadius = 177;

  class FeedbackItem : public Render<ActCountRow> {
   private:
    void CreateChildCallBack() override;
    void OnFlush(const ActCountRow& row) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
    struct Cells;
    std::shared_ptr<Cells> cells_;
  };

  class RecordItem : public Render<ActRecord> {
   public:
    // The line of a record {name, slot, award, amount}.
    static std::string LineOf(const ActRecord& row);

   private:
    void OnFlush(const ActRecord& row) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
  };

  class BuyItem : public Render<Value> {
   private:
    void OnFlush(const Value& row) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
    std::unique_ptr<class ActBaseCell> cell_;
  };

  GoldRotaryTableView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~GoldRotaryTableView() override;

  // Where the pointer rests for slot g: 30 degrees a slot.
  static double SlotRest(int slot) { return (slot - 1) * 30.0; }
  // The pictures of a jackpot share, `percent` a fraction.
  static std::vector<std::string> SharePictures(double percent);
  int PlayType() const { return play_type_; }
  bool CanPlay() const { return can_play_; }
  bool NeedPlayActions() const { return need_play_actions_; }
  bool BuyTipShown() const;
  double PointerRotation() const;
  bool PointerTurning() const;
  // The item slots built round the wheel.
  int WheelCellCount() const;
  void SetPlayType(int type);
  void OnSkip();
  void OnPlay();

 private:
  struct Ui;

  void InitView() override;
  void ShowIndexView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void CloseCallBack() override;
  void CreateWheel();
  void FlushConsumeCount();
  void FlushRecords();
  void OpenBuyTip();
  void Finish();

  std::unique_ptr<Ui> ui_;
  int play_type_ = 1;
  bool need_play_actions_ = true;
  int64_t need_consume_count_ = 1;
  bool can_play_ = false;
  int consume_id_ = 0;
};

}  // namespace tavo
