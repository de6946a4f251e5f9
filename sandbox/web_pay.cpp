// The operator's payment notice for the development channel, which has no payment of its own: the client sends the
// signed order here, and the sandbox credits it as a channel's notice would.
#include <set>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "config/operator_cfg.h"
#include "host/crypto.h"
#include "sandbox/recharge.h"
#include "sandbox/sandbox.h"
#include "sandbox/web_routes.h"

namespace tavo::sandbox {
namespace {

// The limit itself still passes: 1000000 is credited, anything above it is refused.
constexpr double kMaxAmount = 1e6;

// Kept in the server's state, so that an order is remembered from one request to the next.
struct CreditedOrders {
  std::set<std::string> ids;
};

// The order's id goes into the log with the reason, while the client gets only the reason.
WebReply Refused(const WebRequest& request, std::string_view why) {
  Log("sandbox: order \"{}\" credits nothing: {}", request.Param("order_id"), why);
  return Value::Object({{"ret", 1}, {"msg", why}});
}

// Nothing changes until the request has passed its checks, and the signature comes first, so the
// other fields are judged only in a request that carries a matching one.
WebReply Pay(GameServer& game, const std::string& key, const WebRequest& request) {
  std::string signed_text;
  // The values are joined without separators in exactly this order, and the key follows the last
  // one.
  for (const char* name : {"order_id", "role_id", "server_id", "amount", "type", "time"}) {
    signed_text += request.Param(name);
  }
  if (request.Param("sign") != Md5Hex(signed_text + key)) return Refused(request, "a bad signature");
  const std::string& order = request.Param("order_id");
  if (order.empty()) return Refused(request, "no order id");
  const int64_t role_id = ToInt64(request.Param("role_id")).value_or(0);
  // The range check comes before the cast, which would otherwise wrap: 4294967296 would turn into
  // role 0, and -1 into 4294967295.
  Role* const role = std::in_range<uint32_t>(role_id) ? game.FindRole(static_cast<uint32_t>(role_id)) : nullptr;
  if (!role) return Refused(request, "no such role");
  // An absent or malformed server id gives an empty optional, which equals no number and is
  // refused here.
  if (ToInt(request.Param("server_id")) != game.ServerId()) return Refused(request, "the role is on another server");
  const double amount = ToNumber(request.Param("amount")).value_or(0);
  // Written as a negation so that a NaN is refused as well, since its comparisons are false.
  if (!(amount > 0 && amount <= kMaxAmount)) return Refused(request, "no amount, or one beyond any price");
  const std::optional<RechargeType> type = RechargeType::Read(request.Param("type"));
  if (!type) return Refused(request, fmt::format("an unknown recharge type \"{}\"", request.Param("type")));
  // The last check, because it also marks the order: one refused above, say for a wrong role, can
  // be sent again under the same id.
  if (!game.State<CreditedOrders>().ids.insert(order).second) return Refused(request, "the order is credited already");
  CreditPayment(game, *role, amount, *type);
  Log("sandbox: order \"{}\" credited {} yuan to {}", order, NumberText(amount), role->name);
  return Value::Object({{"ret", 0}, {"msg", "ok"}});
}

// The operator's price lists: the packaged ones, unless a test or a GM line put another price list of gold in place.
WebReply PricePhase(GameServer& game, const std::string& key, const WebRequest& request, bool red_diamonds) {
  const std::string signed_text =
      request.Param("spid") + request.Param("sid") + request.Param("role_id") + request.Param("time") + key;
  if (request.Param("sign") != Md5Hex(signed_text)) {
    Log("sandbox: a price list query with a bad signature");
    return Value::Object({{"ret", 1}, {"msg", "a bad signature"}});
  }
  // The replacement is sent whole, as it was set, without the wrapping that is built below.
  if (const std::optional<Value>& replaced = game.State<WebPriceList>().reply; replaced && !red_diamonds)
    return *replaced;
  std::vector<Value> rows;
  // Both tables have the same kind of rows, so the flag only picks which one is read.
  for (const PricePoint& row : game.Tables().Keep(red_diamonds ? kRedDiamondAuto : kRechargeAuto).recharge_list) {
    rows.push_back(Value::Object({{"id", row.id}, {"money", row.money}, {"gold", row.gold}}));
  }
  return Value::Object({{"data", Value::Object({{"recharge_list", Value::Array(std::move(rows))}})}});
}

}  // namespace

// Each handler has its own copy of the key, read once here, but only a reference to the game.
void InstallPayRoutes(Sandbox& sandbox) {
  GameServer& game = sandbox.game();
  const Value settings = Value::ParseJson(game.Tables().ReadFile("settings.json").value_or("")).value_or(Value());
  const std::string key = settings["operator_sign_key"].AsString();
  sandbox.web().Route("/dev/pay.php", [&game, key](const WebRequest& request) { return Pay(game, key, request); });
  sandbox.web().Route("/api/pay_phase.php",
                      [&game, key](const WebRequest& request) { return PricePhase(game, key, request, false); });
  sandbox.web().Route("/api/red_pay_phase.php",
                      [&game, key](const WebRequest& request) { return PricePhase(game, key, request, true); });
}

}  // namespace tavo::sandbox
