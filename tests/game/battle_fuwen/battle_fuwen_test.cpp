#include <gmock/gmock.h>

#include "config/battle_fuwen_cfg.h"
#include "config/compose_cfg.h"
#include "engine/touch.h"
#include "engine/widgets/x_page_view.h"
#include "game/babel/babel_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/battle_fuwen/battle_fuwen_ctrl.h"
#include "game/battle_fuwen/battle_fuwen_views.h"
#include "game/common/color.h"
#include "game/common/remind_manager.h"
#include "game/common/tip_hub.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_215_artifacts.h"
#include "sandbox/inventory.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

const KnownTables kTables{BattlePatternCfg, BattlePatternLevelCfg, BattlePatternJobCfg};

// A rune of type 1 to 18 and quality 1 to 5.
constexpr int Rune(int type, int quality) { return 2563 + (quality - 1) * 18 + (type - 1); }
constexpr int kExchangeCost = 2653;

class BattleRunes : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 70");
    Wait(0.2);
  }
  void Floors(int floors) {
    Gm("@babel " + std::to_string(floors));
    Wait(0.3);
  }
  void Wear(int slot, int item_id, int level = 1) {
    Gm("@battlerune " + std::to_string(slot) + " " + std::to_string(item_id) + " " + std::to_string(level));
    Wait(0.3);
  }
  ItemRef Bag(int item_id) {
    const auto stacks = BagData::Instance().GetDataByItemId(item_id);
    return stacks.empty() ? nullptr : stacks.front();
  }
  static int Remind(const char* name) {
    RemindManager::Instance().DoRemind(name);
    return RemindManager::Instance().GetRemind(name);
  }
  static std::vector<int> Ids(const std::vector<ItemRef>& runes) {
    std::vector<int> ids;
    for (const ItemRef& rune : runes) ids.push_back(rune->item_id);
    return ids;
  }
};

TEST(TowerFloors, FloorsGoTenToAHeaven) {
  for (const auto& [floors, heaven, floor] :
       std::vector<std::tuple<int, int, int>>{{0, 1, 0}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {25, 3, 5}}) {
    EXPECT_EQ(BabelData::GetChangeLevel(floors), std::make_pair(heaven, floor)) << floors;
  }
  EXPECT_EQ(BabelData::GetChangeLevel(), std::make_pair(1, 1));
}

// The overview lists every rune by type, one line a type and its five qualities; the last fifteen lines list types 4
// to 18 again.
TEST_F(BattleRunes, TheOverviewShowsEachTypeInItsFiveQualities) {
  const auto ids = [](const std::vector<Award>& row) {
    std::vector<int> shown;
    for (const Award& entry : row) shown.push_back(entry.id);
    return shown;
  };
  const auto rows = BattleFuwenData::GetZhanWenViewList();
  ASSERT_EQ(rows.size(), 33u);
  EXPECT_THAT(ids(rows[0]), ElementsAre(Rune(1, 1), Rune(1, 2), Rune(1, 3), Rune(1, 4), Rune(1, 5)));
  EXPECT_THAT(ids(rows[17]), ElementsAre(2580, 2598, 2616, 2634, 2652));
  for (int line = 19; line <= 33; ++line) EXPECT_EQ(ids(rows[line - 1]), ids(rows[line - 16])) << line;
  ViewDef("ShowAllZhanwen").Open();
  Wait(0.5);
  EXPECT_THAT(Texts(), Has(ItemData::GetItemName(Rune(1, 1)) + " LV.1"));
  // Each window of the runes is one object that the others can reach.
  EXPECT_EQ(ShowAllZhanwenView::Instance(), ViewDef("ShowAllZhanwen").view_obj);
  EXPECT_EQ(ReplaceZhanwenView::Instance(), ViewDef("ReplaceZhanwen").view_obj);
  EXPECT_EQ(DecoposeChildView::Instance(), ViewDef("DecomposeZhanwen").view_obj);
}

