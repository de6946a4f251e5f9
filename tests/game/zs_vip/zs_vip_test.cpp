#include <algorithm>

#include "config/vip_cfg.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/privilege/privilege_strings.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/vip/vip_data.h"
#include "game/zs_vip/king_road_views.h"
#include "game/zs_vip/zs_vip_ctrl.h"
#include "game/zs_vip/zs_vip_data.h"
#include "game/zs_vip/zs_vip_views.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "protocolcommon/protocol/protocol_218_vip.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kNobleMapScene = 987;  // the sandbox's noble maps

const KnownTables kTables{SVipConfig, SVipPrivilegesCfg, NobleInvestmentsCfg, KingRoadCfg};

class Noble : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    net_ = std::make_unique<TestNet>();
  }
  ZsVipData& data() { return ZsVipData::Instance(); }
  TestNet& net() { return *net_; }
  void Deliver(const auto& message) {
    net().Deliver(message);
    Wait(0.1);
  }
  void Open(const char* link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
  std::string TitleOf(std::string_view name) const {
    const auto button = std::dynamic_pointer_cast<XButton>(Find(name));
    return button ? button->getTitleText() : "";
  }
  std::unique_ptr<TestNet> net_;
};

TEST(NobleLevels, TheLevelIsTheUpperHalfAndGoesThreeToATier) {
  EXPECT_EQ(NobleLevelOf((5 << 16) | 3), 5);
  EXPECT_EQ(ZsVipData::GetOredrAndLv(5), std::pair(2, 2));
  EXPECT_EQ(ZsVipData::GetOredrAndLv(6), std::pair(2, 3));
  EXPECT_EQ(ZsVipData::GetOredrAndLv(3), std::pair(1, 3));
  EXPECT_EQ(ZsVipData::GetOredrAndLv(0), std::pair(0, 0));
  EXPECT_EQ(ZsVipData::LevelName(4), "二阶一星");
}

TEST(KingRoadDiscounts, AFactorBecomesItsTenthsOrHundredths) {
  for (const auto& [factor, digits] : {std::pair{0.8, 8}, {0.85, 85}, {0.29, 29}, {0.7, 7}, {0.75, 75}, {1.0, 10}}) {
    EXPECT_EQ(KingRoadDiscount(factor), digits) << factor;
  }
}

// A second model or controller is reported with its own line, and the first stays the one that answers.
TEST_F(Noble, ASecondModelLeavesTheFirstInCharge) {
  ZsVipData& first = data();
  {
    const ExpectedError error("[ZsVipCtrl]:Attempt to create singleton twice!");
    const ExpectedError its_model("[ZsVipData] attempt to create singleton twice!");
    const ExpectedError its_windows("[ViewManager]:Attempt to create");
    const ExpectedError its_messages("协议重复注册");
    const ZsVipCtrl second;
    EXPECT_EQ(&ZsVipData::Instance(), &first);
  }
  EXPECT_EQ(&ZsVipData::Instance(), &first);
  Deliver(SCNobleInvestInfo{.sign_list = {{.index = 1, .buy_tag = 0}}});
  EXPECT_TRUE(ZsVipData::CheckInvestBuyTag(1));
}

TEST_F(Noble, TheClaimablePagesFollowThePointsAndTheFlags) {
  const auto& grades = Config(SVipConfig).SVipGrade;
  Gm("@noble 0 " + std::to_string(grades[1].needYuanBao + 1));
  Deliver(SCZsVipFlags{});
  EXPECT_EQ(data().GetCanLingquPage(), 1);
  EXPECT_EQ(data().GetCanLingquPage(true), 2);
  EXPECT_TRUE(data().GetCanLingquLeft(1));
  EXPECT_FALSE(data().GetCanLingquRight(3));
  Deliver(SCZsVipFlags{.zs_reward_flag = 0b11});
  EXPECT_EQ(data().GetCanLingquPage(), 0);
  EXPECT_FALSE(data().GetIsCanFreeLingQuByLv(1));
}

