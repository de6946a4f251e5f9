// The diamond task chain: a stage's small tasks count up to their targets, each reward is claimed once, and the chain
// moves to the next stage once every reward of the stage is claimed. A task counts what its row names: the role's
// level, the skills it has learned, its office rank, each talk with its NPC, each boss that the role kills (as the role's record of boss kills hears it).
#include "config/zs_task_cfg.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "sandbox/boss_kills.h"
#include "sandbox/inventory.h"
#include "sandbox/office.h"
#include "sandbox/role.h"
#include "sandbox/skills.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

const std::vector<TaskGoodGiftTable::Stage>& Stages(GameServer& server) {
  return server.Tables().Keep(TaskGoodGiftConfig).task;
}

// A stage begins with nothing done.
void Begin(GameServer& server, SCTaskGiftData& chain, int stage) {
  chain.big_task = stage;
  chain.task_list.clear();
  if (stage >= 1 && stage <= std::ssize(Stages(server)))
    chain.task_list.resize(Stages(server)[static_cast<size_t>(stage - 1)].list.size());
}

SCTaskGiftData& ChainOf(GameServer& server, Role& role) {
  SCTaskGiftData& chain = role.State<SCTaskGiftData>();
  if (chain.big_task == 0) Begin(server, chain, 1);
  return chain;
}

// Moves the current stage's tasks: `count(task, progress)` gives the new progress of a task that counts what is
// asked, nothing for the others. True when any moved; the caller sends the chain.
template <class Count>
bool CountUp(GameServer& server, Role& role, Count count) {
  SCTaskGiftData& chain = ChainOf(server, role);
  if (chain.big_task < 1 || chain.big_task > std::ssize(Stages(server))) return false;
  const auto& tasks = Stages(server)[static_cast<size_t>(chain.big_task - 1)].list;
  bool moved = false;
  for (size_t k = 0; k < tasks.size() && k < chain.task_list.size(); ++k) {
    TaskGift& gift = chain.task_list[k];
    const std::optional<int> counted = gift.rew_state == 1 ? std::nullopt : count(tasks[k], gift.complete_num);
    if (!counted) continue;
    const int now = std::clamp(*counted, 0, tasks[k].targetTimes);
    moved |= std::exchange(gift.complete_num, now) != now;
  }
  return moved;
}

// The tasks that count what the role holds: its level, its skills and its office rank, however it came by them.
bool CountHeld(GameServer& server, Role& role) {
  const auto level = static_cast<int>(role.Get(OBJ_ATTR::CREATURE_LEVEL));
  const int skills = LearnedSkillCount(role);
  const int office = OfficeRank(role);
  return CountUp(server, role, [&](const auto& task, int) -> std::optional<int> {
    if (task.counts == "level") return level;
    if (task.counts == "skills") return skills;
    if (task.counts == "office") return office;
    return std::nullopt;
  });
}

void Claim(GameServer& server, Role& role, int gift_index) {
  SCTaskGiftData& chain = ChainOf(server, role);
  const int stage = chain.big_task;
  if (stage < 1 || stage > std::ssize(Stages(server)) || gift_index < 0 || gift_index >= std::ssize(chain.task_list))
    return;
  const auto& task = Stages(server)[static_cast<size_t>(stage - 1)].list[static_cast<size_t>(gift_index)];
  TaskGift& gift = chain.task_list[static_cast<size_t>(gift_index)];
  if (gift.rew_state == 1 || gift.complete_num < task.targetTimes) return;
  gift.rew_state = 1;
  if (!task.award.empty()) GiveAndTell(server, role, std::span(task.award).first(1));
  if (std::ranges::all_of(chain.task_list, [](const TaskGift& g) { return g.rew_state == 1; })) {
    Begin(server, chain, stage + 1);
    CountHeld(server, role);
  }
  role.Send(chain);
}

}  // namespace

void InstallZsTask(GameServer& server) {
  server.OnRoleEntered([&](Role& role) {
    CountHeld(server, role);
    role.Send(ChainOf(server, role));
  });
  // The level and the skills are looked at once a second, wherever they came from.
  server.OnTick([&server, since = 0.0](double elapsed) mutable {
    if ((since += elapsed) < 1) return;
    since = 0;
    for (Role* role : server.OnlineRoles()) {
      if (CountHeld(server, *role)) role->Send(ChainOf(server, *role));
    }
  });
  server.On<CSNpcTalkReq>([&](Role& role, const CSNpcTalkReq& request) {
    Entity* entity = request.func_name.empty() ? World::Of(server).Find(request.obj_id) : nullptr;
    const SCVisibleObjEnter* npc = entity ? entity->AsNpc() : nullptr;
    if (!npc) return;
    const bool moved = CountUp(server, role, [&](const auto& task, int done) -> std::optional<int> {
      if (task.counts != "npc") return std::nullopt;
      return done + (task.npcid == npc->npc_id);
    });
    if (moved) role.Send(ChainOf(server, role));
  });
  OnBossKilled(server, [&](Role& role, const BossKill&) {
    const bool moved = CountUp(server, role, [](const auto& task, int done) -> std::optional<int> {
      if (task.counts != "boss") return std::nullopt;
      return done + 1;
    });
    if (moved) role.Send(ChainOf(server, role));
  });
  server.On<CSTaskGiftSmallReq>(
      [&](Role& role, const CSTaskGiftSmallReq& request) { Claim(server, role, request.gift_index); });
  server.On<CSTaskGiftBigReq>([&](Role& role, const CSTaskGiftBigReq&) {
    for (int i = 0; i < std::ssize(ChainOf(server, role).task_list); ++i) Claim(server, role, i);
  });
  // Progress of small task K (from 1) of the current stage.
  server.Gm("zsprogress K COUNT", [&](Role& role, const GmArgs& args) {
    SCTaskGiftData& chain = ChainOf(server, role);
    const auto k = static_cast<size_t>(std::max<int64_t>(1, args.Int(0)));
    if (k <= chain.task_list.size()) chain.task_list[k - 1].complete_num = static_cast<int>(args.Int(1));
    role.Send(chain);
  });
  server.Gm("zsstage STAGE", [&](Role& role, const GmArgs& args) {
    SCTaskGiftData& chain = ChainOf(server, role);
    Begin(server, chain, static_cast<int>(args.Int(0, 1)));
    role.Send(chain);
  });
}

}  // namespace tavo::sandbox
