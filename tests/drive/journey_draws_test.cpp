// A new role's first hour, on the draws: the two charge wheels and the treasure pavilion's dice board with its claim
// records. Each road is tapped as the player did and checked by what the screen shows; GM lines stand in for the
// charges and the days of play between.
#include <cmath>
#include <map>
#include <numbers>

#include "engine/director.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "sandbox/act_wheel_draw.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyDraws : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "draws", .name = "s1.抽奖"}));
    DismissItemOffers();
    Gm("@level 60");
  }
  void Open(const std::string& link) {
    ViewDef(link).Open();
    ASSERT_TRUE(RunUntil([&] { return ViewDef(link).IsOpen(); }, 3)) << link;
    Wait(1);
  }
  // Whether the screen is lit gold at `distance` from the pointer's pivot, in the direction it points (clockwise from
  // up by its rotation): what the player reads the won slot from.
  static bool PointerReaches(const Node& pointer, float distance) {
    const Vec2 pivot = pointer.getParent()->convertToWorldSpace(pointer.getPosition());
    const double angle = pointer.getRotation() * std::numbers::pi / 180;
    const Bitmap screen = Director::getInstance().capture();
    const float scale = static_cast<float>(screen.width()) / Director::getInstance().getWinSize().width;
    const int x = static_cast<int>((pivot.x + distance * std::sin(angle)) * scale);
    const int y = screen.height() - 1 - static_cast<int>((pivot.y + distance * std::cos(angle)) * scale);
    const Color4B pixel = screen.at(x, y);
    return pixel.r > 170 && pixel.g > 120 && pixel.r > pixel.b + 60;
  }
  // The brightness of the screen at `distance` from the pointer's pivot, `degrees` clockwise from where it points.
  static int Luma(const Node& pointer, double degrees, float distance) {
    const Vec2 pivot = pointer.getParent()->convertToWorldSpace(pointer.getPosition());
    const double angle = (pointer.getRotation() + degrees) * std::numbers::pi / 180;
    const Bitmap screen = Director::getInstance().capture();
    const float scale = static_cast<float>(screen.width()) / Director::getInstance().getWinSize().width;
    const int x = static_cast<int>((pivot.x + distance * std::sin(angle)) * scale);
    const int y = screen.height() - 1 - static_cast<int>((pivot.y + distance * std::cos(angle)) * scale);
    const Color4B pixel = screen.at(x, y);
    return (pixel.r * 3 + pixel.g * 6 + pixel.b) / 10;
  }
  static const Value& Award(ACT_ID act, int slot) {
    return ActivityBrilliantData::GetActCfgByIndex(act)->config["award"][static_cast<size_t>(slot - 1)];
  }
};