TEST_F(Noble, InvestmentsAreKnownOnlyOnceReportedAndAMessageAnnouncesOnce) {
  EXPECT_FALSE(ZsVipData::CheckInvestBuyTag(1)) << "never reported";
  int changes = 0;
  const Handle listening = data().AddEventListener(ZsVipData::INVEST_CHANGE, [&] { ++changes; });
  Deliver(SCNobleInvestInfo{.sign_list = {{.index = 1, .buy_tag = 0}, {.index = 2, .buy_tag = 1}}, .combincount = 1});
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(ZsVipData::CheckInvestBuyTag(1));
  EXPECT_FALSE(ZsVipData::CheckInvestBuyTag(2));
  EXPECT_EQ(data().GetCombinCount(), 1);
}

TEST_F(Noble, TheKingRoadRemindersAndConditionReadTheRecord) {
  KingRoadRecord road{.is_open = 1, .level = 3, .level_sign = 0b011};
  Deliver(SCKingRoadData{.data = road});
  EXPECT_EQ(ZsVipData::GetKingRoadRemind(), 1) << "the free gift waits";
  EXPECT_EQ(ZsVipData::GetKingRoadShopRemind(), 1) << "level 3's reward waits";
  EXPECT_FALSE(ZsVipData::CheckKingRoad(1)) << "not bought";
  road.level_sign = 0b111;
  road.award_tag = {1, 0};
  road.buy_tag = 1;
  Deliver(SCKingRoadData{.data = road});
  EXPECT_EQ(ZsVipData::GetKingRoadShopRemind(), 0);
  EXPECT_EQ(ZsVipData::GetKingRoadRemind(), 1) << "the paid gift waits";
  EXPECT_TRUE(ZsVipData::CheckKingRoad(3));
  EXPECT_FALSE(ZsVipData::CheckKingRoad(5));
}

// The window's tabs are its own, with dark captions of 20 on pale gold and no gap between them; the next framed
// window has the frame's again.
TEST_F(Noble, TheWindowsTabsHaveTheirOwnLookAndTheFramesComeBackAfter) {
  struct Look {
    std::string picture;
    int size = 0;
    Color3B color;
  };
  // From the top of one tab to the top of the next, less a tab's height.
  const auto gap = [this] {
    const NodePtr bar = Find("tabbar");
    const std::vector<NodePtr> tabs = bar ? bar->getChildren() : std::vector<NodePtr>();
    if (tabs.size() < 2) return -1.f;
    return tabs[0]->getPositionY() - tabs[1]->getPositionY() - tabs[1]->getContentSize().height;
  };
  const auto first_tab = [this] {
    const NodePtr bar = Find("tabbar");
    const auto tab = bar && !bar->getChildren().empty() ? std::dynamic_pointer_cast<XButton>(bar->getChildren().front())
                                                        : std::shared_ptr<XButton>();
    EXPECT_TRUE(tab);
    return tab ? Look{tab->getTexturePath(), tab->getTitleLabel()->getFontSize(), tab->getTitleLabel()->getColor()}
               : Look{};
  };
  Open("ZsVip#Recharge");
  const Look own = first_tab();
  EXPECT_THAT(own.picture, testing::HasSubstr("zs_vip/zsvip_tab"));
  EXPECT_EQ(own.size, 20);
  EXPECT_EQ(own.color, Str2C3b("54261b"));
  EXPECT_FLOAT_EQ(gap(), 0);
  ViewDef("ZsVip").Close();
  Wait(0.5);
  Open("Role");
  ASSERT_TRUE(ViewDef("Role").IsOpen());
  const Look frames = first_tab();
  EXPECT_THAT(frames.picture, testing::HasSubstr("common/toggle_110"));
  EXPECT_EQ(frames.size, 25);
  EXPECT_FLOAT_EQ(gap(), 22) << "the frame's own gap";
}

