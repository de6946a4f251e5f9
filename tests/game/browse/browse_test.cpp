/*
 * Checks how an answer about another player reaches the browse record, the waiting callbacks and
 * the windows. BrowRoleInfo leaves a callback under a name, and an SCOutlineRoleEquipList for that
 * name runs it and replaces the record that the pages draw from. The tests of the record push
 * answers made by hand; most of the window tests let the sandbox describe a player through the
 * @otherrole command and open the window from the callback. The player's own role and star souls
 * must stay untouched throughout.
 */
#include <algorithm>
#include <set>

#include "base/text.h"
#include "config/guard_equip_cfg.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_views.h"
#include "engine/animate_sprite.h"
#include "game/common/base_view.h"
#include "game/common/view_def.h"
#include "game/horoscope/horoscope_data.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_7_browse.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

const KnownTables kTables{GuardGodEquipConfig};

// The same name has to go to @otherrole and to BrowRoleInfo, since answers are matched to requests
// by name.
constexpr char kOther[] = "s1.星河";

class Browse : public PlayingTest {
 protected:
  // Builds about the smallest answer that is accepted: a record and two entries in index_list.
  // Tests that need more, such as equipment or slot levels, fill it in on the returned copy before
  // pushing it.
  static SCOutlineRoleEquipList Answer(std::string name, OUT_LINE_SHOW_TYPE type = OUT_LINE_SHOW_TYPE::DEFAULT) {
    return {.vo = BrowseRoleVo{.name = std::move(name),
                               .show_type = type,
                               .xing_hun_equip = {{.item_id = 6601}, {.item_id = 6614}}},
            .index_list = {1, 1}};
  }
  // The reference is const, so the tests can read the record here but change it only by pushing
  // answers.
  static const BrowseData& Data() { return BrowseData::Instance(); }
};

TEST_F(Browse, AnswersServeTheirNamesLatestFirstAndReplaceTheRecord) {
  EXPECT_TRUE(Data().GetRoleInfo().name.empty()) << "nothing before the first answer";
  EXPECT_FALSE(Data().GetXinghunData(0));

  std::vector<std::string> calls;
  // Neither request names an owner, so both callbacks for the same player are kept, and the later
  // one runs first.
  BrowseCtrl::BrowRoleInfo("s1.甲", 0, [&](const SCOutlineRoleEquipList&) { calls.push_back("first"); });
  BrowseCtrl::BrowRoleInfo("s1.甲", 0, [&](const SCOutlineRoleEquipList&) {
    calls.push_back("second");
    // The record is still empty inside the callback and holds the name once the push is over:
    // callbacks run first, and the record is replaced after them.
    EXPECT_TRUE(Data().GetRoleInfo().name.empty()) << "callbacks see the record before the answer";
  });
  BrowseCtrl::BrowRoleInfo("s1.乙", 0, [&](const SCOutlineRoleEquipList&) { calls.push_back("other"); });
  Push(Answer("s1.甲"));
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(Data().GetRoleInfo().name, "s1.甲");
  EXPECT_EQ(Data().GetXinghunData(1)->item_id, 6614) << "filed by the star soul's seat";

  // The same answer again finds no callback waiting, so the count stays at 2. The request for the
  // other name is still pending after both answers and is served only by its own.
  Push(Answer("s1.甲"));
  EXPECT_EQ(calls.size(), 2u) << "each callback ran once";
  Push(Answer("s1.乙"));
  EXPECT_EQ(calls.back(), "other");
}

TEST_F(Browse, AnOwnerWaitsWithOneCallbackWhateverTheName) {
  int calls = 0;
  // Only the address of this int counts, as the owner's identity; its value is not read here.
  const int owner = 0;
  BrowseCtrl::BrowRoleInfo(
      "s1.甲", 0, [&](const SCOutlineRoleEquipList&) { ++calls; }, &owner);
  // The owner already waits for the first name, so this request adds nothing. The earlier callback
  // is the one kept: the answer for the second name calls nobody, and the answer for the first
  // calls once.
  BrowseCtrl::BrowRoleInfo(
      "s1.乙", 0, [&](const SCOutlineRoleEquipList&) { ++calls; }, &owner);
  Push(Answer("s1.乙"));
  EXPECT_EQ(calls, 0);
  Push(Answer("s1.甲"));
  EXPECT_EQ(calls, 1);
}