TEST_F(BattleRunes, SlotsOpenAtTheirFloorsAndARuneGoesWhereItBeats) {
  EXPECT_TRUE(BattleFuwenData::CheckIsLock(1));
  Floors(5);
  EXPECT_FALSE(BattleFuwenData::CheckIsLock(5));
  EXPECT_TRUE(BattleFuwenData::CheckIsLock(6));
  EXPECT_EQ(BattleFuwenEquipView::OpenPages(), 1);
  Floors(10);
  EXPECT_EQ(BattleFuwenEquipView::OpenPages(), 2);

  // Two open empty slots of the first band: the later one is chosen.
  Floors(2);
  EXPECT_EQ(BattleFuwenData::CheckIsWearable(ItemDataWrapper{.item_id = Rune(3, 1)}), 2);
  Wear(1, Rune(3, 2));
  // The slot that wears the type decides, whichever slot the page has selected.
  BattleFuwenData::Instance().SetSelectSlot(2);
  EXPECT_EQ(BattleFuwenData::CheckIsWearable(ItemDataWrapper{.item_id = Rune(3, 2), .durability = 5}), std::nullopt)
      << "equal quality is no better, whatever the level";
  EXPECT_EQ(BattleFuwenData::CheckIsWearable(ItemDataWrapper{.item_id = Rune(3, 3)}), 1);
  EXPECT_TRUE(BattleFuwenData::CheckIsConflictId(Rune(3, 1), 2));
  EXPECT_FALSE(BattleFuwenData::CheckIsConflictId(Rune(3, 1), 1));
  EXPECT_EQ(BattleFuwenData::CheckIsWearable(ItemDataWrapper{.item_id = Rune(8, 5)}), std::nullopt)
      << "no open slot of the second band";

  // The real request puts the best of the band onto the selected empty slot.
  Give(Rune(4, 1));
  Give(Rune(5, 4));
  DismissItemOffers();
  EXPECT_THAT(Ids(BattleFuwenData::IsBestEquipList(2)), ElementsAre(Rune(5, 4), Rune(4, 1)));
  BattleFuwenData::SendCloth(*BattleFuwenData::IsBestEquipList(2).front(), 2);
  Wait(0.3);
  ASSERT_TRUE(BattleFuwenData::GetWorn(2));
  EXPECT_EQ(BattleFuwenData::GetWorn(2)->item_id, Rune(5, 4));
}

TEST_F(BattleRunes, LevelsCostEssenceUntilTheTopAndTheReplaceSwapsTheRune) {
  Floors(1);
  Wear(1, Rune(1, 1), 9);
  BattleFuwenData::Instance().SetSelectSlot(1);
  const ItemRef worn = BattleFuwenData::GetWorn(1);
  EXPECT_EQ(BattleFuwenData::GetUpNeed(*worn), 20 * 9);
  EXPECT_EQ(BattleFuwenData::Instance().GetCurrCanUpgrade(), 0);
  Gm("@runeessence 500");
  Wait(0.3);
  EXPECT_EQ(BattleFuwenData::Instance().GetCurrCanUpgrade(), 1);
  BattleFuwenData::SendUpLevel();
  Wait(0.3);
  EXPECT_EQ(BattleFuwenData::GetLevel(*BattleFuwenData::GetWorn(1)), 10);
  EXPECT_EQ(BattleFuwenData::Instance().GetZhanwenJinghuaNum(), 500 - 180);
  EXPECT_EQ(BattleFuwenData::GetUpNeed(*BattleFuwenData::GetWorn(1)), 0) << "the top level";
  EXPECT_EQ(BattleFuwenEquipView::JinghuaText(BattleFuwenData::GetWorn(1)), "当前战纹已到达最高级");
  EXPECT_EQ(BattleFuwenData::GetNextShowAttr(*BattleFuwenData::GetWorn(1)),
            BattleFuwenData::GetShowAttr(*BattleFuwenData::GetWorn(1)));

  Give(Rune(1, 3));
  DismissItemOffers();
  EXPECT_EQ(BattleFuwenData::Instance().GetCurrHaveBetter(), 1);
  BattleFuwenData::SendCloth(*Bag(Rune(1, 3)));
  Wait(0.3);
  EXPECT_EQ(BattleFuwenData::GetWorn(1)->item_id, Rune(1, 3));
  EXPECT_TRUE(Bag(Rune(1, 1))) << "the old rune came back";
}

