#include "game/chongzhi/chongzhi_data.h"

#include "base/log.h"
#include "config/operator_cfg.h"
#include "manager/config_manager.h"
#include "platform/global_config.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr double kRateWithoutList = 100;

}  // namespace

double ChongzhiData::GetRechargeRate() {
  const PriceList& list = Config(RechargePriceTable(IsIos(), GLOBAL_CONFIG.param_list.is_enforce_cfg));
  if (list.recharge_list.empty() || list.recharge_list.front().money <= 0 || list.recharge_list.front().gold <= 0) {
    ErrorLog("获取充值配置不正确");
    return kRateWithoutList;
  }
  const PricePoint& first = list.recharge_list.front();
  return static_cast<double>(first.gold) / first.money;
}

}  // namespace tavo