TEST_F(Noble, TheHeaderFollowsTheOpenPage) {
  // The total charge of VIP 17 puts the role at the noble grade that it reaches, short of the next.
  Gm("@vip 17");
  Wait(0.5);
  Open("ZsVip#Vip");
  EXPECT_THAT(ShownPictures(*Find("img_vip_icon")), testing::Contains("zsvip_vipIcon2"))
      << "grades above 15 are a second series";
  EXPECT_THAT(ShownPictures(*Find("rich_vip_lv")), testing::Contains("vip_num_2"));
  EXPECT_TRUE(Shows("获取积分"));
  EXPECT_THAT(ShownPictures(*Find("layout_header")), testing::Contains("prog_bg"))
      << "the whole bar is drawn, so that its figure stands inside it at any fill";

  Open("ZsVip#VipChild");
  const auto& grades = Config(SVipConfig).SVipGrade;
  const int64_t rate = 200;
  const int64_t total = Config(VipConfig).VipGrade[16].needYuanBao;
  const auto next = std::ranges::find_if(grades, [&](const auto& grade) { return grade.needYuanBao > total; });
  ASSERT_NE(next, grades.end());
  EXPECT_EQ(ZsVipData::GetZsVipLv(), next->vip - 1);
  EXPECT_TRUE(Shows(std::to_string(total / rate) + "/" + std::to_string(next->needYuanBao / rate) + "元"));
  EXPECT_TRUE(Shows("前往充值"));
  EXPECT_THAT(ShownPictures(*Find("rich_money")), testing::Not(testing::Contains("vip_num_yuan")))
      << "what is still to recharge is digits alone; the label beside it says yuan";
  Shot("zs_vip_noble");

  Open("ZsVip#Invest");
  EXPECT_FALSE(Find("layout_header")) << "no header beside the investments";
}

TEST_F(Noble, TheVipPageSellsTheDayGiftOfAReachedGradeAndTurnsOn) {
  Gm("@vip 3");
  Gm("@addmoney 3 10000");  // diamonds
  Wait(0.5);
  Open("ZsVip#Vip");
  Shot("zs_vip_vip_page");
  ASSERT_TRUE(Find("item_1/btn_buy"));
  Tap("item_1/btn_buy");
  Wait(0.5);
  EXPECT_TRUE(Shows("是否花费20钻石购买该VIP礼包？"));
  Tap("btn_OK");
  Wait(1.5);
  EXPECT_EQ(net().TakeOne<CSIntoVipDayGiftReq>().level, 1);
  auto* page = dynamic_cast<ZsVipVipPage*>(ViewDef("ZsVip#Vip").view_obj);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->CurrentPage(), 2) << "the answer turns a page";
  EXPECT_TRUE(VipData::Instance().IsVIPDaysGiftBuy(1));
  EXPECT_FALSE(Find("img_remind_l")) << "nothing left to buy before the page";
}

TEST_F(Noble, TheNoblePageOpensOnTheFirstClaimableGradeAndClaimsIt) {
  Gm("@noble 3");
  Wait(0.5);
  Deliver(SCZsVipFlags{.zs_reward_flag = 0b1});
  Open("ZsVip#VipChild");
  auto* page = dynamic_cast<ZsVipNoblePage*>(ViewDef("ZsVip#VipChild").view_obj);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->CurrentPage(), 2);
  Tap("item_2/btn_lingqu");
  Wait(1);
  const CSGetZsVipAwardReq claim = net().TakeOne<CSGetZsVipAwardReq>();
  EXPECT_EQ(claim.gift_type, 1);
  EXPECT_EQ(claim.gift_level, 2);
  EXPECT_EQ(page->CurrentPage(), 3) << "the new flags turn a page";
}