// A bag change keeps what the player unmarked, marks a new rune by the chosen series and forgets what left.
TEST_F(BattleRunes, DecomposeMarksSurviveABagChangeAndDecomposingCreditsEssence) {
  Floors(6);
  Wear(1, Rune(1, 4));
  Wear(2, Rune(2, 2));
  for (const int id : {Rune(1, 1), Rune(1, 3), Rune(2, 1), Rune(2, 3), Rune(6, 1)}) Give(id);
  DismissItemOffers();
  // Runes of a type that no slot wears, or better than the one worn, are not surplus.
  EXPECT_THAT(Ids(BattleFuwenData::GetShowBattleLineList()), UnorderedElementsAre(Rune(1, 1), Rune(1, 3), Rune(2, 1)));
  EXPECT_EQ(Remind(RemindName::BattleFuwenDecopose), 1);
  // Type 1 is worn at quality 4: its qualities up to 4 are surplus, 5 is not; type 6 is worn nowhere.
  for (const auto& [type, quality, surplus] : {std::tuple{1, 4, true}, {1, 5, false}, {2, 2, true}, {6, 1, false}}) {
    EXPECT_EQ(DecomposeZhanwenView::ShowCellSelect(type, quality), surplus) << type << "/" << quality;
  }

  ViewDef("CardHandlebook#BattleFuwen#FuwenDecompose").Open();
  Wait(1.5);
  BattleFuwenData& data = BattleFuwenData::Instance();
  EXPECT_EQ(data.GetDecomposeList().size(), 3u) << "every listed rune is marked at first";
  data.DeleteDecomseData(*Bag(Rune(1, 3)));
  Give(Rune(2, 2));  // a new surplus rune
  DismissItemOffers();
  Wait(0.3);
  EXPECT_FALSE(data.CheckIsInDecomposeList(Bag(Rune(1, 3))->series)) << "the unmark stays";
  EXPECT_TRUE(data.CheckIsInDecomposeList(Bag(Rune(2, 2))->series));
  EXPECT_EQ(data.GetDecomposeList().size(), 3u);
  Shot("battle_fuwen_decompose");

  // The series picker, built on its first opening, chooses its first series at once: quality 1 and below are
  // marked, and the picker stays open for another choice; a new rune then follows that choice.
  ViewDef("DecomposeZhanwen").Open();
  Wait(0.5);
  EXPECT_TRUE(ViewDef("DecomposeZhanwen").IsOpen());
  EXPECT_EQ(data.GetDecomposeList().size(), 2u);
  const NodePtr series = Find("ring_name");
  ASSERT_TRUE(series);
  EXPECT_EQ(series->getShownText(), "优秀系列");
  EXPECT_EQ(series->getColor(), COLOR3B::GREEN) << "the series in the shared colour of its quality";
  ViewDef("DecomposeZhanwen").Close();
  Give(Rune(1, 2));
  DismissItemOffers();
  Wait(0.3);
  EXPECT_FALSE(data.CheckIsInDecomposeList(Bag(Rune(1, 2))->series));

  TestNet net;
  BattleFuwenData::SendDecompose();
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSDecomposeBattleFuwenReq>().decompose_item_list.size(), 2u);
  EXPECT_EQ(data.GetZhanwenJinghuaNum(), 10 + 10) << "two runes of quality 1 at level 1";
  EXPECT_FALSE(Bag(Rune(1, 1)));
  EXPECT_TRUE(Bag(Rune(1, 3)));

  // Decomposing nothing loses nothing.
  const size_t before = BagData::Instance().GetBagBattleLineList().size();
  BattleFuwenCtrl::SendDecomposeBattleFuwenReq({});
  Wait(0.3);
  EXPECT_EQ(BagData::Instance().GetBagBattleLineList().size(), before);
  EXPECT_EQ(data.GetZhanwenJinghuaNum(), 20);
}

