/*
 * Checks how worn equipment is stored, compared and announced, at two levels. The Equip tests hand
 * server messages straight to the client through a TestNet, then read the equipment store, the
 * recorded change events, the requests sent back and the tips on screen. The PlayingTest ones send
 * real requests to the sandbox server and wait for its answers, so they also cover attributes,
 * power, the bag and the growth of a slot. In both, state reaches the client by message: a test
 * delivers or requests first and reads the stores afterwards.
 */
#include "engine/audio_engine.h"
#include "game/bag/bag_data.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/equip/equip_ctrl.h"
#include "game/item/item_data.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "protocolcommon/protocol/protocol_207_equip.h"
#include "protocolcommon/protocol/protocol_67.h"
#include "protocolcommon/protocol/protocol_7.h"
#include "sandbox/inventory.h"
#include "sandbox/role_attrs.h"
#include "tests/support/item_models.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum OBJ_ATTR;
using enum CHANGE_EQUIP_REASON;
using namespace EquipSlot;

const KnownTables kTables{SuitPlusConfig};

// Each kind from the weakest up; the second needs level 20 and the third level 50.
constexpr int kSwords[] = {2, 3, 4};
constexpr int kRings[] = {7041, 7042, 7043};
// kGun and kCar are the first ids of their tiers: kGun + 1 counts as gear 2 and kCar + 2 as gear 3
// in the suit test.
constexpr int kFemaleDress = 7002, kMageBook = 7102, kGun = 1351, kCar = 1401, kSeal = 1301;

// Every test starts with a role of level 80 and profession 1. changes_ collects the reason and
// slot of each announced change in the order they fire. Ordinary and killing-god pieces share that
// list, so a bare slot number there can belong to either set.
class Equip : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The net lives in an optional so that it is built only after the base set-up has run and is
    // gone again by the end of TearDown.
    net_.emplace();
    SetLevel(80);
    RoleData::Instance().SetAttr(ACTOR_PROF, 1);
    for (const auto* event : {&EquipData::CHANGE_ONE_EQUIP, &EquipData::SHANSHEN_EQUIP}) {
      listeners_.Add(data().AddEventListener(
          *event, [this](const EquipChange& change) { changes_.emplace_back(change.reason, change.slot); }));
    }
  }
  void TearDown() override { net_.reset(); }

  static EquipData& data() { return EquipData::Instance(); }
  static void SetLevel(int level) { RoleData::Instance().SetAttr(CREATURE_LEVEL, level); }

  // Each call takes the next series, so two pieces of one item id are still different pieces, and
  // series_ holds the series of the piece built last. Hand 0 is the left one and 1 the right one
  // for rings and bracelets.
  ItemDataWrapper Piece(int item_id, int hand = 0) {
    ItemDataWrapper piece = ItemModels::Stack(++series_, item_id);
    piece.hand_pos = hand;
    return piece;
  }
  // The list message replaces all that was worn and adds nothing to changes_, so a test can set
  // its starting state with it and still match changes_ exactly.
  void WearOnly(std::vector<ItemDataWrapper> pieces) { net_->Deliver(SCEquipList{.equip_list = std::move(pieces)}); }
  // Clearing first makes the given pieces the whole content of the bag, whatever an earlier round
  // of the same test left in it.
  void FillBag(std::vector<ItemDataWrapper> pieces) {
    BagData::Instance().Clear();
    net_->Deliver(SCRoleBagItemList{.item_list = std::move(pieces)});
  }
  // Slot and item id.
  static std::map<int, int> Proposals() {
    // Only slots whose best piece lies in the bag are kept. An empty map therefore means that
    // nothing in the bag is worth putting on.
    std::map<int, int> proposals;
    for (const auto& [slot, entry] : data().GetBestEquipList()) {
      if (entry.IsInBag()) proposals[slot] = entry.best_equip_data->item_id;
    }
    return proposals;
  }

  std::optional<TestNet> net_;
  std::vector<std::pair<CHANGE_EQUIP_REASON, int>> changes_;
  HandleSet listeners_;
  uint64_t series_ = 0;
};

