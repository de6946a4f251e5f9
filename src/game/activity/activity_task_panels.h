// The info panels of the activities without a ranking: at the HUD's top left, what the activity has given, its
// reward, wave, cart or holding guild, and the time it still runs. One panel an activity, one shown at a time; a panel
// removes itself when its time runs out.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/listener.h"
#include "engine/node.h"

namespace tavo {

struct ActivityPanelRecord;
class BaseCell;

class ActivityTaskPanels : private Listener {
 public:
  ActivityTaskPanels();
  ~ActivityTaskPanels();

  // Shows the activity's panel with the record, building it first when it has none.
  void SetTaskData(int act_id, const ActivityPanelRecord& record);
  // Hides the activity's panel, which removes itself five seconds later unless a refresh shows it again.
  void Leave(int act_id);
  // The escort cart's hit points, on its line.
  void OnCarHp(int car_cur_hp);

  // Draws the reward cells of cart `award_id` (from 1) into the node, the insurance's first when `state` is 1, in
  // place of those drawn before. The caller keeps the cells.
  static std::vector<std::unique_ptr<BaseCell>> EscortAward(const NodePtr& node, int state, int award_id);

 private:
  struct Panel;
  struct PanelDeleter {
    void operator()(Panel* panel) const;
  };

  void Remove(int act_id);

  WeakNode<> container_;
  std::map<int, std::unique_ptr<Panel, PanelDeleter>> practice_top_tip_;
};

}  // namespace tavo
