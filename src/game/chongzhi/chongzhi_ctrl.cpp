/*
 * Checks payments and hands them to the channel, and feeds ChongzhiData from the server and from
 * the operator's price list. Recharge and ActivityCharge both end in Pay, which tests the switch,
 * the role, the amount and the type, then the repeat guard, before AgentAdapter gets the order.
 * Pay is static and works without a controller, in which case the repeat guard is skipped. The
 * price list is requested when the main role's info arrives, and a usable reply replaces the
 * operator's rows and redraws the recharge page.
 */
#include "game/chongzhi/chongzhi_ctrl.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "game/chongzhi/chongzhi_strings.h"
#include "game/chongzhi/chongzhi_views.h"
#include "game/chongzhi/prices.h"
#include "game/common/events/login_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_def.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "host/http_client.h"
#include "platform/agent_adapter.h"
#include "platform/global_config.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// Round hundreds are a base without its grade or index, so 203 passes while 100, 200 and 300 do
// not.
bool IsRoadCode(int code) {
  return (code >= 0 && code <= 9 && code != 6) || (code > 100 && code < 400 && code % 100 != 0);
}

}  // namespace

ChongzhiCtrl::ChongzhiCtrl()
    : free_recharge_view_(std::make_unique<FreeRechargeView>()), recharge_page_(std::make_unique<ChongzhiView>()) {
  RegisterProtocol(data_, &ChongzhiData::SetIsOpenDouble);
  RegisterProtocol<SCChongZhiInfo>([this](const SCChongZhiInfo& message) {
    data_.SetChongZhiDoubleInfo(message);
    ViewDef("ZsVip#Recharge").Flush();
  });
  RegisterProtocol(data_, &ChongzhiData::SetFreeRecharge);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    if (!IS_ON_CROSSSERVER) ReqRechargeConfig();
  });
}

ChongzhiCtrl::~ChongzhiCtrl() = default;

// One part must be a known code, two parts must both be positive numbers: "203" and "12|3" pass,
// while "12", "0|3" and "1|2|3" fail.
bool ChongzhiCtrl::IsRechargeType(const std::string& type) {
  const std::vector<std::string> parts = Split(type, "|");
  if (parts.size() == 1) {
    const std::optional<int> code = ToInt(parts[0]);
    return code && IsRoadCode(*code);
  }
  if (parts.size() != 2) return false;
  const std::optional<int> act = ToInt(parts[0]);
  const std::optional<int> cmd = ToInt(parts[1]);
  return act && cmd && *act > 0 && *cmd > 0;
}

void ChongzhiCtrl::Recharge(double amount, int type) { Pay(amount, std::to_string(type)); }

void ChongzhiCtrl::ActivityCharge(double amount, const std::string& code) { Pay(amount, code); }

// The amount test is written as "not above 0" so that NaN is refused as well. Every refusal
// returns before the channel is called.
void ChongzhiCtrl::Pay(double amount, const std::string& type) {
  Log("Recharge try: {} {}", NumberText(amount), type);
  if (!GLOBAL_CONFIG.param_list.switch_list.open_chongzhi) {
    return SysMsgCtrl::ErrorRemind(Language::ChongZhi::PayClosed);
  }
  const MainRoleVo& role = GameVoManager::Instance().GetMainRoleVo();
  // An amount that is no price, or a type that the server cannot credit, could charge for the wrong thing.
  if (!(amount > 0) || !IsRechargeType(type) || role.role_id == 0 || role.name.empty() || role.server_id == 0) {
    Log("Recharge refused: amount {}, type \"{}\", role {}", NumberText(amount), type, role.role_id);
    return SysMsgCtrl::ErrorRemind(Language::ChongZhi::PayFailed);
  }
  // Comes after the refusals because asking also admits the order: a refused payment must not
  // leave a key that holds back the next try.
  if (ChongzhiCtrl* ctrl = Find(); ctrl && ctrl->IsRepeatedOrder(amount, type)) {
    return Log("Recharge: the same order again within {} s is the same tap, and goes out once", kRepeatedOrderSeconds);
  }
  AgentAdapter::Instance().Pay({.role_id = role.role_id,
                                .role_name = role.name,
                                .amount = amount,
                                .server_id = role.server_id,
                                .is_first = false,
                                .goods_type = type,
                                .cancelled = [key = OrderKey(amount, type)] {
                                  // The controller is looked up again, as it may be gone when the
                                  // channel answers. Releasing the key lets a buyer who cancelled
                                  // try again at once instead of waiting out the guard.
                                  if (ChongzhiCtrl* ctrl = Find()) ctrl->orders_.Release(key);
                                }});
  Log("Recharge: {} {} {} {} {}", role.role_id, role.name, NumberText(amount), role.server_id, type);
}

// Amount and type together, so that two different offers tapped in quick succession both go out: 6
// units of type 0 give "6|0", of type 3 "6|3". The guard and the cancel callback must build the
// same key.
std::string ChongzhiCtrl::OrderKey(double amount, const std::string& type) { return NumberText(amount) + "|" + type; }

bool ChongzhiCtrl::IsRepeatedOrder(double amount, const std::string& type) {
  return !orders_.Admit(OrderKey(amount, type), NOW_TIME);
}

void ChongzhiCtrl::SendFreeRecharge(int index) { Send(CSFreeRechargeReq{.index = index}); }

void ChongzhiCtrl::SendDoubleInfo() { Send(CSChongZhiInfoReq{}); }

// The callback uses `this`, so the request is kept in a member handle of the controller rather
// than left on its own.
void ChongzhiCtrl::ReqRechargeConfig() {
  price_request_ =
      HttpClient::Instance().Request(SignedPriceListUrl("/api/pay_phase.php"),
                                     [this](const HttpResult& result) { OnPriceList(result.body, result.size); });
}

// Each refusal returns before the data is touched, so the last good list stays in use. A reply
// that parses but has no payable row does replace it, with an empty list, and the packaged rows
// then apply again.
void ChongzhiCtrl::OnPriceList(const std::string& body, int64_t size) {
  if (body.empty()) return Log("--->>>ReqRechargeConfig data is nil");
  if (size <= 0) return Log("--->>>ReqRechargeConfig size <= 0");
  std::optional<std::vector<PriceRow>> rows = ChongzhiData::ParsePriceList(body);
  if (!rows) return Log("--->>>ReqRechargeConfig: the reply is no price list");
  data_.SetRechargeCfgByBackstage(std::move(*rows));
  ViewDef("ZsVip#Recharge").Flush();
}

}  // namespace tavo
