// The growth tracks that want more than the main chain gives, through the driver: inner power, the yuanshen, the guard
// equipment and the office. The role is where the first day of the week left it, at level 80; GM lines only give what
// the hunts, the treasure hunt and the field bosses would bring. Each track's window opens from the HUD and takes one
// step by taps.
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/inner/inner_data.h"
#include "game/yuanshen/yuanshen_data.h"
#include "protocolcommon/obj_attr.h"
#include "sandbox/accounts.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/sandbox.h"
#include "tests/drive/journey.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

constexpr char kAccount[] = "grower";
constexpr int kInnerPill = 6331;     // 内功进阶丹
constexpr int kYuanShenPill = 6330;  // the yuanshen's breakthrough pill
constexpr int kGuardToken = 1649;    // 守护令, the guard shop's money
constexpr int kFirstGuardPiece = 8201;
constexpr int kWarSoul = 507;  // 战魂, what the office's ranks cost

class JourneyGrowth : public JourneyTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(Login(kAccount));
    Gm("@level 80");  // where the first day left the role
    Wait(1);
    CloseAll();
  }
  sandbox::Role& role() { return *sandbox::GetAccount(sandbox().game(), kAccount).roles.at(0); }
  int64_t Held(int item_id) { return sandbox::CountItem(role(), item_id); }
  // The pieces of the first guard type in the bag, on the sandbox.
  int64_t GuardPiecesHeld() {
    int64_t held = 0;
    for (int id = kFirstGuardPiece; id < kFirstGuardPiece + 21; ++id) held += Held(id);
    return held;
  }
  int64_t MaxHp() { return role().attr.GetWide(OBJ_ATTR::CREATURE_MAX_HP_L); }

  void CloseAll() {
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
  }
  // The role window from the HUD, on one of its tabs.
  void OpenRoleTab(const std::string& tab, const std::string& link) {
    Tap("MainUi/Role");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Role").IsOpen(); }, 3));
    Wait(0.5);
    Tap(tab);
    ASSERT_TRUE(RunUntil([&] { return ViewDef(link).IsOpen(); }, 3)) << link;
    Wait(1);
  }
};

// Inner power: the treasure hunt's level pill pays the first level on the automatic level-up, which stops once the
// bag falls short and says where more pills come from.
TEST_F(JourneyGrowth, InnerPowerRisesALevelForItsPill) {
  Gm("@additem " + std::to_string(kInnerPill) + " 1");
  Gm("@addmoney 0 10000");  // bound coins
  OpenRoleTab("tab_Inner", "Role#Inner");
  EXPECT_THAT(ShownPictures(*Find("rich_2")), testing::ElementsAre("num_2_lv", "num_2_0", "num_2_ji"));
  EXPECT_THAT(Texts(), Has("0/0"));
  Shot("growth_inner_before");

  Tap("btn_1");
  ASSERT_TRUE(RunUntil([this] { return role().Get(OBJ_ATTR::ACTOR_INNER_LEVEL) == 1; }, 3));
  ASSERT_TRUE(RunUntil([] { return ViewDef("BuyTip").IsOpen(); }, 3)) << "the second level's pills are lacking";
  Wait(0.5);
  EXPECT_EQ(Held(kInnerPill), 0);
  EXPECT_EQ(InnerData::GetLevel(), 1);
  EXPECT_THAT(ShownPictures(*Find("rich_2")), testing::ElementsAre("num_2_lv", "num_2_1", "num_2_ji"));
  EXPECT_THAT(Texts(), Has("1000/1000")) << "the inner value of level 1";
  EXPECT_THAT(Texts(), Has("自动升级")) << "the run has stopped";
  Wait(4);  // the fight power's rise
  Shot("growth_inner");

  // The tip says where more pills come from, and leads there.
  EXPECT_THAT(Texts(), Has("寻宝"));
  Tap("前往");
  EXPECT_TRUE(RunUntil([] { return ViewDef("Explore#Xunbao").IsOpen(); }, 3));
  Wait(1);
  Shot("growth_inner_to_hunt");
}

// The yuanshen: its breakthrough pill, which the treasure hunt brings, activates it, on the way to 元婴2重, which opens
// the yuanshen boss.
TEST_F(JourneyGrowth, TheYuanShenIsActivatedByItsPill) {
  OpenRoleTab("tab_YuanShen", "Role#YuanShen");
  EXPECT_TRUE(Shows("暂无")) << "nothing opened yet";
  Tap("激  活");
  ASSERT_TRUE(RunUntil([] { return ViewDef("BuyTip").IsOpen(); }, 3)) << "without the pill";
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("寻宝"));
  ViewDef("BuyTip").Close();
  Wait(0.5);

  Gm("@additem " + std::to_string(kYuanShenPill) + " 1");
  Wait(0.5);
  const int64_t hp = MaxHp();
  Shot("growth_yuanshen_before");

  Tap("激  活");
  ASSERT_TRUE(RunUntil([this] { return (role().Get(OBJ_ATTR::ACTOR_YUANSHEN_LEVEL) & 0xFFFF) == 1; }, 3));
  Wait(1);
  EXPECT_EQ(YuanShenData::GetYuanShenLevel(), 1);
  EXPECT_EQ(Held(kYuanShenPill), 0);
  EXPECT_EQ(MaxHp(), hp + 500);
  EXPECT_TRUE(Shows("元婴2重开放：")) << "the step that the yuanshen boss asks";
  EXPECT_TRUE(Shows("元神BOSS"));
  Wait(3);
  Shot("growth_yuanshen");
}

