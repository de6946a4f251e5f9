// The open list of the operational activities, their configurations, data and operations. The samples of the
// activity table open by the server's calendar; GM lines open and close any activity.
#include "sandbox/act_brilliant.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/clock.h"
#include "base/log.h"
#include "base/table_reader.h"
#include "config/activity_samples_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/calendar.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/treasure_hunts.h"

namespace tavo::sandbox {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kWeek = 7 * kDay;

// State shared by the whole server. The request handler, the GM lines and the config and record
// functions below all go through it. A calendar sample has no entry in `opened` while it runs by
// its days; what is open on a given day is worked out anew by OpenList.
struct Activities {
  std::vector<ActivityEntry> opened;  // by GM lines
  std::set<int> closed;               // by GM lines, samples among them
  std::map<int, Value> configs;
  std::map<int, ActivityOperation> operations;
  std::map<int, ActivityRecord> records;
  // The first opening sets the time and Close leaves it in place, so an activity that is opened
  // again keeps its first beginning.
  std::map<int, int64_t> begun;  // the day a GM line opened an activity that the calendar does not run
  int since_day = 0;             // the server day on which GM lines' activities began, 0 for the day they open
  // The features give the configurations, operations and records as they are installed.
  void Keep(auto& keep) { keep(opened, closed, begun, since_day); }
};

// Data by activity for those without an installed record; SendActivityRecord sends it as it
// stands.
struct RoleActivities {
  std::map<int, Value> data;
};

const std::vector<ActivitySample>& Samples(GameServer& server) { return server.Tables().Keep(ActivitySamples); }

// The pointer leads into the server's kept table and is null for an activity without a sample.
// Callers use null to tell an activity known only by GM lines or features.
const ActivitySample* SampleOf(GameServer& server, int act_id) {
  const auto& samples = Samples(server);
  const auto found = std::ranges::find(samples, act_id, &ActivitySample::act_id);
  return found == samples.end() ? nullptr : &*found;
}

// The last day is excluded: with open_day 3 and days 7 a sample runs on server days 3 to 9. With
// days 0 the range is empty, so the calendar does not run it.
bool RunsToday(GameServer& server, const ActivitySample& sample) {
  const int day = OpenDay(server);
  return sample.open_day <= day && day < sample.open_day + sample.days;
}

// The samples that the calendar runs today, then those that GM lines opened, less those that they closed.
std::vector<ActivityEntry> OpenList(GameServer& server) {
  const Activities& state = server.State<Activities>();
  std::vector<ActivityEntry> open;
  for (const ActivitySample& sample : Samples(server)) {
    if (RunsToday(server, sample) && !state.closed.contains(sample.act_id)) {
      open.push_back({sample.act_id, sample.cmd_id});
    }
  }
  // `closed` is not looked at here. Open takes the mark away before it adds an entry, and Close
  // removes the matching entries itself.
  for (const ActivityEntry& entry : state.opened) {
    if (std::ranges::find(open, entry) == open.end()) open.push_back(entry);
  }
  return open;
}

// The list is a local copy, so the entry is returned by value. If an activity is listed under two
// modules, the first counts, and calendar samples come before GM entries.
const std::optional<ActivityEntry> FindOpen(GameServer& server, int act_id) {
  const std::vector<ActivityEntry> open = OpenList(server);
  const auto found = std::ranges::find(open, act_id, &ActivityEntry::act_id);
  if (found == open.end()) return std::nullopt;
  return *found;
}

void Answer(GameServer& server, Role& role, const CSSendActivityBrillantReq& request) {
  // Type 1 asks for the whole list and needs no activity. Other types must name an open one, and
  // the check on the next line is what lets the cases below dereference `open`.
  const std::optional<ActivityEntry> open = request.type == 1 ? std::nullopt : FindOpen(server, request.act_id);
  if (request.type != 1 && !open) return Log("[sandbox] activity {} is not open", request.act_id);
  switch (request.type) {
    case 1: return role.Send(SCActivityBrilliant{.type = 1, .can_list = OpenList(server)});
    case 2:
      return role.Send(SCActivityBrilliant{
          .type = 2, .act_id = open->act_id, .act_cfg = ActivityConfig(server, open->act_id).ToTable()});
    case 3: return SendActivityRecord(server, role, open->act_id);
    case 4: {
      const auto& operations = server.State<Activities>().operations;
      const auto found = operations.find(open->act_id);
      // An activity may be open with no feature to operate it. The request still gets an answer,
      // with result 1, the same code that RefuseActivity sends.
      if (found == operations.end()) return SendActivityResult(role, open->act_id, 1, request.activity_index);
      // The operation sends its own result, so nothing is sent after it.
      return found->second(role, request);
    }
    default: Log("[sandbox] no activity request of type {}", request.type);
  }
}

void Open(GameServer& server, const ActivityEntry& entry) {
  Activities& state = server.State<Activities>();
  // The mark has to go before the list is made. Otherwise a sample that the calendar runs today
  // would seem closed and be added to `opened` too, where it would stay open past its calendar
  // days.
  state.closed.erase(entry.act_id);
  const std::vector<ActivityEntry> open = OpenList(server);
  if (std::ranges::find(open, entry) == open.end()) state.opened.push_back(entry);
  // Days to move the beginning back: with since_day 5 on server day 8 it is 3. A since_day still
  // to come gives 0, so the beginning is not put in the future.
  const int back = state.since_day > 0 ? std::max(OpenDay(server) - state.since_day, 0) : 0;
  // try_emplace keeps an existing time, so a repeated GM line does not restart the period. The
  // time is the start of a day, as it is for calendar samples.
  state.begun.try_emplace(entry.act_id, DayStart(server.UnixTime()) - back * kDay);
  server.Broadcast(SCActivityBrilliant{.type = 5, .act_id = entry.act_id, .cmd_id = entry.cmd_id});
}

void Close(GameServer& server, const ActivityEntry& entry) {
  Activities& state = server.State<Activities>();
  // The module must match in either case; act_id 0 then takes in all its activities. The same test
  // picks the entries to mark and those to erase.
  const auto closes = [&entry](const ActivityEntry& listed) {
    return listed.cmd_id == entry.cmd_id && (entry.act_id == 0 || listed.act_id == entry.act_id);
  };
  size_t closed = 0;
  // OpenList returns a copy, so marking activities inside the loop does not disturb it.
  for (const ActivityEntry& listed : OpenList(server)) {
    if (!closes(listed)) continue;
    state.closed.insert(listed.act_id);
    ++closed;
  }
  // This comes after the loop because the loop counts GM entries through OpenList. Erased earlier,
  // they would be missing from the count, and closing only such entries would be logged as nothing
  // open, with no broadcast.
  std::erase_if(state.opened, closes);
  if (closed == 0) return Log("[sandbox] no open activity {} of module {}", entry.act_id, entry.cmd_id);
  // One message serves the whole module: with act_id 0 it goes out as 0, not once for each
  // activity.
  server.Broadcast(SCActivityBrilliant{.type = 6, .act_id = entry.act_id, .cmd_id = entry.cmd_id});
}

// Without a module, an activity of the samples is in its own, any other in module 1.
ActivityEntry EntryOf(GameServer& server, const GmArgs& args) {
  const int act_id = static_cast<int>(args.Int(0));
  const ActivitySample* sample = SampleOf(server, act_id);
  return {.act_id = act_id, .cmd_id = static_cast<int>(args.Int(1, sample ? sample->cmd_id : 1))};
}

}  // namespace

