/*
 * Checks the war drum's rules without its page: how war soul maps to levels, how many exchanges a
 * day allows, and what an exchange sends. War soul is set by GM command, and tokens are put into
 * the sandbox bag. PrestigeData then builds the exchange list and the request, PrestigeCtrl sends
 * it, and the answer changes the counts, the war soul and the bag. Lists are fetched anew after
 * each such change, because a list is a copy of the state at that moment.
 */
#include <gmock/gmock.h>

#include "config/prestige_cfg.h"
#include "game/bag/bag_data.h"
#include "game/prestige/prestige_ctrl.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_215_collections.h"
#include "sandbox/inventory.h"
#include "game/common/view_def.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{PrestigeSysConfig};

// Row 1 of the exchange table takes kToken and row 2 takes kBigToken.
constexpr int kToken = 6791, kBigToken = 6792;

class WarDrum : public PlayingTest {
 protected:
  void WarSoul(int64_t value) {
    Gm("@warsoul " + std::to_string(value));
    Wait(0.3);
  }
  // Each item goes in as a stack of its own, so the number of stacks is also the number of tokens.
  // The offers that new items raise are dismissed afterwards.
  void PutStacks(int item_id, int stacks) {
    for (int i = 0; i < stacks; ++i) sandbox::PutStack(role(), sandbox::NewItem(server(), item_id));
    Wait(0.3);
    DismissItemOffers();
  }
};

// A second controller is reported and builds nothing: no data object, no page, no handlers.
TEST_F(WarDrum, ASecondControllerLeavesTheFirstInCharge) {
  PrestigeCtrl& first = PrestigeCtrl::Instance();
  PrestigeData& data = PrestigeData::Instance();
  BaseView* page = ViewDef("Role#Prestige").view_obj;
  {
    // The second controller dies at the end of this block, so the checks that follow it show that
    // its destructor takes nothing from the first one either.
    const ExpectedError twice("[PrestigeCtrl] attempt to create singleton twice!");
    const PrestigeCtrl second;
    EXPECT_EQ(&PrestigeCtrl::Instance(), &first);
    EXPECT_EQ(&PrestigeData::Instance(), &data);
    EXPECT_EQ(ViewDef("Role#Prestige").view_obj, page);
  }
  EXPECT_EQ(&PrestigeData::Instance(), &data);
  EXPECT_EQ(ViewDef("Role#Prestige").view_obj, page);
  PutStacks(kBigToken, 1);
  ASSERT_TRUE(PrestigeCtrl::Instance().Exchange(data.GetCfgList().front()));
  Wait(0.5);
  EXPECT_EQ(data.GetHadTimes(2), 1) << "the first controller still takes the counts";
}

TEST_F(WarDrum, TheLevelFollowsTheWarSoulThroughTheThresholds) {
  // Levels at 100, 500, 1500, 4000 and 10000.
  for (const auto& [value, now, next, need] : std::vector<std::tuple<int64_t, int, int, int64_t>>{
           {0, 0, 1, 100}, {99, 0, 1, 100}, {100, 1, 2, 500}, {1499, 2, 3, 1500}, {10000, 5, 5, 0}, {99999, 5, 5, 0}}) {
    EXPECT_EQ(PrestigeData::GetNowPrestigeByTotalValue(value).index, now) << value;
    EXPECT_EQ(PrestigeData::GetNextPrestigeByTotalValue(value).index, next) << value;
    EXPECT_EQ(PrestigeData::GetNextNeedValue(value), need) << value;
  }
  // Below the first threshold there is no level item, while 500 is exactly level 2.
  EXPECT_FALSE(PrestigeData::GetCurVirtualItemIdByValue(99));
  EXPECT_EQ(PrestigeData::GetCurVirtualItemIdByValue(500), 10072);

  // The tip of a level's item shows what it gives the role's profession, a warrior's.
  const AttrList attrs = PrestigeData::GetAttrDataByItemId(10072);
  EXPECT_EQ(attrs.size(), 5u);
  EXPECT_TRUE(std::ranges::all_of(attrs, [](const TypedAttr& a) { return a.job == 1; }));
  EXPECT_TRUE(PrestigeData::GetAttrDataByItemId(kToken).empty());

  WarSoul(10000);
  EXPECT_TRUE(PrestigeData::IsTopLevel());
  // At the top the next level falls back to the current one, which makes both lists equal.
  EXPECT_EQ(PrestigeData::GetNowPrestigeAttributeByJob(), PrestigeData::GetNextPrestigeAttributeByJob());
}

TEST_F(WarDrum, ExchangesCountPerDayAndSendOneStackMoreThanAsked) {
  PrestigeData& data = PrestigeData::Instance();
  EXPECT_EQ(data.GetCanDuiHuan(), 0);
  PutStacks(kBigToken, 5);  // two exchanges a day
  auto list = data.GetCfgList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.front().cfg.order, 2) << "the exchangeable row first";
  EXPECT_EQ(list.front().can_duihuan_count, 5);

  TestNet net;
  const auto [times, series] = PrestigeData::ExchangeRequest(list.front());
  // The bag would cover 5 exchanges, but the day allows 2, so 2 are asked for. The request names 2
  // + 1 = 3 stacks.
  EXPECT_EQ(times, 2);
  EXPECT_EQ(series.size(), 3u);
  EXPECT_TRUE(PrestigeCtrl::Instance().Exchange(list.front()));
  const auto sent = net.TakeOne<CSPrestigeTaskExchangeReq>();
  EXPECT_EQ(sent.dui_huan_time, 2);
  EXPECT_EQ(sent.item_list.size(), 3u);
  Wait(0.5);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PRESTIGE_VALUE), 600);
  // Three stacks were named, yet two tokens are spent: 5 - 2 = 3.
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kBigToken), 3);
  EXPECT_EQ(data.GetHadTimes(2), 2);

  // The day's exchanges are used up: the row sinks below the other, whatever the bag holds.
  PutStacks(kToken, 1);
  list = data.GetCfgList();
  EXPECT_EQ(list.front().cfg.order, 1);
  EXPECT_EQ(list.back().is_can_duihuan, 0);
  EXPECT_EQ(list.back().can_duihuan_count, 0);

  // A row whose items the bag lacks sends nothing.
  Gm("@clearbag");
  Wait(0.3);
  EXPECT_FALSE(PrestigeCtrl::Instance().Exchange(data.GetCfgList().front()));
  // TakeOne has already removed the earlier request, so whatever were found here would come from
  // the refused exchange.
  EXPECT_TRUE(net.Take<CSPrestigeTaskExchangeReq>().empty());
}

}  // namespace
}  // namespace tavo
