/*
 * Keeps the server's latest record of the chain, a stage number and its list of gifts, and joins
 * it by position with the task table. The static functions reach the record through Find(), so
 * before the object exists they answer as for stage 1 with no gifts. Each message replaces the
 * whole record and then tells the conditions, the HUD icon and the listeners of REWARD_STATE.
 */
#include "game/zs_task/zs_task_data.h"

#include <algorithm>

#include "base/format.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/hud_icons.h"
#include "game/common/res_path.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kPicturePlace = 30;

// The icon shows the index of the big task gift.
std::optional<std::string> GiftPicture(const std::string& link) {
  if (link != "ZsTaskView") return std::nullopt;
  return ResPath::GetMainUiImg(Format("zs_task_icon_%d", std::max(ZsTaskData::GetBigTaskIndex(), 1)));
}

}  // namespace

ZsTaskData::ZsTaskData() {
  TakeInstance();
  Own(HudIcons::Pictures().Add(kPicturePlace, GiftPicture));
  // A condition holds while the chain's being done differs from its parameter.
  Own(GameCondMgr::Instance().ResgisterCheckFunc(
      GameCondType::IsZsTaskAllGet, [](const Value& param) { return CheckIsZsTaskAllGet() != param.AsBool(); }));
}

// A missing table counts as 0 stages, so the chain then reads as done, since stage 1 is already
// past 0.
int ZsTaskData::StageCount() {
  const auto table = FindConfig(TaskGoodGiftConfig);
  return table ? static_cast<int>(table->task.size()) : 0;
}

void ZsTaskData::SetTaskGiftData(const SCTaskGiftData& message) {
  // Both values are replaced before anyone is told, because the condition check and the icon's
  // picture read them back from here.
  big_index_ = message.big_task;
  gift_list_ = message.task_list;
  GameCondMgr::Instance().CheckCondType(GameCondType::IsZsTaskAllGet);
  Listener::Fire(MainUIEventType::UPDATE_ZSTASK_ICON);
  DispatchEvent(REWARD_STATE);
}

// With five stages, a current stage of 6 means that the chain is done, and stage 1 is shown in
// place of a sixth that the table lacks.
int ZsTaskData::GetBigTaskIndex() { return CheckIsZsTaskAllGet() ? 1 : GetCurrentStage(); }

bool ZsTaskData::CheckIsZsTaskAllGet() { return GetCurrentStage() > StageCount(); }

std::vector<ZsTaskRow> ZsTaskData::GetNowTaskData(std::optional<int> stage) {
  const int s = stage.value_or(GetCurrentStage());
  const auto table = FindConfig(TaskGoodGiftConfig);
  if (!table || s < 1 || s > std::ssize(table->task)) return {};
  const auto& tasks = table->task[static_cast<size_t>(s - 1)].list;
  // Progress belongs to the current stage; another shows its tasks at nothing done.
  const bool current = s == GetCurrentStage();
  const std::vector<TaskGift> none;
  const std::vector<TaskGift>& gifts = Find() ? Find()->gift_list_ : none;
  std::vector<ZsTaskRow> rows;
  // Stops at the shorter list: three gifts against four tasks make three rows, and before the
  // first message there are none.
  for (int k = 1; k <= std::ssize(gifts) && k <= std::ssize(tasks); ++k) {
    const auto& task = tasks[static_cast<size_t>(k - 1)];
    const TaskGift& gift = gifts[static_cast<size_t>(k - 1)];
    rows.push_back({.index = k,
                    .com_time = current ? gift.complete_num : 0,
                    .state = current ? gift.rew_state : 0,
                    .task_title = task.title,
                    .task_desc = task.desc,
                    .view_def = task.view_def,
                    .npcid = task.npcid,
                    .all_time = task.targetTimes,
                    .award = task.award.empty() ? std::nullopt : std::optional(task.award.front())});
  }
  return rows;
}

std::optional<int> ZsTaskData::GetStageEffect(int stage) {
  const auto table = FindConfig(TaskGoodGiftConfig);
  if (!table || stage < 1 || stage > std::ssize(table->task)) return std::nullopt;
  return table->task[static_cast<size_t>(stage - 1)].ItemEffect;
}

// Once the chain is done the current stage lies beyond the table, so there are no rows and the
// answer is 0.
int ZsTaskData::GetRemindIcon() {
  for (const ZsTaskRow& row : GetNowTaskData()) {
    if (row.IsDone() && row.state == 0) return 1;
  }
  return 0;
}

}  // namespace tavo
