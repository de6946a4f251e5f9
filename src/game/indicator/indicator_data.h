// Tells which function opens next and how many levels are missing. It runs only in a build that adds it to the
// module table.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

class IndicatorBar;
class IndicatorView;

class IndicatorData : public BaseData, public Singleton<IndicatorData> {
 public:
  IndicatorData();
  ~IndicatorData();

  // Shows, updates or closes the bar, for the highest level that the role has reached.
  void CheckShowIndicatorBar(int level);

 private:
  std::unique_ptr<IndicatorView> view_;
  std::unique_ptr<IndicatorBar> bar_;
};

}  // namespace tavo
