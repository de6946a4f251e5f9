#include <regex>

#include "core/render_unit.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_page_view.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/horoscope/horoscope_ctrl.h"
#include "game/item/base_cell.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/widgets/grid_type.h"
#include "protocolcommon/protocol/protocol_240_horoscope.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kPurple0 = 6601, kOrange0 = 6613;

class StarSoulWindow : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 30");
    Wait(0.2);
  }
  void OpenPage(const std::string& tab) {
    ViewDef("CardHandlebook#Horoscope#" + tab).Open();
    Wait(1.5);
  }
  void Give(int item_id, int count = 1) {
    sandbox::GiveItem(server(), role(), item_id, count);
    Wait(0.3);
  }
  // The total that a fight-power display shows, from its digit pictures.
  std::string PowerShown(const std::string& display) {
    std::vector<std::pair<float, char>> digits;
    const std::regex digit(R"(/num_20_(\d)\.png$)");
    const auto walk = [&](const auto& self, const NodePtr& node) -> void {
      if (!node->isVisible()) return;
      if (const auto image = std::dynamic_pointer_cast<XImage>(node)) {
        std::smatch found;
        if (std::regex_search(image->getTexturePath(), found, digit)) {
          digits.emplace_back(image->getWorldBoundingBox().x, found[1].str()[0]);
        }
      }
      for (const NodePtr& child : node->getChildren()) self(self, child);
    };
    walk(walk, Find(display));
    std::ranges::sort(digits);
    std::string shown;
    for (const auto& [x, c] : digits) shown += c;
    return shown;
  }
  // Whether no picture drawn after the node lies over its middle, so that a player sees it.
  bool DrawnOnTop(const NodePtr& node) {
    const Vec2 middle = node->getWorldBoundingBox().Center();
    bool after = false;
    bool covered = false;
    const auto walk = [&](const auto& self, const NodePtr& at) -> void {
      if (!at->isVisible()) return;
      if (at == node) after = true;
      if (after && at != node && std::dynamic_pointer_cast<XImage>(at) && at->getWorldBoundingBox().Contains(middle)) {
        covered = true;
      }
      for (const NodePtr& child : at->getChildren()) self(self, child);
    };
    walk(walk, HandleRenderUnit().GetUiNode());
    return after && !covered;
  }
  static int WornId(int seat) {
    const ItemRef worn = HoroscopeData::GetConstellationData(seat);
    return worn ? worn->item_id : 0;
  }
};

TEST_F(StarSoulWindow, ASeatTapWearsTheBetterStarSoulOnlyOnTheWearingTab) {
  Give(kPurple0);
  Give(kPurple0 + 1);
  OpenPage("SlotStrengthen");
  Tap("layout_horoscope/item_2");
  Wait(0.3);
  EXPECT_EQ(WornId(1), 0) << "strengthening wears nothing";
  OpenPage("HoroscopeView");
  EXPECT_THAT(Texts(), Has("0")) << "with nothing worn the four rows show 0";
  Tap("layout_horoscope/item_2");
  Wait(0.5);
  EXPECT_EQ(WornId(1), kPurple0 + 1);
  Tap("layout_horoscope/item_1");
  Wait(0.5);
  EXPECT_EQ(WornId(0), kPurple0);
  Shot("horoscope_wear");
}

// The readout of what rebirth opens names the grades that a role of its circle can wear.
TEST_F(StarSoulWindow, TheRedGradeWaitsForTheFirstCircleAsTheReadoutSays) {
  constexpr int kRed0 = 6625;
  Give(kRed0);
  OpenPage("HoroscopeView");
  EXPECT_THAT(Texts(), Has("紫辉、橙耀星魂"));
  EXPECT_THAT(Texts(), Has("1转开放"));
  HoroscopeCtrl::PutOnConstellation(BagData::Instance().GetOneItem(kRed0)->series);
  Wait(0.5);
  EXPECT_EQ(WornId(0), 0) << "not before the first circle";
  Gm("@circle 1");
  Wait(0.3);
  HoroscopeCtrl::PutOnConstellation(BagData::Instance().GetOneItem(kRed0)->series);
  Wait(0.5);
  EXPECT_EQ(WornId(0), kRed0);
}

