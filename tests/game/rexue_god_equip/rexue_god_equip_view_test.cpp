#include <set>

#include "engine/animate_sprite.h"
#include "tests/support/shown.h"
#include "engine/widgets/x_button.h"
#include "game/common/remind_manager.h"
#include "game/common/view_manager.h"
#include "game/equip/equip_ctrl.h"
#include "game/rexue_god_equip/rexue_god_equip_ctrl.h"
#include "game/rexue_god_equip/rexue_god_equip_views.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_206_god_equip.h"
#include "sandbox/game_server.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

constexpr int kCastingStone = 7601;
constexpr int kLuckCharm = 7602;
constexpr int kGuardCharm = 7603;
constexpr int kGrainStone = 7605;
constexpr int kWeaponFragment = 3468;
constexpr int kHandedDownWeapon1 = 7651;
constexpr int kWarmBloodElbowPads1 = 1051;  // order 1
constexpr int kSoulStone = 7606;
constexpr int kSword = 3;

class GodEquipWindow : public PlayingTest {
 protected:
  void Wear(int item_id) {
    EquipCtrl::SendFitOutEquip(Give(item_id).series);
    Wait(0.5);
  }
  void OpenPage(const char* link) {
    ViewDef(link).Open();
    Wait(1.5);
    ASSERT_TRUE(ViewDef(link).IsOpen()) << link;
  }
};

// The effects of ids first..last that a branch plays, by id and greyness, as "2111" or "2110 grey".
std::multiset<std::string> Effects(Node& root, int first, int last) {
  std::multiset<std::string> found;
  root.walk([&](Node& node) {
    if (!node.isVisible()) return false;
    if (const auto* sprite = dynamic_cast<AnimateSprite*>(&node)) {
      const std::string& name = sprite->getAnimateName();
      constexpr std::string_view kPrefix = "effect_ui_";
      if (name.starts_with(kPrefix)) {
        const int id = std::stoi(name.substr(kPrefix.size()));
        if (id >= first && id <= last) found.insert(std::to_string(id) + (node.isGrey() ? " grey" : ""));
      }
    }
    return true;
  });
  return found;
}

std::multiset<std::string> Times(std::initializer_list<std::pair<const char*, int>> counts) {
  std::multiset<std::string> made;
  for (const auto& [name, count] : counts) {
    for (int i = 0; i < count; ++i) made.insert(name);
  }
  return made;
}

TEST_F(GodEquipWindow, TheWindowWaitsForItsLevelAndOpensItsFirstGroup) {
  ViewDef("RexueGodEquip#Chuanshi#SteelGrain").Open();
  Wait(1);
  EXPECT_FALSE(ViewDef("RexueGodEquip").IsOpen()) << "level 1";
  Gm("@level 60");
  Wait(0.5);
  OpenPage("RexueGodEquip#RexueGodEquipDuiHuan");
  EXPECT_THAT(Texts(), Has("兑换"));
  EXPECT_THAT(Texts(), Has("一阶传世神兵"));
  Shot("god_equip_exchange");
}

// The first offer is chosen on opening; its cost short, the exchange sends nothing and the offer has no red dot.
TEST_F(GodEquipWindow, TheExchangeSendsOnlyACoveredOffer) {
  std::vector<int> asked;
  server().On<CSDuiHuanItemReq>(
      [&](sandbox::Role&, const CSDuiHuanItemReq& request) { asked.push_back(request.index); });
  Gm("@level 60");
  Give(kWeaponFragment, 10);
  Wait(3);  // the offers are listed two seconds after entering
  OpenPage("RexueGodEquip#RexueGodEquipDuiHuan");
  EXPECT_THAT(Texts(), Has("10/30"));
  EXPECT_FALSE(Visible("item_1/remind_img"));
  Tap("btn_duihuan");
  Wait(0.5);
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen()) << "where to get the fragments";
  ViewManager::Instance().CloseAllView();
  Give(kWeaponFragment, 20);
  OpenPage("RexueGodEquip#RexueGodEquipDuiHuan");
  EXPECT_THAT(Texts(), Has("30/30"));
  EXPECT_TRUE(Visible("item_1/remind_img"));
  Tap("btn_duihuan");
  Wait(0.5);
  EXPECT_EQ(asked, std::vector<int>{1});
}

