#include <gmock/gmock.h>

#include <map>

#include "config/card_handlebook_cfg.h"
#include "game/bag/bag_data.h"
#include "game/card_handlebook/card_handlebook_ctrl.h"
#include "game/card_handlebook/card_handlebook_views.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "protocolcommon/protocol/protocol_215_collections.h"
#include "sandbox/inventory.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::Not;

const KnownTables kTables{PokedexUpgradeConfig, PokedexSuitAttrs, PokedexPlusSuit, PokedexResolveCfg};

// Series 1: six cards. Slot 4 costs two copies to activate, slot 5 needs level 60 and slot 6 circle 1.
constexpr int kQinglong = 6705, kBaihu = 6712, kXuanwu = 6714, kQilin = 6715, kYinglong = 6716;
constexpr int kChitu = 6721;  // Series 2, slot 1.

class CardHandbook : public PlayingTest {
 protected:
  static CardHandlebookData& Data() { return CardHandlebookData::Instance(); }
  static const CardRecord& Card(int series, int slot) { return *Data().GetOneCardShowData(series, slot); }
  void SetCard(int series, int slot, int level) {
    Gm("@card " + std::to_string(series) + " " + std::to_string(slot) + " " + std::to_string(level));
    Wait(0.3);
  }
  // A stack of its own for each call.
  void PutStacks(int item_id, int stacks) {
    for (int i = 0; i < stacks; ++i) sandbox::PutStack(role(), sandbox::NewItem(server(), item_id));
    Wait(0.3);
    DismissItemOffers();
  }
  static int64_t Score(int series, int slot, int level) {
    return CommonDataManager::GetAttrSetScore(CardHandlebookData::GetOneCardAttr(series, slot, level));
  }
};

TEST_F(CardHandbook, CardsShowByTheirConditionsAndFireAndRiseOnTheServersWord) {
  EXPECT_TRUE(Card(1, 1).is_show);
  EXPECT_FALSE(Card(1, 1).is_jihuo);
  EXPECT_FALSE(Card(1, 5).is_show) << "needs level 60";
  EXPECT_FALSE(Card(1, 6).is_show) << "needs circle 1";

  // Activated on the server while locked: hidden, and counted nowhere until the states are applied again.
  SetCard(1, 5, 3);
  EXPECT_FALSE(Card(1, 5).is_show);
  EXPECT_EQ(Data().GetTypeIndexPowerNum(1), 0);
  Gm("@level 60");
  Wait(0.5);
  EXPECT_TRUE(Card(1, 5).is_show);
  EXPECT_EQ(Card(1, 5).level, 3);
  EXPECT_EQ(Data().GetTypeIndexPowerNum(1), Score(1, 5, 3));

  // Fire keeps the level-0 score; a level takes the new level's.
  Give(kQinglong, 3);
  DismissItemOffers();
  EXPECT_TRUE(Data().GetIsRemindByIndex(1));
  CardHandlebookCtrl::CardFireReq(BagData::Instance().GetItemSeriesInBagById(kQinglong));
  Wait(0.3);
  EXPECT_EQ(Card(1, 1).level, 0);
  EXPECT_EQ(Card(1, 1).battle_num, Score(1, 1, 0));
  CardHandlebookCtrl::CardUpLevelReq(1, 1);
  Wait(0.3);
  EXPECT_EQ(Card(1, 1).level, 1);
  EXPECT_EQ(Card(1, 1).battle_num, Score(1, 1, 1));
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kQinglong), 1);
  EXPECT_EQ(Data().GetAllPowerNum(), Score(1, 1, 1) + Score(1, 5, 3));

  // A refusal changes nothing: no stack to fire sends nothing, and a second fire of an activated card is refused.
  CardHandlebookCtrl::CardFireReq(std::nullopt);
  CardHandlebookCtrl::CardFireReq(BagData::Instance().GetItemSeriesInBagById(kQinglong));
  Wait(0.3);
  EXPECT_EQ(Card(1, 1).level, 1);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kQinglong), 1);
}

