// The gem appraisal of act 1: each appraisal uses appraisal items, or gold in their place when the box is ticked,
// and raises a blessing value against its top. The page shows the featured prize and the others on display, the
// blessing as a bar and a count, the items held and needed, the time left and what players have appraised; it can
// appraise by itself every 0.5 s, and a button leads to the wild bosses.
#pragma once

#include <memory>
#include <string>

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class IdentificationView : public ActBaseView {
 public:
  static constexpr double kAutoInterval = 0.5;

  IdentificationView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~IdentificationView() override;

  // One appraisal: sent when the items are there or gold may replace them, else the hint and the end of automatic.
  void OnClickOnceBtn();
  void AuthOnClickBtn();
  // To the wild bosses, closing the window.
  void OnClickFigthBtn();
  bool IsAuto() const;
  bool GoldTicked() const;
  void ToggleGold();
  void CloseCallBack() override;
  // A record row: the player's name as plain text and the item's name.
  static std::string RecordText(const std::string& name, const std::string& item_name);

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void Show();
  void StopAuto();
  void UpdateSpareTime();
  // The window's call each second: the page shows the time left itself (the end time is its configuration's).
  bool UpdateSpareTime(int64_t /*end_time*/) override {
    UpdateSpareTime();
    return true;
  }

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
