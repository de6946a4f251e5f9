/*
 * Checks the diamond pets, the digging of boss corpses, the legend pets and the box that keys
 * open, from plain decoding functions up to the running windows. Most tests play a role: Push
 * hands the client a message, Gm sets a state by command, and taps go through the real buttons.
 * The waits are part of the checks, since digs, flying icons, rings and rewards run on time.
 * TestNet collects requests and Take removes them, so a later Take sees only what was sent since.
 * The box tests build on the pet fixture and add the opening of the box window.
 */
#include "config/diamond_pet_cfg.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/bag/bag_data.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/hud_icons.h"
#include "game/common/view_def.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/diamond_pet/diamond_pet_data.h"
#include "game/diamond_pet/diamond_pet_strings.h"
#include "game/diamond_pet/diamond_pet_views.h"
#include "game/diamond_pet/excavate_boss_view.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_226_diamond.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

// The pets' levels, the piggy bank's rates and the box's key costs that the tests count with rest
// on these tables.
const KnownTables kTables{LegendPetsCfg, zPiggyBank, openItemBoxTable};

constexpr int kBox = 8101;
constexpr int kKey = 8102;
constexpr int kSoulStone = 8103;
constexpr int kDiggableBoss = 102;

class DiamondPet : public PlayingTest {
 protected:
  // The diamonds are the day's running total, not a gain: after 40, a total of 65 means 25 more.
  SCDiamondPetInfo Info(int pet_lv, int times, uint32_t diamonds) {
    return {.pet_lv = pet_lv, .excavate_times = times, .today_diamond = diamonds};
  }
  int FlyingIcons() { return static_cast<int>(FindAll("fly_diamond").size()); }
  // A boss falls beside the role, owned by it; the answer is its corpse.
  Monster* FellBoss() {
    // The scene may hold other monsters, so the search asks for this id and for a dead one. The
    // answer is null if no such corpse has appeared, and callers assert it before use; they do not
    // own it.
    Gm("@corpse " + std::to_string(kDiggableBoss));
    Wait(0.5);
    for (SceneObj* obj : Scene::Instance().GetObjListByType(SceneObjType::Monster)) {
      auto* monster = dynamic_cast<Monster*>(obj);
      if (monster && monster->GetMonsterId() == kDiggableBoss && monster->IsDead()) return monster;
    }
    return nullptr;
  }
  void MoveOneTile() {
    // Only the event of a move is fired and the role stays where it is. That is enough for the
    // code that listens for steps, such as the cancelling of a dig.
    Listener::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, 1, 1);
    Wait(0.1);
  }
};

TEST(DiamondPetLuck, CountersAreTheBytesOfTheValueAndStatesItsBits) {
  EXPECT_EQ(DiamondPetData::DecodeLuckStates(0x1), (LuckCounters{1, 0, 0, 0, 0, 0, 0, 0}));
  // 0x182 has bits 1, 7 and 8 set. Bits 1 and 7 give states 2 and 8, and bit 8 lies past the eight
  // states.
  EXPECT_EQ(DiamondPetData::DecodeLuckStates(0x182), (LuckCounters{0, 1, 0, 0, 0, 0, 0, 1})) << "bit 8 is no state";
  // "0a00000000000000": the first two digits are counter 8.
  EXPECT_EQ(DiamondPetData::DecodeLuckCounters(ItemSeries::FromString("0a00000000000000").value),
            (LuckCounters{0, 0, 0, 0, 0, 0, 0, 10}));
  // The lowest byte is counter 1: 0x0301 holds 0x01 there and 0x03 in the next byte, hence 1 and
  // 3.
  EXPECT_EQ(DiamondPetData::DecodeLuckCounters(0x0301), (LuckCounters{1, 3, 0, 0, 0, 0, 0, 0}));
}

// The arrows need only widgets, so the engine is started without a role or a login.
class PetListArrows : public testing::Test, protected TestEngine {};

