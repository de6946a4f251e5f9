/*
 * Checks how prices are converted, chosen for a channel, written as rich text and put into a
 * signed backend address. These are plain function calls; the channel and the host come from
 * global configuration, which a test sets before it calls.
 */
#include "game/chongzhi/prices.h"

#include "game/common/color.h"
#include "host/crypto.h"
#include "platform/global_config.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "tests/support/game_test.h"

namespace tavo {
namespace {

class PricesTest : public GameTest {};

TEST_F(PricesTest, GoldInMoneyAndThePriceOfTheChannel) {
  EXPECT_EQ(GoldToMoney(600), 3) << "200 gold a yuan in the shipped table";
  EXPECT_EQ(MoneyToGold(6), 1200);

  const std::vector<double> pair{30, 68};
  const std::vector<double> one{30};
  EXPECT_EQ(ChannelPrice(one), 30);
  EXPECT_EQ(ChannelPrice({}), std::nullopt);
  // The channel is set only now because a single price or an empty list does not need it. For this
  // channel the first price of the pair, 30, is taken.
  GLOBAL_CONFIG.package_info.config.agent_id = "not_ios";
  EXPECT_EQ(ChannelPrice(pair), 30);
  EXPECT_TRUE(OfferedToChannel({"other"}));
  EXPECT_FALSE(OfferedToChannel({"not_ios"}));
}

TEST(PriceTextTest, LinesAndDiscountDigits) {
  EXPECT_EQ(NewPriceLine("gold", 88), std::string("{color;") + COLORSTR::GREEN +
                                          ";现价:}{image;gold;30,25;0.35}{color;" + COLORSTR::YELLOW + ";88}");
  EXPECT_EQ(OldPriceLine("gold", 128.5), std::string("{color;") + COLORSTR::WHITE +
                                             ";原价:}{image;gold;30,25;0.35}{color;" + COLORSTR::YELLOW + ";128.5}");
  struct Case {
    double tenths;
    std::optional<std::string> shown;
  };
  // Only values strictly between 0 and 100 give digits, as the value divided by ten: 85 becomes
  // 8.5. Both ends and negatives mean no discount.
  for (const Case& c :
       {Case{80, "8"}, {85, "8.5"}, {5, "0.5"}, {0, std::nullopt}, {100, std::nullopt}, {-10, std::nullopt}}) {
    EXPECT_EQ(DiscountDigits(c.tenths), c.shown) << c.tenths;
  }
}

TEST(PriceTextTest, TheSignedQueryKeepsItsOrderAndSignsTheRawValues) {
  DOMAIN_NAME = "127.0.0.1:8380";
  const std::vector<std::string> signed_values{"dev", "s 1", "42", "1700000000"};
  const std::string url = SignedBackendUrl(
      "/api/pay_phase.php", {{"spid", "dev"}, {"time", "1700000000"}, {"sign", ""}, {"sid", "s 1"}, {"role_id", "42"}},
      signed_values, "KEY");
  // The signature joins the raw values and the key, so the space in "s 1" stays a space here and
  // becomes %20 only in the address.
  const std::string sign = Md5Hex("devs 1421700000000KEY");
  EXPECT_EQ(url,
            "http://127.0.0.1:8380/api/pay_phase.php?spid=dev&time=1700000000&sign=" + sign + "&sid=s%201&role_id=42");
  EXPECT_EQ(SignOf(signed_values, SETTINGS.operator_sign_key),
            Md5Hex("devs 1421700000000" + SETTINGS.operator_sign_key));
}

}  // namespace
}  // namespace tavo
