#include <gmock/gmock.h>

#include "base/clock.h"
#include "config/guard_equip_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/guard_equip/guard_equip_ctrl.h"
#include "game/guard_equip/guard_equip_views.h"
#include "protocolcommon/protocol/protocol_215_guard_equip.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

const KnownTables kTables{GuardGodEquipConfig, GuardGodEquipShopConfig, GuardGodEquipGoods, GuardGodEquipSynthesisCfg};

// A piece of guard type 1 to 4, slot 1 to 7 and grade 1 to 3; its place is (type - 1) × 7 + slot - 1.
constexpr int Piece(int type, int slot, int phase) { return 8200 + (type - 1) * 21 + (slot - 1) * 3 + phase; }
constexpr int kMaterial = 1648;
constexpr int kCurrency = 1649;

class GuardEquip : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 80");
    Wait(0.2);
  }
  void Worn(int place, int item_id) {
    Gm("@guard " + std::to_string(place) + " " + std::to_string(item_id));
    Wait(0.3);
  }
  static int Remind(const char* name) {
    RemindManager::Instance().DoRemind(name);
    return RemindManager::Instance().GetRemind(name);
  }
  static GuardEquipData& Data() { return GuardEquipData::Instance(); }
  GuardEquipView* OpenPage() {
    ViewDef("Role#GuardEquip").Open();
    Wait(1.5);
    return dynamic_cast<GuardEquipView*>(ViewDef("Role#GuardEquip").view_obj);
  }
};

TEST_F(GuardEquip, PlacesCountFromZeroAcrossTheTypes) {
  EXPECT_EQ(GuardEquipData::GetServerSlot(1, 1), 0);
  EXPECT_EQ(GuardEquipData::GetServerSlot(2, 1), 7);
  for (const auto& [place, type, slot] :
       std::vector<std::tuple<int, int, int>>{{0, 1, 1}, {6, 1, 7}, {13, 2, 7}, {14, 3, 1}, {-1, 0, 7}}) {
    EXPECT_EQ(GuardEquipData::GetShowTypeAndSlot(place), (GuardPlace{type, slot})) << place;
  }
  EXPECT_EQ(GuardEquipData::SlotName(13), "魔靴");
  EXPECT_EQ(GuardEquipData::SlotName(99), "");
}

// A type opens by VIP level, day and level together; the pages run over the types open from the first on.
TEST_F(GuardEquip, TypesOpenByVipDayAndLevelAndThePagesFollow) {
  EXPECT_THAT(Data().GetOpenShowList(), testing::SizeIs(1)) << "type 0 asks for VIP 0, day 1 and level 60";
  EXPECT_EQ(GuardEquipView::PageCount(), 1);
  Gm("@vip 2");
  Gm("@openday 2");
  Wait(0.3);
  EXPECT_THAT(Data().GetOpenShowList(), testing::SizeIs(3));
  EXPECT_EQ(GuardEquipView::PageCount(), 3);
  Gm("@vip 3");
  Wait(0.3);
  EXPECT_EQ(GuardEquipView::PageCount(), 3) << "type 3 waits for day 3";
  Gm("@openday 3");
  Wait(0.3);
  EXPECT_EQ(GuardEquipView::PageCount(), 4);
}

// The better piece of a slot is the highest id above the worn grade that the role's level allows; a tap wears it.
TEST_F(GuardEquip, ASlotTapWearsTheBestBagPieceAndTheOldOneComesBack) {
  Worn(0, Piece(1, 1, 1));
  for (const int id : {Piece(1, 1, 1), Piece(1, 1, 2), Piece(1, 1, 3), Piece(1, 2, 1)}) Give(id);
  DismissItemOffers();
  EXPECT_EQ(Data().BetterPiece(1, 1), Piece(1, 1, 3));
  EXPECT_EQ(Data().BetterPiece(1, 2), Piece(1, 2, 1)) << "an empty slot is grade 0";
  EXPECT_EQ(Remind(RemindName::BetterGuardEquip), 1);

  GuardEquipView* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_THAT(Texts(), Has("前往守护商店"));
  Shot("guard_equip_page");
  std::vector<int> heard;
  const Handle change =
      Data().AddEventListener(GuardEquipData::GUARD_EQUIP_CHANGE, [&](int type, int slot, const ItemRef& piece) {
        heard = {type, slot, piece ? piece->item_id : 0};
      });
  page->OnSlotTap(1, 1);
  Wait(0.5);
  ASSERT_TRUE(Data().GetBodyGuardEquip(0));
  EXPECT_EQ(Data().GetBodyGuardEquip(0)->item_id, Piece(1, 1, 3));
  EXPECT_EQ(heard, (std::vector<int>{1, 1, Piece(1, 1, 3)}));
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(Piece(1, 1, 1)), 2) << "the old piece came back";
  EXPECT_FALSE(Data().BetterPiece(1, 1)) << "nothing in the bag beats grade 3";
  EXPECT_EQ(Data().GetBodyGuardEquipPhase(1, 1), 3);

  // Taking it off through the tip's button empties the place.
  GuardEquipCtrl::SendRemoveGuardEquipReq(0);
  Wait(0.5);
  EXPECT_FALSE(Data().GetBodyGuardEquip(0));
  EXPECT_EQ(heard, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(Data().BetterPiece(1, 1), Piece(1, 1, 3));
}