TEST_F(PetListArrows, EachEndShowsTheArrowTowardsTheRest) {
  const auto ends = [](const std::shared_ptr<XScrollView>& list, bool horizontal) {
    const ScrollEnds shown = ScrolledEnds(*list, horizontal);
    return std::pair{shown.before, shown.after};
  };
  auto column = XScrollView::create();
  column->setContentWH(200, 200);
  // A view of 200 over a content of 600 leaves 400 to scroll, so the position -200 further down is
  // halfway and has something hidden on both sides.
  column->setInnerContainerSize({200, 600});
  column->jumpToTop();
  EXPECT_EQ(ends(column, false), std::pair(false, true)) << "at the top only the arrow down";
  column->jumpToBottom();
  EXPECT_EQ(ends(column, false), std::pair(true, false));
  column->jumpToPosition({0, -200});
  EXPECT_EQ(ends(column, false), std::pair(true, true));
  auto row = XScrollView::create();
  row->setDirection(ScrollDir::Horizontal);
  row->setContentWH(200, 200);
  row->setInnerContainerSize({600, 200});
  row->jumpToLeft();
  EXPECT_EQ(ends(row, true), std::pair(false, true)) << "at the left only the arrow right";
  row->jumpToRight();
  EXPECT_EQ(ends(row, true), std::pair(true, false));
  // The content is now narrower than the view, 150 against 200, so neither side hides anything,
  // even though the list was last scrolled to its right end.
  row->setInnerContainerSize({150, 200});
  EXPECT_EQ(ends(row, true), std::pair(false, false)) << "what fits has no arrow";
}

TEST(LegendPetStage, TensAreWrittenWithTheTensMark) {
  const auto names = [](int level) {
    std::vector<std::string> names;
    // Keeps what stands between the last slash and the last dot, so the expectations do not depend
    // on the pictures' folder or extension.
    for (const std::string& path : CsPetView::StagePictures(level))
      names.push_back(path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1));
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(7), (Names{"daxie_7", "jie"}));
  // The picture daxie_0 is the mark for ten, not a zero. From 10 to 19 no digit stands before it,
  // so 15 is the mark and 5; 20 is 2 and the mark; 25 is 2, the mark and 5. A full ten adds no
  // digit after the mark.
  EXPECT_EQ(names(10), (Names{"daxie_0", "jie"}));
  EXPECT_EQ(names(15), (Names{"daxie_0", "daxie_5", "jie"}));
  EXPECT_EQ(names(20), (Names{"daxie_2", "daxie_0", "jie"}));
  EXPECT_EQ(names(25), (Names{"daxie_2", "daxie_0", "daxie_5", "jie"}));
}

TEST_F(DiamondPet, OnlyARiseAfterTheFirstStateFliesDiamondsAndTellsTheGain) {
  // Declared before the handle, the list outlives the listener that writes to it by reference.
  std::vector<int64_t> gains;
  const Handle listen = DiamondPetData::Instance().AddEventListener(DiamondPetData::OBTAIN_DIAMOND,
                                                                    [&](int64_t gain) { gains.push_back(gain); });
  // The state of the login was the first, and played nothing.
  EXPECT_EQ(FlyingIcons(), 0);
  Push(Info(1, 0, 40));
  // The first run's icons must be gone before the next push, or they would be counted as flown by
  // the repeated total.
  Wait(3);
  Push(Info(1, 0, 40));
  Wait(0.3);
  EXPECT_EQ(FlyingIcons(), 0) << "the same total again flies nothing";
  Push(Info(1, 0, 65));
  // Two gains from three pushes: 40 from nothing, none for the repeat, then 65 - 40 = 25. The list
  // is read without a wait, so the event has to come during the push.
  EXPECT_EQ(gains, (std::vector<int64_t>{40, 25}));
  DiamondPetCtrl::StartFlyDiamond();  // a second run within a second is ignored
  // Just over a second is enough for the ten icons to have set off while none has yet vanished.
  // The run counts as over by then, though its icons are still in the air.
  Wait(1.05);
  EXPECT_EQ(FlyingIcons(), 10);
  EXPECT_FALSE(DiamondPetCtrl::IsFlyingDiamonds()) << "a new run may start once the tenth has hopped off";
  Wait(2);
  EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(DiamondPet, TheDiamondCountPopsUpOverTheBottomBarAndAFreshCountStartsItAgain) {
  Wait(0.2);
  EXPECT_FALSE(DiamondPetCtrl::GetDiamondPopup()) << "the first total after login is no find";
  Push(Info(1, 0, 130));
  Wait(0.4);
  // The node is held so that the same popup can be looked at again after the new count and once it
  // is hidden.
  const NodePtr popup = DiamondPetCtrl::GetDiamondPopup();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->isShown());
  EXPECT_FLOAT_EQ(popup->getScale(), 1);
  Shot("bottom_diamonds");
  // The HUD's pet icon carries the day's diamonds against the cap, and the luck line.
  ASSERT_TRUE(Find("DiamondPet/lbl_diamond_line"));
  EXPECT_TRUE(Shows("130/130")) << "over the level's 100 the day's total is the cap";
  EXPECT_TRUE(Shows("幸运爆率×0"));
  Push(Info(1, 0, 135));
  // The popup had reached full size 0.4 seconds after the first count; 0.1 seconds after the new
  // one it must still be growing.
  Wait(0.1);
  EXPECT_LT(popup->getScale(), 1) << "a new count starts again from nothing";
  Wait(2);
  EXPECT_FALSE(popup->isVisible());
}