// Replaces what was given before for this activity. ActivityConfig lays it over the defaults at
// each call, so a change shows at the next read.
void SetActivityConfig(GameServer& server, int act_id, Value config) {
  server.State<Activities>().configs[act_id] = std::move(config);
}

// A sample runs from the start of its opening day; any other activity from today for a week.
Value ActivityConfig(GameServer& server, int act_id) {
  // The configuration is built in three layers: defaults, then the sample's record, then what a
  // feature gave. The activity need not be open; `open` only helps to choose the module.
  const ActivitySample* sample = SampleOf(server, act_id);
  const std::optional<ActivityEntry> open = FindOpen(server, act_id);
  const int64_t today = DayStart(server.UnixTime());
  // A sample of no days runs only when a GM line opens it, from that day for a week.
  const bool by_calendar = sample && sample->days > 0;
  const auto opened = server.State<Activities>().begun.find(act_id);
  // For a sample with open_day 3 on server day 5 this is the start of the day two days ago. On day
  // 1 the difference is negative and the time lies two days ahead.
  const int64_t begins = by_calendar ? today - (OpenDay(server) - sample->open_day) * kDay
                         : opened != server.State<Activities>().begun.end() ? opened->second
                                                                            : today;
  // The module of the open entry goes before the sample's, since a GM line may open a sample under
  // another module.
  Value config = Value::Object({{"act_id", act_id},
                                {"cmd_id", open     ? open->cmd_id
                                           : sample ? sample->cmd_id
                                                    : 1},
                                {"act_name", "精彩活动"},
                                {"act_priority", 0},
                                {"act_desc", "活动期间参与即可领取丰厚奖励。#每日零点刷新。"},
                                {"beg_time", begins},
                                {"end_time", by_calendar ? begins + sample->days * kDay : begins + kWeek},
                                {"pkg_type", 1},
                                {"pkg_bg", 1},
                                {"config", Value::Object()}});
  if (sample) {
    // The record may carry beg_time or end_time as well. Code that needs the period should
    // therefore read it from the finished configuration, as the period functions below do.
    for (const auto& [key, value] : sample->record.Members()) config.Set(key, value);
  }
  const auto given = server.State<Activities>().configs.find(act_id);
  if (given != server.State<Activities>().configs.end()) {
    // Last, so that a feature's values win over the sample's. The merge is by top-level key: a
    // given "config" is set whole, not joined with the sample's.
    for (const auto& [key, value] : given->second.Members()) config.Set(key, value);
  }
  return config;
}

