/*
 * Stores the treasure's state as the server last sent it and works out the rest on demand from
 * that state and the profession's config tables. Setters that dispatch an event do so last, so
 * that listeners read the new values. The reminder counts return 1 or 0. GetBookRemindNum also
 * rebuilds consumes_list_, which the bag listener uses to pass over changes to other items, so the
 * count has to run before that filter knows any item.
 */
#include "game/fabao/fabao_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "config/activity_points_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/role/role_data.h"
#include "game/shending/shending_data.h"
#include "manager/config_manager.h"

namespace tavo {

FabaoData::FabaoData() {
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_FBJIEJING_VALUE),
           [] { RemindManager::Instance().DoRemind(RemindName::Fabao); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (notice.MayAffect([this](int id) { return consumes_list_.contains(id); })) {
      RemindManager::Instance().DoRemind(RemindName::FabaoBook);
    }
  });
}

// Rounds up, so levels 1 to 16 are phase 1 and level 17 starts phase 2. Level 0 would give 0 and
// is raised to 1.
int FabaoData::GetPhaseByLevel(int level) { return std::max((level + kPhaseLevels - 1) / kPhaseLevels, 1); }

// Counts from 0 within the phase: level 16 gives 15 and level 17 gives 0. Level 0 gives 0, just
// like level 1.
int FabaoData::GetChildLevelByLevel(int level) { return std::max(level - 1, 0) % kPhaseLevels; }

void FabaoData::SetLevel(int level) {
  data_ = {.level = level, .phase = GetPhaseByLevel(level), .child_level = GetChildLevelByLevel(level)};
  RoleData::Instance().SetAttr(RoleField::fabao_level, level);
}

void FabaoData::SetFabaoInfo(const SCFabaoInfo& message) {
  SetLevel(message.level);
  // The message replaces the whole map, so a book it leaves out reads as level 0 in GetBookLevel.
  book_list_.clear();
  for (const FabaoBookLevel& book : message.book_list) book_list_[book.type] = book.level;
}

void FabaoData::SetUpgradeResult(const SCFabaoUpgradeResult& message) {
  SetLevel(message.level);
  DispatchEvent(LEVEL_CHANGE);
}

void FabaoData::SetBookUpResult(const SCFabaoBookUpResult& message) {
  book_list_[message.type] = message.level;
  DispatchEvent(BOOK_CHANGE);
}

void FabaoData::SetTaskList(const SCBookTaskInfo& message) {
  task_list_[message.task_group_id] = message.task_list;
  DispatchEvent(TASK_CHANGE);
}

int FabaoData::GetBookLevel(int book) const {
  const int* level = FindIn(book_list_, book);
  return level ? *level : 0;
}

const std::vector<BookTask>& FabaoData::GetTaskList(int group) const {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::vector<BookTask> kNone;
  const std::vector<BookTask>* list = FindIn(task_list_, group);
  return list ? *list : kNone;
}

// The config decides which rows exist, and progress is matched to them by position. A task without
// progress gets count 0 and state 0, and an unknown group gives no rows.
std::vector<FabaoTaskRow> FabaoData::GetTaskData(int group) const {
  std::vector<FabaoTaskRow> rows;
  const BookTaskGroup* cfg = FindIn(Config(TaskHaoLiConfig).task, group);
  if (!cfg) return rows;
  const std::vector<BookTask>* progress = FindIn(task_list_, group);
  for (int i = 1; i <= std::ssize(cfg->list); ++i) {
    const BookTask* task = progress ? FindAt(*progress, i - 1) : nullptr;
    const BookTaskRow& row = cfg->list[i - 1];
    const int count = task ? task->count : 0;
    rows.push_back({.cfg = row,
                    .index = i,
                    .count = count,
                    .state = task ? task->state : 0,
                    .can_receive = row.targetTimes && *row.targetTimes <= count});
  }
  // Lower states come first, then tasks whose target is reached, then config order. With task 1
  // short of its target, task 2 at its target and task 3 in state 1, the order is 2, 1, 3.
  std::ranges::stable_sort(rows, [](const FabaoTaskRow& a, const FabaoTaskRow& b) {
    if (a.state != b.state) return a.state < b.state;
    if (a.can_receive != b.can_receive) return a.can_receive;
    return a.index < b.index;
  });
  return rows;
}