TEST_F(DiamondPet, TheNextLevelIsOfferedByLevelAndTheButtonActivatesIt) {
  TestNet net;
  // Level 35 lies between the second pet's 30 and the third's 50, so two pets can be activated and
  // the third cannot.
  Gm("@level 35");
  Wait(0.5);
  EXPECT_EQ(DiamondPetData::GetRemindIndex(), 1);
  ViewDef("DiamondPet").Open();
  Wait(1.5);
  EXPECT_TRUE(Shows("月娥仙子"));
  EXPECT_TRUE(Find("ph_pet_list/item_1"));
  // The pets that level 35 may activate carry a dot, red beside their grey icons.
  const NodePtr dot = Find("ph_pet_list/item_2/remind_img");
  ASSERT_TRUE(dot);
  EXPECT_TRUE(dot->isShown());
  EXPECT_TRUE(Find("ph_pet_list/item_2/img_icon")->isGrey());
  // Grey is set on the icon and not on the node that also holds the dot, which would otherwise
  // lose its red.
  EXPECT_FALSE(dot->getParent()->isGrey());
  const NodePtr third = Find("ph_pet_list/item_3/remind_img");
  // A dot that was never made and one that is hidden are both accepted.
  EXPECT_TRUE(!third || !third->isShown()) << "the third pet needs level 50";
  Shot("diamond_pet_none");
  EXPECT_FALSE(Find("img_arrow_up")) << "the five pets fit: no arrow";
  EXPECT_FALSE(Find("img_arrow_down"));
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(net.Take<CSActivationDiamondPetReq>().size(), 1u);
  EXPECT_EQ(DiamondPetData::GetDiamondPetData().pet_lv, 1);
  EXPECT_TRUE(ViewDef("UpgradeTip").IsOpen()) << "the new pet is celebrated";
  ViewDef("UpgradeTip").Close();
  Wait(0.3);
  // The button may be hidden or disabled; only one that is both visible and enabled fails.
  EXPECT_FALSE(Find("btn_1")->isVisible() && dynamic_cast<XButton&>(*Find("btn_1")).isEnabled())
      << "an activated pet is not activated again";

  // Pets are activated in order. With only the first active, the third's button names the second
  // pet as the one to activate before it, and no request leaves the client.
  Tap("ph_pet_list/item_3");
  Wait(0.3);
  Tap("btn_1");
  Wait(0.3);
  EXPECT_TRUE(Shows("请先激活紫羽仙子"));
  EXPECT_TRUE(net.Take<CSActivationDiamondPetReq>().empty());

  Tap("ph_pet_list/item_2");
  Wait(0.3);
  EXPECT_TRUE(Shows("可激活")) << "level 35 meets the second pet's level 30";
  const NodePtr glow = Find("layout_diamond_pet/eff_glow");
  ASSERT_TRUE(glow);
  EXPECT_TRUE(glow->isShown());
  EXPECT_EQ(glow->getPosition(), Vec2(400, 50)) << "at the foot of the pet's panel, on the page's layer";
  Tap("btn_1");
  Wait(0.5);
  // The pet level is also the number of the last activated pet, so the second activation makes it
  // 2.
  EXPECT_EQ(DiamondPetData::GetDiamondPetData().pet_lv, 2);
  ViewDef("UpgradeTip").Close();
  EXPECT_EQ(DiamondPetData::GetRemindIndex(), 0) << "the third pet needs level 50";
}

