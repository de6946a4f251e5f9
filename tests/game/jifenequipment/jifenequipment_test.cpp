/*
 * Checks that exchange notices are read newest first and that at most fifty are held, first on a
 * bare data object, then through the controller. In the second case TestNet delivers the server's
 * messages and collects the requests, while the list is read through the data singleton.
 */
#include <gmock/gmock.h>

#include "game/jifenequipment/jifenequipment_ctrl.h"
#include "game/jifenequipment/jifenequipment_data.h"
#include "tests/support/log_check.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

std::vector<std::string> Names(const JiFenEquipmentData& data) {
  std::vector<std::string> names;
  for (const ExchangeNotice& notice : data.GetInfo()) names.push_back(notice.role_name);
  return names;
}

// Builds a message's list, oldest entry first. Each name is its position in the message, so a
// surviving name tells which entries were cut.
std::vector<ExchangeNotice> Numbered(int count) {
  std::vector<ExchangeNotice> list;
  for (int i = 1; i <= count; ++i) list.push_back({std::to_string(i), i});
  return list;
}

TEST(ExchangeNotices, TheNewestComeFirstAndFiftyAreKept) {
  JiFenEquipmentData data;
  data.SetExchangeInfo({{"A", 1}, {"B", 2}, {"C", 3}});
  EXPECT_THAT(Names(data), testing::ElementsAre("C", "B", "A"));
  data.SetAddExchangeInfo({"D", 4});
  EXPECT_THAT(Names(data), testing::ElementsAre("D", "C", "B", "A"));

  // Fifty entries fill the list exactly, so adding one pushes out "1" and leaves "2" at the end.
  data.SetExchangeInfo(Numbered(50));
  data.SetAddExchangeInfo({"new", 0});
  ASSERT_EQ(data.GetInfo().size(), 50U);
  EXPECT_EQ(data.GetInfo().front().role_name, "new");
  EXPECT_EQ(data.GetInfo().back().role_name, "2") << "the oldest went";

  data.SetExchangeInfo(Numbered(60));
  ASSERT_EQ(data.GetInfo().size(), 50U);
  EXPECT_EQ(data.GetInfo().front().role_name, "60");
  EXPECT_EQ(data.GetInfo().back().role_name, "11") << "the message's last fifty";

  // An empty message replaces the list; it does not leave the former entries standing.
  data.SetExchangeInfo({});
  EXPECT_TRUE(data.GetInfo().empty());
}

TEST(ExchangeNotices, TheMessagesFillTheListAndTheRequestsGoOutAndASecondListTakesOver) {
  TestNet net;
  JiFenEquipmentCtrl ctrl;
  net.Deliver(SCFullScaleInfo{.info_list = {{"A", 1}, {"B", 2}}});
  net.Deliver(SCAddAllServerInfo{.info = {"C", 3}});
  EXPECT_THAT(Names(JiFenEquipmentData::Instance()), testing::ElementsAre("C", "B", "A"));

  JiFenEquipmentCtrl::SendIntegralExchangeBagReq(2, 7);
  JiFenEquipmentCtrl::SendGetFullScaleAnnouncementInfReq();
  const auto exchange = net.TakeOne<CSIntegralExchangeBagReq>();
  EXPECT_EQ(std::pair(exchange.type_index, exchange.index_id), std::pair(2, 7));
  net.TakeOne<CSGetFullScaleAnnouncementInfReq>();

  // The error is logged while `second` is being constructed, so the expectation must already be in
  // place.
  const ExpectedError twice("[JiFenEquipmentData]:Attempt to create singleton twice!");
  JiFenEquipmentData second;
  EXPECT_EQ(&JiFenEquipmentData::Instance(), &second) << "the newer list is the one read";
}

}  // namespace
}  // namespace tavo
