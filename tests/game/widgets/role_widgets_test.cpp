/*
 * Exercises the widgets that show a role's attributes, money, icons and equipment, on a blank
 * screen and, for the equipment panel, in a running game whose bag is filled by GM commands. The
 * tests change data, often in the RoleData singleton, and read back the texts, pictures, sizes and
 * scroll positions that result. The galleries build the same widgets from fixed data and share the
 * attribute lists with the tests.
 */
#include "game/equip/equip_ctrl.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/widgets/attr_view.h"
#include "game/widgets/money_bar.h"
#include "game/widgets/role_info_view.h"
#include "gameui/widgets/base_icon.h"
#include "tests/gallery/gallery.h"
#include "tests/gameui/blank_screen_test.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using enum GAME_ATTRIBUTE_TYPE;

// Five attributes make three lines, since a MIN and its MAX join into one range: 10 and 20 read
// 10-20.
const AttrList kAttrs = {{MAX_HP_ADD, 1200},
                         {PHYSICAL_ATTACK_MIN_ADD, 10},
                         {PHYSICAL_ATTACK_MAX_ADD, 20},
                         {PHYSICAL_DEFENCE_MIN_ADD, 4},
                         {PHYSICAL_DEFENCE_MAX_ADD, 9}};
// Gains for the attack alone, so its line ends in ↑2-3 and the other two lines carry no arrow.
const AttrList kGains = {{PHYSICAL_ATTACK_MIN_ADD, 2}, {PHYSICAL_ATTACK_MAX_ADD, 3}};

using RoleWidgets = BlankScreenTest;

TEST_F(RoleWidgets, AttrViewFitsItsLinesAndAppendsGains) {
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  AttrView view({.item_size = {300, 25}});
  view.SetData(kAttrs, kGains);
  EXPECT_THAT(ShownTexts(*view.GetView()), ElementsAre(EndsWith(": 1200"), EndsWith(": 10-20↑2-3"), EndsWith(": 4-9")));
  // Three lines of 25 take 75, and the other 4 are spacing.
  EXPECT_EQ(view.GetView()->getContentSize().height, 79);
  EXPECT_EQ(view.GetView()->getChildren().back()->getPositionY(), 25);

  view.SetDefTitleText("暂无");
  // No list and an empty list are different cases: nullopt shows the default title, while
  // AttrList{} shrinks the view to height 0.
  view.SetData(std::nullopt);
  EXPECT_THAT(ShownTexts(*view.GetView()), ElementsAre("暂无"));
  view.SetData(AttrList{});
  EXPECT_EQ(view.GetView()->getContentSize().height, 0);

  view.SetContentWH(300, 50);
  view.SetData(kAttrs);
  // The content is 29 taller than the fixed height of 50. An inner position of -29 shows its top,
  // and 0 would show its bottom.
  EXPECT_EQ(view.GetView()->getInnerPosition().y, 50 - 79);
}

// It opens at its top, and a longer list keeps the place that the player scrolled to.
TEST_F(RoleWidgets, AnAttrListStartsAtItsTopAndKeepsItsPlace) {
  ListView<AttrItemRender> list;
  AttrItemRender::CreateAttrList(list, {.x = 400, .y = 400, .w = 380, .h = 100, .parent = stage_});
  const auto rows = [](int count) {
    std::vector<AttrRow> rows;
    for (int i = 0; i < count; ++i) rows.push_back({.type_str = "攻击", .value_str = std::to_string(i)});
    return rows;
  };
  list.SetDataList(rows(6));
  Wait(0.1);
  const float top = list.GetView()->getInnerPosition().y;
  EXPECT_LT(top, 0);
  // The bottom is inner position 0. It must still be 0 after a seventh row has made the content
  // taller; a list that went back to its top would read below 0.
  list.GetView()->jumpToBottom();
  list.SetDataList(rows(7));
  Wait(0.1);
  EXPECT_EQ(list.GetView()->getInnerPosition().y, 0);
}

