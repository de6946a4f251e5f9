/*
 * Turns the sign-in, online-reward and retrieval messages, together with the config tables, into
 * the state that the welfare pages read. Each method that takes a message stores it, derives the
 * rest and then dispatches an event. The sign-in path rebuilds its cells from the stored marks;
 * the online path also starts a repeating timer that moves both online times forward between
 * messages. Counts for the sign-in and for the day's online rewards go through SetRemindData,
 * which prompts RemindManager only on a change. The static queries on the accumulated rewards find
 * the model themselves and fall back to zeros when there is none.
 */
#include "game/welfare/welfare_data.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "config/task_cfg.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/view.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/dungeon/dungeon_data.h"
#include "game/escort/escort_data.h"
#include "game/fuben/fuben_data.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "platform/agent_adapter.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"

namespace tavo {
namespace {

// Bounds the day loop of BuildSignInCells, so a reward row numbered above 30 gets no cell.
constexpr int kCycleDays = 30;
constexpr int kHudFontSize = 18;

// The rows of the accumulated rewards, not those of the day, which GetOnlineAwardCfg reads. Bit i
// of online_all_sgin belongs to row i here, so the order of the table is part of the meaning.
const std::vector<OnlineTimeRow>& OnceRows() { return Config(OnlineTimeOnceAward); }

FindResAward FromAward(const Award& award) {
  return {.type = static_cast<int>(award.type), .item_id = award.id, .is_bind = award.bind, .num = award.count};
}

}  // namespace

WelfareData::WelfareData() {
  // Both checks are static and capture nothing: they reach the model through Find when they run,
  // so neither holds a pointer to this object.
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::ThousandCard, &GetOnlineRemindNum));
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::ThousandCardCanLQ,
                                                 [](const Value&) { return GetCanReceiveOnline(); }));
}

WelfareData::~WelfareData() = default;

UpdateNoticeAuto::Notice WelfareData::GetUpdateAfficheCfg() {
  const AgentAdapter* agent = AgentAdapter::Find();
  if (!agent) return {};
  const auto& notices = Config(kUpdateNoticeAuto).notice;
  // The first record with the agent's id wins; a missing agent and an id without a record both end
  // in an empty notice.
  const auto own = std::ranges::find(notices, agent->GetSpid(), &UpdateNoticeAuto::Notice::plat_id);
  return own != notices.end() ? *own : UpdateNoticeAuto::Notice();
}

// --- The sign-in

const EveryDayCheckTable& WelfareData::GetSignInConfig() { return Config(EveryDayCheck); }

std::vector<SignInChest> WelfareData::GetAccumulatedDaysAward() { return GetSignInConfig().AccumulatedDaysAward; }

// Only the first cost entry counts. No entries, or an entry without a count, gives 0.
int64_t WelfareData::GetSignInFindCost() {
  const auto& costs = GetSignInConfig().supplementConsume;
  return costs.empty() ? 0 : costs.front().count.value_or(0);
}