// Creates the entry on first use. The reference is into a std::map, so it stays valid while data
// of other activities is added.
Value& ActivityData(Role& role, int act_id) { return role.State<RoleActivities>().data[act_id]; }

namespace {
template <typename Row>
std::vector<Row> RowsOf(const Value& list, std::string_view what) {
  std::vector<Row> rows;
  for (const Value& entry : list.Items()) {
    // An entry that cannot be read as a row is left out, so the result may be shorter than the
    // list and positions may shift.
    if (std::optional<Row> row = ReadTable<Row>(entry, what)) rows.push_back(*row);
  }
  return rows;
}
}  // namespace

std::vector<Award> ActivityAwards(const Value& list) { return RowsOf<Award>(list, "activity award"); }
std::vector<Consume> ActivityConsumes(const Value& list) { return RowsOf<Consume>(list, "activity price"); }

// Any money type besides 0, 1 and 2 is priced in qatYuanbao, negative ones included.
Consume ActivityPrice(int money_type, int64_t amount) {
  const tagAwardType type = money_type == 0   ? tagAwardType::qatBindMoney
                            : money_type == 1 ? tagAwardType::qatMoney
                            : money_type == 2 ? tagAwardType::qat_7
                                              : tagAwardType::qatYuanbao;
  return {.type = type, .id = 0, .count = amount};
}