// The exchange takes the exact cost, so its dot lights from there; a closed entry lights nothing.
TEST_F(BattleRunes, TheExchangeDotNeedsTheCostOfAnOpenEntry) {
  Floors(1);
  EXPECT_TRUE(BattleFuwenData::ExchangeIsLock().empty()) << "an entry of tower limit 1 opens above 1 floor";
  sandbox::GiveItem(server(), role(), kExchangeCost, 10);
  Wait(0.3);
  EXPECT_EQ(Remind(RemindName::BattleFuwenExchange), 0) << "the entries are closed";
  Floors(2);
  ASSERT_EQ(BattleFuwenData::ExchangeIsLock().size(), 2u);
  EXPECT_EQ(BattleFuwenData::ExchangeIsLock().front().index, 1);
  EXPECT_EQ(Remind(RemindName::BattleFuwenExchange), 0) << "10 pays the first entry exactly, which lights nothing";
  sandbox::GiveItem(server(), role(), kExchangeCost, 1);
  Wait(0.3);
  EXPECT_EQ(Remind(RemindName::BattleFuwenExchange), 1) << "one more than the cost";

  ViewDef("CardHandlebook#BattleFuwen#FuwenExchange").Open();
  Wait(1.5);
  EXPECT_THAT(Texts(), testing::Contains("战纹碎片 : 11/10"));
  Shot("battle_fuwen_exchange");
  Tap("btn_change");
  Wait(0.5);
  ASSERT_TRUE(Bag(Rune(1, 2))) << "the first entry's rune";
  EXPECT_EQ(Bag(Rune(1, 2))->durability, 1) << "at level 1";
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kExchangeCost), 1);
}

// A floor cleared in the tower opens exchange entries, and the tab's dot is counted again without waiting for the
// bag to change.
TEST_F(BattleRunes, TheTowerRecountsTheExchangeDot) {
  Floors(1);
  sandbox::GiveItem(server(), role(), kExchangeCost, 11);
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::BattleFuwenExchange), 0) << "the entries are closed";
  Floors(2);
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::BattleFuwenExchange), 1);
}

// Each type raises what its name says, and its tip names its position; the attack rune raises the attack of the
// wearer's profession. A rune is drawn in the grade of its quality, whose colour the decompose page's series wears.
TEST_F(BattleRunes, EachTypeRaisesWhatItsNameSays) {
  const std::vector<std::tuple<int, std::string, std::vector<std::string>>> kTypes{
      {1, "攻击", {"物理攻击"}},  {2, "生命", {"生命上限"}},  {3, "防御", {"物理防御"}},
      {4, "暴击", {"暴击率"}},    {5, "破甲", {"破甲"}},      {6, "吸血", {"吸血比例"}},
      {7, "命中", {"准确"}},      {8, "闪避", {"敏捷"}},      {9, "韧性", {"抗暴率"}},
      {10, "神圣", {"神圣伤害"}}, {11, "坚韧", {"护甲"}},     {12, "迅捷", {"准确", "敏捷"}},
      {13, "狂暴", {"暴击伤害"}}, {14, "守护", {"魔法防御"}}, {15, "不灭", {"生命上限", "致命抵抗"}},
      {16, "穿透", {"忽视防御"}}, {17, "天罚", {"真实伤害"}}, {18, "苍穹", {"物理攻击", "生命上限"}},
  };
  const auto names = [](const AttrList& attrs, std::optional<int> prof = {}) {
    std::vector<std::string> names;
    for (const AttrRow& row : RoleData::FormatRoleAttrStr(attrs, true, prof)) names.push_back(row.type_str);
    return names;
  };
  for (const auto& [type, word, attrs] : kTypes) {
    SCOPED_TRACE(type);
    EXPECT_THAT(ItemData::GetItemConfig(Rune(type, 4)).name, testing::HasSubstr(word));
    for (int quality = 1; quality <= 5; ++quality) {
      EXPECT_EQ(ItemData::GetItemConfig(Rune(type, quality)).showQuality, quality);
    }
    const TipHub::TipRune tip = TipHub::RuneOf({.item_id = Rune(type, 4)});
    EXPECT_EQ(tip.position, word + "位");
    EXPECT_EQ(tip.kind, type <= 3 ? "基础战纹" : "特殊战纹");
    EXPECT_EQ(names(BattleFuwenData::GetZhanwenAttr(Rune(type, 4), 1)), attrs);
    EXPECT_GT(BattleFuwenData::GetAttrSetScore(ItemDataWrapper{.item_id = Rune(type, 4)}),
              BattleFuwenData::GetAttrSetScore(ItemDataWrapper{.item_id = Rune(type, 3)}))
        << "a higher quality scores higher";
  }
  for (const auto& [prof, file, attack] : std::vector<std::tuple<int, const char*, std::string>>{
           {1, "warrior", "物理攻击"}, {2, "Master", "魔法攻击"}, {3, "Taoist", "道术攻击"}}) {
    const auto table = FindConfig(BattlePatternJobCfg, file);
    ASSERT_TRUE(table) << file;
    EXPECT_EQ(names(table->at(0).at(3).attrs.at(0), prof), std::vector<std::string>{attack}) << file;
  }
}

