// The main task chain, and the pages that NPCs answer a talk with. A task is taken and handed in at an NPC; it is a
// talk, a number of kills, a number of pieces gathered from kills, or a level to reach.
#include <fmt/format.h>

#include "base/lookup.h"
#include "config/npc_cfg.h"
#include "config/scene_config.h"
#include "config/task_cfg.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "protocolcommon/protocol/protocol_214_guide.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/npc_talks.h"
#include "sandbox/role.h"
#include "sandbox/role_level.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

constexpr int kMayor = 1;
constexpr int kHunter = 2;
constexpr int kScout = 3;
constexpr int kField = 1;
constexpr int kValley = 3;
// The monsters hunted: a level task names where its level is best hunted for.
constexpr int kBat = 3;
constexpr int kSpider = 5;
constexpr int kSkeleton = 6;
constexpr int kSwamp = 8;
constexpr int kTrainer = 90;
constexpr int kTransmitter = 75;  // answers with the teleport list

enum class Kind { Talk, Kill, Collect, Level };

struct ChainTask {
  int id;
  std::string title;
  int npc;  // whom it is handed in to
  Kind kind;
  int target_id = 0;  // the monster to hunt, also for a level
  int target_value = 0;
  std::string target_name;
  int scene_id = 0;
  Tile tile;
  std::string words;  // the NPC's, when the task is handed in
  std::vector<TaskReward> rewards;
  // Said after the words while the next task is a level that the role has not reached: a role past it is sent on.
  std::string gate_words;
};

TaskReward Exp(int count) { return {.reward_type = static_cast<int>(tagAwardType::qatExp), .count = count}; }
TaskReward Item(int id, int count) { return {.reward_type = 0, .id = id, .count = count}; }

ChainTask TalkTask(int id, std::string title, int npc, std::string words, std::vector<TaskReward> rewards) {
  return {id, std::move(title), npc, Kind::Talk, 0, 0, "", 0, {}, std::move(words), std::move(rewards)};
}

const std::vector<ChainTask>& Chain() {
  static const std::vector<ChainTask> chain = {
      TalkTask(1, "初入龙城", kMayor, "少侠初到龙城，城外青竹林的老猎人正缺帮手，你去看看吧。",
               {Exp(500), Item(5937, 5)}),
      TalkTask(2, "拜见猎人", kHunter, "你就是村长说的那位少侠？林子里的泥浆怪越来越多了。", {Exp(800)}),
      {3,
       "清剿泥浆怪",
       kHunter,
       Kind::Kill,
       1,
       5,
       "泥浆怪",
       kField,
       {52, 32},
       "干得漂亮！泥浆怪少了，林子也清静多了。",
       {Exp(3000), Item(5938, 5)}},
      {4, "野猪之患", kHunter, Kind::Kill, 2, 6, "野猪", kField, {26, 36}, "这些野猪再也不能糟蹋庄稼了。", {Exp(6000)}},
      TalkTask(8, "回报村长", kMayor, "青竹林安宁了，多亏了你。", {Exp(3000)}),
      {10,
       "收集蝠翼",
       kHunter,
       Kind::Collect,
       3,
       5,
       "蝠翼",
       kField,
       {84, 38},
       "有了这些蝠翼，就能做成好药了。",
       {Exp(12000), Item(6094, 1)},
       "你还需多加历练，升到15级再来找我。"},
      {12,
       "历练成长",
       kHunter,
       Kind::Level,
       kBat,
       15,
       "等级",
       kField,
       {84, 38},
       "你已经足够强了，去落霞谷找斥候吧。",
       {Exp(8000)}},
      TalkTask(14, "探查落霞谷", kScout, "落霞谷里毒蛛横行，你回去禀告村长吧。", {Exp(20000)}),
      TalkTask(17, "凯旋", kMayor, "少侠辛苦了！龙城的百姓都记着你的好。落霞谷的毒蛛又在作乱，还请你再去帮帮斥候。",
               {Exp(30000)}),
      {18,
       "毒蛛之患",
       kScout,
       Kind::Kill,
       5,
       8,
       "毒蛛",
       kValley,
       {38, 48},
       "毒蛛少了，谷里的商队又能通行了。",
       {Exp(40000), Item(5938, 5)},
       "你再在谷中多加历练吧。"},
      {19,
       "再度历练",
       kMayor,
       Kind::Level,
       kSpider,
       20,
       "等级",
       kValley,
       {38, 48},
       "少侠已能独当一面！城中的试炼已向你开启：通天塔此刻便可挑战，试练关卡升到40级便可闯关，可得海量经验。",
       {Exp(50000)}},
      // On to the gates of 40, 50 and 60: each hand-in names what the level opened and what the next one opens.
      {20,
       "百炼成钢",
       kMayor,
       Kind::Level,
       kSkeleton,
       40,
       "等级",
       kValley,
       {40, 22},
       "40级了！试练关卡已可闯关，城中的血战矿洞也已开放，角色的内功也可修炼了。落霞谷的腐沼怪正在作乱，斥候盼你相助"
       "。",
       {Exp(100000)}},
      {21,
       "清剿腐沼怪",
       kScout,
       Kind::Kill,
       kSwamp,
       10,
       "腐沼怪",
       kValley,
       {88, 54},
       "腐沼怪退回了沼泽。升到50级就能转生，实力更上一层楼。",
       {Exp(150000), Item(5938, 5)}},
      {22,
       "转生之路",
       kMayor,
       Kind::Level,
       kSwamp,
       50,
       "等级",
       kValley,
       {88, 54},
       "50级了！打开角色界面的转生，便可转生变强。到了60级，跨服BOSS也会向你开启。",
       {Exp(300000)}},
      {23,
       "跨服争锋",
       kMayor,
       Kind::Level,
       kSwamp,
       60,
       "等级",
       kValley,
       {88, 54},
       "少侠已到60级，跨服BOSS已向你开启，去与各服英雄一较高下吧！",
       {Exp(500000)}},
  };
  return chain;
}