// A row that counts no diamonds to an item makes none, and cells without a record stand empty.
TEST_F(DiamondPet, ThePiggyBankFillsAtMostThreeCellsAndEmptiesTheRest) {
  // The numbers are the pet level, the day's digs and the day's diamonds, in the order that Info
  // takes them.
  Gm("@diamondpet 1 0 150");
  // Position 1 holds 250 at 100 an item: two full items and one for the remaining 50, so three
  // cells. The 50 of position 2 make no item but still count towards the cap.
  Gm("@piggybank 250 50");
  Wait(0.5);
  EXPECT_EQ(ZsPetPage::PiggyBankItems().size(), 3u) << "250 diamonds at 100 an item";
  // The larger of the day's total and the level's cap is taken, then the bank is added: 150 + 250
  // + 50 = 450.
  EXPECT_EQ(DiamondPetData::GetDiamondCap(), 450) << "today's 150 above the level's 100, and the bank's 300";
  ViewDef("DiamondPet#ZsPet").Open();
  Wait(1.5);
  EXPECT_TRUE(Shows("450"));
  EXPECT_TRUE(Shows("150/450"));
  Gm("@piggybank 0 80");
  Wait(0.5);
  EXPECT_TRUE(ZsPetPage::PiggyBankItems().empty()) << "position 2 counts 0 diamonds to an item";
  EXPECT_FALSE(Shows("钻石存单")) << "no cell keeps the item of the last flush";
  // 60 is below the level's 100, so with the bank emptied by the bare command the cap falls back
  // to 100.
  Gm("@diamondpet 1 0 60");
  Gm("@piggybank");
  Wait(0.5);
  EXPECT_EQ(DiamondPetData::GetDiamondCap(), 100) << "the level's, with an empty bank";
}

