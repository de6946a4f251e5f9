/*
 * Feeds server messages to the bag model through a test connection and checks the counts, cells,
 * notices and requests that come out. A whole list takes effect as soon as it is delivered, while
 * single adds, deletes and count changes wait for the next frame, so tests deliver, let time pass
 * and then look. The fixture records the model's events as they arrive, which lets a test check
 * how changes were grouped as well as what they left behind. Tests that need alerts, effects or
 * the server clock run in the game fixture with a connection of their own, and the compose limits
 * are checked as plain functions.
 */
#include <gmock/gmock.h>

#include <random>

#include "agent/dev/dev_adapter.h"
#include "core/render_unit.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/common_consts.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/feature_tables.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/view_manager.h"
#include "game/equip/equip_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/view/alert.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "tests/game/bag/bag_model.h"
#include "tests/support/game_test.h"
#include "tests/support/log_check.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using enum BagData::BagType;
using enum ITEM_CHANGE_TYPE;

constexpr int kPotion = 5937;
constexpr int kMaterial = 3499;
// Its amount is read from durability, 1000 to a stone, so counts of it can be fractions.
constexpr int kStone = 6094;

// Listens to the bag from construction on, so a test sees its notices and gained items without
// binding anything itself.
struct Bag : testing::Test, BagModel, Listener {
  Bag() {
    AddEvent(bag, BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
      // The entry is made before the changes are read, so a notice that carries no change still
      // leaves an empty list. The hold test depends on seeing that.
      auto& kinds = notices.emplace_back();
      for (const BagChange& change : notice.GetChangeDataList()) kinds.push_back(change.change_type);
    });
    AddEvent(bag, BagData::GOT_ITEM, [this](int item_id) { gained.push_back(item_id); });
  }

  // Hides the model's own Fill to drop the notices that the list caused; tests then see just what
  // follows. The gained items are not cleared here.
  void Fill(std::vector<ItemDataWrapper> stacks) {
    BagModel::Fill(std::move(stacks));
    notices.clear();
  }
  void Add(const ItemDataWrapper& stack) { net.Deliver(SCAddOneItemToBag{.equip = stack}); }
  void Delete(uint64_t series) { net.Deliver(SCDeleteOneItem{.series = {series}}); }
  void SetNum(uint64_t series, int64_t num) { net.Deliver(SCItemChangeNum{.series = {series}, .num = num}); }

  // One inner list for each notice, holding the kinds of its changes in order.
  std::vector<std::vector<ITEM_CHANGE_TYPE>> notices;
  // The item id of each GOT_ITEM event; an id appears once per event, not once per item.
  std::vector<int> gained;
};

TEST_F(Bag, ChangesOfOneFrameAreAppliedAndAnnouncedTogether) {
  Fill({Stack(1, kPotion, 5)});
  // The fourth argument sets the new stack apart from the first one, so that the filtered count
  // below can tell them apart.
  Add(Stack(2, kPotion, 3, 1));
  SetNum(2, 4);
  Delete(1);
  // Until the frame the plain count stays at the first stack's 5, although that stack's delete has
  // been delivered. The count filtered by 1 already sees the added 3, but not its later change to
  // 4.
  EXPECT_EQ(bag.GetItemNumInBagById(kPotion), 5);
  EXPECT_EQ(bag.GetItemNumInBagById(kPotion, 1), 3);
  EXPECT_THAT(notices, IsEmpty());

  Wait(10);
  EXPECT_THAT(notices, ElementsAre(ElementsAre(ADD, CHANGE, DEL)));
  // The add and the rise from 3 to 4 each report the potion; the delete reports nothing.
  EXPECT_THAT(gained, ElementsAre(kPotion, kPotion));
  // Stack 1 with its 5 is gone and stack 2 holds 4, so one cell is in use.
  EXPECT_EQ(bag.GetItemNumInBagById(kPotion), 4);
  EXPECT_EQ(bag.GetEmptyNum(), BagData::GetBagGridNum() - 1);
}

