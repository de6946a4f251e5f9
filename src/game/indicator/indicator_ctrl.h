// Tells which function opens next and how many levels are missing. It runs only in a build that adds it to the
// module table.
#pragma once

#include "game/common/base_controller.h"

namespace tavo {

class IndicatorBar;
class IndicatorView;

class IndicatorCtrl : public BaseController, public Singleton<IndicatorCtrl> {
 public:
  IndicatorCtrl();
  ~IndicatorCtrl();

  // Shows, updates or closes the bar, for the highest level that the role has reached.
  void CheckShowIndicatorBar(int level);

 private:
  std::unique_ptr<IndicatorView> view_;
  std::unique_ptr<IndicatorBar> bar_;
};

}  // namespace tavo