// The guard equipment: the guard page leads to the guard shop, where the hunts' guard tokens buy a piece; back on the
// page, the piece's slot offers it, and a tap on the slot wears it.
TEST_F(JourneyGrowth, AGuardPieceIsBoughtInTheShopAndWornByATapOnItsSlot) {
  Gm("@additem " + std::to_string(kGuardToken) + " 100");
  OpenRoleTab("tab_GuardEquip", "Role#GuardEquip");
  EXPECT_TRUE(Shows("穿戴守护神装后获得属性")) << "nothing worn";
  Shot("growth_guard_before");
  Tap("前往守护商店");
  ASSERT_TRUE(RunUntil([] { return ViewDef("GuardShop").IsOpen(); }, 3));
  ASSERT_TRUE(RunUntil([this] { return Find("list_goods/item_1/btn_buy") != nullptr; }, 3));
  Wait(0.5);
  const std::vector<std::string> row = ShownTexts(*Find("list_goods/item_1"));
  ASSERT_GE(row.size(), 2u);
  const std::string piece = row[0];  // such as 一阶神靴
  const int price = std::stoi(row[1]);
  EXPECT_THAT(piece, testing::HasSubstr("阶神"));
  Shot("growth_guard_shop");
  Tap("list_goods/item_1/btn_buy");
  ASSERT_TRUE(RunUntil([&] { return Held(kGuardToken) == 100 - price; }, 3)) << "bought for " << price;
  CloseAll();

  // Its slot is the one of its name's last two characters.
  const std::string slot_name = piece.substr(piece.size() - std::string("神靴").size());
  OpenRoleTab("tab_GuardEquip", "Role#GuardEquip");
  NodePtr slot;
  for (int item = 2; item <= 8 && !slot; ++item) {
    const NodePtr cell = Find("ph_guard_equip_list/item_" + std::to_string(item));
    if (cell && testing::Value(ShownTexts(*cell), testing::Contains(slot_name))) slot = cell;
  }
  ASSERT_TRUE(slot) << slot_name;
  EXPECT_TRUE(Find(slot->getName() + "/remind_img")) << "the slot offers the piece";
  EXPECT_EQ(GuardPiecesHeld(), 1);
  const int64_t power = role().Get(OBJ_ATTR::ACTOR_BATTLE_POWER);
  Tap(*slot);
  ASSERT_TRUE(RunUntil([&] { return GuardPiecesHeld() == 0; }, 3)) << piece << " worn";
  EXPECT_GT(role().Get(OBJ_ATTR::ACTOR_BATTLE_POWER), power);
  Wait(1);
  EXPECT_FALSE(Find(slot->getName() + "/remind_img"));
  EXPECT_FALSE(Shows("穿戴守护神装后获得属性"));
  ASSERT_TRUE(Find("ph_attr_list"));
  EXPECT_THAT(ShownTexts(*Find("ph_attr_list")), testing::Contains(testing::EndsWith("：")))
      << "the piece's attributes";
  EXPECT_THAT(ShownPictures(*slot), testing::Contains(testing::StartsWith("num_2_"))) << "its grade";
  EXPECT_THAT(ShownPictures(*slot), testing::Not(testing::Contains("num_2_0")));
  Wait(3);
  Shot("growth_guard");
}

// The office: the door opens on activation, and the field bosses' war soul pays the second rank.
TEST_F(JourneyGrowth, TheOfficeIsActivatedAndPromotedForWarSoul) {
  const auto rank = [this] { return (static_cast<uint32_t>(role().Get(OBJ_ATTR::ACTOR_WARPATH_ID)) >> 16) & 0xFFFF; };
  Tap("img_menu");  // 官职, in the right menu
  Wait(0.3);
  Tap("MainUi/DeifyMain");
  ASSERT_TRUE(RunUntil([] { return ViewDef("DeifyMain#Deify").IsOpen(); }, 3));
  Wait(1);
  ASSERT_TRUE(Find("door_modal/act_btn"));
  Shot("growth_office_door");
  Tap("door_modal/act_btn");
  ASSERT_TRUE(RunUntil([&] { return rank() == 1; }, 3)) << "the first rank is free";
  Wait(1.5);
  EXPECT_TRUE(Shows("升  官"));
  EXPECT_TRUE(Shows("战魂×10"));
  EXPECT_TRUE(Shows("生命上限: 200"));

  Gm("@additem " + std::to_string(kWarSoul) + " 10");
  Wait(0.5);
  const int64_t hp = MaxHp();
  Tap("升  官");
  ASSERT_TRUE(RunUntil([&] { return rank() == 2; }, 3));
  Wait(1);
  EXPECT_EQ(Held(kWarSoul), 0);
  EXPECT_EQ(MaxHp(), hp + 200);
  EXPECT_TRUE(Shows("战魂×15")) << "the third rank's price";
  EXPECT_TRUE(Shows("生命上限: 400"));
  Shot("growth_office");
}

}  // namespace
}  // namespace tavo
