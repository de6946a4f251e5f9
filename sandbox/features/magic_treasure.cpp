// The magic treasure: a level paid by its row's cost, books paid by theirs once the treasure's level reaches what
// the row asks, and book tasks counted by group. The state goes out at entry.
#include <map>

#include "base/lookup.h"
#include "config/fabao_cfg.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_7_fabao.h"
#include "sandbox/inventory.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

// Holds a role's treasure level, book levels and book tasks, and turns the first two into
// attributes through the tables of its profession. Levels start at 0 while table rows are indexed
// from 0, so the row at index level - 1 describes what is owned and the row at index level what
// comes next. Upgrades pay, raise the level, refresh the attributes and then answer, in that
// order, because TreasureAttrs reads the stored levels. Books and tasks are numbered from 1 in
// requests, and a refused request gets no answer.
struct MagicTreasure {
  int level = 0;
  std::map<int, int> books;
  std::map<int, std::vector<BookTask>> tasks;  // By group.
};

MagicTreasure& Of(Role& role) { return role.State<MagicTreasure>(); }

// Only the last digit of the profession picks the table, so 3 and 13 share one. Null when the
// config has no entry for it.
const FabaoJobCfg* Job(GameServer& server, Role& role) {
  return FindIn(server.Tables().Keep(ArtifactConfig).job, static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF)) % 10);
}

std::vector<TypedAttr> TreasureAttrs(GameServer& server, Role& role) {
  std::vector<TypedAttr> attrs;
  const FabaoJobCfg* job = Job(server, role);
  if (!job) return attrs;
  // This assignment replaces the whole list, so it has to come before the books append theirs. At
  // level 0 the index is -1, for which FindAt must give null.
  if (const FabaoSoulRow* row = FindAt(job->soulcfg, Of(role).level - 1)) attrs = row->attr;
  for (const auto& [book, level] : Of(role).books) {
    const auto* rows = FindAt(job->baseattrs, book - 1);
    const FabaoBookRow* row = rows ? FindAt(*rows, level - 1) : nullptr;
    if (row) std::ranges::copy(row->attr, std::back_inserter(attrs));
  }
  return attrs;
}

// The level and books go in one message, then each task group in its own. Both maps are walked in
// ascending key order.
void SendAll(Role& role) {
  SCFabaoInfo info{.level = Of(role).level};
  for (const auto& [book, level] : Of(role).books) info.book_list.push_back({.type = book, .level = level});
  role.Send(info);
  for (const auto& [group, tasks] : Of(role).tasks)
    role.Send(SCBookTaskInfo{.task_group_id = group, .task_list = tasks});
}

void Upgrade(GameServer& server, Role& role) {
  const FabaoJobCfg* job = Job(server, role);
  const FabaoSoulRow* next = job ? FindAt(job->soulcfg, Of(role).level) : nullptr;
  // The last level has no next row and ends here, as does a row with an empty cost, which is not
  // taken as free.
  if (!next || next->consume.empty() || !CanPay(role, next->consume) || !TakeConsumes(role, next->consume)) return;
  ++Of(role).level;
  RefreshAttrs(server, role);
  role.Send(SCFabaoUpgradeResult{.level = Of(role).level});
}

void UpgradeBook(GameServer& server, Role& role, int book) {
  const FabaoJobCfg* job = Job(server, role);
  const auto* rows = job ? FindAt(job->baseattrs, book - 1) : nullptr;
  // A book not yet raised starts at 0 through operator[], so its first upgrade reads row 0. The
  // reference stays valid through the refresh below, since map nodes do not move.
  int& level = Of(role).books[book];
  const FabaoBookRow* next = rows ? FindAt(*rows, level) : nullptr;
  // A row without fb_lv has no gate; one with fb_lv 5 needs the treasure itself at level 5 or
  // above. Payment stands last, so nothing is taken when an earlier test fails.
  if (!next || (next->fb_lv && *next->fb_lv > Of(role).level) || next->consume.empty() ||
      !CanPay(role, next->consume) || !TakeConsumes(role, next->consume)) {
    return;
  }
  ++level;
  RefreshAttrs(server, role);
  role.Send(SCFabaoBookUpResult{.type = book, .level = level});
}

// A book task's reward: the first group whose task of that number has reached its target with its reward open marks
// it taken and sends the group again. Anything else is refused without a word.
void ClaimBookTask(GameServer& server, Role& role, int task_index) {
  const auto& groups = server.Tables().Keep(TaskHaoLiConfig).task;
  // The request names a task but no group, so groups are tried from the lowest number and at most
  // one claim is made for each request.
  for (auto& [group, tasks] : Of(role).tasks) {
    const BookTaskGroup* cfg = FindIn(groups, group);
    const BookTaskRow* row = cfg ? FindAt(cfg->list, task_index - 1) : nullptr;
    BookTask* task = FindAt(tasks, task_index - 1);
    // A target of 10 is met by a count of 10 but not of 9. A row without a target can never be
    // claimed, and a nonzero state keeps a task from being claimed twice.
    if (!row || !task || task->state != 0 || !row->targetTimes || *row->targetTimes > task->count) continue;
    // Changed through the pointer into tasks, so the list sent next already shows it.
    task->state = 1;
    role.Send(SCBookTaskInfo{.task_group_id = group, .task_list = tasks});
    return;
  }
}

}  // namespace

void InstallMagicTreasure(GameServer& server) {
  AddAttrSource(server, [&server](Role& role) { return TreasureAttrs(server, role); });
  server.OnRoleEntered([](Role& role) { SendAll(role); });
  server.On<CSFabaoUpgradeReq>([&server](Role& role, const CSFabaoUpgradeReq&) { Upgrade(server, role); });
  server.On<CSFabaoBookUpgradeReq>(
      [&server](Role& role, const CSFabaoBookUpgradeReq& request) { UpgradeBook(server, role, request.type); });
  server.On<CSBookTaskInfoReq>([](Role& role, const CSBookTaskInfoReq&) { SendAll(role); });
  server.On<CSBookTaskReq>(
      [&server](Role& role, const CSBookTaskReq& request) { ClaimBookTask(server, role, request.task_index); });

  server.Gm("fabao LEVEL", [&server](Role& role, const GmArgs& args) {
    // There is no upper bound here: a level past the last row finds no row in TreasureAttrs, and
    // then only the books give attributes.
    Of(role).level = static_cast<int>(std::max<int64_t>(args.Int(0), 0));
    RefreshAttrs(server, role);
    SendAll(role);
  });
  // Sets a book task's count and its state (0 while its reward is open).
  server.Gm("booktask GROUP TASK COUNT [STATE]", [&server](Role& role, const GmArgs& args) {
    const int group = static_cast<int>(args.Int(0));
    const BookTaskGroup* cfg = FindIn(server.Tables().Keep(TaskHaoLiConfig).task, group);
    const int64_t task = args.Int(1);
    // Tested before the group is looked up in the role's tasks, so a wrong number does not create
    // an empty group there.
    if (!cfg || task < 1 || task > std::ssize(cfg->list)) return;
    auto& tasks = Of(role).tasks[group];
    // Fits the role's list to the configured one, which makes the index below valid even for a
    // group just created.
    tasks.resize(cfg->list.size());
    tasks[task - 1] = {.count = static_cast<int>(std::clamp<int64_t>(args.Int(2), 0, 65535)),
                       .state = static_cast<int>(std::clamp<int64_t>(args.Int(3, 0), 0, 255))};
    role.Send(SCBookTaskInfo{.task_group_id = group, .task_list = tasks});
  });
}

}  // namespace tavo::sandbox