TEST_F(StarSoulWindow, StrengthenShowsThePoolAgainstTheNextStep) {
  Give(kOrange0);
  HoroscopeCtrl::PutOnConstellation(BagData::Instance().GetOneItem(kOrange0)->series);
  Gm("@starexp 64");
  OpenPage("SlotStrengthen");
  EXPECT_TRUE(Shows("Lv.0"));
  Tap("btn_1");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("强化经验不足"));
  EXPECT_EQ(HoroscopeData::GetSlotInfoDataList(0).level, 0);

  Gm("@starexp 320");
  Wait(0.3);
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(HoroscopeData::GetSlotInfoDataList(0).level, 1);
  EXPECT_TRUE(Shows("Lv.1"));
  Shot("horoscope_strengthen");

  Tap("layout_horoscope/item_5");  // an empty seat
  Wait(0.3);
  Tap("btn_1");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("请选择已装备的星魂"));

  Gm("@starexp 100000");
  Tap("layout_horoscope/item_1");
  for (int level = 2; level <= 5; ++level) {
    Tap("btn_1");
    Wait(0.3);
  }
  EXPECT_EQ(HoroscopeData::GetSlotInfoDataList(0).level, 5);
  EXPECT_THAT(Texts(), Has("已达最高等级"));
  EXPECT_FALSE(Shows("强  化"));
}

TEST_F(StarSoulWindow, SynthesisOffersTheNextGradeForItsMaterial) {
  Give(kPurple0);
  HoroscopeCtrl::PutOnConstellation(BagData::Instance().GetOneItem(kPurple0)->series);
  Give(6522, 2);
  OpenPage("Synthesis");
  EXPECT_THAT(Texts(), Has("(2/5)"));
  Give(6522, 3);
  EXPECT_THAT(Texts(), Has("(5/5)"));
  Shot("horoscope_synthesis");
  Tap("btn_synthesis");
  Wait(0.5);
  EXPECT_EQ(WornId(0), kOrange0);
  EXPECT_THAT(Texts(), Has("已达最高等级")) << "the orange row opens on a later day";
  EXPECT_TRUE(DrawnOnTop(Find("已达最高等级"))) << "over the panel, not under it";

  // An empty seat has nothing to make: no material, no product, and the panel asks for a worn star soul where its
  // button stands.
  Give(6522, 5);
  Tap("layout_horoscope/item_2");
  Wait(0.3);
  EXPECT_FALSE(Shows("(5/5)"));
  EXPECT_FALSE(Visible("btn_synthesis"));
  EXPECT_THAT(Texts(), Has("请选择已装备的星魂"));
  EXPECT_THAT(Texts(), testing::Not(Has("已达最高等级")));
  Tap("layout_horoscope/item_1");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("已达最高等级")) << "the worn seat's panel again";
  EXPECT_THAT(Texts(), testing::Not(Has("请选择已装备的星魂")));
}

TEST_F(StarSoulWindow, TheSuitTipShowsThisLevelAndTheNext) {
  OpenPage("HoroscopeView");
  Tap("btn_suit_tip");
  Wait(1);
  EXPECT_THAT(Texts(), Has("1阶星魂套装"));
  EXPECT_THAT(Texts(), Has("2阶星魂套装"));
  Shot("horoscope_suit_tip");
}

TEST_F(StarSoulWindow, DecomposePreselectsThePoorOnesAndSendsWholeStacks) {
  Give(kOrange0);
  HoroscopeCtrl::PutOnConstellation(BagData::Instance().GetOneItem(kOrange0)->series);
  Give(kPurple0);       // poorer than the worn one: chosen
  Give(kPurple0 + 3);   // for an empty seat: left alone
  Give(6521, 3);        // stones are never chosen by themselves
  DismissItemOffers();  // which would put on the one for the empty seat
  OpenPage("Decompose");
  EXPECT_THAT(Texts(), Has("100")) << "the purple one yields 100";
  Shot("horoscope_decompose");

  Tap("ph_bag/item_1");  // the stones, which sort first
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("250")) << "three stones of 50 each: the whole stack counts";
  Tap("btn_decompose");
  Wait(0.5);
  EXPECT_EQ(HoroscopeData::GetCollectionDataList(), 250) << "the purple one and all three stones";
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6521), 0);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kPurple0 + 3), 1) << "the one left out stays";

  // Nothing chosen: a hint, and no request.
  TestNet net;
  Tap("btn_decompose");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("请先选择要分解的星魂"));
  EXPECT_TRUE(net.Take<CSStrengthenExpReq>().empty());
}