TEST_F(DiamondPet, ADugCorpseIsCountedOnceAndTheDayLimitWithdrawsTheRest) {
  TestNet net;
  std::vector<std::string> announced;
  // The change is a word, add or delete, and the list keeps the order in which the HUD would hear
  // them.
  const Handle listen = GlobalEventSystem().Bind(
      OtherEventType::EXCAVATE_BOSS, [&](ObjId, const std::string& change) { announced.push_back(change); });
  Monster* corpse = FellBoss();
  ASSERT_TRUE(corpse);
  EXPECT_FALSE(DiamondPetCtrl::HasExcavateView(corpse->GetObjId())) << "no pet, no limit: never offered";
  EXPECT_TRUE(announced.empty());

  const ObjId dug = corpse->GetObjId();
  // The corpse was already lying there when the pet came, so a new pet state has to go through the
  // corpses again and not only through those that fall later.
  Gm("@diamondpet 1 2");  // one dig of three left
  Wait(0.3);
  ASSERT_TRUE(DiamondPetCtrl::HasExcavateView(dug)) << "the pet's state offers the corpse again";
  EXPECT_EQ(announced, std::vector<std::string>{"add"});
  Shot("excavate_corpse");

  // The target is set before the dig starts. A cancelled dig clears it to 0, so it has to be set
  // again for the next one.
  DiamondPetCtrl::SetObjId(dug);
  DiamondPetCtrl::OnExcavate();
  EXPECT_TRUE(DiamondPetCtrl::IsExcavating());
  // Three seconds are well into the dig but short of its end, so the step below interrupts a dig
  // that has made progress.
  Wait(3);
  MoveOneTile();
  EXPECT_FALSE(DiamondPetCtrl::IsExcavating()) << "a step cancels the dig";
  EXPECT_EQ(DiamondPetCtrl::GetObjId(), 0);
  EXPECT_FALSE(DiamondPetCtrl::GetExcavateBossView(dug)->IsDigging());
  EXPECT_EQ(DiamondPetCtrl::GetExcavateBossView(dug)->GetDigPercent(), 0);

  // The HUD's excavate icon walks the role onto the corpse, and the dig starts on arrival: the last step is no move.
  ASSERT_TRUE(HudIcons::Tapped("excavate_boss_icon"));
  Wait(1.5);
  EXPECT_EQ(DiamondPetCtrl::GetObjId(), dug);
  EXPECT_TRUE(DiamondPetCtrl::IsExcavating());
  HudIcons::Tapped("excavate_boss_icon");
  Wait(0.1);
  EXPECT_TRUE(Shows(Language::DiamondPet::ExcavatingWait)) << "one dig at a time";
  MoveOneTile();
  EXPECT_FALSE(DiamondPetCtrl::IsExcavating());

  DiamondPetCtrl::SetObjId(dug);
  DiamondPetCtrl::OnExcavate();
  // A dig takes between 4.5 and 5.5 seconds. Had the three seconds of the cancelled dig been kept,
  // the request would have gone out already.
  Wait(4.5);
  EXPECT_TRUE(net.Take<CSExcavateMonsterCorpseReq>().empty()) << "a second dig starts from nothing";
  Wait(1);
  EXPECT_EQ(net.Take<CSExcavateMonsterCorpseReq>().size(), 1u);
  // Two digs were counted before this one, so the third reaches the day's limit, and the offer is
  // withdrawn.
  EXPECT_EQ(DiamondPetData::GetDiamondPetData().excavate_times, 3);
  EXPECT_TRUE(DiamondPetCtrl::HasBeenExcavated(dug));
  EXPECT_FALSE(DiamondPetCtrl::IsExcavating());
  DiamondPetCtrl::SetObjId(dug);
  DiamondPetCtrl::OnExcavate();
  EXPECT_FALSE(DiamondPetCtrl::IsExcavating()) << "a dug corpse is not dug again";

  EXPECT_FALSE(DiamondPetCtrl::HasExcavateView(dug)) << "at the day's limit nothing is offered";
  EXPECT_EQ(announced, (std::vector<std::string>{"add", "delete"})) << "and the HUD hears so";

  // The day's count goes back to 0 so that the limit cannot be what refuses the next request; only
  // the corpse having been dug can.
  Gm("@diamondpet 1 0");
  Wait(0.3);
  // The request is sent directly because OnExcavate would stop at a dug corpse and the server
  // would not be asked.
  DiamondPetCtrl::SendExcavateMonsterCorpseReq(dug);  // as if it had not been dug yet
  Wait(0.3);
  EXPECT_EQ(DiamondPetData::GetDiamondPetData().excavate_times, 0) << "the server counts a corpse once";
  EXPECT_FALSE(DiamondPetCtrl::IsExcavating());

  // The role has not stepped since the dig: the corpse's going shows the auto-play mark again.
  std::vector<bool> marks;
  const Handle mark = GlobalEventSystem().Bind(OtherEventType::SETTING_GUAJI_TYPE_SHOW,
                                               [&](bool shown) { marks.push_back(shown); });
  DiamondPetCtrl::ReleaseExcavateBoss();
  EXPECT_EQ(marks, std::vector<bool>{true});
}