TEST_F(CardHandbook, TheTopLevelHasNoCostNoNextTextAndNoDot) {
  const int top = CardHandlebookData::GetMaxLevel(1, 1);
  ASSERT_EQ(top, 10);
  SetCard(1, 1, top);
  Give(kQinglong, 5);
  DismissItemOffers();
  EXPECT_FALSE(CardHandlebookData::GetOneCardConsumNum(1, 1, top));
  const auto [now, next] = CardHandlebookData::GetOneCardAttrShowString(1, 1, top);
  EXPECT_TRUE(now);
  EXPECT_FALSE(next);
  EXPECT_FALSE(CardHandlebookData::GetIsCardRemind(Card(1, 1)));
  EXPECT_FALSE(CardHandlebookData::GetOneCardAttrShowString(1, 1, std::nullopt).first) << "not activated";
  EXPECT_EQ(CardHandlebookData::GetOneCardConsumNum(1, 1, std::nullopt)->count, 1) << "the activation cost";
}

TEST(CardStars, EveryFiveLevelsRestartOneTierHigher) {
  using Stars = std::array<int, 5>;
  for (const auto& [level, stars] : std::vector<std::pair<std::optional<int>, Stars>>{{std::nullopt, {0, 0, 0, 0, 0}},
                                                                                      {0, {1, 0, 0, 0, 0}},
                                                                                      {4, {1, 1, 1, 1, 1}},
                                                                                      {5, {2, 1, 1, 1, 1}},
                                                                                      {9, {2, 2, 2, 2, 2}}}) {
    const CardRecord card{.level = level, .is_jihuo = level.has_value()};
    EXPECT_EQ(CardHandlebookData::GetCardStars(card), stars) << level.value_or(-1);
  }
}

TEST_F(CardHandbook, SuitTiersCountTheActivatedCardsShown) {
  // Tiers of 2, 4 and 6 cards.
  const auto tiers = [] {
    const auto texts = *CardHandlebookData::Instance().GetCardAddtionStringDataByIdx(1);
    return std::pair(texts.current, texts.next);
  };
  EXPECT_THAT(tiers().first, testing::HasSubstr("一阶图鉴}（0/2）"));
  EXPECT_THAT(tiers().second, testing::HasSubstr("二阶图鉴}（0/4）"));
  for (int slot = 1; slot <= 3; ++slot) SetCard(1, slot, 0);
  EXPECT_THAT(tiers().first, testing::HasSubstr("一阶图鉴}（2/2）")) << "never more than the tier's count";
  EXPECT_THAT(tiers().second, testing::HasSubstr("二阶图鉴}（3/4）"));
  SetCard(1, 4, 0);
  EXPECT_THAT(tiers().first, testing::HasSubstr("二阶图鉴}（4/4）"));
  EXPECT_THAT(tiers().second, testing::HasSubstr("三阶图鉴}（4/6）"));
  const auto suit = *Data().GetCardAddtionStringDataByIdx(1, true);
  EXPECT_EQ(suit.activated, 4);
  EXPECT_EQ(suit.shown, 4) << "two of the six are still locked";
  Gm("@level 60");
  Gm("@circle 1");
  Wait(0.5);
  SetCard(1, 5, 0);
  SetCard(1, 6, 0);
  EXPECT_THAT(tiers().first, testing::HasSubstr("三阶图鉴}（6/6）"));
  EXPECT_THAT(tiers().second, testing::HasSubstr("三阶图鉴}（6/6）")) << "the last tier is its own next";
  EXPECT_FALSE(Data().GetCardAddtionStringDataByIdx(7)) << "a series without tiers";
}