TEST_F(Bag, MessagesForUnknownStacksChangeNothing) {
  Fill({Stack(1, kPotion, 5)});
  std::vector<uint64_t> deleted;
  // This event is counted apart from the notices, to show that a delete is reported once per stack
  // that really left.
  Bind(KnapsackEventType::KNAPSACK_ITEM_DELETE, [&](ItemSeries series) { deleted.push_back(series.value); });
  Delete(7);
  SetNum(7, 2);
  net.Deliver(SCOneItemInfoChange{.equip = Stack(7, kPotion, 9)});
  net.Deliver(SCEquipDurabilityChange{.series = {7}});
  Frame();
  // Four messages about the absent series 7 leave one CHANGE between them, and the count of the
  // stack that is there does not move.
  EXPECT_THAT(notices, ElementsAre(ElementsAre(CHANGE)));
  EXPECT_EQ(bag.GetItemNumInBagById(kPotion), 5);

  Delete(1);
  // The repeat falls into the same frame as the first delete and must not report the stack a
  // second time.
  Delete(1);
  Frame();
  EXPECT_THAT(deleted, ElementsAre(1));
  EXPECT_EQ(bag.GetItemNumInBagById(kPotion), 0);
  EXPECT_EQ(bag.GetBagItemCount(), 0);
}

TEST_F(Bag, LargeBatchesCollapse) {
  struct Case {
    // How many changes arrive in one frame, how many entries the first notice has after that
    // frame, and how many GOT_ITEM events were fired.
    size_t changes, entries_at_once, fly_ins;
  };
  // Up to 50 changes are listed one by one. From 51 on they collapse into a single LIST entry, and
  // at 501 the first frame announces nothing: the notice comes within the next 2.1 s. The gained
  // items follow a limit of their own, still reported singly at 51 and no longer at 500.
  for (const auto& [changes, entries_at_once, fly_ins] : {Case{50, 50, 50}, {51, 1, 51}, {500, 1, 0}, {501, 0, 0}}) {
    SCOPED_TRACE(changes);
    // The rounds share one bag, and series start at 1 again in each, so the stacks and records of
    // the round before have to go first.
    bag.Clear();
    notices.clear();
    gained.clear();
    for (size_t i = 1; i <= changes; ++i) Add(Stack(i, kPotion));
    Frame();
    // A delayed batch has no notice yet, and indexing the empty list would be undefined.
    EXPECT_EQ(notices.empty() ? 0 : notices[0].size(), entries_at_once);
    EXPECT_THAT(gained, SizeIs(fly_ins));
    EXPECT_EQ(bag.GetNeedClearUp(), changes <= 500);
    Wait(2.1);
    // Exactly one notice by now: a delayed batch has arrived, and one announced at once is not
    // announced again. This has to be an ASSERT because the next line reads the first entry.
    ASSERT_THAT(notices, SizeIs(1));
    EXPECT_EQ(notices[0][0], changes <= 50 ? ADD : LIST);
  }
}

TEST_F(Bag, AHoldKeepsChangesBackUntilItEndsOrRunsOut) {
  bag.SetDaley(true, 10);
  Add(Stack(1, kPotion));
  Wait(9.9);
  EXPECT_FALSE(bag.HasItem(kPotion));
  // Ending the hold applies the held changes on the spot; no frame passes before the item is
  // found.
  bag.SetDaley(false);
  EXPECT_TRUE(bag.HasItem(kPotion));

  bag.SetDaley(true, 10);
  Wait(3);
  // Renewing a running hold does not grant the full 10 s again. The hold ends about 5 s after this
  // call, which is 8 s after the first: still held at 7.9 s, over at 8.1 s.
  bag.SetDaley(true, 10);
  Wait(4.9);
  EXPECT_THAT(notices, SizeIs(1));
  Wait(0.2);
  // The ADD came from the first hold. The second held nothing back, yet its end is announced with
  // an empty notice.
  EXPECT_THAT(notices, ElementsAre(ElementsAre(ADD), IsEmpty()));
}

TEST_F(Bag, TheItemModelsHoldIsTheBagsOwnAndSaysSo) {
  LogCapture log;
  // No time can be given here, so the bag's default applies: still held after 4.9 s, and released
  // by itself before 5.1 s in the second half of the test.
  ItemData::SetDaley(true);
  Add(Stack(1, kPotion));
  Wait(4.9);
  EXPECT_FALSE(bag.HasItem(kPotion)) << "held for the bag's default time";
  ItemData::SetDaley(false);
  EXPECT_TRUE(bag.HasItem(kPotion));
  // Counted before the third call, so two lines mean that each call logs the advice to use the
  // bag's own method, for starting and for ending a hold alike.
  EXPECT_EQ(std::ranges::count_if(
                log.lines(),
                [](const std::string& line) {
                  return line.find("ItemData:SetDaley 已废弃,请直接调用 BagData.Instance:SetDaley(value)") !=
                         std::string::npos;
                }),
            2);

  ItemData::SetDaley(true);
  Add(Stack(2, kPotion));
  Wait(5.1);
  EXPECT_THAT(notices, SizeIs(2)) << "released by itself after 5 s";
}