// The selection frame comes with the first tap on a slot, and moves with the taps after it.
TEST_F(BattleRunes, TheSelectionFrameFollowsTheTappedSlot) {
  Floors(6);
  ViewDef("CardHandlebook#BattleFuwen#FuwenEquip").Open();
  Wait(1.5);
  auto* page = dynamic_cast<BattleFuwenEquipView*>(ViewDef("CardHandlebook#BattleFuwen#FuwenEquip").view_obj);
  ASSERT_NE(page, nullptr);
  const auto frames = [this] {
    return std::ranges::count(ShownPictures(*Find("layout_zhanwen")), std::string("cell_select_bg"));
  };
  EXPECT_EQ(frames(), 0) << "no frame before a tap";
  for (const int slot : {2, 3}) {
    page->OnClickSlot(slot);
    Wait(0.3);
    EXPECT_EQ(BattleFuwenData::Instance().GetSelectSlot(), slot);
    EXPECT_EQ(page->FramedSlot(), slot);
    EXPECT_EQ(frames(), 1) << slot;
  }
}

// A weaker rune lowers the shown total at once.
TEST_F(BattleRunes, ThePageShowsTheLowerTotalAfterAWeakerRune) {
  Floors(6);
  Wear(1, Rune(1, 5), 5);
  ViewDef("CardHandlebook#BattleFuwen#FuwenEquip").Open();
  Wait(1.5);
  auto* page = dynamic_cast<BattleFuwenEquipView*>(ViewDef("CardHandlebook#BattleFuwen#FuwenEquip").view_obj);
  ASSERT_NE(page, nullptr);
  const int64_t strong = page->ShownPower();
  EXPECT_EQ(strong, BattleFuwenEquipView::TotalPower());
  EXPECT_GT(strong, 0);
  Shot("battle_fuwen_equip");
  Wear(1, Rune(1, 1), 1);
  Wait(0.5);
  EXPECT_LT(page->ShownPower(), strong);
  EXPECT_EQ(page->ShownPower(), BattleFuwenEquipView::TotalPower());

  // A closed slot asks to go to the tower.
  BattleFuwenData::Instance().SetSelectSlot(1);
  Floors(0);
  Wait(0.3);
  EXPECT_TRUE(BattleFuwenData::CheckIsLock(1));
}

// Each page of the slot grid has its own six slots: a slot of the next page does not keep the frame of the rune
// before it.
TEST_F(BattleRunes, AnEmptyOrClosedSlotShowsThePlainFrameOnEveryPage) {
  Floors(10);
  Wear(1, Rune(1, 5));
  Wear(2, Rune(2, 5));
  ViewDef("CardHandlebook#BattleFuwen#FuwenEquip").Open();
  Wait(1.5);
  const auto frame_of = [this](const std::string& cell) { return ShownPictures(*Find(cell)); };
  EXPECT_THAT(frame_of("item_1/ph_zw_item_1"), Contains(StartsWith("cell_quality_")));
  Tap("btn_right");
  Wait(0.3);
  for (const char* cell : {"item_2/ph_zw_item_1", "item_2/ph_zw_item_2"}) {
    SCOPED_TRACE(cell);
    EXPECT_THAT(frame_of(cell), Contains("cell_100"));
    EXPECT_THAT(frame_of(cell), Not(Contains(StartsWith("cell_quality_"))));
  }
  EXPECT_THAT(frame_of("item_2/ph_zw_item_2"), Contains("cell_unopen")) << "slot 8 opens at 12 floors";
}