TEST_F(DiamondPet, AnotherOwnersCorpseIsNotOffered) {
  // The pet is there before the boss falls, so the corpse is offered at once, unlike in the test
  // above.
  Gm("@diamondpet 1");
  Monster* corpse = FellBoss();
  ASSERT_TRUE(corpse);
  ASSERT_TRUE(DiamondPetCtrl::HasExcavateView(corpse->GetObjId()));
  // The corpse now belongs to role 7. The offer outlasts the message and goes only when the corpse
  // is initialised again, so both moments are checked.
  Push(SCBossAscriptionChange{.obj_id = corpse->GetObjId(), .ascription = "s1.青锋", .role_id = 7});
  EXPECT_TRUE(DiamondPetCtrl::HasExcavateView(corpse->GetObjId())) << "only a change to this role flushes";
  DiamondPetCtrl::InitExcavateBoss(*corpse);  // as the corpse's next redraw does
  EXPECT_FALSE(DiamondPetCtrl::HasExcavateView(corpse->GetObjId()));
  EXPECT_FALSE(corpse->CanExcavate());
}

TEST_F(DiamondPet, TheSummonedPetIsBroughtBackOnlyWhileOneIsSummoned) {
  TestNet net;
  // Two pets of level 1, the second of them summoned; index 0 in the later message means that none
  // is.
  Push(SCLegendPetData{.index = 2, .pet_list = {{1}, {1}}});
  EXPECT_TRUE(DiamondPetData::IsLegendPet());
  MoveOneTile();
  // Taking the request also empties the list, so the last check sees only what the second step
  // sends.
  EXPECT_EQ(net.Take<CSDiamondPetFlyReq>().size(), 1u) << "no pet in the scene";
  Push(SCLegendPetData{.index = 0, .pet_list = {{1}, {1}}});
  EXPECT_FALSE(DiamondPetData::IsLegendPetPickUp()) << "no pet summoned picks nothing up";
  MoveOneTile();
  EXPECT_TRUE(net.Take<CSDiamondPetFlyReq>().empty());
}

TEST_F(DiamondPet, LegendPetsRiseSummonAndWaitForTheirReward) {
  TestNet net;
  // The stones are put in the bag on the server's side, so the client knows of them only after the
  // wait.
  sandbox::GiveItem(server(), role(), kSoulStone, 3);
  Wait(0.5);
  EXPECT_EQ(DiamondPetData::GetLegendRemindIndex(), 1);
  ViewDef("DiamondPet#CsPet").Open();
  Wait(1.5);
  EXPECT_TRUE(Shows("激活"));
  // A pet that is not active yet has no summon button; it appears after the activation below.
  EXPECT_FALSE(Find("btn_zhaohun"));
  Tap("btn_up_lv");
  Wait(0.5);
  EXPECT_EQ(DiamondPetData::GetLegendPetData().LevelOf(1), 1);
  EXPECT_TRUE(Shows("升级"));
  EXPECT_TRUE(Find("btn_receive"));
  EXPECT_FALSE(dynamic_cast<XButton&>(*Find("btn_receive")).isEnabled()) << "the reward waits an hour";
  EXPECT_TRUE(Shows("01:00:00"));
  // Drops the request of the activation, so that the next one taken is the summon.
  net.Take<CSLegendPetReq>();
  Tap("btn_zhaohun");
  Wait(0.3);
  // Event 2 summons and event 4 recalls; the same button sends either, depending on whether the
  // shown pet is the summoned one.
  EXPECT_EQ(net.TakeOne<CSLegendPetReq>().event_id, 2);
  EXPECT_EQ(DiamondPetData::GetLegendPetData().index, 1);
  Tap("btn_zhaohun");
  Wait(0.3);
  const CSLegendPetReq recall = net.TakeOne<CSLegendPetReq>();
  EXPECT_EQ(recall.event_id, 4) << "the summoned pet's button recalls it";
  EXPECT_EQ(recall.pet_index, 1) << "a recall repeats the pet of the last summon";

  Gm("@legendpet 1 3 2");  // the top level, and the reward in two seconds
  Wait(0.5);
  EXPECT_TRUE(Shows("已满级"));
  EXPECT_FALSE(dynamic_cast<XButton&>(*Find("btn_up_lv")).isEnabled());
  // With the half second above, three seconds have passed since the command, more than the
  // reward's two.
  Wait(2.5);
  EXPECT_TRUE(dynamic_cast<XButton&>(*Find("btn_receive")).isEnabled());
  ViewDef("UpgradeTip").Close();
  Wait(0.3);
  Shot("legend_pets");
  const NodePtr dot = Find("ph_pet_list/item_2/remind_img");
  ASSERT_TRUE(dot) << "the second pet's stone is in the bag";
  EXPECT_TRUE(Find("ph_pet_list/item_2/img_bg")->isGrey());
  EXPECT_FALSE(dot->getParent()->isGrey()) << "a grey pet keeps a red dot";
  Tap("ph_pet_list/item_2");
  Wait(0.3);
  // The second pet has a stone waiting but is not activated, so it has no reward to receive.
  EXPECT_FALSE(Find("btn_receive"));
}