TEST_F(CardHandbook, DecomposeCandidatesAreStacksOfShownCardsAndGoInBatchesOfFifty) {
  PutStacks(kBaihu, 2);
  PutStacks(kYinglong, 1);  // a locked slot
  SetCard(1, 2, 1);         // spare copies of an activated card are candidates too
  PutStacks(kChitu, 1);
  auto& data = Data();
  EXPECT_EQ(data.GetDescomposeCardBagList().size(), 3u);
  const auto [series1, total1] = data.RquipTypeShow(1);
  EXPECT_EQ(series1.size(), 2u);
  EXPECT_EQ(total1, 2);
  EXPECT_EQ(CardHandlebookData::GetDecomposeListObtain(series1), 2 * 30);

  // Only series 1 is ticked at first; with none ticked nothing goes.
  TestNet net;
  EXPECT_EQ(data.RevertTypeEquip(data.GetRecycleChess()).size(), 2u);
  data.SetCardChessData(1, false);
  EXPECT_EQ(CardDecomposeView::SendDecompose(), 0);
  EXPECT_TRUE(net.Take<CSDecomposeCardReq>().empty());

  PutStacks(kBaihu, 118);
  data.SetCardChessData(1, true);
  data.SetCardChessData(2, true);
  EXPECT_EQ(CardDecomposeView::SendDecompose(), 3);
  std::vector<size_t> sizes;
  for (const auto& request : net.Take<CSDecomposeCardReq>()) sizes.push_back(request.equip_t.size());
  EXPECT_THAT(sizes, ElementsAre(50, 50, 21));
  Wait(0.5);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kBaihu), 0);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kChitu), 0);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kYinglong), 1) << "a locked card is never sent";
  EXPECT_EQ(data.GetDecomposeNum(), 21) << "the last batch's answer";
  EXPECT_EQ(data.GetCardCanDescompose(), 0);
}

TEST_F(CardHandbook, TheCardWindowShowsASeriesItsCardsAndTheirDetail) {
  Give(kXuanwu);
  Give(kQinglong);
  DismissItemOffers();
  SetCard(1, 2, 4);
  ViewDef("CardHandlebook").Open();
  Wait(1);
  EXPECT_TRUE(ViewDef("CardHandlebook#CardView#DaibuCar").IsOpen());
  EXPECT_THAT(Texts(),
              AllOf(Has("代步图鉴"), Has("(已收集: 1/4)"), Has("青龙卡"), Has("白虎卡"), Has("1阶 套装件数:2")));
  EXPECT_FALSE(Find("ph_tabs/tab_5")) << "the fifth series opens at level 70";
  EXPECT_TRUE(RemindManager::Instance().GetRemind(RemindName::CardHandlebook) > 0 || Data().GetRemindNum() == 1);
  Shot("card_handlebook_cards");

  // One copy of a card whose activation needs two: the dot lights, but the button sends nothing.
  EXPECT_TRUE(CardHandlebookData::GetIsCardRemind(Card(1, 4)));
  TestNet net;
  Drag({500, 200}, {500, 560});
  Wait(0.5);
  Tap("ph_card_grid/item_4/btn_action");
  Wait(0.3);
  EXPECT_TRUE(net.Take<CSCardFireReq>().empty());

  CardHandlebookCtrl::Instance().OpenCardCheckView(Card(1, 2));
  Wait(0.6);
  EXPECT_TRUE(ViewDef("CardHandlebookCheck").IsOpen());
  EXPECT_THAT(Texts(), AllOf(Has("卡牌详情"), Has("消耗"), Has("拥有")));
  Shot("card_handlebook_check");
  ViewDef("CardHandlebookCheck").Close();

  Gm("@level 70");
  Wait(0.5);
  ViewDef("CardHandlebook#CardView#AssembleCar").Open();
  Wait(0.6);
  EXPECT_THAT(Texts(), AllOf(Has("组装图鉴"), Has("机关兽卡")));
  EXPECT_TRUE(Find("ph_tabs/tab_5"));

  ViewDef("CardHandlebook#Descompose").Open();
  Wait(0.6);
  EXPECT_TRUE(ViewDef("CardHandlebook#Descompose").IsOpen()) << "a page without a tab keeps its window";
  EXPECT_THAT(Texts(), AllOf(Has("代步卡牌"), Has("分解可得")));
  Shot("card_handlebook_decompose");
}