TEST_F(Equip, FollowsTheServerSlotBySlot) {
  const ItemDataWrapper sword = Piece(kSwords[0]), ring = Piece(kRings[0], 1);
  // The ring worn here takes the left hand, so the free position for another ring is the right
  // one.
  WearOnly({sword, Piece(kRings[0])});
  EXPECT_EQ(data().GetFreeHandPosByType(ItemType::itRing), itRightRingPos);
  net_->Deliver(SCOneEquip{.equip = ring});
  const ItemRef worn = data().GetEquipBySeries(ring.series);
  net_->Deliver(SCTakeOffOneEquip{.series = sword.series});
  net_->Deliver(SCDelOneEquip{.series = ring.series});
  // The second deletion of the same series finds nothing and must stay silent: four messages make
  // three changes.
  net_->Deliver(SCDelOneEquip{.series = ring.series});
  EXPECT_THAT(changes_,
              ElementsAre(Pair(PUT_ON, itRightRingPos), Pair(TAKE_OFF, itWeaponPos), Pair(DEL, itRightRingPos)));
  // The reference was taken before the deletion and stays readable after it. The count of 0 is how
  // a holder of such a reference can tell that the piece is gone.
  EXPECT_EQ(worn->num, 0);

  const int glove = ItemData::Instance().AddVirtualItemConfig({.type = ItemType::itGlove}, 9000);
  WearOnly({Piece(glove)});
  EXPECT_THAT(data().GetEquipData(), ElementsAre(Pair(None, testing::NotNull())));
  // A glove has no slot of its own: it stands under -1, a second one in its place.
  changes_.clear();
  const ItemDataWrapper second = Piece(glove);
  net_->Deliver(SCOneEquip{.equip = second});
  EXPECT_EQ(data().GetEquipDataBySolt(None)->series, second.series);
  net_->Deliver(SCTakeOffOneEquip{.series = second.series});
  // Replacing the first glove is told as one PUT_ON, without a TAKE_OFF for the piece pushed out,
  // and taking off the second does not bring the first back.
  EXPECT_THAT(changes_, ElementsAre(Pair(PUT_ON, None), Pair(TAKE_OFF, None)));
  EXPECT_TRUE(data().GetEquipData().empty());
}

// A growth change of one slot reaches that piece alone; one without a slot reaches the ten base pieces only.
TEST_F(Equip, GrowthChangesReachTheWornPieces) {
  std::map<int, int> soul_of_slot;
  // A slot missing from the map reads as 0 through operator[], so until the map is filled every
  // refresh writes a soul of 0.
  listeners_.Add(EquipData::PieceGrowths().Add(
      99, [&](int slot, ItemDataWrapper& piece) { piece.slot_soul = soul_of_slot[slot]; }));
  const ItemDataWrapper sword = Piece(kSwords[0]), ring = Piece(kRings[0]), seal = Piece(kSeal);
  WearOnly({sword, ring, seal});
  const auto soul = [](const ItemDataWrapper& item) { return data().GetEquipBySeries(item.series)->slot_soul; };

  // Filling the map changes no piece by itself; only an event makes the growths run again. The
  // first event names the left ring, so only its 4 arrives. The one without a slot brings the
  // sword its 3 but passes over the seal, which gets its 5 when its own slot is named.
  soul_of_slot = {{itWeaponPos, 3}, {itLeftRingPos, 4}, {itWarmBloodOfficialSealPos, 5}};
  GlobalEventSystem().Fire(OtherEventType::MOLDINGSOUL_INFO_CHANGE, std::optional(int{itLeftRingPos}));
  EXPECT_EQ(std::tuple(soul(sword), soul(ring), soul(seal)), std::tuple(0, 4, 0));
  GlobalEventSystem().Fire(OtherEventType::MOLDINGSOUL_INFO_CHANGE, std::optional<int>());
  EXPECT_EQ(std::tuple(soul(sword), soul(ring), soul(seal)), std::tuple(3, 4, 0));
  GlobalEventSystem().Fire(OtherEventType::MOLDINGSOUL_INFO_CHANGE, std::optional(int{itWarmBloodOfficialSealPos}));
  EXPECT_EQ(soul(seal), 5);
  EXPECT_TRUE(changes_.empty()) << "a refresh announces nothing";

  // The sword, ring and seal are still worn here, so a null is not merely the answer of an empty
  // store.
  for (int index = EquipIndex::Weapon; index <= EquipIndex::EquipMaxIndex; ++index) {
    EXPECT_EQ(EquipData::GetGridData(index), nullptr) << "nothing is kept by equipment index";
  }
}