// A cell's state follows from its day against cur_day and from its mark. With cur_day 3 and only
// day 1 signed, days 1 to 4 become ALREADYGET, BACK, SIGN_IN and WAIT.
std::vector<SignInCell> WelfareData::BuildSignInCells(const std::map<int, SignInDayRow>& rows, int cur_day,
                                                      const ClaimFlags& signs) {
  std::vector<SignInCell> cells;
  for (int day = 1; day <= kCycleDays; ++day) {
    const auto row = rows.find(day);
    // A missing row leaves no placeholder, so a cell's position in the result can differ from its
    // day; use the cell's own day field.
    if (row == rows.end()) continue;
    SignInCell cell{.day = day, .mult = row->second.mult, .sviplv = row->second.sviplv};
    if (!row->second.reward.empty()) cell.itemvo = ItemData::InitItemDataByCfg(row->second.reward.front());
    // Day d is signed at bit d − 1, whichever days have rows: a day without a row shifts no later day.
    const bool signed_day = signs.Has(day);
    if (day < cur_day) {
      cell.status = signed_day ? SIGN_IN_STATUS::ALREADYGET : SIGN_IN_STATUS::BACK;
    } else if (day == cur_day) {
      cell.status = signed_day ? SIGN_IN_STATUS::ALREADYGET : SIGN_IN_STATUS::SIGN_IN;
    } else {
      // The mark of a later day is not consulted, so such a cell never adds to sign_in_times.
      cell.status = SIGN_IN_STATUS::WAIT;
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

bool WelfareData::UpdateSignInData() {
  SignInState& state = sign_in_data_;
  state.month_total_day = kCycleDays;
  const EveryDayCheckTable& table = GetSignInConfig();
  // Has to come before the loops below: the number of signed days is counted from these cells, and
  // the chests are judged by that number.
  state.day_datas = BuildSignInCells(table.rewardList, state.cur_day, state.sign_award_mark);
  state.sign_in_times = 0;
  bool today_open = false;
  for (const SignInCell& cell : state.day_datas) {
    state.sign_in_times += cell.status == SIGN_IN_STATUS::ALREADYGET;
    // Only today's open cell counts here. A missed day that can be found back does not raise the
    // reminder.
    today_open |= cell.status == SIGN_IN_STATUS::SIGN_IN;
  }
  bool chest_ready = false;
  const auto& chests = table.AccumulatedDaysAward;
  for (int i = 1; i <= std::ssize(chests); ++i) {
    // Chests are numbered from 1 in the claim flags but from 0 in the vector. A chest at 5 days is
    // ready once 5 cells are signed and its flag is still clear.
    chest_ready |= state.sign_in_times >= chests[static_cast<size_t>(i - 1)].days && !IsAddSignReward(i);
  }
  const bool has_reward = today_open || chest_ready;
  DispatchEvent(DAILY_SIGN_IN_HAVEREWARD, has_reward);
  SetRemindData(RemindName::SignInReward, has_reward ? 1 : 0);
  // The cells go out again only after a new sign-in message, and at the first recompute.
  if (shown_sign_message_ != sign_messages_) {
    // Noted before the dispatch, so a listener that calls UpdateSignInData again does not set off
    // the same event a second time.
    shown_sign_message_ = sign_messages_;
    DispatchEvent(DAILY_SIGN_IN_DATA_CHANGE, state.day_datas, state.sign_in_times);
  }
  return has_reward;
}

void WelfareData::SetAddSignRewardMark(const SCEveryDaySignInfo& message) {
  sign_in_data_.cur_day = message.sign_in_days;
  sign_in_data_.sign_award_mark.Set(message.sign_in_mark);
  sign_in_data_.add_sign_reward_mark.Set(message.add_sign_award_mark);
  // The raised counter is what makes the recompute below send the cells out, even if the message
  // brought the same marks.
  ++sign_messages_;
  UpdateSignInData();
}

// --- The day's online rewards

const std::vector<OnlineTimeRow>& WelfareData::GetOnlineAwardCfg() { return Config(OnlineTimeAward); }

void WelfareData::SetOnlineRewardInfo(const SCOnlineRewardInfo& message) {
  OnlineInfo& info = online_info_;
  const auto& rows = GetOnlineAwardCfg();
  // The claims as they stood before this message. A row that did not exist yet counts as
  // unclaimed, so the first message marks each row already claimed as changed.
  std::vector<bool> was_claimed;
  for (const OnlineDrawRow& row : info.draw_data) was_claimed.push_back(row.is_receive);
  info.online_reward_mark.Set(message.online_reward_mark);
  info.draw_data.resize(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    OnlineDrawRow& row = info.draw_data[i];
    const int index = static_cast<int>(i) + 1;
    row.index = index;
    row.online = rows[i].online;
    const bool claimed = info.online_reward_mark.Has(index);
    // An unclaimed row shows item 1; the drawn item is taken from the message only for a claimed
    // row that the list reaches.
    int item_index = 1;
    if (claimed && i < message.reward_item_index_list.size()) item_index = message.reward_item_index_list[i].item_index;
    const bool before = i < was_claimed.size() && was_claimed[i];
    if (item_index != row.item_index || claimed != before) {
      row.item_index = item_index;
      // Raised here and not lowered again by this method, so a later message without a change
      // leaves it standing.
      row.try_change = true;
    }
    row.is_receive = claimed;
  }
  info.online_time = message.online_time;
  info.online_all_time = message.online_all_time;
  info.online_all_sgin = message.online_all_sgin;
  info.last_week_gold = message.last_week_gold;
  info.cur_week_gold = message.cur_week_gold;
  // The times above are valid as of this moment; AdvanceOnlineTime measures from it.
  info.set_now_time = NOW_TIME;
  EnsureHudText();
  // Never more than one countdown: the assignment cancels the one before.
  countdown_ = GlobalTimerQuest().AddRunQuest([this] { SetOnlineTimer(); }, 1);
  AdvanceOnlineTime();
  DispatchEvent(ONLINE_REWARD_RESULT);
  RemindManager::Instance().DoRemindDelayTime(RemindName::ThousandCard);
  GameCondMgr::Instance().CheckCondType(GameCondType::ThousandCardCanLQ);
}

std::vector<int> WelfareData::AdvanceOnlineTime() {
  OnlineInfo& info = online_info_;
  // Whole seconds only. The epsilon lets a difference that rounding left a hair under a full
  // second count as one.
  const auto elapsed = static_cast<int64_t>(NOW_TIME - info.set_now_time + kTimeEpsilon);
  if (elapsed > 0) {
    info.online_time += elapsed;
    info.online_all_time += elapsed;
    // Moves by the seconds that were added, not to the present, so the fraction is kept. After 2.7
    // seconds the times gain 2 and the remaining 0.7 counts towards the next call.
    info.set_now_time += static_cast<double>(elapsed);
  }
  std::vector<int> changed;
  int ready = 0;
  for (OnlineDrawRow& row : info.draw_data) {
    const int64_t left = std::max<int64_t>(0, row.online - info.online_time);
    if (left != row.left_time) changed.push_back(row.index);
    row.left_time = left;
    // A row is ready when its time has run down and it is not taken yet.
    ready += left == 0 && !row.is_receive;
  }
  SetRemindData(RemindName::OnlineReward, ready);
  GetOnlineState();
  return changed;
}

bool WelfareData::GetOnlineState() {
  const bool any = GetRemindNum(RemindName::OnlineReward) > 0;
  DispatchEvent(ONLINE_HAVEREWARD, any);
  return any;
}

// Takes the first match in list order, so the thresholds must ascend. With 600 and 1800, a total
// of 600 gives 1200, and 1800 gives none.
std::optional<int64_t> WelfareData::NextOnlineThreshold(const std::vector<int64_t>& thresholds, int64_t total) {
  for (const int64_t threshold : thresholds) {
    if (threshold > total) return threshold - total;
  }
  return std::nullopt;
}

void WelfareData::EnsureHudText() {
  // The button's node keeps the label alive and this class holds only a weak pointer. Once the
  // label is gone, the next online message builds a new one.
  if (!hud_label_.expired()) return;
  const UiNodeAnswer button = ViewManager::Instance().GetUiNode("MainUi", "btn_card");
  if (!button.node) return;
  const Size size = button.node->getContentSize();
  auto label =
      XUI::CreateText({size.width / 2, -2}, {160, 24}, TextHAlignment::Center, "", kHudFontSize, COLOR3B::GREEN);
  label->setAnchorPoint({0.5f, 1});
  label->enableOutline();
  label->setName("lbl_online_countdown");
  button.node->addChild(label);
  hud_label_ = label;
}

void WelfareData::SetOnlineTimer() {
  AdvanceOnlineTime();
  // The first threshold strictly above the online time: one that is reached exactly is passed.
  const auto remaining = NextOnlineThreshold(GetOnlineOnlineTime(), online_info_.online_all_time);
  hud_text_ = remaining ? TimeUtil::FormatSecond(static_cast<double>(*remaining)) : std::string();
  if (const auto label = hud_label_.lock()) label->setString(hud_text_);
  RemindManager::Instance().DoRemindDelayTime(RemindName::ThousandCard);
  // Past the last threshold the timer ends. From then on the times advance only when
  // AdvanceOnlineTime is called from elsewhere, for instance through FlushOnlineTime.
  if (!remaining) countdown_ = {};
}

// --- The accumulated online rewards

bool WelfareData::GetCanReceiveOnline() {
  const uint32_t signs = Find() ? Find()->online_info_.online_all_sgin : 0;
  // Looks at the taken bits alone, not at the time reached. The limit of 32 keeps the shift within
  // the width of the mask.
  for (size_t i = 0; i < OnceRows().size() && i < 32; ++i) {
    if (!(signs >> i & 1)) return true;
  }
  return false;
}

std::vector<OnlineAwardRow> WelfareData::GetOnlineAwards() {
  const uint32_t signs = Find() ? Find()->online_info_.online_all_sgin : 0;
  std::vector<OnlineAwardRow> rows;
  for (size_t i = 0; i < OnceRows().size(); ++i) {
    // With a mask of 5, binary 101, the first and third rows are taken and the second is not. Rows
    // past the 32nd have no bit and read as not taken.
    rows.push_back({.awards = OnceRows()[i].awards, .sign = i < 32 ? static_cast<int>(signs >> i & 1) : 0});
  }
  return rows;
}

std::vector<int64_t> WelfareData::GetOnlineOnlineTime() {
  std::vector<int64_t> times;
  for (const OnlineTimeRow& row : OnceRows()) times.push_back(row.online);
  return times;
}

int64_t WelfareData::GetOnlineRewardInfo() { return Find() ? Find()->online_info_.online_all_time : 0; }

std::vector<int> WelfareData::FlushOnlineTime() {
  WelfareData* data = Find();
  return data ? data->AdvanceOnlineTime() : std::vector<int>();
}

int WelfareData::GetOnlineRemindNum() {
  const int64_t total = GetOnlineRewardInfo();
  int count = 0;
  const auto rows = GetOnlineAwards();
  const auto times = GetOnlineOnlineTime();
  // Both lists come from the same table, so index i means the same row in each. A threshold
  // reached exactly counts.
  for (size_t i = 0; i < rows.size(); ++i) count += rows[i].sign == 0 && times[i] <= total;
  return count;
}

// --- Retrieval

void WelfareData::SetFindResData(const SCRetrieveInfo& message) {
  const auto table = FindConfig(FindResourceCfg);
  findres_list_.clear();
  for (const RetrieveTask& task : message.task_info) {
    if (task.task_num <= 0) continue;
    FindResRow row{.task_id = task.task_id, .task_num = task.task_num};
    // Without the table, or without an entry for the task, the row stays in the list with an empty
    // name and prices of 0.
    if (table) {
      if (const FindResourceTask* cfg = FindIn(table->taskcfg, task.task_id)) {
        row.task_name = cfg->taskname;
        if (!cfg->ybconsumes.empty()) row.yb_find_num = cfg->ybconsumes.front().count.value_or(0);
        if (!cfg->zsconsumes.empty()) row.zs_find_num = cfg->zsconsumes.front().count.value_or(0);
      }
    }
    findres_list_.push_back(std::move(row));
  }
  DispatchEvent(FINDRES_COUNT);
}

// Each task id draws its awards from its own table. An unknown id, a missing table or a missing
// model gives an empty list.
std::vector<FindResAward> WelfareData::GetTaskConfigAward(int task_id) {
  std::vector<FindResAward> awards;
  if (task_id >= 2 && task_id <= 6) {
    if (const auto table = FindConfig(FubenZongGuanCfg)) {
      // Tasks 2 to 6 map to indexes 0 to 4.
      if (const auto* row = FindAt(table->fubens, task_id - 2)) {
        for (const Award& award : row->award) awards.push_back(FromAward(award));
      }
    }
  } else if (task_id == 8) {
    const auto table = FindConfig(TianShuRenWuConfig);
    const auto* role = RoleData::Find();
    if (table && role) {
      const auto level = role->GetAttr(OBJ_ATTR::CREATURE_LEVEL);
      const auto circle = role->GetAttr(OBJ_ATTR::ACTOR_CIRCLE);
      const TianShuConfig::AwardRow* chosen = nullptr;
      for (const auto& row : table->AwardsTb) {
        // A row counts by level when its circle is 0, or by circle when its level is 0. The last
        // match wins, so table order matters: with level rows 1, 50 and 80, a role of level 60
        // gets row 50.
        if ((row.circle == 0 && row.level <= level) || (row.level == 0 && row.circle <= circle)) chosen = &row;
      }
      if (chosen) {
        for (const Award& award : chosen->awards) awards.push_back(FromAward(award));
      }
    }
  } else if (task_id == 9) {
    const DungeonData* dungeons = DungeonData::Find();
    const FubenData* fuben = FubenData::Find();
    if (dungeons && fuben) {
      for (const auto& entry : dungeons->GetListInfo()) {
        // Shows the awards of the level just after the highest one that FubenData reports, and
        // stops at the first such entry.
        if (entry.level != fuben->GetCurMaxLevel() + 1) continue;
        for (const Award& award : entry.showAwards) awards.push_back(FromAward(award));
        break;
      }
    }
  } else if (task_id == 10) {
    if (const auto table = FindConfig(MiningActConfig); table && !table->Miner.empty()) {
      for (const Award& award : table->Miner.begin()->second.Awards) awards.push_back(FromAward(award));
    }
  } else if (task_id == 7) {
    // The escort's awards of its last cart: the entry at the number of carts of daily activity 8.
    const auto carts = EscortData::GetEscortCarCfg();
    if (!carts.empty()) {
      for (const Award& award : carts.back().Awards) awards.push_back(FromAward(award));
    }
  }
  return awards;
}

// --- Reminders

void WelfareData::SetRemindData(const std::string& name, int count) {
  const int before = GetRemindNum(name);
  remind_num_list_[name] = count;
  // An unknown name reads as 0, so setting 0 for the first time prompts nothing.
  if (before != count) RemindManager::Instance().DoRemind(name);
}

int WelfareData::GetRemindNum(const std::string& name) const {
  const auto found = remind_num_list_.find(name);
  return found == remind_num_list_.end() ? 0 : found->second;
}

}  // namespace tavo