TEST_F(RoleWidgets, MoneyBarFollowsTheRoleUntilCleaned) {
  const auto coin = XText::create();
  MoneyBar bar;
  bar.AddCoinText(coin);
  bar.AddGlodText(XText::create());  // gone at once
  // Each kind gets its own enum value as the amount, so a text that followed the wrong kind would
  // show the wrong number. The gold change also has to get by without its text.
  for (const auto kind : {OBJ_ATTR::ACTOR_COIN, OBJ_ATTR::ACTOR_GOLD})
    RoleData::Instance().SetAttr(kind, static_cast<int>(kind));
  bar.CleanList();
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_COIN, 5);
  // The coin changed to 5 after CleanList, but the text keeps the amount from the loop.
  EXPECT_EQ(coin->getString(), std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_COIN)));
}

TEST_F(RoleWidgets, IconCapsItsCountAndIsUntouchableWhileUnseen) {
  BaseIcon icon;
  icon.SetIconPath(ResPath::GetItem(351));
  icon.SetIconName("icon_gift");
  icon.SetRemindNum(150);
  icon.PlayIconEffect(1);
  icon.SetPEVisible(true);
  icon.SetPEVisible(false);
  // Switching PE on and off again leaves no picture behind.
  EXPECT_THAT(ShownPictures(*icon.GetView()), ElementsAre("351", "remind_2", "effect_1"));
  // The cap is for the text alone: 150 reads 99, while GetRemindNum still gives 150.
  EXPECT_THAT(ShownTexts(*icon.GetView()), ElementsAre("99"));
  EXPECT_EQ(icon.GetRemindNum(), 150);
  EXPECT_EQ(icon.GetView()->getName(), icon.GetIconName());
  EXPECT_EQ(icon.GetIconName(), "icon_gift");

  // A transparent icon that kept its touch would catch taps meant for what lies under it, so both
  // the view and its image must let go.
  icon.SetOpacity(0);
  EXPECT_FALSE(icon.GetView()->isTouchEnabled() || icon.GetUiImage()->isTouchEnabled());
  icon.SetOpacity(255);
  EXPECT_TRUE(icon.GetView()->isTouchEnabled());
}

TEST_F(PlayingTest, TheRolePanelFollowsEquipmentAndTheBag) {
  // Held by pointer so that the test can destroy the panel while an equipment change is under way.
  auto panel = std::make_unique<MainRoleInfoView>();
  panel->SetShowType(RoleShowType::None);
  HandleRenderUnit().AddUi(panel->CreateView(), 50)->setPosition(690, 384);
  panel->SetRoleVo(RoleData::Instance().GetRoleVo());
  EXPECT_FALSE(panel->GetEquipCell(EquipSlot::itWeaponPos));
  // Passing through Shashen makes BaseEquip replace the cells of another type and not just fill an
  // empty panel.
  panel->ChangeShowType(RoleShowType::Shashen);
  panel->ChangeShowType(RoleShowType::BaseEquip);

  // Fetched after the last change of type, because None has no cell to give. The reference is kept
  // over the replacement below: the same cell must redraw itself.
  const RoleInfoView::EquipCell& helmet = *panel->GetEquipCell(EquipSlot::itHelmetPos);
  Gm("@additem 7011");
  Gm("@additem 7001");
  Wait(0.3);
  // The items are still in the bag, so the slot keeps its empty look and gains the flag that
  // points to them.
  EXPECT_THAT(ShownPictures(*helmet.GetView()), ElementsAre("cell_100", "img_2", "word_2", "remind_flag"));

  EquipCtrl::Instance().AutoReplaceEquip();
  Wait(0.5);
  EXPECT_THAT(ShownPictures(*helmet.GetView()), ElementsAre("cell_quality_1", "7011", "equip_type_99"));
  EXPECT_THAT(ShownPictures(*panel->GetView()), Contains(testing::StartsWith("role_110")));

  // A change that is still on its way finds no panel.
  Gm("@additem 7021");
  EquipCtrl::Instance().AutoReplaceEquip();
  panel.reset();
  Wait(0.5);
}