// Weapons, dresses and most other pieces sound as they are put on; bracelets do not.
TEST_F(Equip, PuttingOnAPieceSoundsByItsType) {
  constexpr int kBracelet = 7031;
  ASSERT_EQ(ItemData::GetItemConfig(kBracelet).type, ItemType::itBracelet);
  // Returns how many effects one put-on message starts, as the difference of the engine's running
  // count, so sounds played earlier do not matter.
  const auto sounds = [this](const ItemDataWrapper& piece) {
    Wait(1.1);  // past the repeat interval and the effects of the second before
    const unsigned before = AudioEngine::getInstance().getPlayedEffectCount();
    net_->Deliver(SCOneEquip{.equip = piece});
    return AudioEngine::getInstance().getPlayedEffectCount() - before;
  };
  ItemDataWrapper bracelet = Piece(kBracelet), ring = Piece(kRings[0]), sword = Piece(kSwords[0]);
  bracelet.type = ItemType::itBracelet;
  ring.type = ItemType::itRing;
  sword.type = ItemType::itWeapon;
  EXPECT_EQ(sounds(bracelet), 0U);
  EXPECT_EQ(sounds(ring), 1U);
  EXPECT_EQ(sounds(sword), 1U);
}

TEST_F(Equip, ASecondStoreOrControllerIsReportedAndTheFirstStays) {
  {
    const ExpectedError twice("[EquipData] Attemp to create a singleton twice !");
    const EquipData again;
    EXPECT_EQ(twice.count(), 1);
  }
  EXPECT_EQ(&EquipData::Instance(), &data());
  EquipCtrl& first = EquipCtrl::Instance();
  {
    const ExpectedError controller("[EquipCtrl] Attemp to create a singleton twice !");
    // Building a controller builds a store along with it, so the store's message is expected here
    // too.
    const ExpectedError store("[EquipData] Attemp to create a singleton twice !");
    const ExpectedError handlers("协议重复注册");  // its messages stay with the first
    const EquipCtrl again;
    EXPECT_EQ(controller.count(), 1);
  }
  // The second controller has been destroyed by now. Its end must neither clear the instance nor
  // take away the handlers of the first, which the delivery below relies on.
  EXPECT_EQ(&EquipCtrl::Instance(), &first);
  const ItemDataWrapper sword = Piece(kSwords[0]);
  net_->Deliver(SCOneEquip{.equip = sword});
  EXPECT_TRUE(data().GetEquipBySeries(sword.series)) << "the first still follows the server";
}

// A dress names its gender before its circle, so a role of the wrong gender hears of that first.
TEST_F(Equip, APieceOfTheOtherGenderIsRefusedForItsGenderFirst) {
  constexpr int kMaleDress25 = 109, kFemaleDress25 = 110, kMaleDress21 = 101;
  RoleData& role = RoleData::Instance();
  // Sex 1 is the female role and 0 the male one. Circle 24 is one short of what both dresses
  // ending in 25 ask.
  role.SetAttr(ACTOR_SEX, 1);
  role.SetAttr(ACTOR_CIRCLE, 24);
  // With true as the third argument a refusal also shows its reason on screen, which is what
  // Texts() reads after the wait.
  EXPECT_FALSE(EquipData::CanEquip(Piece(kMaleDress25), {}, true)) << "both the gender and the circle are wrong";
  EXPECT_FALSE(EquipData::CanEquip(Piece(kMaleDress25), EquipData::kIgnoreLevel)) << "the better arrow's check";
  Wait(0.3);
  // Both conditions fail, yet only the gender's tip may appear: the check stops at the first
  // condition that is not met. This has to be read before the circle's tip is provoked further
  // down.
  EXPECT_THAT(Texts(),
              testing::AllOf(Has(Language::Common::EquipTip_3), testing::Not(Has(Language::Common::EquipTip_2))));
  role.SetAttr(ACTOR_CIRCLE, 25);
  EXPECT_TRUE(EquipData::CanEquip(Piece(kFemaleDress25)));

  role.SetAttr(ACTOR_SEX, 0);
  role.SetAttr(ACTOR_CIRCLE, 19);
  // The gender fits now and only the circle is too low. The next line passes the same dress, so
  // kIgnoreLevel waives the circle as well as the level.
  EXPECT_FALSE(EquipData::CanEquip(Piece(kMaleDress21), {}, true));
  EXPECT_TRUE(EquipData::CanEquip(Piece(kMaleDress21), EquipData::kIgnoreLevel));
  Wait(0.3);
  EXPECT_THAT(Texts(), Has(Language::Common::EquipTip_2));
  // The starting weapon asks level 1 alone, and so do the warm-blood pieces but the god nails, which ask a gender:
  // the one of the highest tier for men, every other for women.
  EXPECT_TRUE(EquipData::CanEquip(Piece(1)));
  for (const int sex : {0, 1}) {
    role.SetAttr(ACTOR_SEX, sex);
    EXPECT_EQ(EquipData::CanEquip(Piece(1000)), sex == 0) << sex;
    EXPECT_EQ(EquipData::CanEquip(Piece(1050)), sex == 1) << sex;
    EXPECT_TRUE(EquipData::CanEquip(Piece(1051)) && EquipData::CanEquip(Piece(1301))) << sex;
  }
}

