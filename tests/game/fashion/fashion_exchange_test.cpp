/*
 * Plays the exchange page from the outside: the bag and coins are set up, buttons are tapped, and
 * the shown texts, the sent CSComposeItem requests and the resulting holdings are compared. The
 * page works from a chosen group, an entry in it and a count, and these three decide what a tap on
 * btn_conpose asks for. Materials are mostly given before the page opens, because the opening
 * count is worked out from what the role holds.
 */
#include "base/format.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/fashion/fashion_views.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;

constexpr int kRobe = 1484, kGown = 1488, kBlade = 1492, kEssence = 7341;
constexpr char kLink[] = "Fashion#FashionChild#FashionExchange";

class FashionExchange : public PlayingTest {
 protected:
  void OpenPage() {
    ViewDef(kLink).Open();
    Wait(1.5);
  }
  // Looks the view up anew on each call. The result is null when the link has no view object or
  // one of another class, so tests assert it before first use.
  FashionExchangeView* Page() const { return dynamic_cast<FashionExchangeView*>(ViewDef(kLink).view_obj); }
  static double Held(int item_id) { return BagData::Instance().GetItemNumInBagById(item_id); }
  std::vector<std::string> Count() { return ShownTexts(*Find("text_num")); }
  int Fashion() const { return RoleData::Instance().GetSex() == 0 ? kRobe : kGown; }
};

// The first group's first entry for the role's sex: twenty essences and fifty thousand coins an exchange.
TEST_F(FashionExchange, TheFirstEntryIsChosenAndExchangedAsOftenAsAsked) {
  Gm(Format("@additem %d 45", kEssence));
  // These coins would pay for four exchanges, 200,000 / 50,000, so the essences set the count: 45
  // / 20 gives 2, at a cost of 40.
  role().Set(OBJ_ATTR::ACTOR_COIN, 200'000);
  Wait(0.3);
  OpenPage();
  EXPECT_THAT(Texts(), Has("外观兑换"));
  EXPECT_THAT(Texts(), Has("时装兑换"));
  EXPECT_THAT(Texts(), Has(RoleData::Instance().GetSex() == 0 ? "青云战袍" : "青云霓裳"));
  EXPECT_THAT(Texts(), Not(Has(RoleData::Instance().GetSex() == 0 ? "青云霓裳" : "青云战袍")))
      << "only the entries of the role's sex are listed";
  EXPECT_THAT(Count(), ElementsAre("2")) << "forty-five essences make two";
  EXPECT_THAT(Texts(), Has("45 / 40"));
  Shot("fashion_exchange");

  TestNet net;
  Tap("btn_conpose");
  Wait(0.5);
  const auto sent = net.Take<CSComposeItem>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].compose_type, 14);
  EXPECT_EQ(sent[0].secompose_type, 1);
  EXPECT_EQ(sent[0].compose_num, 2);
  EXPECT_EQ(Held(Fashion()), 2);
  EXPECT_EQ(Held(kEssence), 5);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN), 100'000);
  // The count is still 2 after the exchange, so the need stays at 40 while the holding has dropped
  // to 45 - 40 = 5.
  EXPECT_THAT(Texts(), Has("5 / 40")) << "a result redraws the costs";
}

TEST_F(FashionExchange, TheCountStaysWithinItsLimitsAndAShortFirstMaterialSendsNothing) {
  Gm(Format("@additem %d 70", kEssence));
  // Enough coins for twenty exchanges, which leaves the seventy essences as the limit: 70 / 20
  // gives 3.
  role().Set(OBJ_ATTR::ACTOR_COIN, 1'000'000);
  Wait(0.3);
  OpenPage();
  ASSERT_THAT(Count(), ElementsAre("3"));
  // From 3 the limit is reached after 97 taps, and the last three must change nothing. Plus may
  // thus pass what the role can pay for, while btn_max and the pad stop at 3.
  for (int tap = 0; tap < 100; ++tap) Tap("btn_add");
  EXPECT_THAT(Count(), ElementsAre("100")) << "plus stops at a hundred";
  // Going from 100 to 1 takes 99 taps, which leaves eleven to press against the lower limit.
  for (int tap = 0; tap < 110; ++tap) Tap("btn_del");
  EXPECT_THAT(Count(), ElementsAre("1")) << "minus stops at one";
  Tap("btn_max");
  EXPECT_THAT(Count(), ElementsAre("3")) << "the most the essences allow";

  // The pad allows no more than the maximum.
  Tap("layout_times");
  Wait(0.3);
  Tap("layout_num_9");
  Tap("btn_num_ok");
  Wait(0.3);
  EXPECT_THAT(Count(), ElementsAre("3"));

  TestNet net;
  Tap("btn_add");
  Tap("btn_conpose");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSComposeItem>().empty()) << "four take eighty essences, and the bag holds seventy";
  // Any of these three windows will do as the answer to the shortage.
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen() || ViewDef("NewBuyTip").IsOpen() || ViewDef("GetStuffTip").IsOpen());
  EXPECT_EQ(Held(kEssence), 70);
}