// The charge wheels: after a draw the pointer rests on the middle of one slot and reaches out to it, and that slot
// holds the prize: the ticket wheel's record names it, and the charge wheel's is the slot the server drew.
TEST_F(JourneyDraws, AWheelsPointerComesToRestOnTheSlotItWon) {
  struct Case {
    std::string name;
    std::vector<std::string> gm;
    std::string link, button, pointer;
    int slots;
    double first;  // the angle of slot 1
    float reach;   // how far from the pivot the pointer must still be drawn
    ACT_ID act;
  };
  for (const Case& c : {Case{"ticket",
                             {"@actopen 101 3", "@charge 600", "@zpconsume 300"},
                             "ActivityBrilliant3#Act101",
                             "btn_truntable",
                             "btn_arrow",
                             8,
                             22.5,
                             55,
                             ACT_ID::ZP},
                        Case{"charge",
                             {"@actopen 54", "@charge 3000"},
                             "ActivityBrilliant1#Act54",
                             "btn_54_draw",
                             "layout_dzp_point",
                             10,
                             0,
                             90,
                             ACT_ID::CZZP}}) {
    SCOPED_TRACE(c.name);
    for (const std::string& line : c.gm) Gm(line);
    Wait(1);
    Open(c.link);
    Tap(c.button);
    Wait(8);
    const NodePtr pointer = Find(c.pointer);
    ASSERT_TRUE(pointer);
    const double step = 360.0 / c.slots;
    const double at = std::fmod(pointer->getRotation() - c.first + 720, 360);
    const int slot = static_cast<int>(std::lround(at / step)) % c.slots + 1;
    EXPECT_NEAR(at, (slot - 1) * step, 0.01) << "on the middle of a slot";
    EXPECT_TRUE(PointerReaches(*pointer, c.reach)) << "the pointer is drawn out towards slot " << slot;
    const std::string prize = ItemData::GetItemName(Award(c.act, slot)["id"].AsInt());
    if (c.act == ACT_ID::ZP) {
      EXPECT_THAT(Texts(), Has("抽中了 " + prize)) << "the record names the prize of slot " << slot;
    } else {
      EXPECT_EQ(slot, sandbox::WheelLastSlot(role(), 54)) << "the slot the server gave " << prize << " from";
      // Each prize has a wedge of its own: at the rim, beyond the cells, the pointer's wedge is one shade on both
      // sides of it and its neighbours' wedges the other, so that it reads as on one slot rather than between two.
      const float rim = 194;
      const int before = Luma(*pointer, -26, rim) - Luma(*pointer, -14, rim);
      const int after = Luma(*pointer, 26, rim) - Luma(*pointer, 14, rim);
      EXPECT_GE(std::min(std::abs(before), std::abs(after)), 8) << "slot " << slot << ": " << before << " " << after;
      EXPECT_GT(before * after, 0) << "both neighbours are the other shade: "
                                   << "slot " << slot << ": " << before << " " << after;
    }
    Shot("draws_wheel_" + c.name);
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
  }
}

// The charge wheel holds what it gives until its pointer rests: a second and a half after 抽奖 the answer is in but the
// pointer still turns and the bag has not yet taken the prize; once the pointer rests on the won slot, the bag holds
// that slot's item, which then flies to it.
TEST_F(JourneyDraws, TheChargeWheelsPrizeReachesTheBagOnlyOnceThePointerRests) {
  Gm("@actopen 54");
  Gm("@charge 3000");
  Wait(1);
  Open("ActivityBrilliant1#Act54");
  const auto held = [] {
    std::map<int, double> counts;
    for (int slot = 1; slot <= 10; ++slot) {
      const int id = Award(ACT_ID::CZZP, slot)["id"].AsInt();
      counts[id] = BagData::Instance().GetItemNumInBagById(id);
    }
    return counts;
  };
  const std::map<int, double> before = held();
  Tap("btn_54_draw");
  Wait(1.25);
  const NodePtr pointer = Find("layout_dzp_point");
  ASSERT_TRUE(pointer);
  const float turning = pointer->getRotation();
  Wait(0.1);
  EXPECT_NE(pointer->getRotation(), turning) << "the pointer still turns";
  EXPECT_EQ(held(), before) << "nothing is in the bag before the pointer rests";
  Wait(3);
  const int slot = static_cast<int>(std::lround(std::fmod(pointer->getRotation() + 720, 360) / 36)) % 10 + 1;
  const Value& prize = Award(ACT_ID::CZZP, slot);
  ASSERT_GT(ItemData::GetItemName(prize["id"].AsInt()).size(), 0u);
  const int id = prize["id"].AsInt();
  ASSERT_EQ(prize["type"].AsInt(), 0) << "the draw that the calendar's seed gives wins an item, slot " << slot;
  EXPECT_EQ(held()[id], before.at(id) + prize["count"].AsInt()) << "slot " << slot << " is in the bag";
  Shot("draws_charge_wheel_rests");
}