TEST_F(Browse, IncompleteAnswersAreIgnored) {
  int calls = 0;
  BrowseCtrl::BrowRoleInfo("s1.甲", 0, [&](const SCOutlineRoleEquipList&) { ++calls; });
  // This one has index_list but no record. The next has a record but one entry in index_list where
  // two are needed. Each must be dropped before it touches the callbacks or the stored record.
  Push(SCOutlineRoleEquipList{.index_list = {1, 1}});
  SCOutlineRoleEquipList short_list = Answer("s1.甲");
  short_list.index_list = {1};
  Push(short_list);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Data().GetRoleInfo().name.empty());
}

TEST_F(Browse, CastleSiegeAnswersLeaveTheBrowsedPlayerAlone) {
  Push(Answer("s1.甲"));
  int calls = 0;
  BrowseCtrl::BrowRoleInfo("s1.城主", 0, [&](const SCOutlineRoleEquipList&) { ++calls; });
  // The name matches the pending request, but the show type marks the answer as the castle
  // siege's, so it neither replaces the record nor uses up the callback. The same name with the
  // default type does both.
  Push(Answer("s1.城主", OUT_LINE_SHOW_TYPE::GONG_CHENG));
  EXPECT_EQ(Data().GetRoleInfo().name, "s1.甲");
  EXPECT_EQ(Data().GetOutLinePlayerInfo()->name, "s1.甲");
  EXPECT_EQ(calls, 0) << "the pending callback waits for an answer of its own";
  Push(Answer("s1.城主"));
  EXPECT_EQ(calls, 1);
}

TEST_F(Browse, GuardPagesAndStrengthenTiers) {
  Push(Answer("s1.甲"));
  // The answer carries no guard pieces at all, yet the four pages of seven positions exist, so the
  // pages can be drawn without checking for missing ones.
  ASSERT_EQ(Data().GetShouHuData().size(), 4u);
  for (const auto& page : Data().GetShouHuData()) EXPECT_EQ(page.size(), 7u) << "seven empty positions a page";

  struct Case {
    int total;
    int tier;
  };
  // The cases lie on both sides of the first step: 59 gives nothing, 60 and 61 give tier 1. They
  // fit one more tier for each further 30: 90 is tier 2, 100 is still 2, and 480 gives (480 - 60)
  // / 30 + 1 = 15.
  for (const auto [total, tier] :
       {Case{0, 0}, Case{59, 0}, Case{60, 1}, Case{61, 1}, Case{90, 2}, Case{100, 2}, Case{480, 15}}) {
    SCOutlineRoleEquipList answer = Answer("s1.甲");
    // One slot carries the whole total, and each round starts from a new answer, so nothing is
    // left over from the case before.
    answer.vo->equip_slots = {{.slot = 0, .value = total}};
    Push(answer);
    EXPECT_EQ(Data().GetAdditionTipLevel(), tier) << total;
  }
}

TEST_F(Browse, AnotherPlayersWindowShowsTheirGearAndNotOurs) {
  Gm("@otherrole " + std::string(kOther));
  Wait(0.2);
  // Our own level is noted before the window opens and compared afterwards, so a mix-up of the two
  // roles' attributes would show.
  const int64_t own_level = RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  BrowseCtrl::BrowRoleInfo(kOther, 0, [] { ViewDef("Browse").Open(); });
  Wait(1.5);
  EXPECT_EQ(Data().GetRoleInfo().name, kOther);
  EXPECT_EQ(Data().GetAttr(OBJ_ATTR::CREATURE_LEVEL), 60);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL), own_level) << "our role is untouched";
  EXPECT_FALSE(HoroscopeData::GetConstellationData(0)) << "so are our star souls";
  EXPECT_TRUE(ViewDef("Browse#Role#Intro").IsOpen());
  EXPECT_TRUE(Shows(kOther)) << "the window says whose it is";
  // The kit that a player of level 60 and no circle may wear: the warm-blood kinds that ask no circle, and none of the
  // luxury kinds (27 to 37), which ask the sixth. No official seal (16): it has no picture of its own, and its empty
  // slot names it, as the role's own page does.
  std::set<int> kinds;
  // Kinds are gathered from the item table by id, not from the type field of the pieces, so the
  // checks below hold for the items themselves.
  for (const ItemDataWrapper& piece : Data().GetRoleInfo().equip_list)
    kinds.insert(static_cast<int>(ItemData::GetItemConfig(piece.item_id).type));
  for (const int kind : {9, 11, 12, 13, 14, 15}) EXPECT_TRUE(kinds.contains(kind)) << kind;
  EXPECT_FALSE(kinds.contains(16));
  for (int kind = 27; kind <= 37; ++kind) EXPECT_FALSE(kinds.contains(kind)) << kind;
  // The mage holds a staff, as the window's figure does, which a mage may wear: no sword.
  ASSERT_EQ(Data().GetAttr(OBJ_ATTR::ACTOR_PROF), 2);
  const auto weapon = std::ranges::find(Data().GetRoleInfo().equip_list, ItemType::itWeapon,
                                        [](const ItemDataWrapper& piece) { return ItemData::GetItemConfig(piece.item_id).type; });
  // Without a weapon the search gives the end of the list, which must not be read in the next
  // line.
  ASSERT_NE(weapon, Data().GetRoleInfo().equip_list.end());
  const ItemConfig& staff = ItemData::GetItemConfig(weapon->item_id);
  EXPECT_EQ(staff.name, "玄铁法杖");
  EXPECT_TRUE(std::ranges::any_of(staff.conds, [](const ItemCondition& c) {
    return c.cond == UseCondition::ucJob && c.value == 2;
  })) << "a piece for mages";
  Shot("browse_role");

  ViewDef("Browse#XingHun").Open();
  Wait(1);
  Shot("browse_star_souls");
  Tap("layout_horoscope1/item_1");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("白羊·紫辉")) << "the seat's tip";
}

