#include "agent/dev/dev_adapter.h"

#include "agent/agent_strings.h"
#include "agent/dev/dev_login_view.h"
#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "base/value.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo_manager.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/view/alert.h"
#include "host/crypto.h"
#include "host/http_client.h"
#include "host/url.h"
#include "platform/settings.h"

namespace tavo {

std::string DevAdapter::GetPlatName() const { return GameVoManager::Instance().GetUserVo().plat_name; }

std::string DevAdapter::GetGameName() const { return std::string(Language::Common::GameName[0]); }

std::unique_ptr<View> DevAdapter::CreateLoginView() const { return std::make_unique<DevLoginView>(); }

DevAdapter::DevAdapter() = default;
DevAdapter::~DevAdapter() = default;

// A payment page asks before it takes money; a second payment asked for while it is open takes its place.
void DevAdapter::Pay(const PayRequest& request) {
  if (!page_) {
    page_ = std::make_unique<Alert>();
    // It is answered by its buttons: a tap beside it, such as a double tap's second on the tile, leaves it open.
    page_->SetIsAnyClickClose(false);
  }
  page_->SetTitleString(Language::Agent::PayPageTitle);
  page_->SetLableString(Format(Language::Agent::PayPageAsk, NumberText(request.amount)));
  page_->SetOkString(Language::Agent::PayPageOk);
  page_->SetCancelString(Language::Common::Cancel);
  page_->SetOkFunc([this, request] { Notify(request); });
  // Turned down by its cancel or its close button: nothing is paid, and the same tap may ask again.
  const auto turned_down = [cancelled = request.cancelled] {
    if (cancelled) cancelled();
  };
  page_->SetCancelFunc(turned_down);
  page_->SetCloseFunc(turned_down);
  page_->Open();
}

// The order id is that of the channels that build their own: server, spid, user, time, type and role, and then the
// payment's number in this run, since two payments within one second would otherwise share an id and the operator
// would credit only the first.
void DevAdapter::Notify(const PayRequest& request) {
  static int64_t paid = 0;
  const std::string time = std::to_string(Clock::Wall());
  const std::string role_id = std::to_string(request.role_id);
  const std::string server_id = std::to_string(request.server_id);
  const std::string amount = NumberText(request.amount);
  const std::string order = fmt::format("{}_{}_{}_{}_{}_{}_{}", server_id, GetSpid(), GetPlatName(), time,
                                        request.goods_type, role_id, ++paid);
  const std::string sign =
      Md5Hex(order + role_id + server_id + amount + request.goods_type + time + SETTINGS.operator_sign_key);
  const std::string url =
      WithQuery(fmt::format("http://{}/{}/pay.php", SETTINGS.verify_host, GetSpid()), {{"order_id", order},
                                                                                       {"role_id", role_id},
                                                                                       {"server_id", server_id},
                                                                                       {"amount", amount},
                                                                                       {"type", request.goods_type},
                                                                                       {"time", time},
                                                                                       {"sign", sign}});
  Log("dev pay: order {}, {} yuan", order, amount);
  auto& pending = payments_.emplace_back();
  const auto place = std::prev(payments_.end());
  pending = HttpClient::Instance().RequestOnce(url, [this, place, order_id = order](const HttpResult& result) {
    const std::string order = order_id;
    payments_.erase(place);  // Ends this callback's owner, and with it the captures.
    const Value reply = result.ok() ? Value::ParseJson(result.body).value_or(Value()) : Value();
    if (reply.IsObject() && reply.Has("ret") && reply["ret"].AsInt(-1) == 0) return;
    Log("dev pay: order {} failed: {}", order, reply.IsObject() ? reply["msg"].AsString() : "no answer");
    SysMsgCtrl::ErrorRemind(Language::Agent::PayFailed);
  });
}

}  // namespace tavo