// The bag's arrow and the decompose page's choice judge a star soul by one score against the one worn on its seat:
// as good as the worn one or poorer, it has no arrow and is chosen; for an empty seat it has the arrow and is left.
TEST_F(StarSoulWindow, TheBagsArrowAndTheDecomposeChoiceJudgeAStarSoulAlike) {
  Give(kOrange0);
  HoroscopeCtrl::PutOnConstellation(BagData::Instance().GetOneItem(kOrange0)->series);
  Give(kOrange0);
  Give(kPurple0);
  Give(kPurple0 + 1);
  DismissItemOffers();
  const std::map<int, bool> better = {{kOrange0, false}, {kPurple0, false}, {kPurple0 + 1, true}};
  for (const auto& [item_id, beats] : better) {
    BaseCell cell;
    cell.SetName(GRID_TYPE_BAG);
    cell.SetData(*BagData::Instance().GetOneItem(item_id));
    EXPECT_EQ(std::ranges::count(ShownPictures(*cell.GetView()), "uparrow_green2"), beats ? 1 : 0) << item_id;
  }
  OpenPage("Decompose");
  std::map<int, bool> chosen;
  for (int cell = 1; cell <= 3; ++cell) {
    const std::vector<std::string> shown = ShownPictures(*Find("ph_bag/item_" + std::to_string(cell)));
    for (const auto& [item_id, beats] : better) {
      if (std::ranges::count(shown, std::to_string(item_id))) chosen[item_id] = std::ranges::count(shown, "img_gou");
    }
  }
  ASSERT_EQ(chosen.size(), better.size());
  for (const auto& [item_id, beats] : better) EXPECT_EQ(chosen[item_id], !beats) << item_id;
}

TEST_F(StarSoulWindow, DecomposeStopsAtTwentyChosen) {
  Give(kOrange0);
  HoroscopeCtrl::PutOnConstellation(BagData::Instance().GetOneItem(kOrange0)->series);
  Give(6520);  // sorts first, and is not chosen
  for (int i = 0; i < 22; ++i) Give(kPurple0);
  OpenPage("Decompose");
  EXPECT_THAT(Texts(), Has("2000")) << "twenty of the 22 are chosen";
  Tap("ph_bag/item_1");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("一次最多选中20个"));
  EXPECT_THAT(Texts(), Has("2000")) << "the stone stays out";
  Tap("ph_bag/item_2");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("1900"));
  Tap("ph_bag/item_1");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("1920"));
}

// A collection grid whose privilege card the role does not hold offers nothing: a tap opens no picker of star souls
// to put in it. Once the card is held the same tap does.
TEST_F(StarSoulWindow, ACollectionGridOffersAPutOnlyWhileItsCardIsHeld) {
  Give(kPurple0);
  DismissItemOffers();
  OpenPage("Collection");
  Tap("ph_start_0/item_1");
  Wait(0.5);
  EXPECT_FALSE(ViewDef("ReplaceEquip").IsOpen());
  Gm("@privilege 1");
  Wait(0.3);
  Tap("ph_start_0/item_1");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("ReplaceEquip").IsOpen());
}

TEST_F(StarSoulWindow, CollectionPowerFollowsWhatIsTakenOut) {
  Give(kPurple0);
  Give(kPurple0);
  // Collected while the first privilege card, which opens the purple grids, was held; it has run out since.
  Gm("@privilege 1");
  HoroscopeCtrl::CollectReq(BagData::Instance().GetOneItem(kPurple0)->series, 0, 0);
  Wait(0.3);
  HoroscopeCtrl::CollectReq(BagData::Instance().GetOneItem(kPurple0)->series, 0, 1);
  Wait(0.3);
  Gm("@privilege 1 0");
  Wait(0.3);
  OpenPage("Collection");
  const std::string both = PowerShown("layout_fighting_power");
  EXPECT_FALSE(both.empty());
  EXPECT_TRUE(Shows("白羊·紫辉")) << "a collected one shows whether or not its card is active";
  EXPECT_TRUE(Shows("开通 白银特权 享受紫色藏格"));
  Shot("horoscope_collection");

  HoroscopeCtrl::CancleCollectReq(0, 1);
  Wait(0.5);
  DismissItemOffers();  // which would put the one taken out on
  Wait(4.5);
  const std::string one = PowerShown("layout_fighting_power");
  EXPECT_LT(std::stoll(one), std::stoll(both)) << "a lower score is shown too";
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kPurple0), 1);
}