TEST_F(Equip, ChecksConditionsAndFindsTheWeakerHand) {
  // One level short of the 20 that the second sword needs.
  SetLevel(19);
  EXPECT_FALSE(EquipData::CanEquip(Piece(kSwords[1]), {}, true));
  Wait(0.3);
  EXPECT_THAT(Texts(), Has(Language::Common::EquipTip_1));
  EXPECT_TRUE(EquipData::CanEquip(Piece(kSwords[1]), EquipData::kIgnoreLevel));
  // Ignoring the level does not waive the other conditions, so the dress stays refused until
  // kIgnoreAll.
  EXPECT_FALSE(EquipData::CanEquip(Piece(kFemaleDress), EquipData::kIgnoreLevel));
  EXPECT_TRUE(EquipData::CanEquip(Piece(kFemaleDress), EquipData::kIgnoreAll));
  // The second argument leaves the level out of the question: the sword, limited by level alone,
  // then counts as unlimited, while the book still has another limit.
  EXPECT_TRUE(EquipData::CheckHasLimit(ItemData::GetItemConfig(kSwords[1])));
  EXPECT_FALSE(EquipData::CheckHasLimit(ItemData::GetItemConfig(kSwords[1]), true));
  EXPECT_TRUE(EquipData::CheckHasLimit(ItemData::GetItemConfig(kMageBook), true));

  SetLevel(80);
  struct Case {
    int left, right, offered, slot;  // ranks of kRings; -1 for none
  };
  // An empty hand comes first, even for the weakest ring: {2, -1, 0} goes to the right. With both
  // hands full the weaker ring is replaced, so {1, 0, 2} goes right and {0, 1, 2} left, and a tie
  // as in {0, 0, 2} goes left. In {2, 0, 1} the offered ring beats only the right one. An equal
  // ring is no improvement, so {1, 1, 1} proposes nothing.
  const Case cases[] = {{-1, -1, 0, itLeftRingPos},
                        {2, -1, 0, itRightRingPos},
                        {1, 0, 2, itRightRingPos},
                        {0, 1, 2, itLeftRingPos},
                        {0, 0, 2, itLeftRingPos},
                        {2, 0, 1, itRightRingPos},
                        {1, 1, 1, None}};
  for (const Case& hands : cases) {
    SCOPED_TRACE(&hands - cases);
    std::vector<ItemDataWrapper> worn;
    if (hands.left >= 0) worn.push_back(Piece(kRings[hands.left], 0));
    if (hands.right >= 0) worn.push_back(Piece(kRings[hands.right], 1));
    WearOnly(worn);
    const ItemDataWrapper offered = Piece(kRings[hands.offered]);
    FillBag({offered});
    // The direct question and the list of best pieces must name the same slot. For no answer, the
    // slot of a default BetterEquip has to equal None.
    EXPECT_EQ(data().GetIsBetterEquip(offered).value_or(BetterEquip{}).slot, hands.slot);
    EXPECT_EQ(Proposals().empty() ? None : Proposals().begin()->first, hands.slot);
  }

  // Only rings are worn, so the sword would fill an empty slot; on a cross server it is still not
  // proposed. The flag is global and has to be put back, or it would carry over into later tests.
  IS_ON_CROSSSERVER = true;
  EXPECT_FALSE(data().GetIsBetterEquip(Piece(kSwords[0])));
  IS_ON_CROSSSERVER = false;
}

