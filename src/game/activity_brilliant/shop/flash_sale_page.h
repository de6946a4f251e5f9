// The flash-sale gift of act 56: levels bought one after another, each once. The first level not yet bought shows
// its awards for the player's profession and sex, a showcase, its title and price; once all are bought the last
// level shows with the sold-out mark instead of the button.
#pragma once

#include <memory>
#include <vector>

#include "config/award.h"
#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_56_View : public ActBaseView {
 public:
  Act_56_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_56_View() override;

  // The award rows of a level for a profession and a sex: a list by profession, or one list for all.
  static std::vector<Award> LevelAwards(const Value& level, int prof, int sex);
  // The centres of n cells around a point: floor(n / 2) in the upper row, the rest below, 90 apart.
  static std::vector<Vec2> CellPlaces(int n, Vec2 centre);
  int CellCount() const;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void CreateCells(int n);
  void OnClickBuyHandler();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