// The chosen piece's next level: its cost, then the order that it lacks, then the top.
TEST_F(GodEquipWindow, TheSteelGrainPageRaisesThePieceUntilItsOrderStopsIt) {
  Gm("@level 60");
  Wear(kHandedDownWeapon1);
  Give(kGrainStone, 2);
  Gm("@addmoney 3 1000");
  OpenPage("RexueGodEquip#Chuanshi#SteelGrain");
  EXPECT_THAT(Texts(), Has("一阶传世神兵"));
  EXPECT_THAT(Texts(), Has("2/1"));
  Shot("god_equip_steel_grain");
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(ReXueGodEquipData::GetSteelGrainLevel(13), 1);
  EXPECT_THAT(Texts(), Has("钢纹一重1"));

  Gm("@steelgrain 13 16");
  Wait(1);
  EXPECT_FALSE(Find("btn_1")) << "level 17 asks for order 2";
  EXPECT_THAT(Texts(), Has("装备品阶需达到2阶"));
  Gm("@steelgrain 13 48");
  Wait(1);
  EXPECT_THAT(Texts(), Has("已达到最高级"));
  Shot("god_equip_steel_grain_top");
}

TEST_F(GodEquipWindow, TheSuitTipShowsTheReachedTierAndTheNext) {
  Gm("@level 60");
  Wear(kSword);
  Push(SCAllShenzhuData{
      .data = {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 10}}});
  ReXueGodEquipCtrl::OpenRexueSteelGrainSuit(23);
  Wait(1);
  ASSERT_TRUE(ViewDef("RexueSteelGrainSuit").IsOpen());
  EXPECT_THAT(Texts(), Has("入圣5星(蓝色)(已激活)"));
  EXPECT_THAT(Texts(), Has("入圣5星(紫色)(0/10)"));
  Shot("god_equip_suit_tip");
  ViewDef("RexueSteelGrainSuit").Close();
  Wait(0.5);
  // A type without a source shows an empty tip rather than another type's suit.
  ReXueGodEquipCtrl::OpenRexueSteelGrainSuit(15);
  Wait(1);
  EXPECT_THAT(Texts(), testing::Not(Has("入圣")));
  ViewDef("RexueSteelGrainSuit").Close();
  Wait(0.5);
  // Opened by its link, the tip takes its type from the flush.
  ViewDef("RexueSteelGrainSuit").Open();
  ViewDef("RexueSteelGrainSuit").Flush(0, "suit_type", Value(22));
  Wait(1);
  EXPECT_THAT(Texts(), Has("传世钢纹·1阶(0/4)"));
}

// The attempt pays and rises; the insurance tick goes out with the request and is dropped when none is left.
TEST_F(GodEquipWindow, TheCastingPageAttemptsWithTheInsuranceTicked) {
  Gm("@level 60");
  Wear(kSword);
  Give(kCastingStone, 5);
  Give(kGuardCharm, 1);
  OpenPage("Equipment#Apotheosis#God");
  EXPECT_THAT(Texts(), Has("未神铸"));
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(ReXueGodEquipData::GetShenzhuLevelByEquipSlot(0).level, 1);
  EXPECT_THAT(Texts(), Has("1级神铸"));
  Tap("ph_consume/layout_select");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("(+失败不降级)"));
  Shot("god_equip_casting");
  Tap("btn_1");
  Wait(1);
  // Above level 1 the attempt may fail; insured, it keeps the level.
  EXPECT_GE(ReXueGodEquipData::GetShenzhuLevelByEquipSlot(0).level, 1);
  EXPECT_THAT(Texts(), testing::Not(Has("(+失败不降级)"))) << "the last charm went with the attempt";

  Tap("btn_shenge");
  Wait(1);
  ASSERT_TRUE(ViewDef("RexueShenge").IsOpen());
  EXPECT_THAT(Texts(), Has("未激活神格"));
  EXPECT_THAT(Texts(), Has("神格1级可神铸至50级"));
  Shot("god_equip_quality");
  // Short of the costs, the raise leads to where they are got and sends nothing.
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(ReXueGodEquipData::GetShengeLevelByEquipSlot(0), 0);
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen() || ViewDef("NewBuyTip").IsOpen()) << "a tip for the first shortfall";
}

