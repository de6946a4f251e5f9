// The main line of tasks: a short chain of talks and hunts around the town, enough to carry a new role along by the
// HUD's task tracker. A talk to the task's NPC hands in a task that is done and gives the next.
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "protocolcommon/task_enums.h"
#include "sandbox/role_level.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

struct ChainTask {
  int task_id;
  const char* title;
  TaskNpc npc;
  std::optional<TaskTarget> target;  // A hunt; a talk has none.
  int64_t exp;
};

TaskTarget Hunt(int monster_id, const char* name, int count, int scene_id, int x, int y) {
  return {.target_type = 1, .id = monster_id, .target_value = count, .scene_id = scene_id, .x = x, .y = y, .name = name};
}

const std::vector<ChainTask>& Chain() {
  static const TaskNpc chief{.id = 1, .name = "村长", .scene_id = 2, .x = 112, .y = 91};
  static const TaskNpc hunter{.id = 2, .name = "老猎人", .scene_id = 1, .x = 61, .y = 18};
  static const std::vector<ChainTask> chain = {
      {1, "初入龙城", chief, {}, 50},
      {2, "拜访老猎人", hunter, {}, 80},
      {3, "清除泥浆怪", hunter, Hunt(1, "泥浆怪", 3, 1, 52, 32), 200},
      {4, "猎杀野猪", hunter, Hunt(2, "野猪", 3, 1, 26, 36), 300},
  };
  return chain;
}

// Where the role stands in the chain: past its end when it has done them all.
struct MainLine {
  size_t index = 0;
  int kills = 0;
};

std::vector<TaskInfo> CurrentTasks(Role& role) {
  const MainLine& line = role.State<MainLine>();
  if (line.index >= Chain().size()) return {};
  const ChainTask& step = Chain()[line.index];
  TaskInfo task{.task_id = step.task_id, .task_type = TaskType::Main, .title = step.title, .npc = step.npc};
  if (step.target) {
    task.targets.push_back(*step.target);
    task.targets.back().cur_value = line.kills;
  }
  return {task};
}

}  // namespace

void InstallTasks(GameServer& server) {
  World& world = World::Of(server);
  server.OnRoleEntered([](Role& role) { role.Send(SCTaskListAck{.task_list = CurrentTasks(role)}); });

  server.On<CSNpcTalkReq>([&server, &world](Role& role, const CSNpcTalkReq& request) {
    MainLine& line = role.State<MainLine>();
    Entity* npc = world.Find(request.obj_id);
    if (!npc || !npc->AsNpc() || !request.func_name.empty() || line.index >= Chain().size()) return;
    const ChainTask& step = Chain()[line.index];
    if (npc->AsNpc()->npc_id != step.npc.id) return;
    if (step.target && line.kills < step.target->target_value) return;
    ++line.index;
    line.kills = 0;
    AddExp(server, role, step.exp);
    role.Send(SCTaskListAck{.task_list = CurrentTasks(role)});
  });

  world.OnKilled([](Entity& victim, Entity* killer) {
    Role* role = killer ? killer->AsRole() : nullptr;
    const SCVisibleObjEnter* monster = victim.AsCreature();
    if (!role || !monster) return;
    MainLine& line = role->State<MainLine>();
    if (line.index >= Chain().size()) return;
    const ChainTask& step = Chain()[line.index];
    if (!step.target || monster->monster_id != step.target->id || line.kills >= step.target->target_value) return;
    ++line.kills;
    role->Send(SCTaskValue{.task_id = step.task_id, .target_index = 0, .cur_value = line.kills});
  });
}

}  // namespace tavo::sandbox