TEST_F(Browse, TheModelsUpperWeaponLayerStandsOnTheWindowAboveEverything) {
  Gm("@otherrole " + std::string(kOther));
  Wait(0.2);
  BrowseCtrl::BrowRoleInfo(kOther, 0, [] { ViewDef("Browse").Open(); });
  Wait(1.5);
  ASSERT_GT(Data().GetAttr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE), 0) << "the other role carries a weapon";
  // Opening "Browse" lands on a page under "Browse#Role", and the model belongs to that window,
  // which stays while its pages change.
  const BaseView* window = ViewDef("Browse#Role").view_obj;
  ASSERT_TRUE(window && window->GetRootNode());
  // Counts the animated sprites that sit directly on the window's root at z-order 999. It searches
  // again at each call, so a second layer left by a page switch would be found. It reads through
  // the window pointer and is therefore not called after the close.
  const auto lifted = [&]() -> std::vector<NodePtr> {
    std::vector<NodePtr> found;
    for (const NodePtr& child : window->GetRootNode()->getChildren()) {
      if (child->getLocalZOrder() == 999 && std::dynamic_pointer_cast<AnimateSprite>(child)) found.push_back(child);
    }
    return found;
  };
  ASSERT_EQ(lifted().size(), 1u);
  // The shared pointer keeps the node alive beyond the window, which is what allows its parent to
  // be checked after the close.
  const NodePtr weapon = lifted().front();
  EXPECT_FLOAT_EQ(weapon->getScale(), 0.8f);
  EXPECT_TRUE(weapon->isVisible());

  ViewDef("Browse#Role#Chuanshi").Open();
  Wait(0.5);
  EXPECT_EQ(lifted().size(), 1u) << "a page switch lifts no second one";
  // The layer is hidden here, not removed: the same node turns visible again on the way back, and
  // there is still only one.
  ViewDef("Browse#Role#LuxuryEquip").Open();
  Wait(0.5);
  EXPECT_FALSE(weapon->isVisible()) << "the luxury layout hides the model and its weapon";
  ViewDef("Browse#Role#Intro").Open();
  Wait(0.5);
  EXPECT_TRUE(weapon->isVisible());
  EXPECT_EQ(lifted().size(), 1u);

  ViewDef("Browse").Close();
  Wait(0.5);
  EXPECT_FALSE(weapon->getParent()) << "the window's release takes it away";
}

TEST_F(Browse, WornPiecesCarryTheirGrowthAndANewRecordWaitsForThePageSwitch) {
  SCOutlineRoleEquipList answer = Answer("s1.甲");
  // The worn weapon and the level of slot 0 come in separate lists, and the piece's "+7" is put
  // together from the two.
  answer.vo->equip_list = {{.item_id = 1, .type = ItemType::itWeapon}};
  answer.vo->equip_slots = {{.slot = 0, .value = 7}};
  Push(answer);
  ViewDef("Browse").Open();
  Wait(1.5);
  EXPECT_TRUE(Shows("+7")) << "the weapon shows the slot's strengthen level";

  answer.vo->equip_slots = {{.slot = 0, .value = 9}};
  Push(answer);
  Wait(0.5);
  EXPECT_TRUE(Shows("+7")) << "the open page keeps what it drew";
  // Leaving the page and coming back makes it draw from the record again, and only then does the 9
  // pushed above appear.
  ViewDef("Browse#Role#Chuanshi").Open();
  Wait(0.5);
  ViewDef("Browse#Role#Intro").Open();
  Wait(1);
  EXPECT_TRUE(Shows("+9"));
}

