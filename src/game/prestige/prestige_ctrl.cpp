/*
 * Connects the server's exchange counts to PrestigeData and a row's exchange to the request. The
 * full list of counts, a new war-soul value and a bag change each ask for a delayed recount of the
 * reminder; a single row's count goes to data_ alone, which fires its own event.
 */
#include "game/prestige/prestige_ctrl.h"

#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/prestige/prestige_strings.h"
#include "game/prestige/prestige_view.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace tavo {
namespace {

constexpr double kRecountDelay = 0.2;

}  // namespace

PrestigeCtrl::PrestigeCtrl() {
  // A second instance stops here, so its data_ and page_ stay null and it registers no handlers.
  if (Find() != this) return;
  data_ = std::make_unique<PrestigeData>();
  page_ = std::make_unique<PrestigeView>();
  RegisterProtocol<SCPrestigeTaskResult>([this](const SCPrestigeTaskResult& message) {
    data_->setPrestigeTaskResult(message);
    RecountRemind(RemindName::Weiwang, kRecountDelay);
  });
  RegisterProtocol(*data_, &PrestigeData::setDuiHuanCishu);
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_PRESTIGE_VALUE),
           [] { RecountRemind(RemindName::Weiwang, kRecountDelay); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [] { RecountRemind(RemindName::Weiwang, kRecountDelay); });
  // The war drum shows no red dot.
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::Weiwang, [] { return 0; }));
}

PrestigeCtrl::~PrestigeCtrl() = default;

void PrestigeCtrl::SendGetPrestigeTaskAward(int index, int times, const std::vector<ItemSeries>& series_list) {
  Send(CSPrestigeTaskExchangeReq{.index = index, .dui_huan_time = times, .item_list = series_list});
}

bool PrestigeCtrl::Exchange(const PrestigeExchange& exchange) {
  const auto [times, series] = PrestigeData::ExchangeRequest(exchange);
  if (series.empty()) {
    SysMsgCtrl::FloatingTopRightText(Language::Prestige::tips4);
    return false;
  }
  // The row is named to the server by its order, the same key under which GetHadTimes finds its
  // count.
  SendGetPrestigeTaskAward(exchange.cfg.order, times, series);
  return true;
}

}  // namespace tavo