// Twelve seats, three by three a page; a seat's tap replays the colour grids' growth, unclipped and from a parent of
// its full width, each grid showing its own page alone.
TEST_F(StarSoulWindow, TheSeatsStandThreeByThreeAPageAndTheGridsGrowUnclipped) {
  OpenPage("Collection");
  const auto pages_of = [this](const std::string& cell) -> XPageView* {
    for (Node* node = Find(cell).get(); node; node = node->getParent()) {
      if (auto* pages = dynamic_cast<XPageView*>(node)) return pages;
    }
    return nullptr;
  };
  XPageView* seats = pages_of("ph_select_list/item_1");
  ASSERT_TRUE(seats);
  EXPECT_EQ(seats->getPageCount(), 2);
  EXPECT_EQ(seats->getPage(0)->getChildren().size(), 9u);
  EXPECT_EQ(seats->getPage(1)->getChildren().size(), 3u) << "the tenth seat opens page 2";
  const Rect first = Find("ph_select_list/item_1")->getWorldBoundingBox();
  const Rect fourth = Find("ph_select_list/item_4")->getWorldBoundingBox();
  EXPECT_NEAR(fourth.Center().x, first.Center().x, 1) << "three a row";
  EXPECT_LT(fourth.Top(), first.y);

  XPageView* purple = pages_of("ph_start_0/item_1");
  XPageView* orange = pages_of("ph_start_1/item_6");
  ASSERT_TRUE(purple && orange);
  purple->getParent()->setScaleX(0.5);
  Tap("ph_select_list/item_2");
  Wait(1);
  EXPECT_FALSE(purple->isClippingEnabled());
  EXPECT_FLOAT_EQ(purple->getParent()->getScaleX(), 1);
  EXPECT_FLOAT_EQ(purple->getScaleX(), 1) << "grown back";
  EXPECT_TRUE(orange->getPage(1)->isVisible());
  EXPECT_FALSE(orange->getPage(0)->isVisible()) << "the purple cells do not stand beside the orange ones";
  EXPECT_FALSE(orange->getPage(2)->isVisible());
  Shot("horoscope_collection_seats");
}

TEST_F(StarSoulWindow, AdvancingMakesTheChosenRecipe) {
  Give(6520, 12);
  OpenPage("Advanced");
  EXPECT_TRUE(Shows("中级星魂石")) << "the first recipe that can be made is chosen";
  EXPECT_THAT(Texts(), Has("12 / 10")) << "two can be made";
  Shot("horoscope_advanced");
  Tap("btn_add");
  Wait(0.2);
  EXPECT_THAT(Texts(), Has("12 / 15"));
  Tap("btn_del");
  Wait(0.2);
  Tap("btn_conpose");
  Wait(0.5);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6521), 2);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6520), 2);

  // Short of stones now: a way to get them opens, and nothing is taken.
  Tap("btn_conpose");
  Wait(0.5);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6520), 2);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6521), 2);
}

// 高级星魂石's 合成获得 opens the advancing page on the recipe that makes it, not on the first that can be made.
TEST_F(StarSoulWindow, AStonesWayOpensTheAdvancingPageOnItsRecipe) {
  constexpr int kHighStone = 6522;
  Give(6520, 12);  // enough for the first recipe, which would be chosen otherwise
  TipCtrl::OpenGetStuffTip(kHighStone);
  Wait(0.5);
  Tap("合成获得");
  Wait(1.5);
  ASSERT_TRUE(ViewDef("CardHandlebook#Horoscope#Advanced").IsOpen());
  EXPECT_THAT(ShownTexts(*Find("cell_name")), testing::Contains("高级星魂石"));
  EXPECT_THAT(Texts(), testing::Not(Has("12 / 10"))) << "the first recipe's materials are not the ones shown";
  Shot("horoscope_advanced_way");
}

}  // namespace
}  // namespace tavo