TEST_F(Equip, DressesALowRoleAndOnlyRemindsAHighOne) {
  RoleData::Instance().SetAttr(ACTOR_CIRCLE, 99);
  ASSERT_EQ(ItemData::GetItemConfig(kSeal).type, ItemType::itWarmBloodOfficialSeal);
  const ItemDataWrapper best = Piece(kSwords[2]), ring = Piece(kRings[0]);
  // Of the two swords only the stronger may be asked for. The seal and the dress must not be asked
  // for at all.
  FillBag({Piece(kSwords[1]), best, ring, Piece(kSeal), Piece(kFemaleDress)});
  const std::vector worn = {Piece(kSwords[0]), Piece(kRings[1])};

  WearOnly(worn);
  RemindManager::Instance().DoRemind(RemindName::BestEquip);
  EXPECT_TRUE(net_->Take<CSFitOutEquipReq>().empty());
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::BestEquip), 1);

  // One level below the 80 of the fixture, where the role was only reminded, the client sends the
  // requests itself. The list is delivered again so that the comparison runs at the new level.
  SetLevel(79);
  WearOnly(worn);
  std::vector<std::pair<ItemSeries, int>> asked;
  for (const CSFitOutEquipReq& request : net_->Take<CSFitOutEquipReq>())
    asked.emplace_back(request.series, request.seat);
  // The worn ring is stronger than the one in the bag, but it leaves the right hand free, so the
  // weaker ring is asked for with seat 1.
  EXPECT_THAT(asked, ElementsAre(Pair(best.series, 0), Pair(ring.series, 1)));
}

TEST_F(Equip, SumsUpSuits) {
  EXPECT_FALSE(data().GetCurDataByType(5));
  const ItemDataWrapper car = Piece(kCar + 2);
  WearOnly({Piece(kGun + 1), car});
  // The suit stands at the gear of its weakest member: 2 from the gun and 3 from the car give
  // level 2. Only the car reaches gear 3, hence the count of 1 there.
  EXPECT_EQ(data().GetCurDataByType(5)->suitlevel, 2);
  EXPECT_EQ(data().GetLevelt(5)->at(3).count, 1);
  EXPECT_FALSE(data().GetCurDataByType(1));
  EXPECT_EQ(EquipData::GetSuitData(5).lowest, 2);
  EXPECT_EQ(EquipData::GetSuitData(5).members.at(1).gear, 3);

  net_->Deliver(SCTakeOffOneEquip{.series = car.series});
  // The gun still has gear 2, but the empty car slot counts as 0 and pulls the whole suit down to
  // it.
  EXPECT_EQ(data().GetCurDataByType(5)->suitlevel, 0);
  EXPECT_EQ(EquipData::GetSuitData(5).lowest, 0);

  // A row that has not opened yet ends the run.
  const SuitRow rows[] = {{.suitId = 1}, {.suitId = 2, .opensvrday = 9}, {.suitId = 3}};
  // On day 8 the second row, which opens on day 9, stops the run at 1, although the third row has
  // no opening day. From day 9 on the run reaches 3.
  EXPECT_EQ(EquipData::GetSuitGear(rows, 3, 8), 1);
  EXPECT_EQ(EquipData::GetSuitGear(rows, 3, 9), 3);
}

// The novice pieces are the first tiers of the base suit: nine bronze ones worn count nine of its ten slots.
TEST_F(Equip, WornBronzePiecesCountForTheBaseSuit) {
  std::vector<ItemDataWrapper> worn;
  for (int id : {2, 7001, 7011, 7021, 7031, 7041, 7051, 7061}) worn.push_back(Piece(id));
  // The bracelet is worn on both hands but the ring 7041 on one only. That makes nine pieces, and
  // the empty tenth slot keeps the lowest gear at 0.
  worn.push_back(Piece(7031, 1));
  WearOnly(worn);
  const SuitData suit = EquipData::GetSuitData(1);
  ASSERT_EQ(suit.members.size(), 10u);
  EXPECT_EQ(std::ranges::count_if(suit.members, [](const auto& member) { return member.gear >= 1; }), 9);
  EXPECT_EQ(suit.lowest, 0);
  EXPECT_THAT(ReXueGodEquipData::GetSuitStr(suit), testing::HasSubstr("(9/10)"));

  for (int steel : {3, 7042, 7062}) EXPECT_EQ(ItemData::GetItemConfig(steel).suitId, 2) << steel;
  for (int iron : {4, 7043, 7053}) EXPECT_EQ(ItemData::GetItemConfig(iron).suitId, 3) << iron;
}