// A card follows its investment at every flush, so the figures it advertises are those of what it sells.
TEST_F(Noble, AnInvestmentCardShowsTheStateAndFiguresOfWhatItSells) {
  const auto& rows = Config(NobleInvestmentsCfg);
  const auto price = [&](int index) { return "充值" + std::to_string(static_cast<int>(rows.at(index).rmb)) + "元"; };
  Open("ZsVip#Invest");
  EXPECT_EQ(TitleOf("item_1/btn_buy"), price(2)) << "the first investment waits for a level";
  const std::vector<std::string> second = ShownPictures(*Find("item_1/rich_ratio"));
  // The level opens the first investment, which takes the first card at the next investment message.
  Gm("@level 45");
  Deliver(SCNobleInvestInfo{.sign_list = {{.index = 2, .buy_tag = 0}}});
  Wait(0.5);
  EXPECT_EQ(TitleOf("item_1/btn_buy"), price(1));
  EXPECT_NE(ShownPictures(*Find("item_1/rich_ratio")), second);
  EXPECT_EQ(ShownPictures(*Find("item_2/rich_ratio")), second);
  // The figures' digits stand as close as their number bars set them: the ratio's 5, the days' 2.
  for (const auto& [name, space] : {std::pair("item_2/rich_ratio", 5.0), std::pair("item_2/rich_days", 2.0)}) {
    const auto digits = ShownPictureBoxes(*Find(name));
    ASSERT_GE(digits.size(), 2u) << name;
    EXPECT_NEAR(digits[0].second.Right() - digits[1].second.x, space, 0.5) << name;
  }
  Shot("zs_vip_invest");

  Deliver(SCNobleInvestInfo{.sign_list = {{.index = 1, .day_tag = 1, .buy_tag = 1}}});
  EXPECT_EQ(TitleOf("item_1/btn_buy"), "今天已领取");
  EXPECT_FALSE(std::dynamic_pointer_cast<XButton>(Find("item_1/btn_buy"))->isEnabled());
  Deliver(SCNobleInvestInfo{.sign_list = {{.index = 1, .day_tag = 0, .buy_tag = 1}}});
  EXPECT_EQ(TitleOf("item_1/btn_buy"), "领 取");
  net().Clear();
  Tap("item_1/btn_buy");
  EXPECT_EQ(net().TakeOne<CSGetZsVipInvestReq>().idx, 1);
}

// Only a record that says the road is closed keeps the door shut: a message without one leaves the rows open.
TEST_F(Noble, TheDoorStandsOnlyBeforeARoadThatIsReportedClosed) {
  Deliver(SCKingRoadData{});
  Open("KingRoad");
  EXPECT_FALSE(Visible("act_btn"));
  ViewDef("KingRoad").Close();
  Wait(0.5);
  Deliver(SCKingRoadData{.data = KingRoadRecord{.is_open = 0}});
  Open("KingRoad");
  EXPECT_TRUE(Visible("act_btn"));
}

TEST_F(Noble, TheKingRoadDoorOpensTheRoadAndTheShopOffersTenLevels) {
  Open("KingRoad");
  Shot("king_road_door");
  net().Clear();
  Tap("act_btn");
  Wait(1.5);
  EXPECT_EQ(net().TakeOne<CSKingRoadReq>().index, 1);
  EXPECT_EQ(data().GetKingRoadData().is_open, 1);
  Shot("king_road");

  Open("KingRoadShop");
  auto* shop = dynamic_cast<KingRoadShopView*>(ViewDef("KingRoadShop").view_obj);
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->TabCount(), 10);
  Shot("king_road_shop");
  Gm("@level 80");  // red dots wait for the level of reminders
  Gm("@kingroad 12");
  Wait(1);
  EXPECT_EQ(shop->TabCount(), 13) << "a level that reaches the last tab offers more";
  EXPECT_EQ(shop->CurrentLevel(), 1);
  // A reached level whose reward waits carries its dot where the strip shows it.
  const auto dot = Find("scroll_tabs/remind_img");
  ASSERT_TRUE(dot);
  EXPECT_TRUE(dot->isVisible());
  EXPECT_TRUE(Find("scroll_tabs")->getWorldBoundingBox().Contains(dot->getWorldBoundingBox().Center()));
}

TEST_F(Noble, AChosenShopTabScrollsFullyIntoTheStrip) {
  Open("KingRoad");
  Tap("act_btn");
  Wait(1.5);
  Open("KingRoadShop");
  auto* shop = dynamic_cast<KingRoadShopView*>(ViewDef("KingRoadShop").view_obj);
  ASSERT_TRUE(shop);
  const Rect strip = Find("scroll_tabs")->getWorldBoundingBox();
  const auto inside = [&](const std::string& tab) {
    const Rect box = Find("scroll_tabs/" + tab)->getWorldBoundingBox();
    return box.y >= strip.y - 0.5f && box.Top() <= strip.Top() + 0.5f;
  };
  ASSERT_FALSE(inside("tab_10")) << "the last tab starts below the strip";
  Tap("tab_10");
  Wait(0.2);
  EXPECT_EQ(shop->CurrentLevel(), 10);
  EXPECT_TRUE(inside("tab_10"));
  Tap("tab_1");
  Wait(0.2);
  EXPECT_TRUE(inside("tab_1")) << "and back up";
}