class DiamondBox : public DiamondPet {
 protected:
  void OpenBox(const ItemDataWrapper& box) {
    // The box is passed as a value with its own opened slots, so a test can show a state that the
    // bag's box does not have.
    DiamondPetCtrl::OpenBox(box);
    Wait(1.5);
  }
  // One tick stands for one opened slot, and with no window open the count is 0.
  int Ticks() { return static_cast<int>(FindAll("img_gou").size()); }
};

TEST_F(DiamondBox, EachOpeningTicksTheSlotThatTheServerOpened) {
  TestNet net;
  const ItemDataWrapper box = Give(kBox);
  OpenBox(box);
  EXPECT_TRUE(Shows("免费开启"));
  EXPECT_EQ(Ticks(), 0);
  Tap("btn_open");
  Wait(0.2);
  EXPECT_EQ(net.Take<CSUseItemReq>().size(), 1u);
  EXPECT_FALSE(dynamic_cast<XButton&>(*Find("btn_open")).isEnabled()) << "while the ring runs";
  // Without the skip box ticked, the ring has to run out before the slot is ticked and the button
  // works again.
  Wait(4);
  EXPECT_EQ(Ticks(), 1);
  EXPECT_TRUE(dynamic_cast<XButton&>(*Find("btn_open")).isEnabled());
  // The first number is the keys in the bag, the second the cost of the next opening.
  EXPECT_TRUE(Shows("(0/1)")) << "the second opening costs a key";
  Tap("btn_open");
  Wait(0.3);
  EXPECT_TRUE(net.Take<CSUseItemReq>().empty()) << "no key: the ways to get one instead";
  // Which of the two windows opens is left open here, so either passes and both are closed
  // afterwards.
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen() || ViewDef("NewBuyTip").IsOpen());
  ViewDef("BuyTip").Close();
  ViewDef("NewBuyTip").Close();
  Wait(0.3);

  Give(kKey, 1);
  // Ticking the box skips the ring, so half a second is enough below where the first opening
  // needed about four.
  Tap("layout_checkbox");
  Wait(0.5);
  Tap("btn_open");
  Wait(0.5);
  EXPECT_EQ(Ticks(), 2) << "skipped: the result shows at once";
  Shot("diamond_box");

  // Another box shows its own slots.
  ViewDef("DiamondPetOpenBox").Close();
  Wait(0.5);
  OpenBox(Give(kBox));
  EXPECT_EQ(Ticks(), 0);
  EXPECT_FALSE(Find("img_box_highlight")) << "no won slot of the last box";
}

TEST_F(DiamondBox, TheLastOpeningTicksItsSlotAndTheBoxGoes) {
  OpenBox(Give(kBox));
  // The first opening is free and the other seven cost 17 keys, so 20 keys leave 3.
  Give(kKey, 20);
  DismissItemOffers();
  Tap("layout_checkbox");  // each result shows at once
  for (int opening = 1; opening <= 8; ++opening) {
    Tap("btn_open");
    Wait(0.5);
    DismissItemOffers();
  }
  EXPECT_EQ(Ticks(), 8) << "the window lands on the last slot too";
  // The box leaves the bag with its eighth opening while its window stays open, so one more tap
  // must answer with a message and not use an item that is gone.
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kBox), 0);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kKey), 3) << "1 + 1 + 2 + 2 + 3 + 3 + 5 keys";
  Tap("btn_open");
  Wait(0.3);
  EXPECT_TRUE(Shows("宝箱已没有可开启的次数"));
}