// The task that a role of the level holds on the chain: a new role the first; else the first level task that its level
// has not passed, which it hands in when it is at that level; past the last of them, the chain's last task.
int TaskOfLevel(int64_t level) {
  const std::vector<ChainTask>& chain = Chain();
  if (level <= 1) return chain.front().id;
  for (const ChainTask& task : chain) {
    if (task.kind == Kind::Level && task.target_value >= level) return task.id;
  }
  return chain.back().id;
}

// The heaven-book task's counters, and whether a reward waits to be taken.
struct TianShu {
  int done = 0;
  int bought = 0;
  bool reward_waiting = false;
};

// Whether the trainer's reward was taken.
struct Trained {
  bool done = false;
};

// Where the role stands in the chain.
struct Progress {
  size_t index = 0;  // Chain().size() once it is done
  int value = 0;     // kills or pieces
};

const ChainTask* Current(Role& role, size_t ahead = 0) {
  const size_t index = role.State<Progress>().index + ahead;
  return index < Chain().size() ? &Chain()[index] : nullptr;
}

int CurrentValue(Role& role, const ChainTask& task) {
  return task.kind == Kind::Level ? static_cast<int>(role.Get(OBJ_ATTR::CREATURE_LEVEL)) : role.State<Progress>().value;
}

bool IsDone(Role& role, const ChainTask& task) {
  return task.kind == Kind::Talk || CurrentValue(role, task) >= task.target_value;
}

class Tasks {
 public:
  // The feature's rules and caches: what it keeps lives in the states of roles and of the server.
  static constexpr bool kKept = false;

  explicit Tasks(GameServer& server) : server_(server), world_(World::Of(server)) {}

  TaskInfo Record(Role& role, const ChainTask& task) {
    TaskInfo info{.task_id = task.id, .task_type = TaskType::Main, .title = task.title, .reward_list = task.rewards};
    if (const auto npc = NpcPlace(task.npc)) info.npc = npc;
    if (task.kind != Kind::Talk) {
      const int type = task.kind == Kind::Kill      ? TaskTargetType::KillMonster
                       : task.kind == Kind::Collect ? TaskTargetType::Collect
                                                    : TaskTargetType::UpLevel;
      info.targets.push_back({.target_type = type,
                              .id = task.target_id,
                              .cur_value = std::min(CurrentValue(role, task), task.target_value),
                              .target_value = task.target_value,
                              .scene_id = task.scene_id,
                              .x = task.tile.x,
                              .y = task.tile.y,
                              .name = task.target_name});
    }
    return info;
  }

