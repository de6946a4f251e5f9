// What the pages that sell for money share: gold in money units, the price that a channel pays, the old and new
// price lines, the discount digits, and the signed queries to the operator's backend.
//
//   rich->setString(NewPriceLine(icon, row.money));
//   if (const auto digits = DiscountDigits(row.discount)) SetText("zhe_num", *digits);
//   HttpClient::Instance().Request(SignedBackendUrl("/api/pay_phase.php", {{"spid", spid}, {"time", now},
//       {"sign", ""}, {"sid", sid}, {"role_id", id}}, {spid, sid, id, now}), on_reply);
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/backend_url.h"

namespace tavo {

// Gold in money units ("元") by the recharge rate, and back.
double GoldToMoney(double gold);
double MoneyToGold(double money);

// Whether the package's channel is one that pays the iOS prices.
bool PaysIosPrices();
// A price that a table gives as one number for all, or as a pair whose second is the iOS channels' price. None for
// an empty list.
std::optional<double> ChannelPrice(std::span<const double> yb);
// A row whose set of excluded agent ids holds the package's channel is not offered here.
bool OfferedToChannel(const std::set<std::string>& excluded_agent_ids);

// "现价:" and "原价:" with the currency's icon and the amount; strike the old one through with XUI::RichAddDelLine.
std::string NewPriceLine(std::string_view icon, double amount);
std::string OldPriceLine(std::string_view icon, double amount);
// A discount in tenths as the badge shows it: 80 is "8", 85 "8.5". None for no discount (0 or 100 and above).
std::optional<std::string> DiscountDigits(double tenths);

}  // namespace tavo