// A card not yet activated, with a copy in the bag: its detail window shows the card's picture with the 未激活 mark
// on its foot and the pulsing 可激活 stamp beside it on the card, neither on the other nor on the middle of the
// picture, and activates it with its own button, which then raises it.
TEST_F(CardHandbook, TheDetailWindowShowsACardToActivateAndActivatesIt) {
  Give(kQinglong);
  DismissItemOffers();
  CardHandlebookCtrl::Instance().OpenCardCheckView(Card(1, 1));
  Wait(0.6);
  std::map<std::string, Rect> boxes;
  for (const auto& [name, box] : ShownPictureBoxes(*Find("layout_card_check"))) boxes.emplace(name, box);
  const std::string picture = "card_" + std::to_string(kQinglong);
  ASSERT_TRUE(boxes.contains(picture) && boxes.contains("not_active") && boxes.contains("stamp_13"));
  const Rect art = boxes.at(picture);
  const Rect middle{art.x + art.width / 4, art.y + art.height / 4, art.width / 2, art.height / 2};
  EXPECT_FALSE(boxes.at("not_active").Intersects(boxes.at("stamp_13")));
  EXPECT_FALSE(boxes.at("not_active").Intersects(middle));
  EXPECT_FALSE(boxes.at("stamp_13").Intersects(middle));
  // Within the card, clear of the marks of its grade and rarity along its top.
  const Rect stamp = boxes.at("stamp_13");
  EXPECT_TRUE(art.Contains(stamp.Origin()) && art.Contains({stamp.Right(), stamp.Top()}));
  for (const auto& [name, box] : boxes) {
    if (name.starts_with("card_bk_") || name.starts_with("card_rare_")) {
      EXPECT_FALSE(stamp.Intersects(box)) << name;
    }
  }

  TestNet net;
  EXPECT_TRUE(Shows("激 活"));
  Tap("layout_card_check/btn_action");
  EXPECT_EQ(net.Take<CSCardFireReq>().size(), 1u);
  Wait(0.5);
  EXPECT_TRUE(Card(1, 1).is_jihuo);
  EXPECT_TRUE(ViewDef("CardHandlebookCheck").IsOpen()) << "a tap on its button does not close the window";
  EXPECT_TRUE(Shows("升 级"));
  EXPECT_FALSE(Shows("未激活"));
}

}  // namespace
}  // namespace tavo

namespace tavo {

// The suit window of the first series, which has no node of its own, over the handbook of the handbook's pages: the
// first, second and fourth cards of the series activated, which it counts as the series' page does, among the cards
// of the other series and the copy of its third card that those pages show. It opens as the series page's 套装
// button opens it, over that page, which hides the HUD as every picture of the handbook's role does.
GALLERY(CardCheckSuit) {
  for (const char* line :
       {"@card 1 1 3", "@card 1 2 1", "@card 1 4 2", "@card 2 1 2", "@card 3 1 1", "@card 4 1 1", "@card 6 1 1"}) {
    Gm(line);
  }
  CardHandlebookCtrl::CardHandleInfoReq();
  Wait(0.5);
  const std::optional<CardSuitTexts> suit = CardHandlebookData::Instance().GetCardAddtionStringDataByIdx(1);
  ASSERT_TRUE(suit);
  EXPECT_EQ(suit->activated, 3);
  // The bag holds the cards of the handbook's pages: the spare copies of 青龙卡, 白虎卡 and 赤兔卡, whose upgrades
  // light the cards' dots under the window as on those pages, and the copy of the third card that activates it.
  const CardRecord& third = *CardHandlebookData::Instance().GetOneCardShowData(1, 3);
  for (const auto& [item_id, count] : {std::pair{6705, 3}, {6712, 1}, {third.item_id, 1}, {6721, 2}}) {
    const auto held = static_cast<int>(BagData::Instance().GetItemNumInBagById(item_id));
    if (held < count) Gm("@additem " + std::to_string(item_id) + " " + std::to_string(count - held));
  }
  Wait(0.5);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6705), 3.0) << "the spare 青龙卡 of the handbook's pages";
  if (!ViewDef("CardHandlebook#CardView#DaibuCar").IsOpen()) {
    ViewDef("CardHandlebook#CardView#DaibuCar").Open();
    Wait(0.5);
  }
  EXPECT_FALSE(ViewManager::Instance().GetViewOpenList().empty()) << "a full-screen window under it, no HUD";
  CardHandlebookCtrl::Instance().OpenCardCheckSuit(1);
}

// The detail window of a card that the role's handbook has not activated, the third of the first series, with a copy
// in the bag: the handbook's pages show the first, second and fourth activated.
GALLERY(CardHandlebookCheckFirst) {
  const CardRecord& card = *CardHandlebookData::Instance().GetOneCardShowData(1, 3);
  if (BagData::Instance().GetItemNumInBagById(card.item_id) == 0) Give(card.item_id);
  CardHandlebookCtrl::Instance().OpenCardCheckView(card);
}

}  // namespace tavo