// The rate item's tick adds its bonus to the rate text; a level that asks for more god quality hides the costs, names
// what the next quality opens and leads to it.
TEST_F(GodEquipWindow, TheCastingPageTicksTheRateItemAndLeadsToGodQuality) {
  Gm("@level 60");
  Wear(kSword);
  Give(kCastingStone, 10);
  Give(kLuckCharm, 1);
  Gm("@shenzhu 1 10");
  OpenPage("Equipment#Apotheosis#God");
  EXPECT_THAT(Texts(), Has("+临时0%"));
  Tap("item_2/layout_select");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("+临时10%")) << "a bonus of 1000";
  Tap("item_2/layout_select");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("+临时0%"));

  Gm("@shenzhu 1 25");
  ViewDef("Equipment").Close();
  Wait(0.5);
  OpenPage("Equipment#Apotheosis#God");
  EXPECT_THAT(Texts(), Has("神格1级可神铸至50级"));
  EXPECT_FALSE(Visible("layout_consume"));
  ASSERT_TRUE(Find("btn_1"));
  Tap("btn_1");
  Wait(1);
  EXPECT_TRUE(ViewDef("RexueShenge").IsOpen());
}

// The five stars of a god-casting level, on the page and again smaller on the list's row: each block of five levels
// repaints them one by one in the next colour; the tier picture counts levels by 25 up to the tenth.
TEST_F(GodEquipWindow, TheCastingStarsAndTierFollowTheLevel) {
  Gm("@level 60");
  Wear(kSword);
  OpenPage("Equipment#Apotheosis#God");
  Node& page = *Find("lbl_cur_shenzhu")->getParent();
  struct Case {
    int level;
    std::multiset<std::string> stars;  // of one row of five
    std::optional<int> tier;
  };
  const Case cases[] = {
      {0, Times({{"2110 grey", 5}}), std::nullopt},
      {5, Times({{"2110", 5}}), 1},
      {6, Times({{"2111", 1}, {"2110", 4}}), 1},
      {12, Times({{"2112", 2}, {"2111", 3}}), 1},
      {24, Times({{"2114", 4}, {"2113", 1}}), 1},
      {25, Times({{"2114", 5}}), 2},
      {30, Times({{"2115", 5}}), 2},
      {31, Times({{"2111", 1}, {"2110", 4}}), 2},
      {300, Times({{"2114", 5}}), 10},
  };
  for (const Case& c : cases) {
    Push(SCShenzhuResult{.slot = 1, .level = c.level});
    Wait(0.3);
    std::multiset<std::string> both = c.stars;
    both.insert(c.stars.begin(), c.stars.end());
    EXPECT_EQ(Effects(page, 2109, 2115), both) << "level " << c.level;
    const auto pictures = ShownPictures(page);
    for (int tier = 1; tier <= 10; ++tier) {
      EXPECT_EQ(std::ranges::count(pictures, "shenzhu_lv_" + std::to_string(tier)), c.tier == tier ? 1 : 0)
          << "level " << c.level << " tier " << tier;
    }
  }
}