// The treasure pavilion, from its HUD icon: the claim records that the server keeps are listed; a throw shows the die
// with the face thrown for half a second before the arrow walks that many cells; and a claimed step reward joins the
// records at their top.
TEST_F(JourneyDraws, ThePavilionsDieShowsItsThrowAndTheRecordsListTheClaims) {
  Gm("@actopen 4");
  Gm("@charge 2000");  // for the throws after the free ones
  Wait(1);
  Tap("ActCanbaoge");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ActCanbaoge").IsOpen(); }, 3));
  Wait(1);
  const NodePtr records = Find("ph_myself_records_list");
  ASSERT_TRUE(records);
  EXPECT_THAT(ShownTexts(*records), Has("s1.青锋领取了10步奖励"));
  EXPECT_THAT(ShownTexts(*records), Has("s1.紫烟领取了1层奖励"));
  // The face that the die shows, or nothing while it is hidden.
  const auto die = [this] {
    const NodePtr image = Find("img_die");
    return image && Visible("img_die") ? ShownPictures(*image) : std::vector<std::string>{};
  };
  const auto step = [] { return ActShopQueries::GetCanbaogeData()["step_num"].AsInt(); };
  int before = step();
  ASSERT_EQ(before, 0);
  bool shot = false;
  for (int throws = 0; step() < 10 && throws < 10; ++throws) {
    Tap(throws < 3 ? "layout_throw_free" : "layout_throw_gold");
    ASSERT_TRUE(RunUntil([&] { return !die().empty(); }, 3)) << "throw " << throws + 1 << " shows the die";
    EXPECT_THAT(die(), testing::ElementsAre(std::to_string(step() - before)));
    if (!shot) Shot("draws_pavilion_die");
    shot = true;
    double shown = 0;
    while (!die().empty() && shown < 2) {
      Wait(0.05);
      shown += 0.05;
    }
    EXPECT_NEAR(shown, 0.5, 0.1) << "the die stays for half a second";
    ASSERT_TRUE(RunUntil([&] { return Enabled("layout_throw_free") || Enabled("layout_throw_gold"); }, 5));
    Wait(3);  // the arrow's walk
    before = step();
  }
  ASSERT_GE(step(), 10);
  Tap("btn_bushu_reward");
  ASSERT_TRUE(RunUntil([this] { return Visible("btn_OK"); }, 2));
  Tap("btn_OK");
  ASSERT_TRUE(RunUntil([&] { return ShownTexts(*records).size() == 3; }, 3));
  EXPECT_THAT(ShownTexts(*records).front(), testing::HasSubstr("s1.抽奖领取了10步奖励")) << "newest first";
  Shot("draws_pavilion_claimed");
}

// 福利转盘, drawn twice: the red dot that says a draw is ready stands beside the arrow's tip wherever the spin leaves
// the arrow, where it stayed at the arrow's first place on the wheel.
TEST_F(JourneyDraws, TheWelfareWheelsRedDotTurnsWithItsArrow) {
  Gm("@turnbel score 5000");
  Wait(0.5);
  Open("Investment#WelfareRotary");
  const NodePtr pointer = Find("img_pointer");
  ASSERT_TRUE(pointer);
  // From the dot to the arrow's tip, on the screen.
  const auto dot_to_tip = [&] {
    const Vec2 pivot = pointer->getParent()->convertToWorldSpace(pointer->getPosition());
    const Vec2 tip =
        pointer->convertToWorldSpace({pointer->getContentSize().width / 2, pointer->getContentSize().height});
    std::optional<float> nearest;
    for (const auto& [picture, box] : ShownPictureBoxes(*pointer->getParent())) {
      if (picture != "remind_flag" || (box.Center() - pivot).Length() > 150) continue;
      nearest = std::min(nearest.value_or(1e9f), (box.Center() - tip).Length());
    }
    return nearest;
  };
  const std::optional<float> before = dot_to_tip();
  ASSERT_TRUE(before) << "a draw is ready: the dot shows";
  for (int draw = 1; draw <= 2; ++draw) {
    SCOPED_TRACE(draw);
    Tap("img_pointer");
    Wait(6);
    const std::optional<float> after = dot_to_tip();
    ASSERT_TRUE(after);
    EXPECT_NEAR(*after, *before, 3) << "the arrow rests at " << pointer->getRotation() << " degrees";
  }
  Shot("welfare_rotary_dot");
}

}  // namespace
}  // namespace tavo
