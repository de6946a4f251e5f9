/*
 * Plays the equipment pages of one role against the test server and checks the data, the texts and
 * the pictures that result. A test first sets up the role with Gm lines and given items, then
 * opens a page by its link or calls the controller, waits, and reads the outcome. Answers arrive
 * as messages, either from the server or fed in by Push, so a Wait stands between most actions and
 * their checks. The first tests read ReXueGodEquipData without a page; the later ones go through
 * the slot-compose, wing, battle-pet and master pages. The data object is reached through
 * Instance(), so what a message stores there is what the static getters read back.
 */
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/remind_manager.h"
#include "game/equip/equip_ctrl.h"
#include "game/rexue_god_equip/rexue_fuzhuang_views.h"
#include "game/rexue_god_equip/rexue_god_equip_ctrl.h"
#include "game/rexue_god_equip/rexue_god_equip_views.h"
#include "game/wing/wing_data.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "protocolcommon/protocol/protocol_206_god_equip.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

const KnownTables kTables{DominateSlotCfg, KillArrayEquipSynthesisCfg, SwingEquipSynthesisCfg, HeorEquipSynthesisCfg};

constexpr int kMasterStone = 7851;
constexpr int kKillArrayFragment = 7852;
constexpr int kMask1 = 7861;  // the first kill-array slot's piece, order 1
constexpr int kMask3 = 7881;  // order 3
constexpr int kWeaponFragment = 3468;
constexpr int kHandedDownWeapon1 = 7651;
constexpr int kHandedDownWeapon3 = 7671;  // the top of the chain

class GodEquipPieces : public PlayingTest {
 protected:
  ReXueGodEquipData& data() { return ReXueGodEquipData::Instance(); }
  // Gives the item first, because the request names the piece by the series of that one item and
  // not by its item id. The wait leaves time for the answer, so the next line of a test can count
  // on the piece being worn.
  void Wear(int item_id) {
    EquipCtrl::SendFitOutEquip(Give(item_id).series);
    Wait(0.5);
  }
  // Opens a window by a link whose parts, joined by #, lead from the window to the inner tab. A
  // failed ASSERT_TRUE here returns only from this helper; the calling test runs on.
  void OpenPage(const char* link) {
    ViewDef(link).Open();
    Wait(1.5);
    ASSERT_TRUE(ViewDef(link).IsOpen()) << link;
  }
  // An empty slot gives 0, so a comparison with an item id fails with a readable number instead of
  // dereferencing an empty reference.
  int WornAt(int slot) {
    const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(slot);
    return worn ? worn->item_id : 0;
  }
};

TEST_F(GodEquipPieces, AMasterResultSaysWhetherTheLevelRoseStayedOrFell) {
  std::vector<int> codes;
  auto listener =
      data().AddEventListener(ReXueGodEquipData::MASTER_WITH_RESULT, [&](int code) { codes.push_back(code); });
  // From level 0 the three messages rise to 3, stay at 3 and fall to 2, which gives the codes 1, 2
  // and 3 in that order. The listener has to be in place before the first of them. The last
  // message also leaves tmpaddrate at 100 * 2 = 200.
  for (const int level : {3, 3, 2}) Push(SCSetMasterLevel{.slot = 1, .level = level, .tmpaddrate = 100 * level});
  EXPECT_EQ(codes, (std::vector<int>{1, 2, 3}));
  // The message counts slots from 0 and the getters count from 1, so slot 1 of the message is read
  // as slot 2 here.
  EXPECT_EQ(ReXueGodEquipData::GetMasterLevelBySlot(2), 2);
  EXPECT_EQ(data().GetMasterLevelDataBySlot(2)->tmpaddrate, 200);
  Push(SCSetMasterAllLevel{});
  EXPECT_EQ(ReXueGodEquipData::GetMasterLevelBySlot(2), 2) << "an empty list changes nothing";
  // The badge is made of number pictures: the 2 in num_29_2 is the level, and num_29_ji follows
  // the same picture set. Slot 1, which no message touched, has an empty badge rather than a zero.
  const std::string badge = ReXueGodEquipData::GetMasterRichTextLevelBySlot(2);
  EXPECT_NE(badge.find("num_29_2"), std::string::npos) << badge;
  EXPECT_NE(badge.find("num_29_ji"), std::string::npos) << badge;
  EXPECT_EQ(ReXueGodEquipData::GetMasterRichTextLevelBySlot(1), "") << "level 0";
}