// Seven petals of five dots light one by one, six levels a petal; from 41 the centre lights, and from 42 a new phase
// greys the dots again and puts its picture before every petal's name.
TEST_F(GodEquipWindow, TheSteelGrainPetalsFollowTheLevel) {
  Gm("@level 60");
  Wear(kHandedDownWeapon1);
  OpenPage("RexueGodEquip#Chuanshi#SteelGrain");
  Node& page = *Find("layout_steel_grain");
  struct Case {
    int level;
    int lit;
    std::string centre;
    bool phase_names;
  };
  const Case cases[] = {
      {0, 0, "2010 grey", false}, {6, 5, "2010 grey", false},  {7, 6, "2010 grey", false},
      {41, 35, "2010", false},    {42, 0, "2010", true},       {84, 0, "2011", true},
  };
  for (const Case& c : cases) {
    Push(SCSteelGrainResult{.steel_grain_slot = 13, .level = c.level});
    Wait(0.3);
    const std::multiset<std::string> dots = Effects(page, 2001, 2005);
    EXPECT_EQ(dots.size(), 35u) << "level " << c.level;
    EXPECT_EQ(std::ranges::count_if(dots, [](const std::string& dot) { return !dot.ends_with("grey"); }), c.lit)
        << "level " << c.level;
    EXPECT_EQ(Effects(page, 2010, 2019), (std::multiset<std::string>{c.centre})) << "level " << c.level;
    EXPECT_EQ(Effects(page, 2000, 2000), (std::multiset<std::string>{"2000"})) << "level " << c.level;
    const auto pictures = ShownPictures(page);
    const int phase = c.level / 42;
    EXPECT_EQ(std::ranges::count(pictures, "steel_grain_name_" + std::to_string(7 * phase + 1)), 1) << c.level;
    EXPECT_EQ(std::ranges::count(pictures, "steel_grain_name_8"), c.phase_names && phase == 1 ? 1 : 0) << c.level;
  }
}

// Six dots over the warm-blood piece light one by one; each later cycle of six repaints them in the next of seven
// effects, which come round again every 42 levels.
TEST_F(GodEquipWindow, TheInjectSoulDotsFollowTheLevel) {
  Gm("@level 60");
  Wear(kWarmBloodElbowPads1);
  OpenPage("RexueGodEquip#RexueEquip#InjectSoul");
  Node& page = *Find("layout_rexue_equip_zhuhun");
  const std::pair<int, std::multiset<std::string>> cases[] = {
      {0, Times({{"2091 grey", 6}})},
      {6, Times({{"2091", 6}})},
      {7, Times({{"2092", 1}, {"2091", 5}})},
      {12, Times({{"2092", 6}})},
      {42, Times({{"2097", 6}})},
      {43, Times({{"2091", 1}, {"2097", 5}})},
      {48, Times({{"2091", 6}})},
  };
  for (const auto& [level, dots] : cases) {
    Push(SCSteelGrainResult{.steel_grain_slot = 3, .level = level});
    Wait(0.3);
    EXPECT_EQ(Effects(page, 2090, 2098), dots) << "level " << level;
  }
}

// Each group has its help and title; a group the table lacks names the missing entry on Windows and nothing elsewhere.
TEST(GodCastingHelp, EachGroupHasItsHelpAndTitle) {
  EXPECT_THAT(RexueShenzhuView::HelpText(3), testing::HasSubstr("杀阵神铸"));
  EXPECT_EQ(RexueShenzhuView::HelpTitle(5), "豪装神铸");
  const Platform before = PLATFORM;
  PLATFORM = Platform::Windows;
  EXPECT_EQ(RexueShenzhuView::HelpText(6), "Language.DescTip.RexueShenzhuContent 索引:6");
  EXPECT_EQ(RexueShenzhuView::HelpTitle(6), "Language.DescTip.RexueShenzhuTitle 索引:6");
  PLATFORM = Platform::Android;
  EXPECT_EQ(RexueShenzhuView::HelpText(6), "");
  PLATFORM = before;
}

// A group with nothing worn speaks of no level, no rate and no top.
TEST_F(GodEquipWindow, TheCastingPageOfAGroupWithNothingWornSaysSo) {
  Gm("@level 60");
  Wear(kSword);
  OpenPage("Equipment#Apotheosis#Hao");
  EXPECT_THAT(Texts(), Has("未穿戴可强化的装备"));
  EXPECT_THAT(Texts(), testing::Not(Has("已满级")));
  EXPECT_THAT(Texts(), testing::Not(Has("未神铸")));
  EXPECT_THAT(Texts(), testing::Not(Has("+临时0%")));
  EXPECT_FALSE(Find("btn_1"));
  // The base group's tab shows the worn sword again.
  OpenPage("Equipment#Apotheosis#God");
  EXPECT_THAT(Texts(), Has("未神铸"));
  EXPECT_THAT(Texts(), Has("+临时0%"));
}

