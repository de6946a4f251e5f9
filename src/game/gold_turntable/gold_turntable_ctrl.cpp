#include "game/gold_turntable/gold_turntable_ctrl.h"

#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/gold_turntable/gold_turntable_view.h"

namespace tavo {

GoldTurntableCtrl::GoldTurntableCtrl() : view_(std::make_unique<GoldTurntableView>()) {
  if (ActivityBrilliantData* data = ActivityBrilliantData::Find()) {
    AddEvent(*data, ActivityBrilliantData::ACT_RESULT, [this](const ActResult& answer) { OnActResult(answer); });
    // The jackpot, the draws made and the records come with the data that follows each draw.
    AddEvent(*data, ActivityBrilliantData::ACT_DATA_CHANGE, [this](int act_id) {
      if (act_id == ActNum(ACT_ID::GOLDZP) && view_->IsOpen()) view_->Flush();
    });
  }
}

GoldTurntableCtrl::~GoldTurntableCtrl() = default;

// A draw (index 0) answers the slot won, the grid of its first award; a refusal or a draw without an award answers
// none, and the window works again. The claims of count rewards name their row and are no draws.
void GoldTurntableCtrl::OnActResult(const ActResult& answer) {
  if (answer.act_id != ActNum(ACT_ID::GOLDZP) || answer.activity_index != 0 || !view_->IsOpen()) return;
  const Value& awards = answer.fields["award_list"];
  const int slot = answer.result == 0 && !awards.Items().empty() ? awards[size_t{0}]["grid_index"].AsInt() : 0;
  view_->FlushEach(0, "result", Value::Object({{"act_id", answer.act_id}, {"is_draw", 0}, {"result", slot}}));
}

}  // namespace tavo
