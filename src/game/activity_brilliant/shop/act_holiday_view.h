// The holiday hand-in (act 110): the player hands in items to raise a happiness value and claims the happiness award
// once the bar is full, a limited number of times. A row of the items that can be handed in (greyed while too few are
// held), the showcase item, the bar, the activity's text picture and the time left.
#pragma once

#include <memory>
#include <optional>

#include "config/award.h"
#include "game/activity_brilliant/act_base_view.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class ActHolidayView : public ActBaseView {
 public:
  // One option that can be handed in: its first consume row, held in the count asked for or not.
  class ConsumeCellRender : public Render<Consume> {
   public:
    // Read from the bag and the money now, whether or not the row has been redrawn since.
    bool CanSubmit() const { return GetData() && Affordable(*GetData()); }
    static bool Affordable(const Consume& row);

   private:
    void CreateChildCallBack() override;
    void OnFlush(const Consume& row) override;

    ActBaseCell cell_;
  };

  ActHolidayView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActHolidayView() override;

  // The bar's percent: none without a need, else the share of it, within 0 and 100.
  static int Percent(int64_t value, int64_t need);
  std::optional<int> SelectIndex() const { return select_index_; }
  bool CanReceive() const { return can_receive_; }

 private:
  struct Ui;

  void InitView() override;
  void AddActCommonClickEventListener() override;
  void RefreshView(const Value& /*params*/) override { FlushProgressbar(); }
  bool UpdateSpareTime(int64_t end_time) override;
  void FlushCellList();
  void FlushShowCell();
  void FlushTextBg();
  void FlushProgressbar();
  void FlushConsumeCell();
  void OnCellCallBack(ConsumeCellRender& row);
  void OpenAwardsView();
  void OnSubmitCallBack();

  std::unique_ptr<Ui> ui_;
  Value cfg_;
  std::optional<int> select_index_;
  bool can_submit_ = false;
  bool can_receive_ = false;
};

}  // namespace tavo
