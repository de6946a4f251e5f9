#include "base/time_util.h"
#include "config/level_cfg.h"
#include "core/render_unit.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/common/common_data_manager.h"
#include "game/common/view_def.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/role/role_attr_item.h"
#include "game/role/role_data.h"
#include "game/role/role_strings.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class RoleWindow : public PlayingTest {
 protected:
  void OpenPage(ViewNode& page) {
    page.Open();
    Wait(1.5);
  }
  static bool IsOpen(std::string_view key) {
    return ViewDef(std::string("Role#RoleInfoList#") + std::string(key)).IsOpen();
  }
  std::string SwitchImage() { return dynamic_cast<XImage&>(*Find("img_1")).getTexturePath(); }
  void TapSwitch() {
    Tap("layout_1");
    Wait(0.5);
  }
};

TEST_F(RoleWindow, InfoPageShowsStatusAndAttributes) {
  OpenPage(ViewDef("Role"));
  EXPECT_TRUE(IsOpen("Intro"));
  EXPECT_THAT(Texts(), Has("1级"));
  EXPECT_THAT(Texts(), Has(Language::Role::NoGuild));
  EXPECT_THAT(Texts(), Has("500/500"));
  EXPECT_TRUE(Find("img_down") && !Find("img_up")) << "32 rows do not fit: the list starts at its top";
  Shot("role_info");

  Tap("btn_tip");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("红名玩家"));
  EXPECT_THAT(Texts(), testing::Not(Has(Language::Role::RolePkTitle))) << "a description tip shows no title";
}

// On every equipment page the cells lie within the page's panel, above its bottom row and clear of the suit button.
TEST_F(RoleWindow, TheEquipmentCellsStayWithinThePanelAndClearOfTheSuitButton) {
  for (const char* key : {"Intro", "Chuanshi", "Rexue", "Shashen", "Soaring"}) {
    SCOPED_TRACE(key);
    OpenPage(ViewDef(std::string("Role#RoleInfoList#") + key));
    const Rect page = Find("layout_role_intro")->getWorldBoundingBox();
    const NodePtr suit = Find("btn_suit");
    std::vector<Rect> cells;
    std::vector<Rect> badges;  // an order badge stands on its cell's top edge
    for (const NodePtr& panel : Find("layout_role_equip")->getChildren()) {
      for (const NodePtr& grid : panel->getChildren()) {
        if (grid->getLocalZOrder() != 99) continue;
        for (const NodePtr& cell : grid->getChildren()) {
          cells.push_back(cell->getWorldBoundingBox());
          cell->walk([&](Node& node) {
            const auto* image = dynamic_cast<XImage*>(&node);
            if (image && node.isVisible() && image->getTexturePath().find("equip_type_") != std::string::npos) {
              badges.push_back(node.getWorldBoundingBox());
            }
            return node.isVisible();
          });
        }
      }
    }
    ASSERT_FALSE(cells.empty());
    if (std::string_view(key) == "Intro") {
      EXPECT_FALSE(badges.empty()) << "the worn weapon has its order badge";
    }
    for (const Rect& badge : badges) EXPECT_LE(badge.Top(), page.y + 612) << "the badge below the top of the panel";
    for (const Rect& cell : cells) {
      EXPECT_LE(cell.Top(), page.y + 612) << "below the top of the panel";
      EXPECT_GE(cell.y, page.y + 108) << "above the bottom row";
      if (suit && suit->isVisible()) {
        EXPECT_FALSE(cell.Intersects(suit->getWorldBoundingBox()));
      }
    }
  }
}

// The strip's list clips its rows: a kill-array piece's order badge, which stands on its cell's top edge, is drawn
// whole, its sign of the kind too.
TEST_F(LoginTest, TheStripDrawsTheOrderBadgeOfAKillArrayPieceWhole) {
  ASSERT_TRUE(Play({.prepare = [this](sandbox::Role& role) {
    sandbox::Wear(server(), role, sandbox::NewItem(server(), 7861, 1, 1));
  }}));
  ViewDef("Role").Open();
  Wait(1.5);
  const NodePtr strip = Find("layout_role_info/ph_list");
  ASSERT_TRUE(strip);
  const Rect shown = strip->getWorldBoundingBox();
  int badges = 0;
  for (const auto& [name, box] : ShownPictureBoxes(*strip)) {
    if (!name.starts_with("equip_type_")) continue;
    ++badges;
    EXPECT_TRUE(shown.Contains(box.Origin()) && shown.Contains({box.Right(), box.Top()}))
        << name << " at " << box.x << "," << box.y << " " << box.width << "x" << box.height << " in " << shown.y << "-"
        << shown.Top();
  }
  EXPECT_EQ(badges, 1);
}

TEST_F(RoleWindow, ChangesRefreshTheirRowsAndLinesWaitForAFullRefresh) {
  OpenPage(ViewDef("Role"));
  Gm("@attr 39 7");    // the PK value
  Gm("@attr 24 321");  // the hit rate, row 6
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("321"));
  EXPECT_THAT(Texts(), Has("PK 值：0")) << "the status lines wait";
  sandbox::GiveItem(server(), role(), 7207);  // a bag change refreshes the whole page
  Wait(1);
  ASSERT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PK_VALUE), 7);
  EXPECT_THAT(Texts(), Has("PK 值：7"));
}

