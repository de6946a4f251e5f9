/*
 * Converts between gold and money by the one recharge rate, picks prices and offers by the
 * package's agent id, and builds the price and discount texts. No state is kept here: the rate,
 * the table of iOS channels and the agent id are read at each call.
 */
#include "game/chongzhi/prices.h"

#include "base/format.h"
#include "config/client_global_cfg.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "host/crypto.h"
#include "host/url.h"
#include "manager/config_manager.h"
#include "platform/global_config.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace tavo {
namespace {

constexpr char kNewPrice[] = "{color;%s;现价:}{image;%s;30,25;0.35}{color;%s;%s}";
constexpr char kOldPrice[] = "{color;%s;原价:}{image;%s;30,25;0.35}{color;%s;%s}";

}  // namespace

double GoldToMoney(double gold) {
  const double rate = ChongzhiData::GetRechargeRate();
  // At a rate of 100, 600 gold is 6 units of money. A rate that is not above 0 gives 0 instead of
  // a division by it.
  return rate > 0 ? gold / rate : 0;
}

double MoneyToGold(double money) { return money * ChongzhiData::GetRechargeRate(); }

bool PaysIosPrices() {
  return Config(CLIENT_GAME_GLOBAL_CFG).ios_charge.contains(GLOBAL_CONFIG.package_info.config.agent_id);
}

std::optional<double> ChannelPrice(std::span<const double> yb) {
  if (yb.empty()) return std::nullopt;
  // The length is tested first, so a list of one number is the price on every channel.
  return yb.size() >= 2 && PaysIosPrices() ? yb[1] : yb[0];
}

bool OfferedToChannel(const std::set<std::string>& excluded_agent_ids) {
  return !excluded_agent_ids.contains(GLOBAL_CONFIG.package_info.config.agent_id);
}

std::string NewPriceLine(std::string_view icon, double amount) {
  return Format(kNewPrice, COLORSTR::GREEN, icon, COLORSTR::YELLOW, amount);
}

std::string OldPriceLine(std::string_view icon, double amount) {
  return Format(kOldPrice, COLORSTR::WHITE, icon, COLORSTR::YELLOW, amount);
}

std::optional<std::string> DiscountDigits(double tenths) {
  if (tenths <= 0 || tenths >= 100) return std::nullopt;
  return Format("%s", tenths / 10);
}

}  // namespace tavo