// Each kind of the role panel on a stage of its own, at the size that a page shows it.
class RolePanelStage : public Gallery {
 protected:
  // Shows a made-up role, independent of RoleData. The type is set before the view is created, and
  // the role goes in last, when the equipment callback and the stage are in place.
  void ShowPanel(RoleShowType type) {
    RoleVo vo;
    vo.attr = {{OBJ_ATTR::ENTITY_MODEL_ID, 210}, {OBJ_ATTR::ACTOR_WEAPON_APPEARANCE, 210}, {OBJ_ATTR::ACTOR_PROF, 1}};
    RoleInfoView& panel = Keep<RoleInfoView>();
    panel.SetShowType(type);
    panel.SetGetEquipData([](const EquipPos& entry) -> ItemRef {
      static const std::map<int, int> kWorn = {{0, 10},   {1, 7003},  {2, 7012}, {6, 7043},
                                               {35, 951}, {36, 1001}, {37, 1051}};
      // An entry without a slot becomes -1, which is no key of the map, and so gives null like a
      // slot with nothing worn.
      const int* item_id = FindIn(kWorn, entry.equip_slot.value_or(-1));
      return item_id ? std::make_shared<ItemDataWrapper>(ItemDataWrapper{.item_id = *item_id, .strengthen_level = 12})
                     : nullptr;
    });
    Stage()->addChild(panel.CreateView())->setPosition(Vec2(600, 320));
    panel.SetRoleVo(vo);
  }
};

GALLERY_OF(RolePanel, RolePanelStage) { ShowPanel(RoleShowType::BaseEquip); }
GALLERY_OF(RolePanelRexue, RolePanelStage) { ShowPanel(RoleShowType::Rexue); }
GALLERY_OF(RolePanelShashen, RolePanelStage) { ShowPanel(RoleShowType::Shashen); }
GALLERY_OF(RolePanelSoaring, RolePanelStage) { ShowPanel(RoleShowType::Soaring); }

// Each amount of the role beside its money's icon, with the money's name over it, as a sheet of the bar's four kinds.
GALLERY(MoneyBar) {
  // Returns the amount's text still empty, for the bar to fill. The stage owns it as a child,
  // which keeps it alive after the lambda's own pointer is gone.
  const auto label = [this](float x, MoneyType type) {
    Stage()->addChild(
        XUI::CreateText({x + 80, 390}, {200, 24}, TextHAlignment::Left, ShopData::GetMoneyTypeName(type)));
    Stage()->addChild(XUI::CreateImageView({x, 350}, ShopData::GetMoneyTypeIcon(type)))->setScale(ShopData::IconScale);
    return Stage()->addChild(XUI::CreateText({x + 110, 350}, {160, 24}, TextHAlignment::Left, ""));
  };
  MoneyBar& bar = Keep<MoneyBar>();
  bar.AddCoinText(label(150, MoneyType::Coin));
  bar.AddBindCoinText(label(400, MoneyType::BindCoin));
  bar.AddGlodText(label(650, MoneyType::Yuanbao));
  bar.AddBindGoldText(label(900, MoneyType::BindYuanbao));
}

GALLERY(AttrListsAndIcons) {
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  AttrView& view = Keep<AttrView>(0, Placeholder{.x = 300, .y = 500, .w = 360, .h = 120, .parent = Stage()});
  view.SetBackground({ResPath::GetCommon("img9_well"), Rect{}});
  view.SetData(kAttrs, kGains);
  auto& list = Keep<ListView<AttrItemRender>>();
  AttrItemRender::CreateAttrList(list, {.x = 850, .y = 500, .w = 380, .h = 120, .parent = Stage()});
  list.SetDataList(RoleData::FormatRoleAttrStr(kAttrs));

  // The three counts cover the cases: 0 is grey, 7 is plain, and 150 passes 99 and shows PE. The
  // icons stand at x = 300, 600 and 900.
  for (int i = 0; const int count : {0, 7, 150}) {
    BaseIcon& icon = Keep<BaseIcon>(++i);
    icon.SetIconPath(ResPath::GetItem(522));
    // A cell frame is larger than the icon, and a caption at its place below the icon would lie on the frame's edge:
    // the first icon shows the frame, the others their caption.
    if (i == 1) {
      icon.SetBottomImgFrame(ResPath::GetCommon("cell_110"));
    } else {
      icon.SetBottomContent("福袋");
    }
    icon.SetRemindNum(count);
    icon.MakeGrey(count == 0);
    icon.SetPEVisible(count > 99);
    Stage()->addChild(icon.GetView())->setPosition(300.f * i, 220);
  }
}

}  // namespace
}  // namespace tavo
