// The gold turntable's window on activity 33. Its requests carry no tag, which tells them from the rotary table page's:
// index 0 draws once for `consume` yuanbao, on a slot of `award_1` that the seeded random source picks (a share slot
// wins its share of the jackpot), and adds `addYb` to the jackpot; index k claims reward k of `add_tms_award` once its
// draws are made. Its draws, claims and records join the page's in the activity's record.
#include "base/log.h"
#include "base/random.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "sandbox/act_brilliant.h"
#include "sandbox/act_wheel_draw.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

constexpr int kTurntable = 33;

// role.State<TurntableDraws>(): what the window's requests added to the activity's record.
struct TurntableDraws {
  int64_t draws = 0;
  int64_t claims = 0;          // bit k - 1 for reward k
  int64_t jackpot_change = 0;  // the yuanbao that draws added, less what share slots paid out
  std::string record;          // "name#slot#1#amount", joined by ";"
};

Value Merged(const ActivityRecord& page, Role& role) {
  Value record = page ? page(role) : Value::Object();
  if (!record.IsObject()) record = Value::Object();
  const TurntableDraws& mine = role.State<TurntableDraws>();
  record.Set("draw_num", record["draw_num"].AsInt64() + mine.draws);
  record.Set("sign", record["sign"].AsInt64() | mine.claims);
  record.Set("jackpot", std::max<int64_t>(record["jackpot"].AsInt64() + mine.jackpot_change, 0));
  std::string text = record["jc_record"].AsString();
  if (!mine.record.empty()) text += (text.empty() ? "" : ";") + mine.record;
  record.Set("jc_record", text);
  return record;
}

void Draw(GameServer& server, Role& role, const Value& config, int64_t jackpot) {
  TurntableDraws& mine = role.State<TurntableDraws>();
  const Value& slots = config["award_1"];
  const int count = static_cast<int>(slots.Items().size());
  if (count == 0) return RefuseDraw(role, kTurntable, "the turntable has no slots");
  const Consume price = ActivityPrice(3, config["consume"].AsInt64());
  if (!TakeConsumes(role, std::span(&price, 1))) return RefuseDraw(role, kTurntable, "钻石不足");
  const int slot = Random::Int(1, count);
  const Value& entry = slots[static_cast<size_t>(slot - 1)];
  int64_t amount = entry["count"].AsInt64();
  if (entry.Has("percent")) {
    amount = static_cast<int64_t>(static_cast<double>(jackpot) * entry["percent"].AsDouble());
    mine.jackpot_change -= amount;
    if (amount > 0) GiveAwards(server, role, std::vector<Award>{{.type = tagAwardType::qatYuanbao, .count = amount}});
  } else if (const std::optional<Award> award = WheelAwardAt(slots, slot)) {
    GiveAwards(server, role, std::span(&*award, 1));
  }
  mine.jackpot_change += config["addYb"].AsInt64();
  ++mine.draws;
  if (!mine.record.empty()) mine.record += ";";
  mine.record += role.name + "#" + std::to_string(slot) + "#1#" + std::to_string(amount);
  const Value won = Value::Array({Value::Object({{"grid_index", slot}, {"award_index", 1}})});
  SendActivityResult(role, kTurntable, 0, 0, Value::Object({{"award_list", won}}));
}

void Claim(GameServer& server, Role& role, const Value& config, const Value& record, int index) {
  const Value& reward = config["add_tms_award"][static_cast<size_t>(std::max(index - 1, 0))];
  TurntableDraws& mine = role.State<TurntableDraws>();
  const bool claimed = (record["sign"].AsInt64() >> (index - 1)) & 1;
  if (!reward.IsObject() || claimed || record["draw_num"].AsInt64() < reward["count"].AsInt64()) {
    return RefuseActivity(role, kTurntable, index, "不能领取这个奖励");
  }
  mine.claims |= int64_t{1} << (index - 1);
  GrantActivity(server, role, kTurntable, index, reward["awards"]);
}

}  // namespace

void InstallGoldTurntable(GameServer& server) {
  const ActivityRecord page_record = ActivityRecordOf(server, kTurntable);
  const ActivityOperation page_operation = ActivityOperationOf(server, kTurntable);
  OnActivityRecord(server, kTurntable, [page_record](Role& role) { return Merged(page_record, role); });
  OnActivityOperation(server, kTurntable,
                      [&server, page_record, page_operation](Role& role, const CSSendActivityBrillantReq& request) {
                        if (request.act_tag != 0) {
                          if (page_operation) page_operation(role, request);
                          return;
                        }
                        const Value config = ActivityConfig(server, kTurntable)["config"];
                        const Value record = Merged(page_record, role);
                        if (request.activity_index == 0) return Draw(server, role, config, record["jackpot"].AsInt64());
                        Claim(server, role, config, record, request.activity_index);
                      });
}

}  // namespace tavo::sandbox
