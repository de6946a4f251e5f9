/*
 * Carries a task over the wire in both directions with one field list. After a read it also
 * derives what the wire lacks: each target's index and a summary target.
 */
#include "protocolcommon/task_record.h"

#include "base/saturate.h"
#include "protocolcommon/wire_fields.h"

namespace tavo {
namespace {

void Summarise(TaskInfo& task) {
  int index = 0;
  for (TaskTarget& target : task.targets) {
    target.target_index = index++;
    TaskTarget summary = target;
    // Adds the sums so far to the current target: 1/3 and then 2/5 leave 3/8 under the second
    // one's name. The first pass relies on task.target being empty.
    if (task.target) {
      summary.cur_value = SatCast<int>(SatAdd(summary.cur_value, task.target->cur_value));
      summary.target_value = SatCast<int>(SatAdd(summary.target_value, task.target->target_value));
    }
    task.target = std::move(summary);
  }
}

}  // namespace

template <class Wire>
void TaskInfo::Fields(Wire& wire) {
  // Id 0 stands for no NPC, so no presence byte is sent.
  TaskNpc giver = npc.value_or(TaskNpc{});
  wire(U16(task_id), U8(task_type), title, U8(day_count), giver.id);
  if (giver.id > 0) wire(giver.name, giver.scene_id, U16(giver.x), U16(giver.y));
  wire(Counted<uint8_t>(targets, [&](TaskTarget& each) {
    wire(U8(each.target_type), each.id, each.cur_value, each.target_value);
    wire(each.scene_id, U16(each.x), U16(each.y), each.name);
  }));
  wire(Counted<uint8_t>(reward_list, [&](TaskReward& each) { wire(U8(each.reward_type), U16(each.id), each.count); }));
  wire(time_limit, can_accept_level);

  if constexpr (Wire::kReading) {
    if (giver.id > 0) npc = std::move(giver);
    Summarise(*this);
  }
}
TAVO_INSTANTIATE_FIELDS(TaskInfo);

}  // namespace tavo