TEST_F(RoleWindow, SwitchFollowsTheOpenServerDay) {
  Gm("@openday 2");
  OpenPage(ViewDef("Role"));
  EXPECT_THAT(SwitchImage(), testing::HasSubstr("role_3"));
  TapSwitch();
  EXPECT_TRUE(IsOpen("Chuanshi"));
  EXPECT_THAT(SwitchImage(), testing::HasSubstr("role_5"));
  Shot("role_chuanshi");
  TapSwitch();
  EXPECT_TRUE(IsOpen("Intro"));

  Gm("@openday 4");
  TapSwitch();
  TapSwitch();
  EXPECT_TRUE(IsOpen("LuxuryEquip"));
  EXPECT_THAT(SwitchImage(), testing::HasSubstr("role_4"));
  EXPECT_TRUE(Find("luxury_29") && Find("luxury_31")) << "the eleven luxury slots";
  Shot("role_luxury");
  TapSwitch();
  EXPECT_TRUE(IsOpen("Intro"));

  Gm("@openday 5");
  TapSwitch();
  EXPECT_TRUE(IsOpen("Chuanshi"));
  EXPECT_THAT(SwitchImage(), testing::HasSubstr("role_4"));
  EXPECT_FALSE(Find("ph_list/item_1/ph_cell")) << "the page list stands in the strip's place";
  Shot("role_page_list");
  Tap("ph_list/item_4");
  Wait(0.5);
  EXPECT_TRUE(IsOpen("MagicEquip"));
  TapSwitch();
  EXPECT_TRUE(IsOpen("Intro"));
}

TEST_F(PlayingTest, AttrRowsShowPairsWithBarsRangesAndACountedCooldown) {
  using enum OBJ_ATTR;
  RoleData& role = RoleData::Instance();
  const auto bar_of = [](RoleAttrItem& row) -> XLoadingBar* {
    for (const NodePtr& child : row.GetView()->getChildren()) {
      if (auto* bar = dynamic_cast<XLoadingBar*>(child.get())) return bar;
    }
    return nullptr;
  };
  RoleAttrItem hp;
  RoleAttrItem attack;
  RoleAttrItem cooldown;
  for (RoleAttrItem* row : {&hp, &attack, &cooldown}) HandleRenderUnit().GetUiNode()->addChild(row->GetView());

  role.SetAttr(CREATURE_HP_L, 300);
  role.SetAttr(CREATURE_MAX_HP_L, 1200);
  hp.SetData(RoleAttrKeys{CREATURE_HP_L, CREATURE_MAX_HP_L});
  EXPECT_THAT(Texts(), Has("300/1200"));
  ASSERT_TRUE(bar_of(hp));
  EXPECT_DOUBLE_EQ(bar_of(hp)->getPercent(), 25);
  EXPECT_TRUE(bar_of(hp)->isVisible());

  role.SetAttr(CREATURE_PHYSICAL_ATTACK_MIN, 12);
  role.SetAttr(CREATURE_PHYSICAL_ATTACK_MAX, 34);
  attack.SetData(RoleAttrKeys{CREATURE_PHYSICAL_ATTACK_MIN, CREATURE_PHYSICAL_ATTACK_MAX});
  EXPECT_THAT(Texts(), Has("12-34"));
  EXPECT_FALSE(bar_of(attack)) << "a range has no bar";

  const double end = static_cast<double>(static_cast<int64_t>(TimeCtrl::GetServerTime()) + 90);
  role.SetAttr(ACTOR_DIERRFRESHCD, end);
  cooldown.SetData(RoleAttrKeys{ACTOR_DIERRFRESHCD});
  const std::string start = TimeUtil::FormatSecond(end - TimeCtrl::GetServerTime(), 3);
  EXPECT_THAT(Texts(), Has(start));
  Wait(3.05);
  // The row ticks once a second from its flush, so it may trail the clock by up to a second.
  const double left = end - TimeCtrl::GetServerTime();
  EXPECT_THAT(Texts(), testing::Not(Has(start)));
  EXPECT_THAT(Texts(), testing::AnyOf(Has(TimeUtil::FormatSecond(left, 3)), Has(TimeUtil::FormatSecond(left + 1, 3))))
      << "the row counts down once a second";
  role.SetAttr(ACTOR_DIERRFRESHCD, 0);
  cooldown.Flush();
  EXPECT_THAT(Texts(), Has(TimeUtil::FormatSecond(0, 3)));
}

// A new role's fight power is what its level and its bare equipment give, scored as every power is: the attributes of
// the first level and of the wooden sword that it wears from its creation, and nothing of the growth of the gallery's
// level-80 role: 1333 of the server's units, 185 of the level and 1148 of the sword, which is 295926 shown.
TEST_F(PlayingTest, ANewRolesFightPowerIsWhatItsLevelAndItsFirstWeaponGive) {
  const RoleData& shown = RoleData::Instance();
  ASSERT_EQ(std::tuple(shown.GetAttr(OBJ_ATTR::CREATURE_LEVEL), shown.GetAttr(OBJ_ATTR::ACTOR_CIRCLE)),
            std::tuple(1, 0));
  const auto& levels = Config(VocationConfig);
  ASSERT_FALSE(levels.empty() || levels.front().levelProp.empty());
  const AttrList level = LevelPropAttrs(levels.front().levelProp.front());
  const EquipData::Worn& worn = EquipData::Instance().GetEquipData();
  ASSERT_EQ(worn.size(), 1u) << "bare: the first weapon alone";
  ASSERT_EQ(worn.begin()->second->item_id, 1) << "木剑";
  EXPECT_TRUE(EquipData::Instance().GetShashenEquip().empty());
  // The sums of each kind of attribute: a list scores one entry of a kind.
  const int64_t power =
      CommonDataManager::GetAttrSetScore(CommonDataManager::AddAttr(level, ItemData::GetItemConfig(1).staitcAttrs));
  EXPECT_EQ(shown.GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER), power);
  EXPECT_EQ(power, 1333 * 222);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_BATTLE_POWER), power) << "as the server holds it";
}

}  // namespace
}  // namespace tavo