TEST_F(GodEquipPieces, TheMasterLevelsAttributesAndCapsComeFromTheTable) {
  // The result holds two lists, the attributes of the level asked for and those of the level after
  // it. Level 0 has only the second and level 30 only the first, while a slot outside the table
  // gives no result at all.
  const auto level0 = ReXueGodEquipData::GetMasterAttr(1, 0);
  ASSERT_TRUE(level0);
  EXPECT_TRUE(level0->now.empty());
  EXPECT_FALSE(level0->next.empty());
  EXPECT_TRUE(ReXueGodEquipData::GetMasterAttr(1, 30)->next.empty()) << "the top";
  EXPECT_FALSE(ReXueGodEquipData::GetMasterAttr(5, 1)) << "no slot 5";
  EXPECT_FALSE(ReXueGodEquipData::GetMasterLevelData(1, 0));
  EXPECT_EQ(ReXueGodEquipData::GetMasterJiePower(19), 0);

  Gm("@level 60");
  Wait(0.5);
  Wear(kMask1);
  data().SetMastWithGrainData(EquipSlot::itKillArrayShaPos);
  // The worn piece is of order 1, which carries ten levels. At level 10 the text for level 11
  // therefore speaks of the order instead of the cost: order 2 would raise the cap to 20.
  Gm("@master 1 10");
  Wait(0.5);
  const std::string capped = ReXueGodEquipData::GetMasterRichText(1, 11).value_or("");
  EXPECT_NE(capped.find("达到2阶，等级上限扩展至20级"), std::string::npos) << capped;
  // With stones in the bag, the 0 below comes from the missing order and not from a missing cost.
  // The same stones light the dot once the level is back at 3.
  Give(kMasterStone, 10);
  EXPECT_EQ(ReXueGodEquipData::GetMasterUpgRimed(), 0) << "level 11 asks for order 2";

  Gm("@master 1 3");
  Wait(0.5);
  EXPECT_EQ(ReXueGodEquipData::GetMasterUpgRimed(), 1);
  const std::string cost = ReXueGodEquipData::GetMasterRichText(1, 4).value_or("");
  EXPECT_NE(cost.find("成功率:"), std::string::npos) << cost;
  // The request counts slots from 0, so this raises the slot that the getter calls 1, from level 3
  // to 4.
  ReXueGodEquipCtrl::CSReqMaster(0);
  Wait(0.5);
  EXPECT_EQ(ReXueGodEquipData::GetMasterLevelBySlot(1), 4);
}

// A kill-array slot composes its first piece once the role has the first circle; the dot follows the bag.
TEST_F(GodEquipPieces, AnEmptyKillArraySlotComposesItsFirstPiece) {
  Gm("@level 60");
  Wait(0.5);
  // The fragments are in the bag before the circle is reached, so the circle is the one thing that
  // changes between the dot's 0 and its 1.
  Give(kKillArrayFragment, 10);
  Wait(0.5);
  EXPECT_EQ(ReXueGodEquipData::GetMasterAvdRimed(), 0) << "circle 0";
  Gm("@circle 1");
  Wait(0.5);
  EXPECT_EQ(ReXueGodEquipData::GetMasterAvdRimed(), 1);
  ReXueGodEquipCtrl::ReqComspoeEquip(9, EquipSlot::itKillArrayShaPos);
  Wait(0.5);
  // No Wear call comes in between: the composed piece goes straight into the slot that the request
  // named.
  EXPECT_EQ(WornAt(EquipSlot::itKillArrayShaPos), kMask1);
  EXPECT_GT(ReXueGodEquipData::GetMasterJiePower(EquipSlot::itKillArrayShaPos), 0);
}

TEST_F(GodEquipPieces, TheHandedDownPageComposesTheSlotsNextPiece) {
  Gm("@level 60");
  Wait(0.5);
  Give(kWeaponFragment, 10);
  OpenPage("RexueGodEquip#Chuanshi#ChuanshiChild");
  EXPECT_THAT(Texts(), Has("一阶传世神兵"));
  EXPECT_THAT(Texts(), Has("(10/10)"));
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(WornAt(EquipSlot::itHandedDownWeaponPos), kHandedDownWeapon1);
  // The compose used up all ten fragments, and the page has moved on to the next piece, which
  // costs 20. The button stays visible although nothing of that cost is covered.
  EXPECT_THAT(Texts(), Has("二阶传世神兵"));
  EXPECT_THAT(Texts(), Has("(0/20)"));
  EXPECT_TRUE(Find("btn_1")->isVisible());

  // A better piece in the bag goes on with a tap on its slot.
  Give(kHandedDownWeapon3);
  Tap("ph_equip_list/item_1");
  Wait(1);
  EXPECT_EQ(WornAt(EquipSlot::itHandedDownWeaponPos), kHandedDownWeapon3);
  EXPECT_THAT(Texts(), Has("已达最高等级")) << "the top of the chain";
  EXPECT_THAT(ShownPictures(*Find("ph_cell_3")), testing::Contains("cell_unopen")) << "no product past the top";
  Shot("god_equip_handed_down_top");
}