TEST_F(Equip, KeepsTheKillingGodPositions) {
  constexpr int kBracelet = 7405;
  EXPECT_EQ(EquipData::GetTypeByShashenSlot(5), (ShashenKind{ItemType::it_42, 5}));
  EXPECT_FALSE(EquipData::GetTypeByShashenSlot(37));
  for (int slot = 0; slot < ShashenSlot::max; ++slot)
    EXPECT_EQ(EquipData::GetShashenEquipHandPos(slot), EquipData::GetEquipHandPos(slot)) << slot;

  FillBag({Piece(kBracelet)});
  net_->Deliver(SCShashenEquipList{.equip_list = {{4, Piece(kBracelet)}}});
  // The bag's bracelet is no better than the same one worn at 4, fills the empty position 5, and
  // does not belong at 6.
  EXPECT_FALSE(data().SetShashenCanBestData(4));
  EXPECT_TRUE(data().SetShashenCanBestData(5));
  EXPECT_FALSE(data().SetShashenCanBestData(6));

  // A put-on message without a piece is not announced: of this one and the next, only the second
  // shows up in changes_. Taking off from position 9 is announced although nothing was worn there.
  net_->Deliver(SCFitOutShashenEquip{.slot = 5});
  net_->Deliver(SCFitOutShashenEquip{.slot = 5, .equip = Piece(kBracelet)});
  net_->Deliver(SCTakeOffShashenEquip{.slot = 9});
  EXPECT_THAT(changes_, ElementsAre(Pair(PUT_ON, 5), Pair(TAKE_OFF, 9)));
  // series_ is still the series of the bracelet just put on, the last piece built.
  EXPECT_EQ(data().GetShashenSlotBySeries({series_}), 5);

  // A number that is no position changes nothing and is told of no one.
  changes_.clear();
  net_->Deliver(SCFitOutShashenEquip{.slot = ShashenSlot::max, .equip = Piece(kBracelet)});
  net_->Deliver(SCTakeOffShashenEquip{.slot = 200});
  // A bad position is dropped from the list without spoiling the rest of it. The list replaces the
  // pieces worn at 4 and 5, and the store takes position 6 as the server gives it, without
  // checking that the bracelet fits there.
  net_->Deliver(SCShashenEquipList{.equip_list = {{ShashenSlot::max, Piece(kBracelet)}, {6, Piece(kBracelet)}}});
  EXPECT_TRUE(changes_.empty());
  EXPECT_THAT(data().GetShashenEquip(), ElementsAre(Pair(6, testing::_)));
}

TEST_F(Equip, AnnouncesTheSecondTrialPieceOnce) {
  ItemData::Instance().AddVirtualItemConfig({.type = ItemType::itWeapon}, 2093);
  int announced = 0;
  listeners_.Add(GlobalEventSystem().Bind(TIYAN_SHEN_BIn_EVENT::TIYAN_SKILL_TiME, [&] { ++announced; }));
  // The numbers are running totals over three pieces: the first is silent, the second is
  // announced, and the third adds nothing.
  for (const int expected : {0, 1, 1}) {
    net_->Deliver(SCOneEquip{.equip = Piece(2093)});
    EXPECT_EQ(announced, expected);
  }
}

TEST_F(Equip, TellsOnceWhenTheTrialPieceRunsOut) {
  ItemData::Instance().AddVirtualItemConfig({.type = ItemType::itWeapon}, 2093);
  ViewNode& notice = ViewDef("TaskEquipTiYanGuide");
  // Sets the clock past SERVER_TIME_OFFSET, because an end time equal to that offset would be read
  // as no end at all; the assertion below guards the same point.
  net_->Deliver(SCServerTime{.server_time = COMMON_CONSTS::SERVER_TIME_OFFSET + 1000});
  ItemDataWrapper trial = Piece(2093);  // without an end, which the wire writes as the no-expiry time
  net_->Deliver(SCOneEquip{.equip = trial});
  Wait(2);
  EXPECT_FALSE(notice.IsOpen()) << "a piece without an end never runs out";

  trial.use_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 5;
  ASSERT_NE(trial.use_time, COMMON_CONSTS::SERVER_TIME_OFFSET);
  net_->Deliver(SCEquipList{.equip_list = {trial}});
  // The piece ends 5 seconds after the delivery: at 3 seconds the notice must not be there yet, at
  // 6 it must.
  Wait(3);
  EXPECT_FALSE(notice.IsOpen());
  Wait(3);
  ASSERT_TRUE(notice.IsOpen());
  notice.Close();
  Wait(3);
  EXPECT_FALSE(notice.IsOpen()) << "the notice comes once";
}

