// What the pages of the draw activities read of the store: wheels turned with draw counts, scores or charges, eggs,
// lucky bags, firecrackers, appraisals and the treasure-hunt lists, with their records. Nothing is sent. A divisor
// from a configuration may be 0: it then gives no draws and an empty bar, never a division.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/value.h"
#include "config/award.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "protocolcommon/item_record.h"

namespace tavo {

// A reward row of a configuration list with its place and marks.
struct ActCountRow {
  Value cfg;
  int index = 0;
  int sign = 0;
  int act_id = 0;
  int64_t draw_num = 0;  // the gold rotary table's draws made
};

// The charge wheel's progress.
struct ChargeWheel {
  double per = 0;   // toward the first draw, 0 to 100
  std::string str;  // "charged/needed"
  int draw_num = 0;
  int maxNum = 0;
  int useNum = 0;
  int64_t cost = 0;
};

// The explore wheel's cycle.
struct ExploreWheel {
  int cond = 0;
  int64_t need_xb_time = 0;
  int64_t draw_num = 0;  // hunts still needed before the wheel may turn
};

// A task of the task wheel.
struct WheelTaskRow {
  int index = 0;  // the entry's place in the task table, from 1: the order of the list
  int task = 0;   // the daily task it counts, `task_id` + 1: its name and where it leads
  int time = 0;
  int max_tms = 0;
  int64_t score = 0;
  int can_receive = 0;
  int item_icon = 0;
};

// A slot of the draw rebate wheel.
struct RebateSlot {
  Value slot;  // the data's own entry, with its `times`
  int64_t reward = 0;
  double giverate = 0;  // a percentage
};

// A line of a rebate record.
struct RebateRecord {
  std::string name;
  std::string gold;
  std::string rate;
  bool is_per = false;
};

// An egg: the won award's position, the row it drew from and whether it is smashed.
struct EggRow {
  int idx = 0;
  int award_idx = 0;
  int sign = 0;
};

// A task of the degree draw.
struct DegreeTask {
  int task_id = 0;
  int64_t task_target = 0;
  Value task_mine;
  Value task_content;
};

// The firecrackers' slots: the award key won at each (0 while not smashed) and their counts.
struct FirecrackerSlots {
  std::vector<int> keys;
  int open_count = 0;  // small ones smashed
  int count = 0;       // how many there are
};

// A gift box of the raw-stone appraisal.
struct AppraisalBox {
  Value gift_box;
  int64_t times = 0;  // appraisals needed
  int show_index = 1;
  int sign = 0;
  int grade = 0;
};

namespace ActDrawQueries {

// --- Wheels.
int64_t GetXFZPDrawNum();
int64_t GetXFZPAllDrawNum();
int64_t GetGoldTurnbleDrawNum();
std::optional<std::vector<ActCountRow>> GetTurntableRewardList();
// name, grid_index, award_index, num
std::vector<ActRecord> GetTurntableList();
std::vector<ActRecord> GetGoldRewardList(std::string_view text);
ChargeWheel GetCZZPData();
// name, index
std::vector<ActRecord> GetCZZPRecordList();
// The score and what the next draw costs.
std::pair<int64_t, int64_t> Get57Score(int act_id);
// The draws that the score pays for one after another; a score equal to the cost pays for it.
int Get57RewCount(int act_id);
int GetSignByIndexXYC(int i);
int64_t GetDrawIntegral();
// name, item_name, flag
std::optional<std::vector<ActRecord>> GetSVZPDrawRecord();
// name, mult, gold
std::optional<std::vector<ActRecord>> GetDrawRrecord();
int GetCurDrawGrade();
int64_t GetCurChargeMoney();
int GetUnlockGrade();
ExploreWheel GetTSMBData();
int64_t GetNeedXunbaoTime(int cycle, int luck);
std::vector<int> GetRewardSign();
// name, cound, index
std::vector<ActRecord> GetTSMBRecordList();
std::vector<WheelTaskRow> GetZPHLList();
int GetTaskTime(int id);
std::vector<int> GetZPHLRewardSign();
// None when every award of the pool is won.
std::optional<int64_t> GetIndexCostScore();
int64_t GetZPHLScore();
// name, index
std::vector<ActRecord> GetXunbaoList();
std::optional<std::vector<RebateSlot>> GetFanliNumList();
std::optional<int64_t> GetFanliNum();
std::optional<int64_t> GetFanliGold();
std::optional<std::vector<RebateRecord>> GetFanliRewardList(std::string_view text, bool is_per);
std::optional<std::vector<RebateRecord>> GetQFFanliRecord();
std::vector<RebateRecord> GetGRFanliRecord();

// --- Eggs, lucky bags and firecrackers.
std::vector<EggRow> GetDestorList();
// Money still to charge today before the next egg; 0 when no row is ahead or the rate is unknown.
int64_t GetEggGold();
std::vector<DegreeTask> GetAct35TaskList();
// An award for another sex or profession keeps its place, empty.
std::vector<std::optional<ItemDataWrapper>> GetAct35BastAwardList();
// From key 0.
std::vector<ActCountRow> GetFudaiSignList();
FirecrackerSlots GetWardList();
FirecrackerSlots GetBigWardList();

// --- Appraisals.
std::pair<int, int> GetAuthList();
double GetOnlineTime();
std::pair<std::vector<int>, int> GetCellList();
struct Appraisals {
  int All_open_count = 0;
  int Free_open_count = 0;
};
Appraisals GetMationList();
// name, item_name; and the number of entries
std::optional<std::pair<std::vector<ActRecord>, int>> GetYSJDDrawRecord();
std::vector<AppraisalBox> GetGiftList();
std::vector<AppraisalBox> GetAuthawakeList();
int64_t GetBlessValue();
// name, item_name
std::optional<std::vector<ActRecord>> GetIdentRecord();

// --- Treasure hunts.
std::optional<std::vector<ActCountRow>> GetXunbaoRewardList();
std::vector<ActivityBrilliantData::RewardRecord> GetYaoqianList();

}  // namespace ActDrawQueries
}  // namespace tavo