TEST_F(Bag, FreedCellsAreReusedSmallestFirstAndMarked) {
  Fill({Stack(1, kPotion), Stack(2, 1), Stack(3, kPotion), Stack(4, kPotion), Stack(5, kPotion), Stack(6, kPotion)});
  // Reading the change list also empties it. Without this call the marks of the initial fill would
  // mix with those of the batch below.
  bag.GetBagChangeList(all);
  // Frees cells 3, 1 and 5 in that order. The new stack must take cell 1, the smallest, and not
  // cell 3, which was freed first.
  for (uint64_t series : {4, 2, 6}) Delete(series);
  Add(Stack(7, 1));
  SetNum(7, 2);
  SetNum(1, 2);
  Frame();
  // Cell 3 stays as a gap, while the freed cell 5 at the end is cut off because the bound moves
  // back to 4.
  EXPECT_THAT(Cells(all), ElementsAre(1, 7, 3, 0, 5));
  EXPECT_THAT(Cells(equip), ElementsAre(7));
  using enum BagGrid::Mark;
  // Each cell has one mark for the whole batch. Cell 1 was emptied, filled and then changed in
  // count, and ends as Placed; cell 0 had just its count changed, hence Flush.
  EXPECT_THAT(bag.GetBagChangeList(all),
              ElementsAre(Pair(0, Flush), Pair(1, Placed), Pair(3, Delete), Pair(5, Delete)));
  EXPECT_THAT(bag.GetBagChangeList(all), IsEmpty());
}

TEST_F(Bag, TidyingOrdersEquipmentAndGoodsByTheirOwnKeys) {
  Fill({Stack(1, 10), Stack(2, 1001), Stack(3, 13, 1, 1), Stack(4, 13), Stack(5, 100), Stack(6, 14),
        Stack(7, kPotion, 10), Stack(8, kPotion, 3, 1), Stack(9, kPotion, 3), Stack(10, kPotion + 1),
        Stack(11, kMaterial)});
  bag.SortAllBagList();
  // Stacks 4 and 3 are the same item and differ in the fourth argument alone; the one without it
  // comes first.
  EXPECT_THAT(Cells(equip), ElementsAre(5, 6, 4, 3, 1, 2));
  // The three potion stacks show the later keys: 9 and 8 hold 3 each and come before 7 with 10,
  // and between those two the one without the fourth argument leads.
  EXPECT_THAT(Cells(prop), ElementsAre(11, 10, 9, 8, 7));
  EXPECT_FALSE(bag.GetNeedClearUp());
}

TEST_F(Bag, QueriesPickStacksByKind) {
  role.SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  // A made-up item, so that the subtype asked for below is known to be 3 whatever the shipped
  // tables contain.
  const int soul = items.AddVirtualItemConfig({.type = ItemType::itStarSoul, .stype = 3, .quality = 1}, 9000);
  Fill({Stack(1, 10), Stack(2, 12), Stack(3, soul), Stack(4, 6521), Stack(5, 6520, 2), Stack(6, 6520, 8)});
  const auto piece = [&](uint64_t series) { return bag.GetOneItemBySeries({series}); };
  // The second argument is the piece to beat: item 12 beats item 10, and nothing in the bag beats
  // item 12, so that query gives null.
  EXPECT_EQ(bag.GetBestEqByType(ItemType::itWeapon, piece(1)), piece(2));
  EXPECT_EQ(bag.GetBestEqByType(ItemType::itWeapon, piece(2)), nullptr);
  EXPECT_THAT(bag.GetBagEquipList(), ElementsAre(piece(1), piece(2)));
  EXPECT_THAT(bag.GetBagConstellationList(3), SizeIs(1));
  EXPECT_THAT(bag.GetBagConstellationList(0), IsEmpty());
  // Stones and star souls come in one list in an order of their own, not by series: of the two
  // stacks of 6520 the one of 8 precedes the one of 2.
  EXPECT_THAT(bag.GetBagConstellationAndStoneList(), ElementsAre(piece(6), piece(5), piece(4), piece(3)));
}