TEST_F(DiamondBox, ABoxWithNothingLeftToOpenSaysSo) {
  TestNet net;
  ItemDataWrapper box = Give(kBox);
  // The field holds the opened slots as bits, slot 1 in the lowest. The change is made to the
  // test's own copy, and the window shows what it is handed.
  box.durability_max = 1;  // slot 1 opened: the next opening costs a key
  OpenBox(box);
  ASSERT_TRUE(Shows("(0/1)"));
  ViewDef("DiamondPetOpenBox").Close();
  Wait(0.5);
  // Eight set bits are eight opened slots, hence the eight ticks below.
  box.durability_max = 0xFF;  // every slot opened
  OpenBox(box);
  EXPECT_EQ(Ticks(), 8);
  EXPECT_FALSE(Shows("(0/1)")) << "the window outlives a box: the last box's cost goes with it";
  Tap("btn_open");
  Wait(0.3);
  EXPECT_TRUE(Shows("宝箱已没有可开启的次数"));
  EXPECT_TRUE(net.Take<CSUseItemReq>().empty());
}

TEST_F(DiamondBox, ARefusedOpeningLeavesTheButtonWorkingAndDiscardingAsksFirst) {
  TestNet net;
  ItemDataWrapper box = Give(kBox);
  OpenBox(box);
  // With no answer the ring never gets a result, so only the button's own time limit can free it:
  // still held after one second, free again after six.
  server().SetSilent(true);  // the opening gets no answer
  Tap("btn_open");
  Wait(1);
  EXPECT_FALSE(dynamic_cast<XButton&>(*Find("btn_open")).isEnabled());
  Wait(5);
  EXPECT_TRUE(dynamic_cast<XButton&>(*Find("btn_open")).isEnabled()) << "the hold lapsed without a result";
  // The server has to answer again before the discard below, or the box would stay in the bag.
  server().SetSilent(false);

  Tap("btn_close");
  Wait(0.5);
  // Cancelling sends nothing and leaves the window open; only the confirmation sends the request
  // and closes it.
  Tap("btn_cancel");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSDeleteBox>().empty());
  EXPECT_TRUE(ViewDef("DiamondPetOpenBox").IsOpen());
  Tap("btn_close");
  Wait(0.5);
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_EQ(net.Take<CSDeleteBox>().size(), 1u);
  EXPECT_FALSE(ViewDef("DiamondPetOpenBox").IsOpen());
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kBox), 0);
}

TEST_F(LoginTest, OneHalfOpenedBoxIsDiscardedAtTheFirstBagList) {
  // The boxes are put into the role's bag before it logs in, so they come with the first bag list
  // and not as later additions.
  ASSERT_TRUE(Play({.prepare = [this](sandbox::Role& role) {
    // As bits, 1 is slot 1 and 5 is slots 1 and 3, so both boxes are begun and neither is
    // finished.
    for (int opened : {1, 5}) {
      ItemDataWrapper box = sandbox::NewItem(server(), kBox);
      box.durability_max = opened;
      sandbox::PutStack(role, box);
    }
  }}));
  Wait(0.5);
  EXPECT_EQ(sandbox::CountItem(role(), kBox), 1) << "one of the two was discarded";
  // Collecting starts after the login's discard, so a request seen here could only be a second
  // one.
  TestNet net;
  // A key changes the bag while the other half-opened box still lies in it, which must not set off
  // another discard.
  Give(kKey);
  EXPECT_TRUE(net.Take<CSDeleteBox>().empty()) << "at most one in the data object's life";
}

}  // namespace
}  // namespace tavo

namespace tavo {

// A box with a slot opened, which the window shows.
GALLERY(DiamondPetOpenBox) {
  // A box that is already in the bag is used as it is, so opened slots stay opened and no second
  // box piles up.
  if (BagData::Instance().GetItemNumInBagById(8101) == 0) Give(8101);
  // The reference is tested before use: with no box in the bag, no window opens.
  if (const ItemRef box = BagData::Instance().GetOneItem(8101)) DiamondPetCtrl::OpenBox(*box);
}

}  // namespace tavo