TEST_F(FashionExchange, AGroupAskedForIsChosenWithItsEntries) {
  OpenPage();
  ASSERT_NE(Page(), nullptr);
  EXPECT_THAT(Count(), ElementsAre("1")) << "with nothing to pay, the count is one";
  // Here index 14 is the same number as the compose_type of the exchange request, and second_index
  // picks the group.
  ViewDef(kLink).Flush(0, "changeTabbar", Value::Object({{"index", 14}, {"second_index", 2}}));
  Wait(0.5);
  EXPECT_EQ(Page()->Group(), 2);
  EXPECT_EQ(Page()->Entry(), 1);
  EXPECT_THAT(Texts(), Has("青云幻武"));
  TestNet net;
  // Given while the page is open: twenty pay for one exchange, matching the count of 1.
  Gm(Format("@additem %d 20", 7342));
  role().Set(OBJ_ATTR::ACTOR_COIN, 1'000'000);
  Wait(0.5);
  Tap("btn_conpose");
  Wait(0.5);
  EXPECT_EQ(Held(kBlade), 1) << "the illusion weapon's entry is the one exchanged";
}

// Each kind's tab opens on the group of its own goods, which alone is chosen.
TEST_F(FashionExchange, EachKindsTabOpensOnItsOwnGroup) {
  // Group 1 comes last on purpose: group 2 has been shown just before, so the closing check proves
  // that its weapon is gone from the page.
  const std::pair<const char*, int> cases[] = {{"Fashion#ZhenQi#ZhenQiExchange", 3},
                                               {"Fashion#WuHuan#WuHuanExchange", 2},
                                               {"Fashion#FashionChild#FashionExchange", 1}};
  for (const auto& [link, group] : cases) {
    ViewDef(link).Open();
    Wait(1.5);
    auto* page = dynamic_cast<FashionExchangeView*>(ViewDef(link).view_obj);
    ASSERT_NE(page, nullptr) << link;
    EXPECT_EQ(page->Group(), group) << link;
    EXPECT_EQ(page->Entry(), 1) << link;
    // The tree's name heads its groups: it is not drawn as one chosen beside the chosen group.
    const std::vector<std::string> tree = ShownPictures(*Find("ph_scroll_list"));
    EXPECT_EQ(std::ranges::count(tree, "toggle_122_select"), 0) << link;
    EXPECT_EQ(std::ranges::count(tree, "cell_select_bg"), 1) << link;
  }
  EXPECT_THAT(Texts(), testing::Not(Has("青云幻武")));
}

// The chosen entry lies on the lit background, from the page's opening on, and it alone.
TEST_F(FashionExchange, TheChosenEntryAloneIsLit) {
  OpenPage();
  const NodePtr list = Find("ph_entry_list");
  ASSERT_NE(list, nullptr);
  // One lit picture in the whole list and one in this row together mean that this row alone is
  // lit. A row that does not exist counts as not lit.
  const auto lit = [&list](int row) {
    const NodePtr item = list->findByName("item_" + std::to_string(row));
    return item && std::ranges::count(ShownPictures(*list), "toggle_122_select") == 1 &&
           std::ranges::count(ShownPictures(*item), "toggle_122_select") == 1;
  };
  EXPECT_TRUE(lit(1));
  Tap(*list->findByName("item_2"));
  Wait(0.3);
  EXPECT_NE(Page()->Entry(), 1) << "the second row names its own entry";
  EXPECT_TRUE(lit(2));
}

}  // namespace
}  // namespace tavo