TEST_F(Bag, TeleportStonesCountByDurability) {
  Fill({Stack(1, kStone), Stack(2, kStone)});
  net.Deliver(SCEquipDurabilityChange{.series = {1}, .durability = 1500});
  net.Deliver(SCEquipDurabilityChange{.series = {2}, .durability = 700});
  // 1500 and 700 of durability make 1.5 and 0.7 stones.
  EXPECT_DOUBLE_EQ(bag.GetItemNumInBagById(kStone, 1), 2.2);

  // A price counts the part-used stone as the part it is.
  EXPECT_DOUBLE_EQ(BagData::GetConsumesCount(kStone), 2.2);
  const Consume two{.id = kStone, .count = 2};
  const Consume three{.id = kStone, .count = 3};
  EXPECT_TRUE(BagData::CheckOneConsume(two));
  EXPECT_FALSE(BagData::CheckOneConsume(three));
  const ConsumeCheck check = BagData::CheckConsumesCount2(std::vector{three});
  EXPECT_FALSE(check.enough);
  EXPECT_THAT(check.missing.item_id, ElementsAre(std::pair<const int, int64_t>{kStone, 1}))
      << "0.8 of a stone is one stone to find";
  // 2.2 stones pay a price of 2 once; the remaining 0.2 is dropped.
  EXPECT_EQ(BagData::GetConsumeNum(std::vector{two}), 1);
}

TEST_F(Bag, AListOnlyAddsButLoggingInAgainStartsAfresh) {
  Fill({Stack(1, kPotion, 5), Stack(2, kMaterial)});
  Fill({Stack(1, kPotion, 2)});
  // A series that the bag already holds is left as it is, so the 5 is not overwritten by the 2.
  EXPECT_EQ(bag.GetItemNumInBagById(kPotion), 5);

  IS_ON_CROSSSERVER = true;
  Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // Set back before the checks, because the next login must count as an ordinary one, which does
  // empty the bag and ask for the lists.
  IS_ON_CROSSSERVER = false;
  EXPECT_THAT(net.SentTypes(), IsEmpty());
  EXPECT_TRUE(bag.HasItem(kMaterial));

  // Still waiting for its frame when the login comes. It belongs to the old session and must be
  // dropped with it, or series 3 would turn up in the cells below.
  Add(Stack(3, kMaterial));
  Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_THAT(net.SentTypes(), ElementsAre(CSGetBagListReq::msg_type, CSStorageListReq::msg_type));
  Fill({Stack(1, kPotion, 2)});
  Frame();
  EXPECT_EQ(bag.GetItemNumInBagById(kPotion), 2);
  EXPECT_THAT(Cells(all), ElementsAre(1));
}

