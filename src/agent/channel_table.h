// The rows of data/agent/channels.json: what the 37 publishing channels say differently. A row names a form of
// channel_forms.json for each of its roads and overrides what differs; the forms list the fields of the records.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/value.h"

namespace tavo {

class TableReader;

// A record's member and where its value comes from (channel_records.h lists the sources).
struct RecordField {
  std::string key;
  Value source;
  void Read(TableReader& r);
};

struct LoginForm {
  std::vector<std::string> needs;  // Keys that the SDK's answer must carry.
  std::vector<RecordField> query;  // The verification's query, in order.
  bool sub_channel = false;        // The answer's `sdk` picks the agent id.
  bool shield = false;             // The reply's `is_shieldingPay` bars payment.
  bool fail_logs = false;          // A failed verification is logged.
  bool keep_callback_when_busy = false;
  bool float_button = false;             // Shown after each verified login.
  std::string log;                       // Written before the address of the verification.
  std::vector<std::string> keep_cache;   // Answer keys remembered for later restarts in the data cache.
  std::vector<std::string> keep_secret;  // The same, in memory only.
  void Fields(TableReader& r);
};

enum class BackLogin { Logout, Relogin };
enum class RestartGame { Logout, Restart };
enum class ExitForm { AlertExitCall, AlertEnd, SdkOnly, None };
enum class PayFlow { Direct, OrderRequest, SignRequest };
enum class LoginViewKind { Plain, Agreement, AgreementAge };

struct LogoutForm {
  BackLogin back = BackLogin::Logout;
  RestartGame restart = RestartGame::Logout;
  bool always_restarts = false;  // Also while the channel login screen is open.
  void Fields(TableReader& r);
};

struct PayForm {
  PayFlow flow = PayFlow::Direct;
  std::vector<std::string> checks;  // "shield", "uid", "records", in order.
  std::vector<Value> order;         // Sources of the order id's parts, joined by "_".
  std::vector<RecordField> fields;
  std::map<std::string, Value> gift_fields;  // Where PayGift's record differs.
  bool gift = false;                         // The channel has PayGift.
  // By goods type: a number, a range "100-199" or "activity" for a purchase of an activity. Texts may hold sources.
  std::map<std::string, std::string> goods;
  std::string other_goods;
  std::string quantifier;
  double count_factor = 1;
  double price = 1;
  std::string script = "pay.php";  // The payment notice's script on the verification host.
  std::string order_script;        // The order request's.
  std::string product_prefix;
  std::string log;
  std::string also_log;  // A second line before the record, where the channel writes two.
  std::optional<std::string> gift_log;
  std::string shield_text = "充值失败，请联系游戏客服";
  bool wait = false;  // The SDK may ask for a pause between payments.
  void Fields(TableReader& r);
};

struct ReportForm {
  std::string call = "send_user_info";
  std::vector<Value> kinds;  // For a creation, an arrival and a level change; null where it is not reported.
  std::vector<RecordField> fields;
  bool twice = false;  // Also through the SDK's own report.
  std::optional<std::string> log;
  std::string log_type;
  void Fields(TableReader& r);
};

struct ChannelRow {
  std::string spid;
  std::string prefix;  // Of the platform account name; the spid by default.
  std::string title;
  std::optional<std::string> tips;
  std::string busy = "正在登录验证中，请稍等...";
  std::string host;  // "second" for the operator's second verification host.
  LoginViewKind view = LoginViewKind::Plain;
  // Where the login screen puts its logo and button, as shares of the screen's height from the bottom.
  double logo_at = 0.7;
  double button_at = 0.22;
  ExitForm exit = ExitForm::AlertExitCall;
  LoginForm login;
  LogoutForm logout;
  PayForm pay;
  ReportForm report;
  std::map<std::string, std::string> channel_ids;  // The agent ids of the SDK's sub-channels.
  std::vector<std::string> pages;
  bool open_play_view = false;
  bool user_centre = false;
  bool switch_account = false;
  void Fields(TableReader& r);
};

// Null, with an error, when the tables cannot be read or have no such row.
std::shared_ptr<const ChannelRow> FindChannelRow(std::string_view spid);

// Every row, for the tests and the docs.
std::vector<std::string> ChannelIds();

}  // namespace tavo
