// The one purchase road of the client, the price list of the operator, the double rebates of the price tiers and
// the free recharge game. A payment is handed to the channel and nothing is awaited: the server's records show it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/handle.h"
#include "base/repeat_guard.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class ChongzhiView;
class FreeRechargeView;

class ChongzhiCtrl : public BaseController, public Singleton<ChongzhiCtrl> {
 public:
  // Two orders of one price and type closer together than this are one tap.
  static constexpr double kRepeatedOrderSeconds = 2;

  ChongzhiCtrl();
  ~ChongzhiCtrl();

  // Pays `amount` money units for what the recharge type names (0: gold by a tier of the price list).
  static void Recharge(double amount, int type = 0);
  static void BuyPrivilege(double amount) { Recharge(amount, 1); }
  static void BuyRingGift(double amount) { Recharge(amount, 2); }
  static void BuyHandGift(double amount) { Recharge(amount, 3); }
  static void BuyRedDiamond(double amount) { Recharge(amount, 4); }
  static void BuyDayWelfera(double amount) { Recharge(amount, 5); }
  static void BuyBossInvestment(double amount) { Recharge(amount, 7); }
  static void BuyFreeFshoin(double amount) { Recharge(amount, 8); }
  static void BuyKingRoad(double amount) { Recharge(amount, 9); }
  static void BuySupremeGift(double amount, int grade) { Recharge(amount, 100 + grade); }
  static void BuySupremeGift2(double amount, int index) { Recharge(amount, 200 + index); }
  static void BuyZsVipInvest(double amount, int index) { Recharge(amount, 300 + index); }
  // An activity's paid offer; `code` is the activity id and its command id written "%d|%d".
  static void ActivityCharge(double amount, const std::string& code);

  // Whether the road sends this type: 0 to 9 but 6, 100 + a grade, 200 or 300 + an index, or "act|cmd".
  static bool IsRechargeType(const std::string& type);

  // 1 starts a round of the free recharge game, 2 is a tap.
  static void SendFreeRecharge(int index);

  // Asks the operator for its price list; the reply replaces the last.
  void ReqRechargeConfig();
  void SendDoubleInfo();

 private:
  static void Pay(double amount, const std::string& type);
  // Whether the same order went out a moment ago: a second tap of one control, not a second purchase.
  bool IsRepeatedOrder(double amount, const std::string& type);
  static std::string OrderKey(double amount, const std::string& type);
  // `size` is the bytes received, 0 or less for a transfer that failed or a status that is no success.
  void OnPriceList(const std::string& body, int64_t size);

  // A payment has no answer to wait for: an order goes out once in its time.
  RepeatGuard orders_{kRepeatedOrderSeconds, kRepeatedOrderSeconds};

  ChongzhiData data_;
  std::unique_ptr<FreeRechargeView> free_recharge_view_;
  std::unique_ptr<ChongzhiView> recharge_page_;
  Handle price_request_;
};

}  // namespace tavo
