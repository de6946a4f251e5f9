// The list rows of the rush purchase, the refreshable shop, the exchanges, the rankings, the count tiers and the
// super-value charge, on row layouts of their nodes.
#include "game/activity_brilliant/act_tier_renders.h"

#include "base/format.h"
#include "core/render_unit.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/act_offer_renders.h"
#include "game/activity_brilliant/denglu_item_render.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/common_consts.h"
#include "game/role/role_data.h"
#include "gameui/layout_record.h"
#include "tests/game/activity_brilliant/activities_fixture.h"

namespace tavo {
namespace {

constexpr int kRing = 2;  // an item the sandbox knows
constexpr int kRuneShard = 2836;
constexpr int kRuneEssence = 3499;

// A row of 760 by 110 with the named nodes side by side; the placeholders take a cell's room.
LayoutPtr RowLayout(const std::vector<std::pair<LayoutType, std::string>>& nodes) {
  auto root =
      std::make_shared<LayoutRecord>(LayoutRecord{.type = LayoutType::Layout, .name = "row", .w = 760, .h = 110});
  float x = 50;
  for (const auto& [type, name] : nodes) {
    const bool wide = type == LayoutType::Placeholder || type == LayoutType::Rich;
    LayoutRecord node{.type = type, .name = name, .x = x, .y = 55, .w = wide ? 180.f : 90.f, .h = wide ? 90.f : 30.f};
    if (type == LayoutType::Button) node.pictures = {"common/btn_103", "", ""};
    if (type == LayoutType::Image) node.pictures = {""};
    root->children.push_back(std::make_shared<LayoutRecord>(std::move(node)));
    x += wide ? 100 : 60;
  }
  return root;
}

template <class Row>
std::unique_ptr<Row> RowOn(const LayoutPtr& layout, Vec2 at, int index = 0) {
  auto row = std::make_unique<Row>();
  row->SetUiConfig(layout, true);
  row->SetIndex(index);
  HandleRenderUnit().AddUi(row->GetView(), COMMON_CONSTS::ZORDER_MAX);
  row->SetPosition(at);
  return row;
}

std::string Shown(const BaseRender& row, std::string_view name) {
  if (const auto rich = row.FindNode<XRichText>(name)) return rich->getShownText();
  if (const auto text = row.FindNode<XText>(name)) return text->getString();
  return "";
}
// The colour of a run of a rich text, as six hexadecimal digits.
std::string ColourOf(const BaseRender& row, std::string_view name, std::string_view run) {
  const auto rich = row.FindNode<XRichText>(name);
  for (int i = 0; rich && i < rich->getElementCount(); ++i) {
    const XRichElementText* element = rich->getTextElement(i);
    if (element && element->text == run) {
      return Format("%02x%02x%02x", element->style.color.r, element->style.color.g, element->style.color.b);
    }
  }
  return "";
}
bool IsShown(const BaseRender& row, std::string_view name) { return row.FindNode(name)->isVisible(); }
std::string Picture(const BaseRender& row, std::string_view name) {
  return row.FindNode<XImage>(name)->getTexturePath();
}
std::string Title(const BaseRender& row, std::string_view name) { return row.FindNode<XButton>(name)->getTitleText(); }
bool Pressable(const BaseRender& row, std::string_view name) { return row.FindNode<XButton>(name)->isEnabled(); }

using L = LayoutType;

TEST_F(Activities, ShopRowsShowDiscountsFullPricesAndTheirSoldState) {
  struct Case {
    int discount;
    int64_t money;
    int shown;
    std::optional<int64_t> full;
  };
  for (const Case& c : std::vector<Case>{{8, 80, 8, 100}, {12, 80, 10, 80}, {7, 100, 7, 142}, {0, 50, 0, {}}}) {
    const ShelfRow row{.money = c.money, .discount = c.discount};
    EXPECT_EQ(QianggouItemRender::Discount(row), c.shown) << c.discount;
    EXPECT_EQ(QianggouItemRender::FullPrice(row), c.full) << c.discount << " of " << c.money;
  }
  auto rush = RowOn<QianggouItemRender>(RowLayout({{L::Placeholder, "ph_cell"},
                                                   {L::Rich, "rich_item_name"},
                                                   {L::Text, "lbl_discount"},
                                                   {L::Rich, "rich_gold_cost"},
                                                   {L::Rich, "rich_gold_price"},
                                                   {L::Button, "btn_buy"},
                                                   {L::Image, "img_charge_reward_state"}}),
                                        {100, 500});
  rush->SetData(ShelfRow{.index = 2, .award = {{.id = kRing, .count = 1}}, .money = 0, .discount = 0});
  EXPECT_EQ(Shown(*rush, "rich_gold_price"), "") << "no full price without a discount";
  rush->SetData(
      ShelfRow{.index = 2, .award = {{.id = kRing, .count = 1}}, .money = 80, .money_type = 3, .discount = 8});
  EXPECT_EQ(Shown(*rush, "lbl_discount"), "8");
  EXPECT_THAT(Shown(*rush, "rich_gold_price"), testing::HasSubstr("100"));
  EXPECT_TRUE(IsShown(*rush, "btn_buy"));
  EXPECT_FALSE(IsShown(*rush, "img_charge_reward_state"));
  rush->SetData(ShelfRow{.index = 2, .award = {{.id = kRing, .count = 1}}, .money = 80, .discount = 8, .sign = 1});
  EXPECT_FALSE(IsShown(*rush, "btn_buy"));
  EXPECT_TRUE(IsShown(*rush, "img_charge_reward_state"));

  auto shop = RowOn<SecretShopItemRender>(RowLayout({{L::Placeholder, "ph_item_cell"},
                                                     {L::Rich, "rich_item_name"},
                                                     {L::Text, "lbl_discount"},
                                                     {L::Rich, "rich_item_sale_cost"},
                                                     {L::Rich, "rich_item_cost"},
                                                     {L::Button, "btn_buy"}}),
                                          {100, 380});
  shop->SetData(ShelfRow{.index = 1, .award = {{.id = kRing, .count = 1}}, .money = 75, .old_money = 90});
  EXPECT_EQ(Shown(*shop, "lbl_discount"), "8.3");
  EXPECT_TRUE(Pressable(*shop, "btn_buy"));
  EXPECT_EQ(Title(*shop, "btn_buy"), "购 买");
  Shot("act_shop_rows");
  shop->SetData(ShelfRow{.index = 1, .money = 75, .old_money = 0, .sign = 1});
  EXPECT_FALSE(Pressable(*shop, "btn_buy"));
  EXPECT_EQ(Title(*shop, "btn_buy"), "已售罄");
  EXPECT_EQ(Shown(*shop, "lbl_discount"), "") << "no share of a full price of 0";
}

TEST_F(Activities, ExchangeRowsCountWhatTheBagHoldsAndWhatTheCapsLeave) {
  Gm(Format("@additem %d 5", kRuneShard));
  Gm(Format("@additem %d 1", kRuneEssence));
  Wait(0.3);
  auto holiday = RowOn<JieriItemRender>(
      RowLayout(
          {{L::Placeholder, "ph_award_cell"}, {L::Placeholder, "ph_jieri_cell_list"}, {L::Button, "btn_duihuan"}}),
      {100, 500});
  const Consume shards{.type = tagAwardType::qatEquipment, .id = kRuneShard, .count = 3};
  const Consume essence{.type = tagAwardType::qatEquipment, .id = kRuneEssence, .count = 2};
  holiday->SetData(JieriRow{.index = 1, .consume = {shards, essence}, .award = {{.id = kRing, .count = 1}}});
  EXPECT_THAT(Texts(), testing::AllOf(Has("5/3"), Has("1/2")));
  EXPECT_FALSE(Pressable(*holiday, "btn_duihuan")) << "the button follows can_lingqu";
  holiday->SetData(JieriRow{.index = 1, .consume = {shards}, .can_lingqu = true});
  EXPECT_TRUE(Pressable(*holiday, "btn_duihuan"));
  EXPECT_THAT(Texts(), testing::Not(Has("1/2"))) << "a reused row hides the cells it no longer needs";

  auto exchange = RowOn<DuihuanItemRender>(RowLayout({{L::Placeholder, "ph_award_list"},
                                                      {L::Rich, "rich_consume"},
                                                      {L::Rich, "rich_duihuan_text"},
                                                      {L::Text, "text_all_charge"},
                                                      {L::Button, "btn_duihuan"}}),
                                           {100, 380});
  DuihuanRow offer{.index = 1, .item_id = kRing, .cost = 30, .award = {{.id = kRing, .count = 1}}};
  exchange->SetData(offer);
  EXPECT_EQ(Shown(*exchange, "rich_duihuan_text"), "不限");
  EXPECT_EQ(Shown(*exchange, "text_all_charge"), "不限");
  EXPECT_EQ(ColourOf(*exchange, "rich_consume", "30"), "ff2828");
  EXPECT_FALSE(Pressable(*exchange, "btn_duihuan"));
  offer = {.index = 1,
           .item_id = kRing,
           .cost = 30,
           .fullDress = 5,
           .personal = 10,
           .my_num = 5,
           .all_num = 3,
           .can_duihuan = true};
  exchange->SetData(offer);
  EXPECT_EQ(ColourOf(*exchange, "rich_duihuan_text", "0"), "ff2828");
  EXPECT_EQ(Shown(*exchange, "text_all_charge"), "7次");
  EXPECT_TRUE(Pressable(*exchange, "btn_duihuan"));
  Shot("act_exchange_rows");
}

TEST_F(Activities, CountTiersStampWhatIsClaimedAndWhatIsNotReached) {
  TestNet net;
  Stage(net, {{ActNum(ACT_ID::XB), "{act_name = 'x', config = {{count = 10}, {count = 20}}}"},
              {ActNum(ACT_ID::BAOSHI), "{act_name = 'j', config = {{count = 3}}}"}});
  net.Deliver(Data(ActNum(ACT_ID::XB), "{xunbao_num = 10}"));
  net.Deliver(Data(ActNum(ACT_ID::BAOSHI), "{jiejing_num = {[112] = 3}}"));
  const LayoutPtr hunts = RowLayout(
      {{L::Text, "txt_xunbao_count"}, {L::Button, "btn_award_lingqu"}, {L::Image, "img_charge_reward_state"}});
  auto row = RowOn<XunbaoItemRender>(hunts, {100, 500});
  const Value award = Value::ParseTable("{{id = 2, count = 1}}").value_or(Value());
  struct Case {
    int64_t count;
    int sign;
    bool button;
    std::string stamp;
  };
  for (const Case& c : std::vector<Case>{{10, 0, true, ""}, {20, 0, false, "stamp_3"}, {20, 1, false, "stamp_1"}}) {
    Value cfg = Value::Object({{"count", c.count}});
    cfg.Set("award", award);
    row->SetData(ActCountRow{.cfg = cfg, .index = 1, .sign = c.sign});
    EXPECT_EQ(IsShown(*row, "btn_award_lingqu"), c.button) << c.count << "/" << c.sign;
    EXPECT_EQ(IsShown(*row, "img_charge_reward_state"), !c.button);
    if (!c.button) {
      EXPECT_THAT(Picture(*row, "img_charge_reward_state"), testing::HasSubstr(c.stamp));
    }
  }
  EXPECT_EQ(Shown(*row, "txt_xunbao_count"), "寻宝20次");

  auto crystals = RowOn<JiejingItemRender>(
      RowLayout(
          {{L::Text, "txt_baoshi_count"}, {L::Button, "btn_award_lingqu"}, {L::Image, "img_charge_reward_state"}}),
      {100, 380});
  crystals->SetData(ActCountRow{.cfg = Value::Object({{"count", 3}}), .index = 1, .act_id = ActNum(ACT_ID::BAOSHI)});
  EXPECT_EQ(Shown(*crystals, "txt_baoshi_count"), "3");
  EXPECT_TRUE(IsShown(*crystals, "btn_award_lingqu")) << "the act's own crystal count";
  Shot("act_count_rows");

  auto wings = RowOn<HuikuiItemRender>(
      RowLayout({{L::Text, "lbl_conusm_num"}, {L::Button, "btn_award_lingqu"}, {L::Image, "img_charge_reward_state"}}),
      {100, 260});
  wings->SetData(ActCountRow{.cfg = Value::Object({{"count", 4}}), .index = 1, .act_id = 31});
  EXPECT_EQ(Shown(*wings, "lbl_conusm_num"), "羽翼数量达到4");
  EXPECT_FALSE(IsShown(*wings, "btn_award_lingqu")) << "no crystals counted for act 31";
}

TEST_F(Activities, ALoginDayShowsOnlyTheAwardsOfTheRolesSex) {
  const int sex = RoleData::Instance().GetSex();
  auto day = RowOn<DengluItemRender>(
      std::make_shared<LayoutRecord>(LayoutRecord{.type = LayoutType::Layout, .name = "day", .w = 400, .h = 100}),
      {300, 300});
  day->SetData(std::vector<Award>{{.id = kRing, .count = 777, .sex = sex},
                                  {.id = kRing, .count = 888, .sex = 1 - sex},
                                  {.id = kRing, .count = 999}});
  Wait(0.2);
  EXPECT_THAT(Texts(), testing::AllOf(testing::Contains("777"), testing::Not(testing::Contains("888")),
                                      testing::Contains("999")));
  day->SetData(std::vector<Award>{{.id = kRing, .count = 888, .sex = 1 - sex}});
  Wait(0.2);
  EXPECT_THAT(Texts(), testing::Not(testing::AnyOf(testing::Contains("888"), testing::Contains("999"))))
      << "nothing of the other sex";
}

}  // namespace
}  // namespace tavo