// The handed-down weapon shows on the role without its wing, the warm-blood sword with it; the weapon's upper layer
// stands over the window frame while the window is open.
TEST_F(GodEquipPieces, TheFigurePreviewsTheWeaponAndLiftsItsUpperLayer) {
  Gm("@level 60");
  // The enum's number is written into the line, so the command follows the enum if its values
  // shift. Wing 3 is set so that the 0 in the first preview below shows the wing being left out,
  // not a role that has none.
  Gm("@attr " + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_WING_APPEARANCE)) + " 3");
  Wait(0.5);
  OpenPage("RexueGodEquip#Chuanshi#ChuanshiChild");
  // The view object is dereferenced and cast without a check, so the page has to be open by now
  // and has to be of this type.
  auto& handed_down = static_cast<RexueSlotComposeView&>(*ViewDef("RexueGodEquip#Chuanshi#ChuanshiChild").view_obj);
  ASSERT_EQ(handed_down.SelectedSlot(), EquipSlot::itHandedDownWeaponPos);
  ASSERT_TRUE(handed_down.PreviewLook());
  EXPECT_EQ(handed_down.PreviewLook()->wing, 0);
  EXPECT_EQ(handed_down.PreviewLook()->weapon, 12) << "the piece the slot's row makes, a sword";
  // The pointer is kept past the change of page, because the check below asks the same node
  // whether it was hidden.
  const NodePtr weapon = handed_down.LiftedWeapon();
  ASSERT_TRUE(weapon);
  EXPECT_TRUE(weapon->isVisible());
  EXPECT_FLOAT_EQ(weapon->getScale(), 0.8f);
  EXPECT_TRUE(Visible("layout_1")) << "the suit skill of the weapon";
  EXPECT_THAT(ShownPictures(*Find("layout_1")), testing::Contains("1")) << "its icon";
  Shot("god_equip_handed_down_figure");

  OpenPage("RexueGodEquip#RexueEquip#Advanced");
  EXPECT_FALSE(weapon->isVisible()) << "hidden with its page";
  auto& warm_blood = static_cast<RexueSlotComposeView&>(*ViewDef("RexueGodEquip#RexueEquip#Advanced").view_obj);
  Tap("ph_equip_1");  // the divine sword
  Wait(0.5);
  ASSERT_EQ(warm_blood.SelectedSlot(), EquipSlot::itWarmBloodDivineswordPos);
  ASSERT_TRUE(warm_blood.PreviewLook());
  EXPECT_EQ(warm_blood.PreviewLook()->wing, 3) << "the role's own wing";
  Tap("ph_equip_3");
  Wait(0.5);
  EXPECT_FALSE(warm_blood.PreviewLook()) << "an effect for the other slots";
}

// A needed count of 0 never reads as covered, and the fifth cell is chosen first.
TEST_F(GodEquipPieces, TheWarmBloodPageOpensOnItsFifthSlot) {
  Gm("@level 60");
  Wait(0.5);
  OpenPage("RexueGodEquip#RexueEquip#Advanced");
  auto& page = static_cast<RexueSlotComposeView&>(*ViewDef("RexueGodEquip#RexueEquip#Advanced").view_obj);
  EXPECT_EQ(page.SelectedSlot(), EquipSlot::itWarmBloodShieldPos);
  EXPECT_THAT(Texts(), Has("(0/5)"));
  Tap("ph_equip_3");  // the elbow pads
  Wait(0.5);
  EXPECT_EQ(page.SelectedSlot(), EquipSlot::itWarmBloodElbowPadsPos);
  Shot("god_equip_warm_blood");
}

// An empty cell's picture names what its slot holds, and the piece it composes is that kind.
TEST_F(GodEquipPieces, AWarmBloodCellNamesThePieceItComposes) {
  Gm("@level 60");
  Wait(0.5);
  OpenPage("RexueGodEquip#RexueEquip#Advanced");
  const struct {
    const char* cell;
    const char* word;
    const char* product;
  } kCases[] = {
      {"ph_equip_3", "word_12", "1阶热血护肘"}, {"ph_equip_4", "word_18", "1阶热血护肩"},
      {"ph_equip_5", "word_19", "1阶热血护膝"}, {"ph_equip_6", "word_17", "1阶热血吊坠"},
      {"ph_equip_7", "word_15", "1阶热血战鼓"},
  };
  // The product's name is looked for in the texts of the whole screen, so the cell must be tapped
  // first to make its slot the chosen one. The picture is looked for inside the cell alone.
  for (const auto& c : kCases) {
    Tap(c.cell);
    Wait(0.5);
    EXPECT_THAT(ShownPictures(*Find(c.cell)), testing::Contains(c.word)) << c.cell;
    EXPECT_THAT(Texts(), Has(c.product)) << c.cell;
  }
}

