// The exchanges: the exchange list of act DH, paid in the activity's points within the player's and the server's
// limits, and the holiday exchange of act JR, paid in items from the bag.
#pragma once

#include <memory>
#include <string>

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class DuiHuanView : public ActBaseView {
 public:
  DuiHuanView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~DuiHuanView() override;

  // The page's tip: the points' icon, from the first row's item, and the points held.
  static std::string PointsTip();

 private:
  struct Ui;

  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

class JieRiView : public ActBaseView {
 public:
  JieRiView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~JieRiView() override;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