// Few series, so that they leave, return and change within one batch.
TEST_F(Bag, FollowsTheServerThroughAnySequenceOfMessages) {
  const int ids[] = {kPotion, kMaterial, 1, 5001};
  // A fixed seed gives the same sequence in each run, so a failing round can be repeated.
  std::mt19937 random(7);
  // The reference: every message sent to the bag is mirrored here, and after each frame the bag
  // has to agree with it.
  std::map<uint64_t, ItemDataWrapper> server;
  const auto send_list = [&] {
    std::vector<ItemDataWrapper> list;
    for (const auto& [series, stack] : server) list.push_back(stack);
    Fill(list);
  };

  for (int round = 0; round < 400; ++round) {
    for (int left = random() % 12; left > 0; --left) {
      const uint64_t series = 1 + random() % 5;
      const ItemDataWrapper fresh = Stack(series, ids[random() % 4], 1 + random() % 20);
      const int action = random() % 12;
      if (action == 0) {
        server.erase(series);  // while the connection was down
        Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
        send_list();
      } else if (action == 1 && !server.contains(series)) {
        server[series] = fresh;
        // The list comes without a login and may overtake changes that still wait for the frame;
        // stacks the bag already has must not be doubled.
        send_list();
      } else if (action <= 2 || !server.contains(series)) {
        // Also reached by the higher actions when the series is absent, so the branches below deal
        // with present stacks alone. With actions 1 and 2 it adds a series that is already there,
        // which has to replace the old stack.
        Add(server[series] = fresh);
      } else if (action <= 5) {
        server.erase(series);
        Delete(series);
      } else if (action <= 8) {
        SetNum(series, server[series].num = fresh.num);
      } else {
        // The new data may carry another item id, so the stack can change its kind and has to move
        // from one tab to another.
        net.Deliver(SCOneItemInfoChange{.equip = server[series] = fresh});
      }
    }
    Frame();

    SCOPED_TRACE(round);
    // Fatal checks, since after one wrong round the later ones would fail as well and hide where
    // it began.
    ASSERT_EQ(bag.GetBagItemCount(), std::ssize(server));
    ASSERT_EQ(bag.GetDataListSeries().size(), server.size());
    for (int id : ids) {
      ItemMap stacks;
      int64_t count = 0;
      for (const auto& [series, stack] : server) {
        if (stack.item_id != id) continue;
        ASSERT_EQ(bag.GetItemNumInBagBySeries(stack.series), stack.num);
        stacks[stack.series] = bag.GetOneItemBySeries(stack.series);
        count += stack.num;
      }
      const ItemType type = ItemData::GetItemConfig(id).type;
      ASSERT_EQ(bag.GetItemNumInBagById(id), count);
      ASSERT_EQ(bag.GetSeriesByItemId(id), stacks);
      ASSERT_EQ(bag.GetBagItemDataListByType(type), stacks);
      for (const auto& [series, stack] : stacks)
        ASSERT_TRUE(bag.GetBagInfoList(*BagData::GetItemBagType(type)).CellOf(stack));
    }
    // Together with the cell check above, this shows that a stack which changed its kind left
    // nothing behind in its former tab.
    ASSERT_EQ(bag.GetBagInfoList(equip).sum() + bag.GetBagInfoList(prop).sum() + bag.GetBagInfoList(stone).sum(),
              std::ssize(server));
  }
}

TEST_F(Bag, PricesAreCheckedSinglyOrSummed) {
  Fill({Stack(1, kPotion, 4)});
  role.SetAttr(OBJ_ATTR::ACTOR_COIN, 100);
  const Consume three = {.id = kPotion, .count = 3};
  const Consume coins = {.type = tagAwardType::qatMoney, .count = 130};
  const std::vector twice = {three, three};

  // Each line is held against the bag on its own: 3 of 4 potions is enough, both times.
  EXPECT_TRUE(BagData::CheckConsumesCount(twice));
  // Here equal items are summed first: 6 potions against 4 leave 2 missing, and 130 coins against
  // 100 leave 30.
  const ConsumeCheck check = BagData::CheckConsumesCount2(std::vector{three, three, coins});
  EXPECT_FALSE(check);
  EXPECT_THAT(check.missing.item_id, ElementsAre(Pair(kPotion, 2)));
  EXPECT_THAT(check.missing.type, ElementsAre(Pair(tagAwardType::qatMoney, 30)));
  EXPECT_TRUE(BagData::CheckConsumesCount2(std::vector{three}));
  // The amounts passed along are added to each line: 3 + 1 fits into 4, 3 + 2 does not.
  EXPECT_TRUE(BagData::ContinueCheckConsumesCount(twice, {.item_id = {{kPotion, 1}}}));
  EXPECT_FALSE(BagData::ContinueCheckConsumesCount(twice, {.item_id = {{kPotion, 2}}}));
  // An empty price counts as not payable in all three checks.
  EXPECT_FALSE(BagData::CheckConsumesCount({}) || BagData::CheckConsumesCount2({}) ||
               BagData::ContinueCheckConsumesCount({}));
  EXPECT_FALSE(BagData::CheckOneConsume({.id = kPotion}));
}