// The wing page lists the group's four sub-slots; a row withheld for the role's circle shows that circle in red.
TEST_F(GodEquipPieces, TheWingPageKeepsTheRowAcrossItsGroups) {
  Gm("@level 50");
  Wait(0.5);
  OpenPage("RexueGodEquip#ReXueFuzhuang#WingEquip");
  auto& child =
      static_cast<RexueWingEquipChildView&>(*ViewDef("RexueGodEquip#ReXueFuzhuang#WingEquip#ViceEquip").view_obj);
  EXPECT_EQ(child.SelectSlot(), 0);
  EXPECT_THAT(Texts(), Has("需要等级:")) << "the first piece waits for level 60";
  EXPECT_THAT(Texts(), Has("60级"));
  EXPECT_THAT(Texts(), testing::Not(Has("等级已经最高")));
  Gm("@level 60");
  Wait(0.5);
  // The fragments cover the whole cost, as the 10/10 below shows, so the disabled button and the
  // dot's 0 are due to the circle alone.
  Give(7853, 10);
  EXPECT_THAT(Texts(), testing::Not(Has("等级已经最高"))) << "an empty slot has reached no top";
  EXPECT_THAT(Texts(), Has("1转")) << "the first piece asks for the first circle";
  EXPECT_FALSE(Enabled("btn_avd"));
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::WingViceCompose), 0) << "nor lights a dot";
  Gm("@circle 1");
  Wait(0.5);
  Tap("ph_list/item_2");
  Wait(0.5);
  EXPECT_EQ(child.SelectSlot(), 1);
  EXPECT_THAT(Texts(), Has("(10/10)"));
  EXPECT_THAT(Texts(), Has("合 成"));
  EXPECT_THAT(Texts(), testing::Not(Has("进阶消耗"))) << "the costs' header names no advance beside 合 成";
  Shot("god_equip_wing_compose");
  Gm("@winglevel 1");
  Wait(0.5);
  Tap("btn_avd");
  Wait(1);
  EXPECT_TRUE(WingData::GetViceEquip(1)) << "the piece goes onto the wing";
  Tap("tab_2");
  Wait(1);
  // The slot runs through all groups, four rows to a group and counted from 0: the second group's
  // second row is 1 * 4 + 1 = 5. Changing the tab keeps the row.
  EXPECT_EQ(child.SelectSlot(), 5) << "row 2 of the god group";
  ViewDef("RexueGodEquip").Close();
  Wait(0.5);
  OpenPage("RexueGodEquip#ReXueFuzhuang#WingEquip");
  auto& page = static_cast<RexueWingComposeView&>(*ViewDef("RexueGodEquip#ReXueFuzhuang#WingEquip").view_obj);
  EXPECT_EQ(page.SelectIndex(), 1) << "the first row again at every showing";
  // The remainder by 4 is the row within its group, so this holds whichever group is showing.
  EXPECT_EQ(child.SelectSlot() % 4, 0);
}

// The battle pet's rows are not gated: a higher circle only colours the line.
TEST_F(GodEquipPieces, TheBattlePetPageShowsItsGroupsRows) {
  Gm("@level 60");
  Gm("@herolevel 10");
  Wait(0.5);
  // The pet wears the piece before the page opens, and the page counts it towards the first cost
  // although it is not in the bag.
  Gm("@heroequip 7501");
  Give(7854, 20);
  OpenPage("RexueGodEquip#ReXueFuzhuang#ZhanChongCompose");
  EXPECT_THAT(Texts(), Has("青铜铃铛"));
  EXPECT_THAT(Texts(), Has("1/1")) << "the worn piece is the first cost";
  EXPECT_THAT(Texts(), Has("20/20"));
  EXPECT_THAT(Texts(), Has("进阶"));
  EXPECT_THAT(Texts(), testing::Not(Has("合成消耗"))) << "the costs' header names no compose beside 进阶";
  Shot("god_equip_pet_gear");
  Gm("@addmoney 0 50000");
  Wait(0.5);
  Tap("btn_common_compose");
  Wait(1);
  const ZhangchongData* pet = ZhanjiangCtrl::GetData(HERO_TYPE::ZC);
  ASSERT_TRUE(pet && pet->GetOwnedEquipList(1));
  // The compose replaces the worn 7501 with 7509 in the same place. No circle was given to the
  // role in this test, unlike the wing page's.
  EXPECT_EQ(pet->GetOwnedEquipList(1)->item_id, 7509) << "the server decides on the circle, and allows it";
}