// The slots are a grid of one page of six a cell, turned by a drag or by the arrows; an arrow pressed while the grid
// still moves is ignored.
TEST_F(BattleRunes, TheSlotPagesTurnByDragAndTheArrowsWaitForTheGridToRest) {
  Floors(6);
  ViewDef("CardHandlebook#BattleFuwen#FuwenEquip").Open();
  Wait(1.5);
  auto* page = dynamic_cast<BattleFuwenEquipView*>(ViewDef("CardHandlebook#BattleFuwen#FuwenEquip").view_obj);
  ASSERT_NE(page, nullptr);
  const auto grid = std::dynamic_pointer_cast<XPageView>(Find("ph_zw_grid"));
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->getPageCount(), 2) << "slot 6 is open";
  Floors(20);
  EXPECT_EQ(grid->getPageCount(), 3) << "slot 12 is open";
  const auto picture = [this] { return ShownPictures(*Find("battle_img")); };
  EXPECT_THAT(picture(), ElementsAre("battle_img_1"));
  EXPECT_FALSE(Visible("btn_left"));

  // A second press while the grid is still on its way to page 2, after the button would take another click, goes
  // nowhere.
  const Vec2 right = Find("btn_right")->getWorldBoundingBox().Center();
  Touch(TouchPhase::Began, right);
  Touch(TouchPhase::Ended, right);
  Wait(XUI::kClickInterval + 0.02);
  ASSERT_TRUE(grid->isScrolling());
  Touch(TouchPhase::Began, right);
  Touch(TouchPhase::Ended, right);
  Wait(1);
  EXPECT_EQ(page->GetPageIndex(), 2);
  EXPECT_EQ(grid->getCurPageIndex(), 1);
  EXPECT_THAT(picture(), ElementsAre("battle_img_2"));
  EXPECT_TRUE(Visible("btn_left"));
  // At rest, the arrow turns again: page 3 has no right arrow.
  Tap("btn_right");
  Wait(0.5);
  EXPECT_EQ(page->GetPageIndex(), 3);
  EXPECT_FALSE(Visible("btn_right"));
  Shot("battle_fuwen_page_3");

  // A drag to the right brings the page before, with its picture and both arrows.
  const Vec2 middle = grid->getWorldBoundingBox().Center();
  Drag(middle - Vec2(100, 0), middle + Vec2(150, 0));
  Wait(1);
  EXPECT_EQ(page->GetPageIndex(), 2);
  EXPECT_EQ(grid->getCurPageIndex(), 1);
  EXPECT_THAT(picture(), ElementsAre("battle_img_2"));
  EXPECT_TRUE(Visible("btn_left"));
  EXPECT_TRUE(Visible("btn_right"));
  // Showing the page again starts on page 1.
  ViewDef("CardHandlebook#BattleFuwen#FuwenDecompose").Open();
  Wait(0.5);
  ViewDef("CardHandlebook#BattleFuwen#FuwenEquip").Open();
  Wait(0.5);
  EXPECT_EQ(page->GetPageIndex(), 1);
  EXPECT_EQ(grid->getCurPageIndex(), 0);
}

}  // namespace
}  // namespace tavo

namespace tavo {

namespace {

// The replace window on the attack rune that the role wears on every page, with bag runes of its type that may take
// its place, a better one among them.
class ReplaceZhanwenWindow : public Gallery {
 protected:
  // The attack runes that the bag of every page holds, 卓越 and 优秀, are the candidates of the first slot.
  void OpenTheWindow() {
    for (const int id : {Rune(1, 3), Rune(1, 1)}) {
      if (BagData::Instance().GetItemNumInBagById(id) == 0) Give(id);
    }
    DismissItemOffers();
    Wait(0.3);
    BattleFuwenData::Instance().SetSelectSlot(1);
    ViewDef("ReplaceZhanwen").Open();
  }
};

// The window stands over the HUD, whose fight power is that of every page: the rune of the slot is the one worn there.
TEST_F(ReplaceZhanwenWindow, ShowsTheRuneAndTheFightPowerOfEveryPage) {
  const int64_t power = StateOfTheRole().power;
  ASSERT_TRUE(BattleFuwenData::GetWorn(1));
  const size_t stacks = BagData::Instance().GetDataListSeries().size();
  OpenTheWindow();
  EXPECT_EQ(BagData::Instance().GetDataListSeries().size(), stacks)
      << "the window offers the runes that the bag of every page holds, and no other";
  ViewDef("ReplaceZhanwen").Close();
  Wait(0.3);
  Walk(
      "ReplaceZhanwen", [this] { OpenTheWindow(); }, false);
  ASSERT_FALSE(pictured().empty());
  for (const auto& [picture, shown] : pictured()) EXPECT_EQ(shown.power, power) << picture;
}

}  // namespace

GALLERY_OF(ReplaceZhanwen, ReplaceZhanwenWindow) { OpenTheWindow(); }

}  // namespace tavo