int64_t FabaoData::GetScore() {
  if (!ShenDingData::Find()) return 0;
  return ShenDingData::Instance().GetScore();
}

const FabaoJobCfg* FabaoData::JobCfg() {
  // Without the table nothing costs or gives anything.
  static const auto table = FindConfig(ArtifactConfig);
  return table ? FindIn(table->job, RoleData::Instance().GetRoleBaseProf()) : nullptr;
}

// Level n sits at index n - 1. Callers ask for the level after the current one and take null as
// the end of the table.
const FabaoSoulRow* FabaoData::GetSoulRow(int level) {
  const FabaoJobCfg* job = JobCfg();
  return job ? FindAt(job->soulcfg, level - 1) : nullptr;
}

const FabaoBookRow* FabaoData::GetBookRow(int book, int level) {
  const FabaoJobCfg* job = JobCfg();
  const auto* rows = job ? FindAt(job->baseattrs, book - 1) : nullptr;
  return rows ? FindAt(*rows, level - 1) : nullptr;
}

FabaoAttrShow FabaoData::GetFabaoAttrShow() {
  FabaoAttrShow show{.title = "{color;ffff00;法宝总属性}", .cur_title = "{color;ffff00;法宝进阶属性}"};
  const FabaoData* data = Find();
  // Level 0 has no row.
  const FabaoSoulRow* row = GetSoulRow(data ? data->data_.level : 1);
  show.cur = row ? row->attr : AttrList{};
  show.total = show.cur;
  bool books = false;
  for (int book = 1; book <= kBooks; ++book) {
    const FabaoBookRow* book_row = GetBookRow(book, data ? data->GetBookLevel(book) : 0);
    if (!book_row || book_row->attr.empty()) continue;
    show.total = CommonDataManager::AddAttr(show.total, book_row->attr);
    books = true;
  }
  // With no row for the current level, the first level's attribute types are listed with value 0.
  // The total takes these zeros only when no book adds anything; otherwise it keeps the books'
  // sum.
  if (show.cur.empty()) {
    if (const FabaoSoulRow* first = GetSoulRow(1)) {
      for (const TypedAttr& attr : first->attr) show.cur.push_back({.type = attr.type, .value = 0});
    }
    if (!books) show.total = show.cur;
  }
  return show;
}

int FabaoData::GetFabaoRemindNum() const {
  const FabaoSoulRow* next = GetSoulRow(data_.level + 1);
  return next && BagData::CheckConsumesCount(next->consume) ? 1 : 0;
}

int FabaoData::GetBookRemindNum() {
  consumes_list_.clear();
  for (int book = 1; book <= kBooks; ++book) {
    const FabaoBookRow* next = GetBookRow(book, GetBookLevel(book) + 1);
    if (!next) continue;
    for (const Consume& cost : next->consume) {
      // Books that cost the same item add up under one id, and a cost without a count adds 0.
      if (cost.IsItem()) consumes_list_[cost.id] += cost.count.value_or(0);
    }
    if ((!next->fb_lv || *next->fb_lv <= data_.level) && BagData::CheckConsumesCount(next->consume)) return 1;
  }
  return 0;
}

int FabaoData::GetTaskRemindNum() const {
  const auto& groups = Config(TaskHaoLiConfig).task;
  for (const auto& [group, tasks] : task_list_) {
    const BookTaskGroup* cfg = FindIn(groups, group);
    if (!cfg) continue;
    // Progress and config are paired by position, so the loop ends with the shorter list. A task
    // without a target does not raise the dot.
    for (int i = 0; i < std::ssize(tasks) && i < std::ssize(cfg->list); ++i) {
      const auto& target = cfg->list[i].targetTimes;
      if (tasks[i].state == 0 && target && *target <= tasks[i].count) return 1;
    }
  }
  return 0;
}

}  // namespace tavo