TEST_F(GodEquipPieces, TheMasterPagesFollowTheChosenSlot) {
  Gm("@level 60");
  Wait(0.5);
  Wear(kMask1);
  Give(kMasterStone, 3);
  OpenPage("RexueGodEquip#ReXueFuzhuang#MasterWith");
  // Only the outer tab was named in the link; its Upgrade page opens along with it.
  EXPECT_TRUE(ViewDef("RexueGodEquip#ReXueFuzhuang#MasterWith#Upgrade").IsOpen());
  EXPECT_THAT(Texts(), Has("一阶杀阵面甲"));
  EXPECT_THAT(Texts(), Has("无")) << "level 0 has no attributes yet";
  EXPECT_THAT(ShownPictures(*Find("ph_list/item_1")), testing::Contains("img9_316_select")) << "the chosen row's frame";
  // The tab's dot stands 20 in from the right of a tab and 15 below its top.
  const NodePtr dot = Find("ph_tabbar/tab_1/remind_img");
  ASSERT_TRUE(dot && dot->isVisible());
  EXPECT_FLOAT_EQ(dot->getPosition().x, 128 - 20);
  // Heights are measured upwards from the tab's bottom edge, so 15 below the top of a tab 42 high
  // is 27. The x is 128 - 20 = 108.
  EXPECT_FLOAT_EQ(dot->getPosition().y, 42 - 15);
  Shot("god_equip_master_upgrade");
  Tap("btn_upg");
  Wait(1);
  EXPECT_EQ(ReXueGodEquipData::GetMasterLevelBySlot(1), 1);
  // The row that said "无" now holds the first attribute, flush left as the one below it.
  std::vector<RichHAlignment> alignments;
  // The first row is reused: it held a lone word and now holds an attribute, so its alignment has
  // to change with its content. The second row is the one to compare it with.
  for (const char* row : {"ph_now_list/item_1/rich_text", "ph_now_list/item_2/rich_text"}) {
    const auto text = std::dynamic_pointer_cast<XRichText>(Find(row));
    ASSERT_TRUE(text) << row;
    alignments.push_back(text->getHorizontalAlignment());
  }
  EXPECT_THAT(alignments, testing::Each(RichHAlignment::HA_LEFT));
  Tap("ph_list/item_2");
  Wait(0.5);
  EXPECT_FALSE(dynamic_cast<XButton&>(*Find("btn_upg")).isEnabled()) << "nothing worn in the second slot";
  ViewDef("MasterWithSomwWith").Open();
  Wait(1);
  EXPECT_TRUE(ViewDef("MasterWithSomwWith").IsOpen());
  Shot("god_equip_master_pieces");
}

// The power of a slot that has levels is not a gain when the window opens on it again after its release.
TEST_F(GodEquipPieces, TheMasterPowerOfAReopenedPageDoesNotRise) {
  Gm("@level 60");
  Wait(0.5);
  Wear(kMask1);
  Give(kMasterStone, 3);
  OpenPage("RexueGodEquip#ReXueFuzhuang#MasterWith");
  Tap("btn_upg");
  Wait(3);
  // The level has to be there before the window closes, since the test is about power that already
  // exists when the page opens again.
  ASSERT_EQ(ReXueGodEquipData::GetMasterLevelBySlot(1), 1);
  ViewDef("RexueGodEquip").Close();
  Wait(0.5);
  // The links run from the innermost page out to the window, so each view is released before the
  // one that contains it. A link that has no view object is skipped.
  for (const char* link : {"RexueGodEquip#ReXueFuzhuang#MasterWith#Upgrade", "RexueGodEquip#ReXueFuzhuang#MasterWith",
                           "RexueGodEquip#ReXueFuzhuang", "RexueGodEquip"}) {
    if (View* view = ViewDef(link).view_obj) view->Release();
  }
  OpenPage("RexueGodEquip#ReXueFuzhuang#MasterWith");
  Wait(0.5);
  // The search starts at the button's parent, so a rise picture elsewhere on the screen does not
  // count.
  Node* page = Find("btn_upg")->getParent();
  EXPECT_THAT(ShownPictures(*page), testing::Not(testing::Contains(testing::HasSubstr("num_3_up"))))
      << "no rise is shown: the power was there before";
}

}  // namespace
}  // namespace tavo
