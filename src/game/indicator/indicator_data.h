// Tells which function opens next and how many levels are missing. It runs only in a build that adds it to the
// module table.
#pragma once

#include <optional>

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

class IndicatorBar;
class IndicatorView;
struct SystemOpenRow;

class IndicatorData : public BaseData, public Singleton<IndicatorData> {
 public:
  IndicatorData();
  ~IndicatorData();

  // The levels still missing to the first function that is announced at `level` and not yet open; none when no
  // function is.
  static std::optional<int> CanShowIndicatorBar(int level);
  // That function's row, or null.
  static const SystemOpenRow* GetOpenCfgByLevel(int level);
  // The first row of that id, or null.
  static const SystemOpenRow* GetOpenCfgById(int id);

  // Shows, updates or closes the bar, for the highest level that the role has reached.
  void CheckShowIndicatorBar(int level);

 private:
  std::unique_ptr<IndicatorView> view_;
  std::unique_ptr<IndicatorBar> bar_;
};

}  // namespace tavo