  void SendList(Role& role) {
    SCTaskListAck list;
    if (const ChainTask* task = Current(role)) list.task_list.push_back(Record(role, *task));
    role.Send(list);
  }

  void Talk(Role& role, const CSNpcTalkReq& request) {
    Entity* entity = world_.Find(request.obj_id);
    const SCVisibleObjEnter* npc = entity ? entity->AsNpc() : nullptr;
    if (!npc) return;
    const ChainTask* task = Current(role);
    const bool is_hers = task && task->npc == npc->npc_id;
    if (const NpcTalk* own = FindIn(server_.State<NpcTalks>().by_npc, npc->npc_id); own && !is_hers)
      return (*own)(role, *npc, request.func_name);
    if (request.func_name.empty() && !is_hers && Special(role, *npc)) return;
    if (request.func_name.empty()) return Page(role, *npc, task, is_hers);
    if (npc->npc_id == kTrainer && request.func_name.starts_with("train_")) return Train(role, *npc, request.func_name);
    if (is_hers && request.func_name == FinishFunc(*task) && IsDone(role, *task)) return HandIn(role, *task, *npc);
    role.Send(SCNpcTalkAck{.is_open = 0, .obj_id = request.obj_id});
  }

  void OnKilled(Entity& victim, Entity* killer) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    Role* role = killer ? killer->AsRole() : nullptr;
    const ChainTask* task = role ? Current(*role) : nullptr;
    if (!creature || !task || creature->monster_id != task->target_id) return;
    if (task->kind != Kind::Kill && task->kind != Kind::Collect) return;
    Progress& progress = role->State<Progress>();
    if (progress.value >= task->target_value) return;
    role->Send(SCTaskValue{.task_id = task->id, .target_index = 0, .cur_value = ++progress.value});
  }

  // A level task follows the role's level.
  void OnTick() {
    for (Role* role : server_.OnlineRoles()) {
      const ChainTask* task = Current(*role);
      if (!task || task->kind != Kind::Level) continue;
      Progress& progress = role->State<Progress>();
      const int level = std::min(CurrentValue(*role, *task), task->target_value);
      if (level == progress.value) continue;
      progress.value = level;
      role->Send(SCTaskValue{.task_id = task->id, .target_index = 0, .cur_value = level});
    }
  }

  // Skips to the task of that id, for tests and for trying a later part of the chain.
  void JumpTo(Role& role, int task_id) {
    const auto& chain = Chain();
    const auto it = std::ranges::find(chain, task_id, &ChainTask::id);
    if (it == chain.end()) return;
    role.State<Progress>() = {.index = static_cast<size_t>(it - chain.begin())};
    // The task that it replaces leaves the client's list first: a role has one main task.
    role.Send(SCTaskListAck{});
    Give(role, *it);
  }

  // The free flight: to the NPC who takes the task once it is done, else to where it is done.
  void Transmit(Role& role, const CSTaskTransmitReq& request) {
    const ChainTask* task = Current(role);
    if (!task || task->id != request.task_id) return;
    if (task->kind == Kind::Talk || IsDone(role, *task)) {
      world_.TeleportToNpc(role, task->npc);
    } else {
      world_.Teleport(role, {{task->scene_id}, task->tile});
    }
  }

  // A role that comes back in the field of a level it has yet to reach goes on hunting there: the run does not hunt
  // for a level, and only a tap on the task would have set it fighting again.
  void ResumeHunt(Role& role) {
    const ChainTask* task = Current(role);
    if (!task || task->kind != Kind::Level || IsDone(role, *task)) return;
    const Place& place = World::PlaceOf(role);
    if (place.map.fb_id == 0 && place.map.scene_id == task->scene_id) role.Send(SCOpenOnHookGuide{});
  }

  void SendTianShu(Role& role) {
    const TianShu& counters = role.State<TianShu>();
    role.Send(SCGetHadCompeleteTime{.complete_time = counters.done, .buy_time = counters.bought});
  }

  // Entering clears the dungeon at once; its reward then waits to be taken in one of the three ways.
  void OperateTianShu(Role& role, const CSOprateTianShuTask& request) {
    const TianShuConfig& config = server_.Tables().Keep(TianShuRenWuConfig);
    TianShu& counters = role.State<TianShu>();
    switch (request.oprate_type) {
      case TianShuOprate::Enter:
        if (counters.reward_waiting || config.daylimit + counters.bought - counters.done <= 0) return;
        ++counters.done;
        counters.reward_waiting = true;
        break;
      case TianShuOprate::TakeReward: {
        const auto* mode = FindAt(config.getAwardsType, request.reward_type - 1);
        if (!counters.reward_waiting || !mode) return;
        if (!TakeItem(role, mode->consume.id, mode->consume.count.value_or(0))) return;
        const int times = 1 << (request.reward_type - 1);
        for (const Award& award : config.AwardsFor(static_cast<int>(role.Get(OBJ_ATTR::CREATURE_LEVEL)),
                                                   static_cast<int>(role.Get(OBJ_ATTR::ACTOR_CIRCLE))))
          GiveItem(server_, role, award.id, award.count * times, award.bind);
        counters.reward_waiting = false;
        break;
      }
      case TianShuOprate::BuyTime: {
        if (counters.bought >= config.maxBuyTimes || config.buyTmsCost.empty()) return;
        const Consume& price = config.buyTmsCost.front();
        const std::optional<OBJ_ATTR> money = RewardRypeAttrName(price.type);
        const int64_t cost = price.count.value_or(0);
        if (!money || role.Get(*money) < cost) return;
        role.Add(*money, -cost);
        ++counters.bought;
        break;
      }
    }
    SendTianShu(role);
  }

 private:
  static std::string FinishFunc(const ChainTask& task) { return fmt::format("finish_{}", task.id); }

  std::optional<TaskNpc> NpcPlace(int npc_id) {
    const NpcConfig* config = FindIn(server_.Tables().Keep(StdNpc), npc_id);
    for (const auto& [scene_id, entry] : server_.Tables().Keep(Config_scenelist)) {
      const auto table = server_.Tables().GetIfAny(kServerSceneTable, scene_id);
      const auto* npc = table ? FindBy(table->npc, &ServerSceneConfig::Npc::id, npc_id) : nullptr;
      if (npc)
        return TaskNpc{
            .id = npc_id, .name = config ? config->name : "", .scene_id = scene_id, .x = npc->posx, .y = npc->posy};
    }
    return std::nullopt;
  }

  void Page(Role& role, const SCVisibleObjEnter& npc, const ChainTask* task, bool is_hers) {
    std::string text;
    if (!is_hers) {
      text = "路过 你好，少侠。近来城外不太平，出门在外要多加小心。<#BN离开/@CloseNpcDialog>";
    } else if (IsDone(role, *task)) {
      const ChainTask* next = Current(role, 1);
      const bool gated = next && next->kind == Kind::Level && !IsDone(role, *next);
      text = fmt::format("【{}】 {}{}<@QuestAwardDesc,{}><#BN离开/@CloseNpcDialog><#BN完成任务/@{}>", task->title,
                         task->words, gated ? task->gate_words : "", task->id, FinishFunc(*task));
    } else {
      text = fmt::format("【{}】 {}还差一些，完成后再来找我。<@QuestAwardDesc,{}><#BN好的/@CloseNpcDialog>",
                         task->title, task->target_name, task->id);
    }
    role.Send(SCNpcTalkAck{.is_open = 1, .obj_id = npc.obj_id, .talk_str = text});
  }

  // The NPCs that answer with a window of their own, or with the special dialog.
  bool Special(Role& role, const SCVisibleObjEnter& npc) {
    using enum NPC_DIALOG_TYPE;
    static const std::map<int, NPC_DIALOG_TYPE> kWindows = {
        {76, ChuangKuGuanLiYuanDlg}, {77, HuiShouYuanDlg}, {79, TiShuTaskNpcDlg},
        {80, CLFB_NPCDLG},           {81, DRFB_NPCDLG},    {93, WaKuangDlg}};
    if (const auto window = kWindows.find(npc.npc_id); window != kWindows.end()) {
      role.Send(SCSpecialNpcDialog{.dialog_type = window->second, .obj_id = npc.obj_id});
      return true;
    }
    if (npc.npc_id == kTransmitter) {
      role.Send(SCTransmitNpcDialog{.obj_id = npc.obj_id});
      return true;
    }
    if (npc.npc_id != kTrainer) return false;
    role.Send(SCSpecialNpcDialog{
        .dialog_type = Common,
        .obj_id = npc.obj_id,
        .cond = "{color;ffff00;每天可以领取一次历练奖励}，等级越高奖励越丰厚。",
        .bottom = "请选择一份奖励：{radio;0;1;经验 x5000}{radio;0;2;金创药 x5}{reward;1;0;5000}{reward;0;5938;5}",
        .btn_list = "{btn;1;领取;train_%d;}{btn;1;离开;CloseNpcDialog}",
    });
    return true;
  }

  void Train(Role& role, const SCVisibleObjEnter& npc, const std::string& func) {
    if (role.State<Trained>().done) return role.Send(SCNpcTalkAck{.is_open = 0, .obj_id = npc.obj_id});
    role.State<Trained>().done = true;
    if (func == "train_1") AddExp(server_, role, 5000);
    if (func == "train_2") GiveItem(server_, role, 5938, 5);
    role.Send(SCNpcTalkAck{.is_open = 0, .obj_id = npc.obj_id});
  }

  void HandIn(Role& role, const ChainTask& task, const SCVisibleObjEnter& npc) {
    role.Send(SCFinishTask{.error_code = TaskErrorCode::Succ, .task_id = task.id});
    role.Send(SCNpcTalkAck{.is_open = 0, .obj_id = npc.obj_id});
    for (const TaskReward& reward : task.rewards) {
      if (reward.reward_type == static_cast<int>(tagAwardType::qatExp)) {
        AddExp(server_, role, reward.count);
      } else {
        GiveItem(server_, role, reward.id, reward.count);
      }
    }
    Progress& progress = role.State<Progress>();
    progress = {.index = progress.index + 1};
    if (const ChainTask* next = Current(role)) Give(role, *next);
  }

  // A level to reach is reached by hunting, which the task does not do by itself: the role is told so, at the notice
  // corner and in the chat's system lines.
  void Give(Role& role, const ChainTask& task) {
    role.Send(SCAddTask{.task_info = Record(role, task)});
    if (task.kind == Kind::Level && !IsDone(role, task))
      role.Send(SCSystemTipsMsg{
          .tips_type = kNoticeAndChatLine,
          .content = fmt::format("升到{}级方可继续任务：点击任务栏的任务，前往挂机升级", task.target_value)});
  }

  GameServer& server_;
  World& world_;
};

}  // namespace