// The server allows the exchanges of a day that the exchange window counts: the level's own and an active card's.
TEST_F(Noble, AnActivePrivilegeCardAddsItsExchangesOnTheServerToo) {
  Gm("@kingroad 1 1 1");
  Gm("@privilege 1");
  role().Set(OBJ_ATTR::ACTOR_GOLD, 10000);
  Wait(0.5);
  for (int exchange = 0; exchange < 5; ++exchange) {
    ZsVipCtrl::SendKingRoadReq(5);
    Wait(0.3);
  }
  EXPECT_EQ(data().GetKingRoadData().times, 4) << "three of level 1 and one of card 1";
  EXPECT_EQ(KingRoadExchangeView::Allowance(1), 4);
}

// The exchange window offers its button while exchanges are left today, and greys it at the day's allowance.
TEST_F(Noble, TheExchangeCountsTheDaysExchangesAndLeavesTheRulesToTheServer) {
  Open("KingRoadExchange");
  EXPECT_TRUE(Shows("今日已兑换：0/0次"));
  // The button asks whatever the count: the server decides.
  net().Clear();
  Tap("btn_2");
  EXPECT_EQ(net().TakeOne<CSKingRoadReq>().index, 5);
  ViewDef("KingRoadExchange").Close();
  Gm("@kingroad 1 1 1");
  Wait(0.5);
  Open("KingRoadExchange");
  EXPECT_TRUE(Shows("今日已兑换：0/3次"));
  role().Set(OBJ_ATTR::ACTOR_GOLD, 10000);
  Wait(0.5);
  for (int exchange = 1; exchange <= 3; ++exchange) {
    Tap("btn_2");
    ASSERT_TRUE(RunUntil([&] { return data().GetKingRoadData().times == exchange; }, 2)) << exchange;
  }
  Wait(0.3);
  EXPECT_TRUE(Shows("今日已兑换：3/3次"));
  // A fourth is refused, and the count stays.
  Tap("btn_2");
  Wait(0.5);
  EXPECT_EQ(data().GetKingRoadData().times, 3);
  EXPECT_TRUE(Shows("今日已兑换：3/3次"));
}

// The exchange for experience shows the consumed item's own icon, and its count stays within what can be paid.
TEST_F(Noble, TheExperienceExchangeCountsWhatCanBePaid) {
  const Consume& consume = Config(KingRoadCfg).forever.exchangeExp.consume;
  Open("KingRoadExp");
  auto* exp = dynamic_cast<KingRoadExpView*>(ViewDef("KingRoadExp").view_obj);
  ASSERT_TRUE(exp);
  EXPECT_EQ(exp->Most(), 1);
  Tap("btn_4");
  EXPECT_TRUE(Shows("消耗不足，无法再增加次数"));
  Tap("btn_3");
  EXPECT_TRUE(Shows("最少兑换1次"));
  EXPECT_THAT(ShownPictures(*Find("rich_4")),
              testing::Contains(std::to_string(ItemData::GetItemConfig(consume.id).icon)));

  Give(consume.id, *consume.count * 3);
  Wait(0.5);
  EXPECT_EQ(exp->Most(), 3);
  Tap("btn_4");
  Tap("btn_4");
  EXPECT_EQ(exp->Count(), 3);
  Shot("king_road_exp");
  Tap("btn_2");
  EXPECT_EQ(net().TakeOne<CSKingRoadReq>().value, 3);
  ViewDef("KingRoadExp").Close();
  Open("KingRoadExp");
  EXPECT_EQ(exp->Count(), 1) << "a new show starts at one";
}