// Gives all the earlier charge days or none. With need 100, three charge days, 700 in sum and 200
// of it today, two days and 500 remain; 500 reaches 100 * 2, so the result is 2. The test is on
// the total, as these sums do not tell the days apart. CountToday adds the result once for each
// tier.
int EarlierChargeDays(GameServer& server, Role& role, int act_id, int64_t need) {
  const auto& sums = role.State<SCChargeInfoData>();
  const int days = ChargeDays(role) - (sums.day_charge_gold_num > 0 ? 1 : 0);
  const int64_t earlier = sums.charge_gold_sum - sums.day_charge_gold_num;
  // The start of server day 1: on day 5, four days before today's start. An activity that begins
  // later gets 0, since the sums do not show which charges fall within its period.
  const int64_t first_day = DayStart(server.UnixTime()) - (OpenDay(server) - 1) * kDay;
  if (days <= 0 || ActivityConfig(server, act_id)["beg_time"].AsInt64() > first_day) return 0;
  // A need of 0 is taken as 1, so that days without a sum behind them do not count.
  return earlier >= std::max<int64_t>(need, 1) * days ? days : 0;
}

std::vector<ChargeMade> ChargesOfThePeriod(GameServer& server, Role& role, int act_id) {
  const Value config = ActivityConfig(server, act_id);
  return ChargesBetween(role, config["beg_time"].AsInt64(), config["end_time"].AsInt64());
}

int64_t HuntsOfThePeriod(GameServer& server, Role& role, int act_id) {
  const Value config = ActivityConfig(server, act_id);
  return HuntsBetween(role, config["beg_time"].AsInt64(), config["end_time"].AsInt64());
}

int64_t EarlierSpendingOfThePeriod(GameServer& server, Role& role, int act_id) {
  const EarlierSpending& earlier = role.State<EarlierSpending>();
  const Value config = ActivityConfig(server, act_id);
  const int64_t ends = config["end_time"].AsInt64();
  // The earlier spending is one amount with one time, so it counts whole or not at all. Both ends
  // of the period are included, and an end_time of 0 or less means no end.
  if (earlier.gold <= 0 || earlier.time < config["beg_time"].AsInt64() || (ends > 0 && earlier.time > ends)) return 0;
  return earlier.gold;
}

// Counts from 1 in steps of 24 hours from beg_time: 90000 seconds after it is day 2. Before the
// beginning it is day 1.
int ActivityDay(GameServer& server, int act_id) {
  constexpr int64_t kOneDay = 24 * 3600;
  const int64_t begins = ActivityConfig(server, act_id)["beg_time"].AsInt64();
  return static_cast<int>(std::max<int64_t>(server.UnixTime() - begins, 0) / kOneDay) + 1;
}

void OnActivityRecord(GameServer& server, int act_id, ActivityRecord make) {
  server.State<Activities>().records[act_id] = std::move(make);
}

// Returns a copy, or a default ActivityRecord if none is installed, so a caller has to test it
// before calling it.
ActivityRecord ActivityRecordOf(GameServer& server, int act_id) {
  const auto& records = server.State<Activities>().records;
  const auto found = records.find(act_id);
  return found == records.end() ? ActivityRecord() : found->second;
}

void SendActivityRecord(GameServer& server, Role& role, int act_id) {
  const auto& records = server.State<Activities>().records;
  const auto made = records.find(act_id);
  // Calling the installed function may change the role's state: the charge day records count
  // today's charge before they are built. Without a function the stored data is sent, and null
  // becomes an empty table below.
  const Value data = made != records.end() ? made->second(role) : ActivityData(role, act_id);
  role.Send(
      SCActivityBrilliant{.type = 3, .act_id = act_id, .act_data = (data.IsNull() ? Value::Object() : data).ToTable()});
}

bool ActivityOpen(GameServer& server, int act_id) { return FindOpen(server, act_id).has_value(); }

void OnActivityOperation(GameServer& server, int act_id, ActivityOperation operate) {
  server.State<Activities>().operations[act_id] = std::move(operate);
}

ActivityOperation ActivityOperationOf(GameServer& server, int act_id) {
  const auto& operations = server.State<Activities>().operations;
  const auto found = operations.find(act_id);
  return found == operations.end() ? ActivityOperation() : found->second;
}