TEST_F(GuardEquip, APieceAboveTheRolesLevelIsNoBetterPiece) {
  Gm("@level 75");
  Wait(0.2);
  Give(Piece(4, 1, 1));  // type 4 asks for level 80
  Give(Piece(3, 1, 1));
  DismissItemOffers();
  EXPECT_FALSE(Data().BetterPiece(4, 1));
  EXPECT_EQ(Data().BetterPiece(3, 1), Piece(3, 1, 1));
  EXPECT_EQ(Remind(RemindName::BetterGuardEquip), 0) << "type 3 needs VIP 2";
  Gm("@vip 2");
  Wait(0.3);
  EXPECT_EQ(Remind(RemindName::BetterGuardEquip), 1);
}

// A recipe opens on its day; the button pays material and coins, and the piece worn turns into the next.
TEST_F(GuardEquip, SynthesisOpensOnItsDayAndTurnsTheWornPieceIntoTheNext) {
  const int place = GuardEquipData::GetServerSlot(4, 1);
  EXPECT_FALSE(GuardEquipData::GetSyntheticCfgBySlot(place)) << "type 4's recipes wait for day 3";
  EXPECT_TRUE(GuardEquipData::GetSyntheticCfgBySlot(GuardEquipData::GetServerSlot(3, 1))) << "a day of 1 asks nothing";
  Gm("@openday 3");
  Gm("@vip 3");
  Wait(0.3);
  ASSERT_TRUE(GuardEquipData::GetSyntheticCfgBySlot(place)) << "the first recipe of an empty slot, under id 0";
  EXPECT_EQ(GuardEquipData::GetSyntheticCfgBySlot(place)->Product(0), Piece(4, 1, 1));
  EXPECT_FALSE(GuardEquipData::CanSyntheticBySlot(place));
  EXPECT_EQ(Remind(RemindName::GuardEquipSynthetic), 0);
  Give(kMaterial, 10);
  Gm("@addmoney 1 200000");
  Wait(0.3);
  EXPECT_TRUE(GuardEquipData::CanSyntheticBySlot(place));
  EXPECT_EQ(Remind(RemindName::GuardEquipSynthetic), 1);
  EXPECT_TRUE(GuardEquipData::CanSynthetic(Piece(4, 1, 1)));
  EXPECT_FALSE(GuardEquipData::CanSynthetic(Piece(4, 1, 3))) << "the top of the chain";
  EXPECT_FALSE(GuardEquipData::CanSynthetic(0));

  GuardEquipView* page = OpenPage();
  ASSERT_NE(page, nullptr);
  page->OnTab(4);
  Wait(1.5);
  EXPECT_EQ(page->GetPageIndex(), 4);
  EXPECT_EQ(page->GetSelectSlot(), 1) << "the first slot that can be synthesised";
  EXPECT_THAT(Texts(), Has("守护精魄×10"));
  Shot("guard_equip_synthesis");
  // Until the panel refreshes the button stays off, however long the server takes.
  server().SetSilent(true);
  Tap("btn_2");
  Wait(4);
  ASSERT_TRUE(Find("btn_2"));
  EXPECT_FALSE(Enabled("btn_2"));
  server().SetSilent(false);
  Wait(0.5);
  ASSERT_TRUE(Data().GetBodyGuardEquip(place));
  EXPECT_EQ(Data().GetBodyGuardEquip(place)->item_id, Piece(4, 1, 1));
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kMaterial), 0);
  EXPECT_TRUE(Find("btn_2")) << "the panel shows the next recipe";

  // Back on page 3 the source panel returns.
  page->OnTab(3);
  Wait(1.5);
  EXPECT_THAT(Texts(), Has("前往守护商店"));
}

