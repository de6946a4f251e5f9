#include "game/activity_brilliant/shop/act_offer_renders.h"

#include "core/render_unit.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/common/common_consts.h"
#include "gameui/layout_record.h"
#include "tests/game/activity_brilliant/activities_fixture.h"

namespace tavo {
namespace {

constexpr int kRing = 2;  // an item the sandbox knows

// The record of a page's row: the placeholder of that name, found below the page's record.
LayoutPtr RowRecord(const LayoutPtr& record, std::string_view name) {
  if (!record) return nullptr;
  if (record->name == name) return record;
  for (const LayoutPtr& child : record->children) {
    if (LayoutPtr found = RowRecord(child, name)) return found;
  }
  return nullptr;
}

// A row of `Render` built from its page's placeholder, shown on the screen at a place.
template <class Render>
std::unique_ptr<Render> RowOn(const std::string& file, int key, std::string_view name, Vec2 at) {
  auto row = std::make_unique<Render>();
  row->SetIsUseStepCalc(false);
  row->SetUiConfig(RowRecord(LoadLayout(file, key), name), true);
  HandleRenderUnit().AddUi(row->GetView(), COMMON_CONSTS::ZORDER_MAX);
  row->SetPosition(at);
  return row;
}

std::string Markup(const BaseRender& row, std::string_view name) {
  const auto rich = row.FindNode<XRichText>(name);
  return rich ? rich->getShownText() : "";
}

bool ButtonEnabled(const BaseRender& row, std::string_view name) {
  const auto button = row.FindNode<XButton>(name);
  return button && button->isEnabled();
}

// The faults of the super exchange: a currency price is counted by its type, and a reused row clears its limit line.
TEST_F(Activities, SuperExchangeRowsCountTheirPriceByTypeAndClearTheirLimitLine) {
  auto row = RowOn<SuperExchangeRender>("activity_brilliant54_72_ui_cfg", 65, "ph_sp_exc_list", {100, 380});
  const Consume yuanbao{.type = tagAwardType::qatYuanbao, .id = 15, .count = 50000};
  SuperExchangeRow offer{
      .award = {{.id = kRing, .count = 1}}, .consume = {yuanbao}, .personLimit = 5, .systemLimit = 0, .gr_num = 5};
  row->SetData(offer);
  EXPECT_THAT(SuperExchangeRender::LimitLine(offer).markup, testing::HasSubstr("{color;DC143C;0}"));
  EXPECT_EQ(Markup(*row, "rich_person_num"), "个人限兑: 0次");
  EXPECT_FALSE(ButtonEnabled(*row, "btn_duihuan_65")) << "the player's limit is reached";

  offer.gr_num = 1;
  row->SetData(offer);
  EXPECT_FALSE(ButtonEnabled(*row, "btn_duihuan_65")) << "no yuanbao yet";
  Gm("@addmoney 3 60000");
  Wait(0.3);
  EXPECT_TRUE(SuperExchangeRender::HoldsPrice(offer)) << "the yuanbao are counted, not looked for in the bag";
  row->SetData(offer);
  EXPECT_TRUE(ButtonEnabled(*row, "btn_duihuan_65"));
  Shot("act_super_exchange_row");

  // Both limits present: only the server-wide line, and either limit disables.
  offer = {.award = {{.id = kRing, .count = 1}}, .personLimit = 3, .systemLimit = 10, .gr_num = 3, .qf_num = 2};
  row->SetData(offer);
  EXPECT_THAT(Markup(*row, "rich_person_num"), testing::HasSubstr("全服限兑"));
  EXPECT_FALSE(ButtonEnabled(*row, "btn_duihuan_65"));

  offer = {.award = {{.id = kRing, .count = 1}}, .personLimit = -1, .systemLimit = -1};
  row->SetData(offer);
  EXPECT_EQ(Markup(*row, "rich_person_num"), "今日限购:无限制");
  EXPECT_TRUE(ButtonEnabled(*row, "btn_duihuan_65")) << "only the bag decides";

  offer = {.award = {{.id = kRing, .count = 1}}, .personLimit = 0, .systemLimit = 0};
  row->SetData(offer);
  EXPECT_EQ(Markup(*row, "rich_person_num"), "") << "the line of the offer before is gone";
}

// The fault of the zero divisor: an offer without a former price shows no discount. Nor does one paid in recharge
// points, whose "0.0" would read as free.
TEST_F(Activities, SpecialOfferRowsShowTheirDiscountPricesAndBoughtMark) {
  auto row = RowOn<THlibaoItemRender>("activity_brilliant_ui_cfg", 44, "ph_tehui_item", {500, 250});
  const std::vector<std::tuple<int64_t, int64_t, std::string>> discounts = {
      {80, 100, "8.0"}, {75, 90, "8.3"}, {0, 100, ""}, {50, 0, ""}};
  for (const auto& [money, old, shown] : discounts) {
    EXPECT_EQ(THlibaoItemRender::DiscountText({.money = money, .old_money = old}), shown) << money << "/" << old;
  }
  row->SetData(ShelfRow{.index = 2,
                        .award = {{.id = kRing, .count = 1}},
                        .money = 0,
                        .old_money = 100,
                        .money_type = 3,
                        .paypoint = 30,
                        .sign = 0,
                        .act_id = ActNum(ACT_ID::THLB)});
  EXPECT_THAT(Markup(*row, "rich_item_sale_cost"), testing::HasSubstr("30"));
  EXPECT_EQ(row->FindNode<XText>("lbl_discount")->getString(), "") << "a price in points is no discount";
  EXPECT_TRUE(row->FindNode("btn_libao_buy")->isVisible());
  EXPECT_FALSE(row->FindNode("img_had_buy")->isVisible());
  Shot("act_special_offer_row");
  row->SetData(ShelfRow{.index = 2, .award = {{.id = kRing, .count = 1}}, .money = 80, .old_money = 0, .sign = 1});
  EXPECT_FALSE(row->FindNode("btn_libao_buy")->isVisible());
  EXPECT_TRUE(row->FindNode("img_had_buy")->isVisible());
  EXPECT_EQ(row->FindNode<XText>("lbl_discount")->getString(), "");
}

}  // namespace
}  // namespace tavo
