// The draw rebate wheel of act 46: gold consumed in the activity earns draws, one per set amount up to a most; a draw
// turns an arrow over slots that each pay a rebate rate and a reward, the server picking the slot. Beside it the
// server-wide record of rebates and the player's own, the draws left and the gold to the next one.
#pragma once

#include <memory>
#include <optional>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class WorldRecordFanliRender : public Render<RebateRecord> {
 private:
  void OnFlush(const RebateRecord& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

class Act_46_View : public ActBaseView {
 public:
  Act_46_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_46_View() override;

  // The angle of slot i's labels, clockwise from straight up, for n slots.
  static double LabelAngle(int slot, int n) { return 360.0 / n * (slot - 0.5) - 22; }
  // The way beyond nine turns from `rotation` to the won slot.
  static double LandingOffset(double rotation, int result, int n);
  // The pictures of the gold to the next draw; none at 0.
  static std::vector<std::string> GoldPictures(int64_t gold);
  std::string GetNumDesc() const;
  bool IsSpinning() const { return spinning_; }
  double ArrowRotation() const;
  void OnClickFanLiHandler();
  void OnClickFLAutoUse();

 private:
  struct Ui;

  void InitView() override;
  void ShowIndexView() override;
  void CloseCallBack() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void BuildWheel();
  void EndLanding();
  void FlushRecords();
  bool SkipOn() const;

  std::unique_ptr<Ui> ui_;
  std::optional<int> slots_;
  bool spinning_ = false;
};

}  // namespace tavo
