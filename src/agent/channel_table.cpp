/*
 * Loads the channel forms and rows on the first lookup and keeps them for the rest of the run.
 * AllRows merges each row's four sections with their forms before ReadTable runs the Fields
 * methods, so these see one complete section and know nothing of forms. Both lookups share the
 * resulting map, whose rows are constant. A row that cannot be read is skipped, and the others
 * still load.
 */
#include "agent/channel_table.h"

#include <algorithm>

#include "base/log.h"
#include "base/table_reader.h"
#include "host/file_utils.h"
#include "host/util_ex.h"

namespace tavo {
namespace {

constexpr char kFormsFile[] = "agent/channel_forms.json";
constexpr char kRowsFile[] = "agent/channels.json";

// Maps a word of the table to its enum value. An absent or empty word leaves `out` at its default,
// while an unknown one fails the read, so a misspelling does not pass as the default.
template <class Enum, size_t N>
void ReadWord(TableReader& r, std::string_view key, Enum& out, const std::pair<const char*, Enum> (&words)[N]) {
  std::string word;
  r.Opt(key, word);
  if (word.empty()) return;
  const auto found = std::ranges::find(words, word, &std::pair<const char*, Enum>::first);
  if (found == std::end(words)) return r.Fail(fmt::format("has an unknown {} \"{}\"", key, word));
  out = found->second;
}

// A file that cannot be read goes to the parser as an empty text, so both kinds of failure share
// one log line and one result.
std::optional<Value> ReadJson(const char* name) {
  const std::string path = FileUtils::getInstance().fullPathForFilename(name);

  std::string error;
  auto json = Value::ParseJson(UtilEx::readText(path).value_or(""), &error);
  if (!json) ErrorLog("{} is not JSON: {}", name, error);
  return json;
}

// A section names its form with "like"; its own keys win.
Value Expand(const Value& forms, const Value& section, std::string_view kind) {
  if (!section.IsObject()) return section;
  Value merged = Value::Object();
  // The form's keys go in first and the section's own are set over them: a form {a: 1, b: 2} under
  // a section {like, b: 3} gives {a: 1, b: 3}. The merge is one level deep, so a list such as
  // `fields` is replaced as a whole, and a "like" inside a form is not followed.
  if (const std::string like = section["like"].AsString(); !like.empty()) {
    const Value& form = forms[kind][like];
    if (!form.IsObject()) ErrorLog("{}: there is no {} form \"{}\"", kRowsFile, kind, like);
    for (const auto& [key, value] : form.Members()) merged.Set(key, value);
  }
  for (const auto& [key, value] : section.Members()) {
    if (key != "like") merged.Set(key, value);
  }
  return merged;
}

using Rows = std::map<std::string, std::shared_ptr<const ChannelRow>, std::less<>>;

const Rows& AllRows() {
  // A static's initialiser runs once, even with several threads calling. A failure is kept as
  // well: if either file is missing or broken, the map stays empty until the program ends.
  static const Rows rows = [] {
    Rows rows;
    const auto forms = ReadJson(kFormsFile);
    const auto table = ReadJson(kRowsFile);
    if (!forms || !table) return rows;
    for (const Value& written : table->Items()) {
      Value row = written;
      for (const char* kind : {"login", "logout", "pay", "report"}) row.Set(kind, Expand(*forms, written[kind], kind));
      auto read = ReadTable<ChannelRow>(row, kRowsFile);
      if (!read) continue;
      // Copied out beforehand, because an assignment evaluates its right side first, and that side
      // moves the row away. Of two rows with the same spid the later one stays.
      std::string spid = read->spid;
      rows[std::move(spid)] = std::make_shared<const ChannelRow>(std::move(*read));
    }
    return rows;
  }();
  return rows;
}

}  // namespace

// The source may be any JSON value, since SourceValue also takes literal numbers and flags; only
// the key must be text. An example is ["rid", "role_id_text"].
void RecordField::Read(TableReader& r) {
  const Value& pair = r.value();
  if (!pair.IsArray() || pair.Items().size() != 2 || !pair[0].IsString()) return r.Fail("is not a [key, source] pair");
  key = pair[0].AsString();
  source = pair[1];
}

// Keys read through Opt may be absent and then keep the defaults of the struct.
void LoginForm::Fields(TableReader& r) {
  r("needs", needs)("query", query).Opt("sub_channel", sub_channel).Opt("shield", shield);
  r.Opt("fail_logs", fail_logs).Opt("keep_callback_when_busy", keep_callback_when_busy);
  r.Opt("float_button", float_button).Opt("log", log).Opt("keep_cache", keep_cache).Opt("keep_secret", keep_secret);
}

void LogoutForm::Fields(TableReader& r) {
  ReadWord(r, "back", back, {std::pair{"logout", BackLogin::Logout}, {"relogin", BackLogin::Relogin}});
  ReadWord(r, "restart", restart, {std::pair{"logout", RestartGame::Logout}, {"restart", RestartGame::Restart}});
  r.Opt("always_restarts", always_restarts);
}

void PayForm::Fields(TableReader& r) {
  ReadWord(r, "flow", flow,
           {std::pair{"direct", PayFlow::Direct},
            {"order_request", PayFlow::OrderRequest},
            {"sign_request", PayFlow::SignRequest}});
  r("checks", checks)("order", order)("fields", fields).Opt("gift_fields", gift_fields).Opt("gift", gift);
  r.Opt("goods", goods).Opt("other_goods", other_goods).Opt("quantifier", quantifier);
  r.Opt("count_factor", count_factor).Opt("price", price).Opt("script", script).Opt("order_script", order_script);
  r.Opt("product_prefix", product_prefix)
      .Opt("log", log)
      .Opt("also_log", also_log)
      .Opt("gift_log", gift_log)
      .Opt("shield_text", shield_text);
  r.Opt("wait", wait);
}

void ReportForm::Fields(TableReader& r) {
  r.Opt("call", call)("kinds", kinds)("fields", fields).Opt("twice", twice).Opt("log", log).Opt("log_type", log_type);
  // Named indexes this list by the report's number, so a report that the channel does not make
  // still needs its null entry.
  if (kinds.size() != 3) r.Fail("needs three kinds");
}

void ChannelRow::Fields(TableReader& r) {
  r("spid", spid).Opt("prefix", prefix).Opt("title", title)("tips", tips).Opt("busy", busy).Opt("host", host);
  r.Opt("logo_at", logo_at).Opt("button_at", button_at);
  ReadWord(r, "view", view,
           {std::pair{"plain", LoginViewKind::Plain},
            {"agreement", LoginViewKind::Agreement},
            {"agreement_age", LoginViewKind::AgreementAge}});
  ReadWord(r, "exit", exit,
           {std::pair{"alert_exit_call", ExitForm::AlertExitCall},
            {"alert_end", ExitForm::AlertEnd},
            {"sdk_only", ExitForm::SdkOnly},
            {"none", ExitForm::None}});
  r("login", login)("logout", logout)("pay", pay)("report", report).Opt("pages", pages).Opt("channel_ids", channel_ids);
  r.Opt("open_play_view", open_play_view).Opt("user_centre", user_centre).Opt("switch_account", switch_account);
  // Runs after all keys are read, because the default needs the spid.
  if (prefix.empty()) prefix = spid;
}

// The map's transparent std::less<> lets a string_view be looked up without building a string. The
// caller shares ownership of the row.
std::shared_ptr<const ChannelRow> FindChannelRow(std::string_view spid) {
  const Rows& rows = AllRows();
  const auto found = rows.find(spid);
  if (found == rows.end()) return nullptr;
  return found->second;
}

// The ids come in the map's text order, not in that of the file, and rows that failed to load are
// absent.
std::vector<std::string> ChannelIds() {
  std::vector<std::string> ids;
  for (const auto& [spid, row] : AllRows()) ids.push_back(spid);
  return ids;
}

}  // namespace tavo
