/*
 * Turns the sources of the channel table into values. SourceValue tells the forms of a source
 * apart and passes names to Named and braced texts to Fill, which calls Named for each brace;
 * BuildRecord and BuildOrderId send each of their entries through it. Named and GoodsName can call
 * each other, since a goods text may hold sources. Values are read afresh at each lookup, so two
 * records built at different moments can differ. The context's row must be set, while its other
 * pointers may be null.
 */
#include "agent/channel_records.h"

#include <cmath>

#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo_manager.h"
#include "game/role/role_data.h"
#include "platform/agent_adapter.h"
#include "platform/global_config.h"
#include "platform/platform_adapter.h"

namespace tavo {
namespace {

// Null until a GameVoManager exists; the sources built on it then fall back to a zero or an empty
// text.
const MainRoleVo* MainRole() {
  GameVoManager* const records = GameVoManager::Find();
  return records ? &records->GetMainRoleVo() : nullptr;
}

const UserVo* User() {
  GameVoManager* const records = GameVoManager::Find();
  return records ? &records->GetUserVo() : nullptr;
}

// Gives 0 when there is no main role, so a caller cannot tell that from an attribute of 0;
// AttrOrZeroText checks Has for that reason.
int64_t Attr(OBJ_ATTR index) {
  const MainRoleVo* const role = MainRole();
  return role ? role->attr.Get(index) : 0;
}

// A number, or the text "0" while the attribute is unset.
Value AttrOrZeroText(OBJ_ATTR index) {
  const MainRoleVo* const role = MainRole();
  if (!role || !role->attr.Has(index)) return "0";
  return role->attr.Get(index);
}

std::string Text(const Value& value) { return value.IsNumber() ? NumberText(value.AsDouble()) : value.AsString(); }

// Without a payment the type is "0", which GoodsName then looks up like any other number.
std::string GoodsType(const RecordContext& context) { return context.pay ? context.pay->goods_type : "0"; }

double Amount(const RecordContext& context) { return context.pay ? context.pay->amount : 0; }

// Looks at RoleData, not at the GameVoManager behind MainRole, so the "_loaded" sources can still
// give their fallback when a main role record is there.
bool RoleLoaded() { return RoleData::Find() != nullptr; }

std::string Guild() {
  const MainRoleVo* const role = MainRole();
  return role ? role->guild_name : "";
}

// An index outside the list gives an empty text: with three names, both -1 and 3 do. "date_type"
// relies on this when the context has no report.
template <size_t N>
std::string Entry(const std::array<const char*, N>& names, int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(N) ? names[index] : "";
}

// Tries the two prefixes first and then compares whole names. The type of the result matters as
// much as its value, since it goes into the record as it is: "now" is a number, while "now_text"
// and "time" are the same reading as text. A null result makes BuildRecord drop the member, and so
// does an unknown name, after a log line. Without a payment the ids and the name come from a
// default PayRequest.
Value Named(const RecordContext& context, std::string_view name) {
  const PayRequest empty;
  const PayRequest& pay = context.pay ? *context.pay : empty;
  const MainRoleVo* const role = MainRole();
  const UserVo* const user = User();
  const double amount = Amount(context);
  const std::string server_label = user ? user->GetServerLabel() : "";
  const int64_t now = Clock::Wall();

  // What follows the seven characters of "answer." is the key in the SDK's answer. Without an
  // answer the result is an empty text, not null, so the member stays in the record.
  if (name.starts_with("answer.")) {
    return context.answer ? Value(Text((*context.answer)[name.substr(7)])) : Value("");
  }
  if (name.starts_with("kept.")) return context.kept ? context.kept(name.substr(5)) : "";

  if (name == "spid") return context.row->spid;
  if (name == "uid") return context.uid;
  if (name == "plat_name") return context.plat_name;
  if (name == "title") return context.row->title;
  if (name == "device") return PlatformAdapter::GetPhoneUniqueId();
  if (name == "imei") return PlatformAdapter::GetPhoneUniqueIMEI();
  if (name == "time" || name == "time_text") return std::to_string(now);
  if (name == "now") return now;
  if (name == "now_text") return std::to_string(now);
  if (name == "server_time_now") return static_cast<int64_t>(std::floor(GLOBAL_CONFIG.ServerTimeNow()));

  if (name == "server_id") return pay.server_id;
  if (name == "server_id_text") return std::to_string(pay.server_id);
  if (name == "role_id") return pay.role_id;
  if (name == "role_id_text") return std::to_string(pay.role_id);
  if (name == "role_name") return pay.role_name;
  if (name == "amount") return amount;
  if (name == "amount_text") return NumberText(amount);
  if (name == "amount_2dp") return fmt::format("{:.2f}", amount);
  // Rounds instead of cutting off, because a product of doubles can fall just short: 0.29 * 100 is
  // slightly below 29 and would be cut to 28.
  if (name == "x100") return Value(std::llround(amount * 100));
  if (name == "x100_text") return NumberText(std::round(amount * 100));
  if (name == "amount_x2000") return Value(std::llround(amount * 2000));
  // An amount of 6 with a count_factor of 10 gives 60.
  if (name == "count") return Value(std::llround(amount * context.row->pay.count_factor));
  if (name == "price") return context.row->pay.price;
  if (name == "quantifier") return context.row->pay.quantifier;
  if (name == "goods_name") return GoodsName(context);
  if (name == "goods_type_text") return GoodsType(context);
  // A type with a "|" stays text, as does one that is no number; "101" becomes the number 101.
  if (name == "goods_type") {
    const std::string type = GoodsType(context);
    if (type.find('|') != type.npos) return type;
    return ToInt(type).has_value() ? Value(*ToInt(type)) : Value(type);
  }
  if (name == "gift_part") return context.gift ? NumberText(amount) : "0";
  if (name == "order") return context.order;
  if (name == "callback_url") return context.callback_url;
  if (name == "product_id" || name == "product_id_or_prefix") {
    static constexpr int kProducts[] = {6, 30, 98, 198, 328, 648};
    // The amount must equal a listed price exactly. An amount of 7 gives null for "product_id",
    // which leaves the member out, while "product_id_or_prefix" still joins the prefix and the 7.
    const bool listed = std::ranges::find(kProducts, amount) != std::end(kProducts);
    if (!listed && name == "product_id") return Value();
    return context.row->pay.product_prefix + "." + NumberText(amount);
  }

  if (name == "plat_server_id_text") return user ? std::to_string(user->plat_server_id) : "";
  if (name == "server_label") return server_label;
  if (name == "real_server_label") {
    return user ? std::to_string(user->real_server_id) + "服-" + user->plat_server_name : "";
  }
  if (name == "cur_role_id_text") return user ? std::to_string(user->GetNowRole()) : "";
  if (name == "main_name") return role ? role->name : "";
  if (name == "level_text") return std::to_string(Attr(OBJ_ATTR::CREATURE_LEVEL));
  if (name == "vip_text") return std::to_string(Attr(OBJ_ATTR::ACTOR_VIP_GRADE));
  if (name == "gold") return AttrOrZeroText(OBJ_ATTR::ACTOR_GOLD);
  if (name == "gold_loaded") return RoleLoaded() ? AttrOrZeroText(OBJ_ATTR::ACTOR_GOLD) : Value("0");
  // Differs from "gold_loaded" only before the role is loaded: the fallback here is the number 0.
  // Once it is loaded, an unset attribute gives the text "0" in both.
  if (name == "gold_loaded_or_0") return RoleLoaded() ? AttrOrZeroText(OBJ_ATTR::ACTOR_GOLD) : Value(0);
  if (name == "power") return AttrOrZeroText(OBJ_ATTR::ACTOR_BATTLE_POWER);
  if (name == "power_text") return std::to_string(Attr(OBJ_ATTR::ACTOR_BATTLE_POWER));
  if (name == "create_time") return role ? Value(int64_t{role->create_time}) : Value(0);
  if (name == "create_time_text") return role ? std::to_string(role->create_time) : "0";
  if (name == "party_name") return Guild();
  if (name == "party_loaded") return RoleLoaded() ? Guild() : "";
  if (name == "party_or_none") return RoleLoaded() && !Guild().empty() ? Guild() : "无";
  if (name == "party_or_zero") return RoleLoaded() && !Guild().empty() ? Guild() : "0";
  if (name == "sex_name") return Entry(Language::Common::SexName, Attr(OBJ_ATTR::ACTOR_SEX));
  if (name == "prof_name") return Entry(Language::Common::ProfName, Attr(OBJ_ATTR::ACTOR_PROF));

  // A report of -1 means that no role report is being made and must not index the list.
  // ReportForm::Fields insists on three kinds, which covers reports 0 to 2.
  const int report = context.report;
  const Value kind = report >= 0 ? context.row->report.kinds[report] : Value();
  if (name == "kind") return kind;
  if (name == "kind_text") return Text(kind);
  if (name == "is_create") return report == 0;
  if (name == "date_type") return Entry(std::array{"createrole", "enterserver", "levelup"}, report);
  if (name == "created_or_now_text") {
    return report == 0 ? Named(context, "create_time_text") : Value(std::to_string(now));
  }
  if (name == "levelup_server_time") return report == 2 ? Named(context, "server_time_now") : Value("0");

  ErrorLog("channel {}: there is no record source \"{}\"", context.row->spid, name);
  return Value();
}

// "{x100}元宝": each braced name is a source, written as text.
std::string Fill(const RecordContext& context, std::string_view pattern) {
  // With an amount of 6, "{x100}元宝" first yields the 600 of x100; the rest has no brace, ends the
  // loop and is appended as it stands. An opening brace that is never closed is kept as plain text
  // too. Filled-in values are not searched for braces again.
  std::string out;
  while (!pattern.empty()) {
    const size_t open = pattern.find('{');
    const size_t close = pattern.find('}', open);
    if (open == pattern.npos || close == pattern.npos) break;
    out += pattern.substr(0, open);
    out += Text(Named(context, pattern.substr(open + 1, close - open - 1)));
    pattern.remove_prefix(close + 1);
  }
  return out + std::string(pattern);
}

}  // namespace

// The "=" is tested before the braces, so a literal may contain them: "={a}" gives the text "{a}".
// Numbers and flags pass through unchanged.
Value SourceValue(const RecordContext& context, const Value& source) {
  if (!source.IsString()) return source;
  const std::string text = source.AsString();
  if (text.starts_with("=")) return text.substr(1);
  if (text.find('{') != text.npos) return Fill(context, text);
  return Named(context, text);
}

// An override replaces the source of a field that the list already has; an override for a key
// outside the list has no effect. It is resolved like a listed source, so a null override removes
// the member.
Value BuildRecord(const RecordContext& context, const std::vector<RecordField>& fields,
                  const std::map<std::string, Value>& overrides) {
  Value record = Value::Object();
  for (const RecordField& field : fields) {
    const Value* const replaced = FindIn(overrides, field.key);
    Value value = SourceValue(context, replaced ? *replaced : field.source);
    if (!value.IsNull()) record.Set(field.key, std::move(value));
  }
  return record;
}

// Each source adds a part even when it resolves to null, so the number of parts in the id stays
// that of the row's list.
std::string BuildOrderId(const RecordContext& context) {
  std::vector<std::string> parts;
  for (const Value& source : context.row->pay.order) parts.push_back(Text(SourceValue(context, source)));
  return Join(parts, "_");
}

// A type with a "|" takes the "activity" text, a number its own key or else a range, and
// everything else other_goods. The chosen text is then filled, so it must not contain {goods_name}
// itself: Named would call back here without end.
std::string GoodsName(const RecordContext& context) {
  const PayForm& pay = context.row->pay;
  const std::string type = GoodsType(context);
  const std::string* name = nullptr;
  if (type.find('|') != type.npos) {
    name = FindIn(pay.goods, "activity");
  } else if (const auto number = ToInt(type)) {
    name = FindIn(pay.goods, type);
    // Both ends of a range count, so "100-199" covers 100 and 199. An exact key beats a range, and
    // of overlapping ranges the first in the map's text order wins, because a name once found is
    // kept.
    for (const auto& [key, goods] : pay.goods) {
      const auto range = Split(key, "-");
      if (name || range.size() != 2) continue;
      const auto low = ToInt(range[0]), high = ToInt(range[1]);
      if (low && high && *low <= *number && *number <= *high) name = &goods;
    }
  }
  return Fill(context, name ? *name : pay.other_goods);
}

}  // namespace tavo