TEST_F(Bag, CountsHowOftenAPriceCanBePaid) {
  Fill({Stack(1, kPotion, 25), Stack(2, kMaterial, 7)});
  const auto price = [](int potions, int materials) {
    return std::vector<Consume>{{.id = kPotion, .count = potions}, {.id = kMaterial, .count = materials}};
  };
  // 25 / 5 gives 5 and 7 / 3 gives 2; the scarcest item decides.
  EXPECT_EQ(BagData::GetConsumeNum(price(5, 3)), 2);
  // A line that asks for nothing makes the whole count 0 here, whereas GetNumByCompose skips such
  // a line and answers 5.
  EXPECT_EQ(BagData::GetConsumeNum(price(0, 3)), 0);
  EXPECT_EQ(BagData::GetNumByCompose(price(5, 0)), 5);
  // The items would do for 5, but the second argument caps the result at 3.
  EXPECT_EQ(BagData::GetNumByCompose(price(5, 1), 3), 3);
  // 7 materials do not pay for 8, yet the answer is 1: this count does not fall below one.
  EXPECT_EQ(BagData::GetNumByCompose(price(5, 8)), 1);
}

TEST_F(Bag, PriceLinesEndAtTheFirstCurrency) {
  Fill({Stack(1, kPotion, 4)});
  const Consume item = {.id = kPotion, .count = 3};
  const ConsumeLines lines =
      BagData::GetConsumeRichText(std::vector{item, {.type = tagAwardType::qatMoney, .count = 50}, item});
  // The item after the currency gets no line. Green marks 4 held against 3 needed, red marks 0
  // held against 50.
  EXPECT_THAT(lines.items, ElementsAre(HasSubstr("{color;1eff00;小还丹×3}   拥有:{color;1eff00;4}")));
  EXPECT_THAT(lines.currencies, ElementsAre(HasSubstr(";30,25;0.35}{color;ff2828;0/50}")));
}

TEST_F(Bag, AUseIsConfirmedOnce) {
  ctrl.SendUseItem({9}, 1, 3);
  EXPECT_EQ(net.TakeOne<CSUseItemReq>().param, 0);
  // The confirmation repeats the remembered use with param 1. The second call finds nothing left
  // to confirm, so a single request goes out.
  ctrl.ConfirmUseItem(1);
  ctrl.ConfirmUseItem(1);
  const auto again = net.TakeOne<CSUseItemReq>();
  EXPECT_EQ(std::tuple(again.series.value, again.is_hero, again.num, again.param), std::tuple(9u, 1, 3, 1));

  BagCtrl::SendBagRecycleReq(RecycleFrom::Bag, {});
  EXPECT_THAT(net.SentTypes(), IsEmpty());
}

TEST_F(Bag, AUseLimitCoversItsWholeGroup) {
  net.Deliver(SCItemRestTime{.item_list = {{1, 0}, {2, 1}, {77, 0}}});
  EXPECT_TRUE(items.GetItemUseLimit(6321) && items.GetItemUseLimit(6322));
  EXPECT_FALSE(items.GetItemUseLimit(6324) || items.GetItemUseLimit(kPotion));
}

using BagInGame = GameTest;

TEST_F(BagInGame, TheMysticGateAlertDescribesAndEntersTheLatestGate) {
  TestNet net;
  net.Deliver(SCMysticGateOpen{.scene_id = 1, .scene_x = 3, .scene_y = 4});
  Alert& alert = *BagCtrl::Instance().GetMysticGateAlert();
  Wait(50);
  net.Deliver(SCMysticGateOpen{.scene_id = 987654, .scene_x = 5, .scene_y = 6});
  // 109 s after the first gate the alert is still open, and 2 s later it is closed: the second
  // message started the minute anew.
  Wait(59);
  EXPECT_TRUE(alert.IsOpen());
  EXPECT_EQ(alert.GetLableString(), "神秘之门已在(5,6)开启，是否立即前往？") << "an unknown scene has no name";
  Wait(2);
  EXPECT_FALSE(alert.IsOpen());

  net.Deliver(SCMysticGateOpen{.scene_id = 2, .scene_x = 7});
  // The same alert object now stands for the third gate, so the request must carry its 7 and not
  // the 3 or 5 of earlier ones.
  alert.OnClickOK();
  EXPECT_EQ(net.TakeOne<CSEnterMysticGate>().scene_x, 7);
}