// The soul injected into the worn piece: its level as captions, its cost line, then the order it lacks, then the top.
TEST_F(GodEquipWindow, TheInjectSoulPageRaisesThePieceUntilItsOrderStopsIt) {
  Gm("@level 60");
  Wear(kWarmBloodElbowPads1);
  Give(kSoulStone, 2);
  Gm("@addmoney 3 1000");
  OpenPage("RexueGodEquip#RexueEquip#InjectSoul");
  EXPECT_THAT(Texts(), Has("未注魂"));
  EXPECT_THAT(Texts(), Has("1级"));
  EXPECT_THAT(Texts(), Has("注魂石×1"));
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(ReXueGodEquipData::GetSteelGrainLevel(3), 1);

  Gm("@steelgrain 3 16");
  Wait(1);
  EXPECT_FALSE(Find("btn_1")) << "level 17 asks for order 2";
  EXPECT_THAT(Texts(), testing::Not(Has("注魂石×"))) << "nor its cost line";
  EXPECT_THAT(Texts(), Has("装备品阶需达到2阶"));
  EXPECT_EQ(RemindManager::Instance().GetRemind("RexueZhuhun"), 0) << "the levels' message counts the dot again";
  Gm("@steelgrain 3 48");
  Wait(1);
  EXPECT_THAT(Texts(), Has("48级"));
  EXPECT_THAT(Texts(), testing::Contains("已达到最高级").Times(2)) << "the block message and the next caption";
  Shot("god_equip_inject_soul_top");
}

TEST_F(GodEquipWindow, TheInjectSoulPageListsNothingWithoutAWarmBloodPiece) {
  Gm("@level 60");
  Wait(0.5);
  OpenPage("RexueGodEquip#RexueEquip#InjectSoul");
  EXPECT_FALSE(Find("btn_1"));
  Tap("btn_2");
  Wait(1);
  EXPECT_TRUE(ViewDef("RexueSteelGrainSuit").IsOpen());
}

// The sums of the steel-grain tab, and the god quality of the god-casting page's chosen piece, from their pages.
// The steel-grain tab over the handed-down pieces that the role wears, whose steel grain has risen as the tab's own
// page shows it.
class SteelGrainTab : public Gallery {
 protected:
  void OpenTab() {
    if (!std::exchange(Keep<bool>(), true)) {
      for (const char* line : kRaisedSteelGrain) Gm(line);
      Wait(3);
    }
    ViewDef("RexueGodEquip#Chuanshi#SteelGrain").Open();
    Wait(1);
  }
};

// The pop-ups stand over the tab as its own page's picture shows it: the stones of the next level are in the bag of
// every page, and the grain has risen as far.
TEST_F(SteelGrainTab, ThePopUpsStandOverTheTabAsItsPageShowsIt) {
  OpenTab();
  EXPECT_THAT(Texts(), Has("3/2"));
  EXPECT_THAT(Texts(), Has("钢纹一重9"));
}

GALLERY_OF(RexueSteelGrainAttr, SteelGrainTab) {
  OpenTab();
  ViewDef("RexueSteelGrainAttr").Open();
}
// The suit of the tab's pieces, as its suit button opens it.
GALLERY_OF(RexueSteelGrainSuit, SteelGrainTab) {
  OpenTab();
  ReXueGodEquipCtrl::OpenRexueSteelGrainSuit(22);
}
GALLERY(RexueShenge) {
  ViewDef("Equipment#Apotheosis#God").Open();
  Wait(1);
  ViewDef("RexueShenge").Open();
}

}  // namespace
}  // namespace tavo