// Result 0 is a grant and 1 a refusal, as GrantActivity and RefuseActivity use it. Null fields go
// out as an empty table.
void SendActivityResult(Role& role, int act_id, int result, int activity_index, const Value& fields) {
  role.Send(SCActivityBrilliant{.type = 4,
                                .act_id = act_id,
                                .result = result,
                                .activity_index = activity_index,
                                .act_result = (fields.IsNull() ? Value::Object() : fields).ToTable()});
}

// The handlers hold the server by reference and run long after this function returns, so the
// server must outlive them.
void InstallActBrilliant(GameServer& server) {
  server.On<CSSendActivityBrillantReq>(
      [&server](Role& role, const CSSendActivityBrillantReq& request) { Answer(server, role, request); });
  // The powers that the competitions rank are counted by features of their own; none has any yet.
  server.OnRoleEntered([](Role& role) { role.Send(SCOtherPower{}); });
  // A charge changes the records that count it.
  OnCharged(server, [&server](Role& role) {
    // Activities that only have stored data are skipped, since a charge does not alter it here.
    // The charge day records call CountToday themselves, and it counts a tier once a day, so it
    // does not matter whether this handler or theirs runs first.
    const auto& records = server.State<Activities>().records;
    for (const ActivityEntry& entry : OpenList(server)) {
      if (records.contains(entry.act_id)) SendActivityRecord(server, role, entry.act_id);
    }
  });
  server.Gm("actopen ACT_ID [CMD_ID]", [&server](Role&, const GmArgs& args) {
    if (args.Int(0) <= 0) return Log("[sandbox] no activity \"{}\"", args.Text(0));
    Open(server, EntryOf(server, args));
  });
  // The activities that later GM lines open began on server day DAY, as if opened with it; 0 for the day they open.
  server.Gm("actsince DAY", [&server](Role&, const GmArgs& args) {
    if (args.Int(0) < 0) return Log("[sandbox] no server day \"{}\"", args.Text(0));
    // Affects later openings only; times already in `begun` stay as they are.
    server.State<Activities>().since_day = static_cast<int>(args.Int(0));
  });
  // ACT_ID 0 closes every activity of the module.
  server.Gm("actclose ACT_ID [CMD_ID]", [&server](Role&, const GmArgs& args) { Close(server, EntryOf(server, args)); });
  // Sends a configuration text as it is typed, well formed or not.
  server.Gm("actcfg ACT_ID TEXT", [](Role& role, const GmArgs& args) {
    // Goes to the role that typed the line and is not stored, so ActivityConfig still returns what
    // it did before.
    role.Send(SCActivityBrilliant{.type = 2, .act_id = static_cast<int>(args.Int(0)), .act_cfg = args.Rest(1)});
  });
}

void RefuseActivity(Role& role, int act_id, int activity_index, std::string_view why) {
  Log("[sandbox] activity {}: {}", act_id, why);
  SendActivityResult(role, act_id, 1, activity_index);
}

// Does not check whether the claim is due. The caller tests that and marks the claim first; the
// charge day operations set their bit or raise their count before they come here.
void GrantActivity(GameServer& server, Role& role, int act_id, int activity_index, const Value& awards) {
  GiveAndTell(server, role, ActivityAwards(awards));
  SendActivityResult(role, act_id, 0, activity_index);
}

// An empty object by default, until the sample's record or SetActivityConfig supplies a "config".
Value ActivityOwnConfig(GameServer& server, int act_id) { return ActivityConfig(server, act_id)["config"]; }

// Takes a list's items and then the values of a keyed table, dropping the keys, so both forms can
// be walked alike. Callers number tiers from 1 in this order, so the order decides which tier a
// count belongs to.
std::vector<Value> ActivityEntries(const Value& list) {
  std::vector<Value> entries(list.Items().begin(), list.Items().end());
  for (const auto& member : list.Members()) entries.push_back(member.value);
  return entries;
}

}  // namespace tavo::sandbox