TEST_F(BagInGame, OnlyASuccessfulComposeWithAnEffectPlaysIt) {
  TestNet net;
  const auto playing = [] {
    return HandleRenderUnit().GetUiNode()->getChildByTag(COMMON_CONSTS::ZORDER_SYSTEM_EFFECT) != nullptr;
  };
  // Type 3 has an effect but this compose failed; type 99 succeeded but has none. The third
  // message meets both conditions.
  net.Deliver(SCComposeItemResult{.item_type = 3, .result = 0});
  net.Deliver(SCComposeItemResult{.item_type = 99, .result = 1});
  EXPECT_FALSE(playing());
  net.Deliver(SCComposeItemResult{.item_type = 3, .result = 1});
  EXPECT_TRUE(playing());
  // The effect has to take its node away by itself when it ends.
  EXPECT_TRUE(RunUntil([&] { return !playing(); }));
}

TEST_F(BagInGame, ANewDayClosesTheMysticGate) {
  TestNet net;
  net.Deliver(SCMysticGateOpen{.scene_id = 1});
  Listener::Fire(OtherEventType::OPEN_DAY_GET);
  EXPECT_FALSE(BagCtrl::Instance().GetMysticGateAlert()->IsOpen());
}

TEST_F(Bag, StoragePagesAreTakenOnceUntilTheNextLogin) {
  int changes = 0;
  AddEvent(bag, BagData::STORAGE_ITEM_CHANGE, [&] { ++changes; });
  net.Deliver(SCStorageList{.storage_id = 1, .storage_list = {Stack(1, kPotion, 5), Stack(2, kMaterial)}});
  // Page 1 has been taken already, so this repeat is ignored whole: series 9 does not appear and
  // no change is announced.
  net.Deliver(SCStorageList{.storage_id = 1, .storage_list = {Stack(9, kPotion)}});
  net.Deliver(SCStorageList{.storage_id = 2, .storage_list = {Stack(3, kPotion)}});
  ASSERT_EQ(bag.GetStorageList().size(), 3u);
  EXPECT_EQ(bag.GetStorageList()[2].storage_id, 2);
  EXPECT_EQ(changes, 2);

  net.Deliver(SCStoragItemNumchange{.item_series = {1}, .item_change_num = 7});
  EXPECT_EQ(bag.GetStorageItem(1)->item.num, 7);
  EXPECT_EQ(changes, 2) << "a count change is no list change";
  net.Deliver(SCStorageRemoveItem{.item_series = {2}});
  net.Deliver(SCStorageRemoveItem{.item_series = {42}});
  // Positions count from 1. With series 2 removed, series 3 moves up from third to second place,
  // and a series that is not stored gives -1.
  EXPECT_EQ(bag.GetStorageItemIndexBySeries({3}), 2);
  EXPECT_EQ(bag.GetStorageItemIndexBySeries({2}), -1);
  EXPECT_EQ(changes, 3);

  int lock_changes = 0;
  AddEvent(bag, BagData::STORAGE_LOCK_TYPE_CHANGE, [&] { ++lock_changes; });
  // The lock is announced on each message, even when the state stays the same.
  for (int times = 0; times < 2; ++times) net.Deliver(SCStoragLockType{.lock_type = LOCKSTATEID::LOCKED});
  EXPECT_EQ(lock_changes, 2);
  {
    const LogCapture logs;
    net.Deliver(SCStoragLockType{.lock_type = static_cast<LOCKSTATEID>(7)});
    EXPECT_TRUE(logs.Contains("the storage lock state 7 is unknown"));
  }
  EXPECT_EQ(bag.GetStorageLockType(), LOCKSTATEID::LOCKED) << "an unknown state leaves the lock as it was";
  EXPECT_EQ(lock_changes, 2);

  // The lists asked for after a reconnect are taken afresh.
  bag.ClearStorage();
  net.Deliver(SCStorageList{.storage_id = 1, .storage_list = {Stack(1, kPotion, 7)}});
  EXPECT_EQ(bag.GetStorageList().size(), 1u);
}

// A login asks for the first page; a full page may have a next one, up to the last page.
TEST_F(Bag, AFullStoragePageAsksForTheNext) {
  const auto page = [](int id, int stacks, uint64_t first) {
    SCStorageList list{.storage_id = id};
    for (int k = 0; k < stacks; ++k) list.storage_list.push_back(Stack(first + k, kPotion));
    return list;
  };
  net.Deliver(page(1, BagData::STORAGE_PAGE_COUNT, 1));
  EXPECT_EQ(net.TakeOne<CSStorageListReq>().storage_id, 2);
  net.Deliver(page(2, 3, 100));
  EXPECT_TRUE(net.Take<CSStorageListReq>().empty()) << "a page that is not full is the last";
  net.Deliver(page(BagData::STORAGE_PAGE, BagData::STORAGE_PAGE_COUNT, 200));
  EXPECT_TRUE(net.Take<CSStorageListReq>().empty()) << "no page after the last";
  // Both full pages and the 3 stacks of page 2 are kept, although the pages between were not sent.
  EXPECT_EQ(bag.GetStorageList().size(), static_cast<size_t>(2 * BagData::STORAGE_PAGE_COUNT + 3));
}