// --- Against the sandbox

int64_t Attr(OBJ_ATTR key) { return RoleData::Instance().GetAttr(key); }
double Held(int item_id) { return BagData::Instance().GetItemNumInBagById(item_id); }
// An item that is not in the bag gives a default series instead of a failure, so a request made
// with it names no real piece.
ItemSeries SeriesOf(int item_id) { return BagData::Instance().GetItemSeriesInBagById(item_id).value_or(ItemSeries{}); }

TEST_F(PlayingTest, WearingChangesAttributesPowerAndLooksAndOutlastsALevel) {
  const ItemRef first = EquipData::Instance().GetEquipDataBySolt(itWeaponPos);
  ASSERT_TRUE(first);
  // The starting weapon comes off first, so that the attack and power noted below are those of
  // bare hands.
  EquipCtrl::SendTakeOffEquip(first->series);
  Wait(0.2);
  const int64_t attack = Attr(CREATURE_PHYSICAL_ATTACK_MAX), power = Attr(ACTOR_BATTLE_POWER);
  EXPECT_EQ(Attr(ACTOR_WEAPON_APPEARANCE), 0);
  EXPECT_EQ(Held(first->item_id), 1);

  Gm("@additem 2");
  Gm("@additem 3");
  EquipCtrl::SendFitOutEquip(SeriesOf(kSwords[0]));
  EquipCtrl::SendFitOutEquip(SeriesOf(kSwords[1]));  // of too high a level
  Wait(0.2);
  EXPECT_EQ(Attr(CREATURE_PHYSICAL_ATTACK_MAX), attack + 800);
  // Power rises by exactly the score of the sword's own attributes, which also shows that the
  // refused second sword added nothing.
  EXPECT_EQ(Attr(ACTOR_BATTLE_POWER) - power,
            CommonDataManager::GetAttrSetScore(ItemData::GetItemConfig(kSwords[0]).staitcAttrs));
  EXPECT_EQ(Attr(ACTOR_WEAPON_APPEARANCE), 210);

  // An extra source of attack, registered on the server, must be added to the worn pieces and not
  // replace them.
  sandbox::AddAttrSource(server(), [](sandbox::Role&) {
    return std::vector{TypedAttr{GAME_ATTRIBUTE_TYPE::PHYSICAL_ATTACK_MAX_ADD, 100'000}};
  });
  Gm("@level 40");
  EquipCtrl::SendFitOutEquip(SeriesOf(kSwords[1]));
  // Back at level 1 the second sword is below its required level of 20, yet it stays worn and its
  // 1600 still counts. The attack noted at the start can serve as the base again.
  Gm("@level 1");
  EXPECT_EQ(Attr(CREATURE_PHYSICAL_ATTACK_MAX), attack + 1600 + 100'000);
  EXPECT_EQ(Held(kSwords[0]), 1);

  Gm("@level 40");
  Gm("@additem 7405");
  // The right hand turns this bracelet into killing-god position 5, the number used to read it and
  // to take it off.
  EquipCtrl::SendFitOutShashenEquip(SeriesOf(7405), EQUIP_HAND_POS::RIGHT);
  Wait(0.2);
  EXPECT_TRUE(EquipData::Instance().GetShashenEquip(5));
  EquipCtrl::SendTakeOffShashenEquip(5);
  Wait(0.2);
  EXPECT_EQ(Held(7405), 1);

  // The hand holds the kind of weapon worn, not the kind of the wearer's profession: a warrior's trial staff is a staff.
  ASSERT_EQ(Attr(ACTOR_PROF), 1);
  Gm("@additem 2094");
  EquipCtrl::SendFitOutEquip(SeriesOf(2094));
  Wait(0.2);
  EXPECT_EQ(Attr(ACTOR_WEAPON_APPEARANCE), ItemData::GetItemConfig(2094).shape);
  // The tens digit of the appearance tells the kind of weapon: the sword's 210 gives 10 / 10 = 1,
  // and a staff must give 2.
  EXPECT_EQ(Attr(ACTOR_WEAPON_APPEARANCE) % 100 / 10, 2) << "a staff";
}

TEST_F(PlayingTest, TheWornPieceCarriesTheGrowthOfItsSlot) {
  const ItemRef sword = EquipData::Instance().GetEquipDataBySolt(itWeaponPos);
  ASSERT_TRUE(sword);
  // Looked up again for each check, since the piece put back on need not be the object that sword
  // refers to.
  const auto worn = [] { return EquipData::Instance().GetEquipDataBySolt(itWeaponPos); };
  Gm("@strengthen 0 5");
  Gm("@refine 0 4");
  Gm("@soul 0 3");
  Wait(0.3);
  EXPECT_EQ(worn()->strengthen_level, 5);
  EXPECT_EQ(worn()->slot_apotheosis, 4);
  EXPECT_EQ(worn()->slot_soul, 3);

  Push(SCMoldingSoulResult{.slot = 0, .strengthen_level = 4});
  EXPECT_EQ(worn()->slot_soul, 4) << "a step refreshes its slot";

  // The levels belong to the slot: a piece put on again, fresh from the server, takes them up.
  EquipCtrl::SendTakeOffEquip(sword->series);
  Wait(0.3);
  ASSERT_FALSE(worn());
  EquipCtrl::SendFitOutEquip(sword->series);
  Wait(0.3);
  ASSERT_TRUE(worn());
  EXPECT_EQ(worn()->strengthen_level, 5);
  EXPECT_EQ(worn()->slot_apotheosis, 4);
  // The soul is the 4 of the pushed step, not the 3 set by the command at the start.
  EXPECT_EQ(worn()->slot_soul, 4);
}

TEST_F(PlayingTest, TheSandboxGivesTakesAndUsesItems) {
  constexpr int kPouch = 352;
  const int64_t coins = Attr(ACTOR_COIN);
  // The last argument multiplies the award: 2 times 600 makes 1200 pouches, more than one stack
  // takes, so they arrive as two.
  sandbox::GiveAwards(server(), role(), std::array{Award{.id = kPouch, .count = 600}}, 2);
  Wait(0.2);
  EXPECT_EQ(BagData::Instance().GetDataByItemId(kPouch).size(), 2u);

  // Two rows of one item add up, and a price that fails takes nothing.
  const Consume price[] = {
      {.type = tagAwardType::qatMoney, .count = 10}, {.id = kPouch, .count = 550}, {.id = kPouch, .count = 550}};
  // The two pouch rows add up to 1100 and leave 100 of the 1200. The second try must fail on them
  // without taking its 10 coins, which the coin check below would show.
  EXPECT_TRUE(sandbox::TakeConsumes(role(), price));
  EXPECT_FALSE(sandbox::TakeConsumes(role(), price));
  Wait(0.2);
  EXPECT_EQ(Held(kPouch), 100);

  const ItemSeries stack = SeriesOf(kPouch);
  // 101 is one more than the stack holds, so this request must use none. The next uses 3 pouches,
  // worth 10,000 coins each, and the split moves 7 of the remaining 97 to a stack of their own.
  Send(CSUseItemReq{.series = stack, .num = 101});
  Send(CSUseItemReq{.series = stack, .num = 3});
  Send(CSSplitItemReq{.series = stack, .split_num = 7});
  Wait(0.2);
  EXPECT_EQ(Attr(ACTOR_COIN), coins - 10 + 30'000);
  const std::vector<ItemRef> parts = BagData::Instance().GetDataByItemId(kPouch);
  ASSERT_EQ(parts.size(), 2u);
  // Counts on the split-off part being listed second; merging its 7 back into the 90 gives 97.
  Send(CSMergeItemReq{.source_series = parts[1]->series, .target_series = stack});
  Wait(0.2);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagBySeries(stack), 97);
  Send(CSDeleteItemReq{.series = stack});
  Wait(0.2);
  EXPECT_EQ(Held(kPouch), 0);
}

}  // namespace
}  // namespace tavo
