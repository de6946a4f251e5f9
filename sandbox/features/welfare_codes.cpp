// The operator's gift codes: a code of 20 characters is redeemed at /usecard.php, any other at
// /api/c2s/use_card.php, each signed with its own key of the settings. A code gives its bag once to each role; GM
// `giftcode CODE` adds a code.
#include <map>
#include <set>

#include "base/log.h"
#include "base/text.h"
#include "host/crypto.h"
#include "sandbox/inventory.h"
#include "sandbox/sandbox.h"
#include "sandbox/web_routes.h"

namespace tavo::sandbox {
namespace {

// server.State<GiftCodes>()
struct GiftCodes {
  std::set<std::string> codes = {"WELFARE2026GIFT00001", "XINSHOU888"};
  std::set<std::pair<std::string, uint32_t>> used;  // code and role id
};

// Every code gives this same bag; the code decides only whether the role may still redeem it.
const std::vector<Award> kBag = {{.id = 351, .count = 5, .bind = 1}, {.id = 352, .count = 2, .bind = 1}};

// Holds no wire values, since the routes number the results differently: Used is 1 at one and 6 at
// the other.
enum class Outcome { Taken, Used, Unknown, Error };

Outcome Redeem(GameServer& game, const std::string& code, const std::string& role_id) {
  auto& codes = game.State<GiftCodes>();
  const auto id = ToInt64(role_id).value_or(0);
  // The range check comes before the cast: an id of 4294967297 would otherwise wrap to 1 and reach
  // another role.
  Role* role = std::in_range<uint32_t>(id) ? game.FindRole(static_cast<uint32_t>(id)) : nullptr;
  if (!role) return Outcome::Error;
  if (!codes.codes.contains(code)) return Outcome::Unknown;
  // The insert is both test and mark: its second is false when this role has used the code. An
  // unknown code has returned above and leaves no entry, and the role id in the pair lets other
  // roles redeem the same code.
  if (!codes.used.insert({code, role->id}).second) return Outcome::Used;
  GiveAwards(game, *role, kBag);
  Log("[sandbox] {} redeemed gift code {}", role->name, code);
  return Outcome::Taken;
}

std::string Key(GameServer& game, const char* name) {
  const Value settings = Value::ParseJson(game.Tables().ReadFile("settings.json").value_or("")).value_or(Value());
  return settings[name].AsString();
}

}  // namespace

void InstallGiftCodeRoutes(Sandbox& sandbox) {
  GameServer& game = sandbox.game();
  // Both keys are read once and copied into the handlers, so an edit of settings.json is not seen
  // until the routes are installed again.
  const std::string key_a = Key(game, "gift_card_key_a");
  const std::string key_b = Key(game, "gift_card_key_b");
  sandbox.web().Route("/usecard.php", [&game, key_a](const WebRequest& request) -> WebReply {
    const std::string signed_text = request.Param("type") + request.Param("card") + request.Param("spid") +
                                    request.Param("sid") + request.Param("plat_user_name") + request.Param("role_id") +
                                    request.Param("time") + key_a;
    // A wrong type or sign returns before Redeem, so it marks no code as used.
    if (request.Param("type") != "1" || Md5Hex(signed_text) != request.Param("sign")) return {200, "3"};
    switch (Redeem(game, request.Param("card"), request.Param("role_id"))) {
      case Outcome::Taken: return {200, "0"};
      case Outcome::Used: return {200, "1"};
      case Outcome::Unknown: return {200, "2"};
      case Outcome::Error: break;
    }
    return {200, "3"};
  });
  sandbox.web().Route("/api/c2s/use_card.php", [&game, key_b](const WebRequest& request) -> WebReply {
    // The fields and their order are part of the signature and differ from the other route's.
    const std::string signed_text = request.Param("spid") + request.Param("server") + request.Param("user") +
                                    request.Param("role") + request.Param("level") + request.Param("card") +
                                    request.Param("time") + key_b;
    int ret = -1;
    if (Md5Hex(signed_text) == request.Param("sign")) {
      switch (Redeem(game, request.Param("card"), request.Param("role"))) {
        case Outcome::Taken: ret = 0; break;
        case Outcome::Used: ret = 6; break;
        case Outcome::Unknown: ret = 1; break;
        case Outcome::Error: ret = -1; break;
      }
    }
    return Value::Object({{"ret", ret}});
  });
  // Adding a code again does not let a role redeem it twice, as used is kept apart.
  game.Gm("giftcode CODE", [&game](Role&, const GmArgs& args) { game.State<GiftCodes>().codes.insert(args.Text(0)); });
}

}  // namespace tavo::sandbox