// The switch is one control, whose picture follows the page on show as the role window's switch does; no second
// button beside it says something else.
TEST_F(Browse, TheSwitchButtonFollowsTheServersAge) {
  Gm("@otherrole " + std::string(kOther));
  BrowseCtrl::BrowRoleInfo(kOther, 0, [] { ViewDef("Browse").Open(); });
  Wait(1.5);
  // The face is looked up at each call because its picture changes with the page. A missing face
  // gives an empty list, which fails the checks below instead of crashing.
  const auto picture = [&] {
    const NodePtr face = Find("chuanshi_btn/img_zhan");
    return face ? ShownPictures(*face) : std::vector<std::string>{};
  };
  EXPECT_THAT(picture(), testing::Contains(testing::HasSubstr("role_3")));
  EXPECT_THAT(Texts(), testing::Not(Has("切换"))) << "the page has no second switch";
  Tap("chuanshi_btn");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("Browse#Role#Chuanshi").IsOpen());
  EXPECT_THAT(picture(), testing::Contains(testing::HasSubstr("role_5")));
  Tap("chuanshi_btn");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("Browse#Role#Intro").IsOpen()) << "the first two days toggle two pages";
  // The button only toggles between the first two pages on these days, so these two are opened by
  // their links. Both show the same picture, role_4.
  for (const char* link : {"Browse#Role#Rexue", "Browse#Role#LuxuryEquip"}) {
    ViewDef(link).Open();
    Wait(0.5);
    EXPECT_THAT(picture(), testing::Contains(testing::HasSubstr("role_4"))) << link;
  }
}

TEST_F(Browse, ThePageListGreysOnlyTheTwoEntriesThatLeadNowhere) {
  Gm("@otherrole " + std::string(kOther));
  BrowseCtrl::BrowRoleInfo(kOther, 0, [] { ViewDef("Browse#Role#Chuanshi").Open(); });
  Wait(1.5);
  for (int entry = 1; entry <= 6; ++entry) {
    const NodePtr node = Find("ph_list/item_" + std::to_string(entry));
    ASSERT_TRUE(node) << entry;
    // Entries 1 to 4 stay bright and can be touched, 5 and 6 are grey and cannot. Grey and touch
    // are checked apart, since either could be set without the other.
    EXPECT_EQ(node->isGrey(), entry > 4) << entry;
    EXPECT_EQ(node->isTouchEnabled(), entry <= 4) << entry;
  }
  Tap("ph_list/item_2");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("Browse#Role#LuxuryEquip").IsOpen());
}

// The page list lights the entry of the set on show, and only that one; a tap on the entry that only floats a
// notice leaves the light where it was.
TEST_F(Browse, ThePageListLightsTheSetOnShow) {
  Gm("@otherrole " + std::string(kOther));
  BrowseCtrl::BrowRoleInfo(kOther, 0, [] { ViewDef("Browse#Role#Chuanshi").Open(); });
  Wait(1.5);
  // Returns the lit entries as a list, so comparing it with a list of one proves both that the
  // right entry is lit and that no other is.
  const auto lit = [&] {
    std::vector<int> entries;
    for (int entry = 1; entry <= 6; ++entry) {
      const NodePtr node = Find("ph_list/item_" + std::to_string(entry));
      if (node && testing::Value(ShownPictures(*node), testing::Contains(testing::HasSubstr("equip_cell_select"))))
        entries.push_back(entry);
    }
    return entries;
  };
  EXPECT_EQ(lit(), std::vector<int>{1}) << "传世";
  for (const auto& [link, entry] : {std::pair{"Browse#Role#LuxuryEquip", 2}, {"Browse#Role#Rexue", 3}}) {
    ViewDef(link).Open();
    Wait(0.5);
    EXPECT_EQ(lit(), std::vector<int>{entry}) << link;
  }
  // Entry 4 takes the tap but opens no set, so the light must stay on entry 3, where the loop
  // above ended.
  Tap("ph_list/item_4");
  Wait(0.5);
  EXPECT_EQ(lit(), std::vector<int>{3}) << "热血 stays lit";
}