// Five maps for five tiers: a noble level beyond the last tier stays on the last map.
TEST_F(Noble, TheMapOfTheRolesTierStandsInFront) {
  Gm("@noble 4");
  Wait(0.5);
  Open("ZsVip#Map");
  auto* page = dynamic_cast<ZsVipMapPage*>(ViewDef("ZsVip#Map").view_obj);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->MapOrder(2), 5);
  EXPECT_EQ(page->MapOrder(5), 2);
  // Beside it the pager names the grade whose gifts it shows: the first one still to claim, then the next ones.
  const auto grade_name = [this] {
    std::vector<std::string> shown = ShownPictures(*Find("img_tier"));
    std::ranges::copy(ShownPictures(*Find("img_star")), std::back_inserter(shown));
    return shown;
  };
  EXPECT_THAT(grade_name(), testing::ElementsAre("txt_1", "hz_1"));
  for (int turn = 0; turn < 3; ++turn) Tap("btn_turnright");
  Wait(0.5);
  EXPECT_THAT(grade_name(), testing::ElementsAre("txt_2", "hz_1")) << "grade 4";
  Shot("zs_vip_map");
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_CUTTING_LEVEL, static_cast<double>(int64_t{18} << 16));
  Wait(0.5);
  EXPECT_EQ(page->MapOrder(5), 5);
}

// The front map's link takes a noble into the map of its tier, for the price of its grade; a role of no grade is
// only told why.
TEST_F(Noble, TheMapLinkTakesANobleIntoTheMapForItsGradesPrice) {
  Open("ZsVip#Map");
  net().Clear();
  Tap("map_1/lbl_link");
  EXPECT_FALSE(Find("btn_OK")) << "no noble level, no question";
  EXPECT_TRUE(net().Take<CSIntoZsVipMapReq>().empty());
  Gm("@noble 4");
  role().Set(OBJ_ATTR::ACTOR_GOLD, 1000);
  Wait(0.5);
  Tap("map_2/lbl_link");
  Tap("btn_OK");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kNobleMapScene; }, 5));
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), 900) << "grade 4's map costs 100";
  EXPECT_FALSE(ViewDef("ZsVip").IsOpen());
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

TEST_F(Noble, ThePrivilegePageSellsTheCardsAndTheBundleUntilOneIsActive) {
  Open("ZsVip#Privilege");
  EXPECT_TRUE(Find("layout_group")) << "no card is active";
  EXPECT_THAT(ShownPictures(*Find("rich_condition")), testing::Contains("privilege_num_5")) << "card 4 comes first";
  EXPECT_TRUE(Shows("30元购买"));
  net().Clear();
  Tap("layout_group");
  ASSERT_TRUE(RunUntil([this] { return Shows("支付确认"); }, 2)) << "the bundle's payment page";
  Tap("取消");
  Wait(0.3);
  Gm("@privilege 3");
  Gm("@privilege 1");
  Wait(1);
  EXPECT_FALSE(Find("layout_group")) << "a card sold alone is active";
  EXPECT_TRUE(Shows("28元续费")) << "the timed card offers its renewal";
  EXPECT_THAT(Texts(), Has("剩余时间"));
  Shot("zs_vip_privilege");
  Tap("item_2/btn_take");
  Wait(0.5);
  const CSPrivilegeReq take = net().TakeOne<CSPrivilegeReq>();
  EXPECT_EQ(take.op_type, 2);
  EXPECT_EQ(take.view_idx, 1);
  EXPECT_EQ(take.op_idx, 3);
}

// Each card's link opens the description of that card, not of the first.
TEST_F(Noble, APrivilegeCardsLinkDescribesItsOwnCard) {
  Open("ZsVip#Privilege");
  for (const auto& [cell, card] : {std::pair("item_1", 4), std::pair("item_3", 2)}) {
    Tap(std::string(cell) + "/rich_link");
    Wait(0.5);
    EXPECT_THAT(Texts(), Has(Language::Privilege::PrivilegeContent[card - 1])) << cell;
    ViewDef("DescTip").Close();
    Wait(0.3);
  }
}

}  // namespace
}  // namespace tavo
