// The count-tier rows and the login day row, on row layouts of their nodes.
#include "game/activity_brilliant/act_tier_renders.h"

#include "base/format.h"
#include "core/render_unit.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/event/denglu_item_render.h"
#include "game/activity_brilliant/shop/act_offer_renders.h"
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
  // Text, button and image nodes get x = 50, 110 and 170. The step of 60 is less than their width
  // of 90, so neighbouring boxes overlap.
  for (const auto& [type, name] : nodes) {
    const bool wide = type == LayoutType::Placeholder || type == LayoutType::Rich;
    LayoutRecord node{.type = type, .name = name, .x = x, .y = 55, .w = wide ? 180.f : 90.f, .h = wide ? 90.f : 30.f};
    if (type == LayoutType::Button) node.pictures = {"common/btn_103", "", ""};
    if (type == LayoutType::Image) node.pictures = {""};
    // The node is moved from here, so the step below relies on `wide` and not on the record.
    root->children.push_back(std::make_shared<LayoutRecord>(std::move(node)));
    x += wide ? 100 : 60;
  }
  return root;
}

// Builds a row the caller owns: the layout and index go in first, then the view joins the render
// unit at the top z-order. SetData is left to the caller, so one row can be refilled with several
// data sets.
template <class Row>
std::unique_ptr<Row> RowOn(const LayoutPtr& layout, Vec2 at, int index = 0) {
  auto row = std::make_unique<Row>();
  row->SetUiConfig(layout, true);
  row->SetIndex(index);
  HandleRenderUnit().AddUi(row->GetView(), COMMON_CONSTS::ZORDER_MAX);
  row->SetPosition(at);
  return row;
}

// Rich text is tried before plain text. A name that matches neither gives an empty string, the
// same as a node with no text.
std::string Shown(const BaseRender& row, std::string_view name) {
  if (const auto rich = row.FindNode<XRichText>(name)) return rich->getShownText();
  if (const auto text = row.FindNode<XText>(name)) return text->getString();
  return "";
}
// The node must exist in the row's layout, since the lookup result is used unchecked; Picture has
// the same precondition.
bool IsShown(const BaseRender& row, std::string_view name) { return row.FindNode(name)->isVisible(); }
std::string Picture(const BaseRender& row, std::string_view name) {
  return row.FindNode<XImage>(name)->getTexturePath();
}

using L = LayoutType;

TEST_F(Activities, CountTiersStampWhatIsClaimedAndWhatIsNotReached) {
  TestNet net;
  Stage(net, {{ActNum(ACT_ID::XB), "{act_name = 'x', config = {{count = 10}, {count = 20}}}"},
              {ActNum(ACT_ID::BAOSHI), "{act_name = 'j', config = {{count = 3}}}"}});
  net.Deliver(Data(ActNum(ACT_ID::XB), "{xunbao_num = 10}"));
  // Crystal counts are keyed by act id, and only key 112 is delivered, which leaves act 31 below
  // without a count.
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
  // With 10 hunts delivered, tier 10 is reached and offers the button, while tier 20 is not and
  // gets stamp_3. With sign 1 the same tier shows stamp_1, so the claimed mark wins over the
  // count. One row serves all cases, so each SetData must also undo the visibility left by the
  // last.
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
  // The row still holds the last case, hence 20.
  EXPECT_EQ(Shown(*row, "txt_xunbao_count"), "寻宝20次");

  auto crystals = RowOn<JiejingItemRender>(
      RowLayout(
          {{L::Text, "txt_baoshi_count"}, {L::Button, "btn_award_lingqu"}, {L::Image, "img_charge_reward_state"}}),
      {100, 380});
  // Exactly 3 crystals meet a tier of 3, so the limit is inclusive; sign keeps its default.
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
  // The sex is read from the role, and 1 - sex gives the other one for values 0 and 1, so the test
  // does not depend on which role is loaded.
  const int sex = RoleData::Instance().GetSex();
  auto day = RowOn<DengluItemRender>(
      std::make_shared<LayoutRecord>(LayoutRecord{.type = LayoutType::Layout, .name = "day", .w = 400, .h = 100}),
      {300, 300});
  // All three awards share one item id, so only the counts tell them apart. The third sets no sex
  // and must show for either role.
  day->SetData(std::vector<Award>{{.id = kRing, .count = 777, .sex = sex},
                                  {.id = kRing, .count = 888, .sex = 1 - sex},
                                  {.id = kRing, .count = 999}});
  Wait(0.2);
  EXPECT_THAT(Texts(), testing::AllOf(testing::Contains("777"), testing::Not(testing::Contains("888")),
                                      testing::Contains("999")));
  // Refilling the same row must also remove the 999 left from the first list, even though no award
  // in the new one passes the filter.
  day->SetData(std::vector<Award>{{.id = kRing, .count = 888, .sex = 1 - sex}});
  Wait(0.2);
  EXPECT_THAT(Texts(), testing::Not(testing::AnyOf(testing::Contains("888"), testing::Contains("999"))))
      << "nothing of the other sex";
}

}  // namespace
}  // namespace tavo