TEST_F(Browse, LuxuryPiecesSitInTheirSlotsFrames) {
  int gun = 0;
  // The id of a submachine gun is found rather than written down: a key made of n and a number
  // gives an item id, so n6601 would stand for 6601, and the item table tells its type. If several
  // match, the last one is used.
  for (const auto& [key, text] : Config(Lang::Item)) {
    const std::optional<int> id = key.starts_with('n') ? ToInt(key.substr(1)) : std::nullopt;
    if (id && ItemData::GetItemConfig(*id).type == ItemType::itSubmachineGun) gun = *id;
  }
  // Zero means that no such item was found, and the rest would then check an empty slot.
  ASSERT_NE(gun, 0);
  SCOutlineRoleEquipList answer = Answer("s1.甲");
  answer.vo->equip_list = {{.item_id = gun, .type = ItemType::itSubmachineGun}};
  Push(answer);
  // No callback is needed here, as the record was already stored by the push above.
  ViewDef("Browse#Role#LuxuryEquip").Open();
  Wait(1.5);
  // Frames are named after the slot, not after their place in the row, so 29 may stand to the left
  // of 24. Positions are compared in world coordinates, which hold whatever the parents are.
  const NodePtr ring = Find("luxury_29");
  const NodePtr piece = Find("luxury_24");
  ASSERT_TRUE(ring && piece);
  // The diamond ring's frame comes first in the display order and the submachine gun's third, on one row.
  EXPECT_LT(ring->convertToWorldSpace({}).x, piece->convertToWorldSpace({}).x);
  EXPECT_EQ(ring->convertToWorldSpace({}).y, piece->convertToWorldSpace({}).y);
  Shot("browse_luxury");
  Tap("luxury_24");
  Wait(0.5);
  EXPECT_TRUE(Shows(ItemData::GetItemConfig(gun).name)) << "the piece's tip";
}

TEST_F(Browse, GuardPagesTurnWithTheirArrows) {
  SCOutlineRoleEquipList answer = Answer("s1.甲");
  // The first guard type's second and third positions, the latter of order 0.
  answer.vo->shou_hu_shen_zhuang = {{.item_id = 7401, .quality = 3}, {.item_id = 7402, .quality = 0}};
  Push(answer);
  // The page is a local view, so it must outlast the open window. The window is closed at the end
  // of the test, before this goes out of scope.
  BrowseGuardEquipView page;  // the window has no tab for it
  ViewDef("Browse#GuardEquip").Open();
  Wait(1);
  EXPECT_FALSE(Find("btn_left"));
  EXPECT_THAT(Texts(), Has("神盔"));
  Shot("browse_guard");
  // Each order word stands 2 px right of its number's digits, one digit or two.
  const std::vector<NodePtr> words = FindAll("img_order");
  ASSERT_FALSE(words.empty());
  for (const NodePtr& word : words) {
    const Node* slot = word->getParent();
    // The number is a sibling of the word, found by its name within the same slot, so each word is
    // measured against its own number.
    NodePtr number;
    for (const NodePtr& child : slot->getChildren()) {
      if (child->getName() == "order_num") number = child;
    }
    ASSERT_TRUE(number);
    // The number node holds one row, and the row holds the digits. The last digit is the
    // rightmost, so the measure works for one digit or two.
    const std::vector<NodePtr> rows = number->getChildren();
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<NodePtr> digits = rows[0]->getChildren();
    ASSERT_FALSE(digits.empty());
    const NodePtr& last = digits.back();
    // A point at the digit's full width, turned into world coordinates, is its right edge. With
    // that edge at 100, the word may start between 101.5 and 102.5.
    const float digits_right = last->convertToWorldSpace({last->getContentSize().width, 0}).x;
    EXPECT_NEAR(word->convertToWorldSpace({}).x - digits_right, 2, 0.5f);
  }
  Tap("btn_right");
  Wait(1);
  EXPECT_TRUE(Find("btn_left"));
  // The tap above turned to page 2, and these two go on to pages 3 and 4, the last of the four.
  for (int page_index = 2; page_index < 4; ++page_index) {
    Tap("btn_right");
    Wait(1);
  }
  EXPECT_FALSE(Find("btn_right")) << "hidden on the last page";
  ViewDef("Browse").Close();
  Wait(0.5);
}

}  // namespace
}  // namespace tavo