void InstallTasks(GameServer& server) {
  auto& tasks = server.State<std::unique_ptr<Tasks>>();
  tasks = std::make_unique<Tasks>(server);
  // A visitor goes on with its own chain: a task done on the cross server is done at home.
  server.OnRoleVisits([](Role& here, Role& home) {
    here.ShareState<Progress>(home);
    here.ShareState<Trained>(home);
    here.ShareState<TianShu>(home);
  });
  server.OnRoleEntered([&tasks](Role& role) {
    tasks->SendList(role);
    tasks->SendTianShu(role);
    tasks->ResumeHunt(role);
  });
  server.On<CSOprateTianShuTask>(
      [&tasks](Role& role, const CSOprateTianShuTask& request) { tasks->OperateTianShu(role, request); });
  server.On<CSNpcTalkReq>([&tasks](Role& role, const CSNpcTalkReq& request) { tasks->Talk(role, request); });
  server.On<CSTaskTransmitReq>(
      [&tasks](Role& role, const CSTaskTransmitReq& request) { tasks->Transmit(role, request); });
  World::Of(server).OnKilled([&tasks](Entity& victim, Entity* killer) { tasks->OnKilled(victim, killer); });
  server.OnTick([&tasks](double) { tasks->OnTick(); });
  server.Gm("task ID|level", [&tasks](Role& role, const GmArgs& args) {
    tasks->JumpTo(role, args.Text(0) == "level" ? TaskOfLevel(role.Get(OBJ_ATTR::CREATURE_LEVEL))
                                                : static_cast<int>(args.Int(0)));
  });
}

}  // namespace tavo::sandbox