TEST_F(GuardEquip, TheShopSellsEachRowOnceForItsPriceAndCountsDownToItsRefresh) {
  EXPECT_EQ(Remind(RemindName::GuardShopCanExchange), 0);
  ViewDef("GuardShop").Open();
  Wait(1.5);
  auto* shop = dynamic_cast<GuardShopView*>(ViewDef("GuardShop").view_obj);
  ASSERT_NE(shop, nullptr);
  const std::vector<GuardShopRow>& rows = Data().GetGuardShopShowList(1);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_TRUE(rows.front().is_better) << "nothing is worn";
  EXPECT_GT(Data().GetMyRefreLeftTime(), 3 * 3600);
  EXPECT_THAT(Texts(), Has("刷新倒计时："));
  const GuardShopRow row = rows.front();
  const int item_id = row.cfg.awards.front().id;

  Give(kCurrency, 100);
  Tap("list_goods/item_1/btn_buy");
  Wait(0.5);
  EXPECT_EQ(Data().GetGuardShopShowList(1).front().buy_count, 1);
  EXPECT_TRUE(BagData::Instance().HasItem(item_id));
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kCurrency), 100 - row.cfg.consumes.front().count.value_or(0));
  EXPECT_TRUE(Visible("list_goods/item_1/img_is_buy"));
  EXPECT_FALSE(Enabled("list_goods/item_1/btn_buy"));
  Shot("guard_shop");

  // A refresh of shop type 1 takes its price and restocks it.
  const double before = BagData::Instance().GetItemNumInBagById(kCurrency);
  GuardEquipCtrl::SendFlushGuardEquipReq(shop->GetShopType());
  Wait(0.5);
  for (const GuardShopRow& fresh : Data().GetGuardShopShowList(1)) EXPECT_EQ(fresh.buy_count, 0);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kCurrency), before - 10);

  // Without the currency nothing is sent: the tip of the missing currency opens instead.
  Gm("@delitem " + std::to_string(kCurrency) + " " +
     std::to_string(static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(kCurrency))));
  Wait(0.3);
  ASSERT_EQ(BagData::Instance().GetItemNumInBagById(kCurrency), 0);
  Tap("list_goods/item_1/btn_buy");
  Wait(0.5);
  EXPECT_EQ(Data().GetGuardShopShowList(1).front().buy_count, 0);
}

// One countdown serves every shop type, from the latest message, and it stops at 0.
TEST_F(GuardEquip, TheCountdownFollowsTheLatestShopMessageAndStopsAtZero) {
  Push(SCGuardShopData{.shop_type = 1, .left_time = 100});
  Push(SCGuardShopData{.shop_type = 2, .left_time = 5});
  EXPECT_LE(Data().GetMyRefreLeftTime(), 5);
  Wait(8);
  EXPECT_EQ(Data().GetMyRefreLeftTime(), 0);
  EXPECT_TRUE(Data().GetGuardShopShowList(3).empty()) << "a type the server never sent";
}

// The open window reads the time left every second: a later shop message moves it, and at 0 the text goes.
TEST_F(GuardEquip, TheOpenShopCountsDownFromTheLatestMessage) {
  ViewDef("GuardShop").Open();
  Wait(1.5);
  ASSERT_GT(Data().GetMyRefreLeftTime(), 3 * 3600);
  Push(SCGuardShopData{.shop_type = 2, .left_time = 100});
  Wait(1.2);
  EXPECT_THAT(Texts(), Has("刷新倒计时：00:01:3"));
  Push(SCGuardShopData{.shop_type = 1, .left_time = 2});
  Wait(3.5);
  EXPECT_FALSE(Visible("lbl_flush_time"));
  ViewDef("GuardShop").Close();
  Wait(0.5);
  Push(SCGuardShopData{.shop_type = 1, .left_time = 50});
  ViewDef("GuardShop").Open();
  Wait(1.5);
  EXPECT_TRUE(Visible("lbl_flush_time")) << "showing the window again brings the countdown back";
}

// A place outside the shown types changes only the worn map, and a whole list replaces what the page shows.
TEST_F(GuardEquip, AWholeListReplacesThePiecesAndAStrayPlaceIsHarmless) {
  Push(SCWearGuardEquipResult{.slot = 40, .equip = ItemDataWrapper{.item_id = Piece(1, 1, 1)}});
  EXPECT_TRUE(Data().GetBodyGuardEquip(40));
  Push(SCWearGuardEquipResult{.slot = -1});
  Worn(2, Piece(1, 3, 2));
  ASSERT_TRUE(Data().GetGuardEquipShowList()[0][2]);
  Push(SCAllGuardEquipInfo{.all_guard_equip = {{.slot = 3, .equip = ItemDataWrapper{.item_id = Piece(1, 4, 1)}}}});
  EXPECT_FALSE(Data().GetGuardEquipShowList()[0][2]);
  ASSERT_TRUE(Data().GetGuardEquipShowList()[0][3]);
  EXPECT_EQ(Data().GetGuardEquipShowList()[0][3]->item_id, Piece(1, 4, 1));
}

}  // namespace
}  // namespace tavo