// The shipped depot gives 30 cells, and 10, 20 and 40 more at noble levels 1, 3 and 5.
TEST_F(Bag, StorageCapacityFollowsTheNobleLevelRowAndTheCellsBought) {
  struct Case {
    int noble_level;
    int owned_cells;
    int shown;
  };
  // Bought cells do not add to the noble ones, the larger count wins: level 5 with 45 bought shows
  // 70. Level 4 has no row of its own and falls back to 30 instead of keeping level 3's 50.
  const Case cases[] = {
      {0, 0, 30},  {1, 0, 40}, {3, 0, 50},
      {4, 0, 30},  {5, 0, 70}, {0, 45, 45},  // bought cells open even without noble VIP
      {5, 45, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "noble " << c.noble_level << ", owned " << c.owned_cells);
    // Both attributes carry their number above the low 16 bits, so the values are shifted up
    // before they are set.
    role.SetAttr(OBJ_ATTR::ACTOR_CUTTING_LEVEL, int64_t{c.noble_level} << 16);
    role.SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, int64_t{c.owned_cells} << 16);
    EXPECT_EQ(BagData::GetStorageNum(), c.shown);
    EXPECT_EQ(BagData::GetMaxStorageNum(), 70) << "the last row's count, whatever the level";
  }
}

TEST_F(BagInGame, FunctionItemsWaitingToBeUsedLightARedDot) {
  // The times below lie an hour either side of this reading, far more than the test takes to run.
  const double now = TimeCtrl::GetServerTime();
  struct Case {
    int item_id;
    int64_t use_time;
    bool lit;
  };
  // A use time of 0 or of exactly the server's offset counts as no time limit; any other time
  // lights the dot as long as it lies ahead.
  const Case cases[] = {
      {351, 0, true},
      {351, COMMON_CONSTS::SERVER_TIME_OFFSET, true},
      {351, static_cast<int64_t>(now) + 3600, true},
      {351, static_cast<int64_t>(now) - 3600, false},
      {6098, 0, false},  // a setting keeps it quiet
      {6100, 0, false},  // and another usable one
      {5937, 0, false},  // a potion is no function item
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item_id << " until " << c.use_time);
    EXPECT_EQ(BagData::IsUseRemindItem({.item_id = c.item_id, .use_time = c.use_time}), c.lit);
  }
}

TEST(ComposeTree, TreesGroupsAndRecipesOpenByTheirOwnLimits) {
  // Passed to the checks as an argument, so these need no running game and no fixture.
  const ComposeRole role{.level = 80, .circle = 2, .open_days = 2, .sex = 0};
  struct Case {
    ComposeOpenLimit limit;
    bool tree, group, recipe;
  };
  // The role meets level 80 and circle 2 exactly, so equal values open. Day 3 is still to come on
  // day 2 and closes all three. A sex that differs closes the recipe alone, and -1 fits either
  // sex.
  const Case cases[] = {
      {{}, true, true, true},
      {{.serverday = 3}, false, false, false},
      {{.level = 80, .circle = 2}, true, true, true},
      // A level range closes groups and recipes, never trees.
      {{.maxlevel = 79}, true, false, false},
      {{.minlevel = 81}, true, false, false},
      {{.sex = 1}, true, true, false},
      {{.sex = -1}, true, true, true},
      {{.sex = 0}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tree << c.group << c.recipe);
    EXPECT_EQ(BagComposeTree::IsTreeOpen(c.limit, role), c.tree);
    EXPECT_EQ(BagComposeTree::IsGroupOpen(c.limit, role), c.group);
    EXPECT_EQ(BagComposeTree::IsRecipeOpen(c.limit, role), c.recipe);
  }
}

}  // namespace
}  // namespace tavo
