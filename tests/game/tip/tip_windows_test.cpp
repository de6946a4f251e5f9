/*
 * Opens the windows around the item tip as the game does, through TipCtrl or a ViewDef, presses
 * their nodes by name and reads the outcome from the shown texts, the sandbox's bag and the role's
 * place. Several tests open the same window twice without closing it, to show that nothing of the
 * first content stays behind. The GALLERY blocks near the end only bring a window into a filled
 * state for a picture, and GalleryAwardShowTip runs its block through Open() before it checks the
 * result. Two tests write into shared state or the role's bag step by step, so the order of their
 * lines counts.
 */
#include <algorithm>
#include <filesystem>

#include "base/clock.h"
#include "base/event_system.h"
#include "config/client_global_cfg.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_scroll_view.h"
#include "engine/widgets/x_slider.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/diamond_pet/diamond_pet_data.h"
#include "game/equip/equip_data.h"
#include "game/fashion/fashion_views.h"
#include "game/item/item_data.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/scene.h"
#include "game/tip/award_tips.h"
#include "game/tip/buff_tip_view.h"
#include "game/tip/red_packet_tip.h"
#include "game/tip/replace_equip_view.h"
#include "game/tip/select_item_tip.h"
#include "game/tip/tip_ctrl.h"
#include "manager/config_manager.h"
#include "sandbox/inventory.h"
#include "sandbox/world.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

using testing::Not;

// The box offers its awards in a fixed order that the tests rely on: row 1 is kMedicine, ten to a
// box, and row 2 is kBigPotion, five to a box.
constexpr int kPotionBox = 6340;
constexpr int kSmallPotion = 5937;
constexpr int kMedicine = 5938;
constexpr int kBigPotion = 5939;
constexpr int kBronzeSword = 2;
constexpr int kSteelSword = 3;
constexpr int kIronSword = 4;

class TipWindowsTest : public PlayingTest {
 protected:
  void Press(const NodePtr& node) {
    // An assertion in a helper leaves only the helper. When the node is missing the test is marked
    // as failed but goes on with its next line.
    ASSERT_TRUE(node);
    Tap(*node);
    Wait(0.3);
  }
  void Press(std::string_view name) { Press(Find(name)); }
  // Counts in the server's bag over all stacks, so a window that merely looks as if it had worked
  // does not pass.
  int64_t Count(int item_id) { return sandbox::CountItem(role(), item_id); }
  size_t MarksShown() {
    // FindAll also returns marks that are hidden, so the visible ones have to be filtered out.
    return std::ranges::count_if(FindAll("img_check_mark"), [](const NodePtr& mark) { return mark->isShown(); });
  }
  // Looked up anew at each call, because the slider belongs to a window that is opened more than
  // once in a test.
  std::shared_ptr<XSlider> Slider() { return std::dynamic_pointer_cast<XSlider>(Find("slider_num")); }
};

TEST_F(TipWindowsTest, AWayRunsItsCallbackOrTransportsOrOpensItsView) {
  int called = 0;
  const auto where = [this] {
    const sandbox::Place& place = sandbox::World::PlaceOf(role());
    // The tuple holds copies of the numbers, so the place kept in start stays the old one when the
    // role moves.
    return std::tuple(place.map.scene_id, place.tile.x, place.tile.y);
  };
  const auto start = where();
  // This list exists to be replaced: neither its title nor its row may show once the second one is
  // opened.
  TipCtrl::OpenStuffTip("旧标题", {{.stuff_way = "旧途径"}});
  Wait(0.2);
  // One row for each outcome. The first has both a callback and a go_to, to show that the callback
  // wins and the role stays where it is.
  TipCtrl::OpenStuffTip("获取经验", {{.stuff_way = "自己的办法", .go_to = 3, .click_callback = [&] { ++called; }},
                                     {.stuff_way = "传送到城门", .go_to = 3},
                                     {.stuff_way = "去学技能", .open_view = "Skill", .index = 1},
                                     {.stuff_way = "无处可去"}});
  Wait(0.2);
  EXPECT_THAT(Texts(), AllOf(Has("获取经验"), Has("传送"), Has("前往"), Not(Has("旧标题")), Not(Has("旧途径"))));
  Shot("tip_stuff");

  const auto press = [this](int row) {
    Tap(*FindAll("btn_open").at(row));
    Wait(0.3);
  };
  press(0);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(where(), start);
  // The row without a target is pressed before the transporting one, and neither the callback
  // count nor a view may react.
  press(3);
  EXPECT_EQ(called, 1);
  press(1);
  EXPECT_NE(where(), start);
  // The tip outlives the transport, as its third row can still be pressed here.
  press(2);
  EXPECT_TRUE(ViewDef("Skill#SkillShow").IsOpen());

  // A row that leads nowhere says what the layout says, whatever the row said before.
  ViewManager::Instance().CloseAllView();
  // The second of these rows read 传送 in the longer list before. With no target it has to go back
  // to 前往.
  TipCtrl::OpenStuffTip("再看", {{.stuff_way = "无处可去"}, {.stuff_way = "也无处去"}});
  Wait(0.2);
  EXPECT_THAT(Texts(), AllOf(Not(Has("传送")), Has("前往")));

  ViewManager::Instance().CloseAllView();
  // An empty list is allowed: the title changes and the old rows disappear.
  TipCtrl::OpenStuffTip("空", {});
  Wait(0.2);
  EXPECT_THAT(Texts(), AllOf(Has("空"), Not(Has("无处可去"))));
}

TEST_F(TipWindowsTest, AChooseItemGivesTheChosenAward) {
  // The role may already hold small potions, so their number is remembered to show that the award
  // not chosen was not given.
  const int64_t potions = Count(kSmallPotion);
  TipCtrl::OpenItem(Give(kPotionBox), EquipTip::FROM_BAG);
  Wait(0.3);
  Press("使用");
  EXPECT_THAT(Texts(), AllOf(Has("金创药"), Has("大还丹")));
  EXPECT_EQ(MarksShown(), 0u);
  // Confirming with nothing chosen brings a notice and costs no box.
  Press("btn_ok");
  EXPECT_THAT(Texts(), Has("请选择物品"));
  EXPECT_EQ(Count(kPotionBox), 1);

  Press(FindAll("btn_check").at(1));
  EXPECT_EQ(MarksShown(), 1u);
  Shot("tip_select_item");
  Press("btn_ok");
  EXPECT_EQ(Count(kPotionBox), 0);
  EXPECT_EQ(Count(kMedicine), 10);
  EXPECT_EQ(Count(kSmallPotion), potions);

  // A new opening starts without a mark, although a choice was made in the last one.
  TipCtrl::OpenSeletItemTip({.item_id = kPotionBox});
  Wait(0.3);
  EXPECT_EQ(MarksShown(), 0u);
}

TEST_F(TipWindowsTest, SeveralChooseItemsAskHowManyToSpend) {
  Give(kPotionBox, 300);
  TipCtrl::OpenSeletItemTip({.item_id = kPotionBox});
  Wait(0.3);
  Press(FindAll("btn_check").at(2));
  Press("btn_ok");
  // 300 boxes are held, but 255 is the most that can be spent at once, and the window starts at
  // that maximum.
  EXPECT_THAT(Texts(), AllOf(Has("255/255"), Has("大还丹")));
  Shot("tip_select_item_num");
  Press("btn_cancel");
  EXPECT_EQ(Count(kPotionBox), 300);

  // Leaves 10 boxes, so that a slider percentage is easy to turn into a count.
  sandbox::TakeItem(role(), kPotionBox, 290);
  Wait(0.2);
  TipCtrl::OpenSeletItemTip({.item_id = kPotionBox});
  Wait(0.3);
  Press(FindAll("btn_check").at(2));
  Press("btn_ok");
  // 55 percent of 10 is 5.5, which shows as 6: the fraction is rounded up.
  Slider()->setPercent(55);
  EXPECT_THAT(Texts(), Has("6/10"));
  Press("btn_add");
  EXPECT_THAT(Texts(), Has("7/10"));
  // The handle keeps its 55 while the count goes from 6 to 7. The next press moves both, to 8 and
  // to 80.
  EXPECT_DOUBLE_EQ(Slider()->getPercent(), 55);
  Press("btn_add");
  EXPECT_THAT(Texts(), Has("8/10"));
  EXPECT_DOUBLE_EQ(Slider()->getPercent(), 80);

  // The lowest count is 1 even with the slider at 0 and a further press on minus.
  Slider()->setPercent(0);
  Press("btn_subtract");
  EXPECT_THAT(Texts(), Has("1/10"));
  Slider()->setPercent(100);
  // At the upper end a press on plus changes nothing, so two presses on minus lead to 8. Using
  // them leaves 2 boxes of 10 and gives 8 times 5, which is 40 pills.
  Press("btn_add");
  EXPECT_THAT(Texts(), Has("10/10"));
  Press("btn_subtract");
  Press("btn_subtract");
  Press("btn_use");
  EXPECT_EQ(Count(kPotionBox), 2);
  EXPECT_EQ(Count(kBigPotion), 8 * 5);
}

TEST_F(TipWindowsTest, ReplacingListsTheWearableAndBestFirst) {
  // At level 30 the iron sword, which asks for level 50, cannot be worn yet, and this is what puts
  // it at the end of the list.
  Gm("@level 30");
  Give(kSteelSword);
  Give(kSteelSword);
  Give(kIronSword);
  Give(kBronzeSword);
  DismissItemOffers();
  TipCtrl::OpenItem(*EquipData::Instance().GetEquipDataBySolt(EquipSlot::itWeaponPos), EquipTip::FROM_BAG_EQUIP);
  Wait(0.3);
  Press("替换");
  std::vector<std::string> names;
  for (const NodePtr& name : FindAll("rich_1")) names.push_back(name->getShownText());
  // Wearable pieces come first, the best of them on top. The two steel swords are separate rows,
  // as each is a piece of its own.
  EXPECT_THAT(names, testing::ElementsAre("精钢剑", "精钢剑", "青铜剑", "玄铁剑"));
  EXPECT_THAT(Texts(), Has("50级"));
  const auto ups = [this] {
    return std::ranges::count_if(FindAll("img_power_up"), [](const NodePtr& up) { return up->isShown(); });
  };
  // Each of the four beats the weapon worn now, the iron sword included, although the role cannot
  // wear it yet.
  EXPECT_EQ(ups(), 4);
  Shot("tip_replace_equip");

  Press(FindAll("btn_1").at(0));
  EXPECT_FALSE(ViewDef("ReplaceEquip").IsOpen());
  EXPECT_EQ(sandbox::WornEquipment(role()).at(EquipSlot::itWeaponPos).item_id, kSteelSword);
  // Two steel swords were given: one is now worn, the other still lies in the bag.
  EXPECT_EQ(Count(kSteelSword), 1);
  TipCtrl::OpenReplaceEquip(ReplaceShowType::BasicEquipment, EquipSlot::itWeaponPos);
  Wait(0.3);
  // Still four rows, because the old weapon has taken the place of the sword put on. Measured
  // against a worn steel sword, only the iron one is an improvement.
  EXPECT_EQ(FindAll("rich_1").size(), 4u);
  EXPECT_EQ(ups(), 1);

  // No helmet was given, so the window opens with a text in place of rows.
  TipCtrl::OpenReplaceEquip(ReplaceShowType::BasicEquipment, EquipSlot::itHelmetPos);
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("背包中没有可替换的装备"));
}

// The reincarnation and the primal spirit name their own needs, so the game runs.
class ReplaceEquipLimit : public PlayingTest {};

TEST_F(ReplaceEquipLimit, NamesWhatThePieceNeeds) {
  using enum UseCondition;
  // Level 1 counts as no need at all, and a circle is written before the level in one text. The
  // values 110 and 111 are neighbours on either side of the step to the names that begin with 天.
  const std::pair<std::vector<ItemCondition>, std::string> cases[] = {
      {{}, "无限制"},
      {{{ucLevel, 1}}, "无限制"},
      {{{ucLevel, 80}, {ucMinCircle, 2}}, "2转80级"},
      {{{ucLevel, 60}}, "60级"},
      {{{ucLunhui, 8}}, "二阶·一重"},
      {{{ucLunhui, 42}}, "天·一阶·零重"},
      {{{ucYuanshen, 111}}, "天·元婴"},
      {{{ucYuanshen, 110}}, "大罗"},
  };
  for (const auto& [conds, text] : cases) EXPECT_EQ(GetLimitText({.conds = conds}), text) << text;
}

TEST_F(TipWindowsTest, AFunctionAboveTheVipGradeSaysWhereElseItIs) {
  // Grade 0 is met by this role, so the call just answers true and opens nothing.
  EXPECT_TRUE(TipCtrl::HasVipPower(0, true));
  EXPECT_FALSE(ViewDef("VIPLimit").IsOpen());

  int pressed = 0;
  // A grade too high answers false at once and also opens the window, filled with the place and
  // the person that offer the same function.
  EXPECT_FALSE(TipCtrl::HasVipPower(3, true,
                                    {.power_name = "远程仓库",
                                     .vip = 3,
                                     .scene_name = "龙城",
                                     .npc_name = "仓库管理员",
                                     .r_btn = "前往",
                                     .r_btn_event = [&] { ++pressed; }}));
  Wait(0.3);
  EXPECT_THAT(Texts(), AllOf(Has("远程仓库"), Has("VIP3"), Has("仓库管理员")));
  Shot("tip_vip_limit");
  // The right button runs the callback exactly once and closes the window.
  Press("btn_right");
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(ViewDef("VIPLimit").IsOpen());

  // With false as the second argument the caller gets the answer alone, without a window.
  EXPECT_FALSE(TipCtrl::HasVipPower(3, false));
  EXPECT_FALSE(ViewDef("VIPLimit").IsOpen());
  // Opened directly, after a call that gave no details, the right button does not close the
  // window. The left one does.
  ViewDef("VIPLimit").Open();
  Wait(0.3);
  Press("btn_right");
  EXPECT_TRUE(ViewDef("VIPLimit").IsOpen());
  Press("btn_left");
  EXPECT_FALSE(ViewDef("VIPLimit").IsOpen());
}

TEST_F(TipWindowsTest, AnUpgradeShowsItsTitleAndOnlyItsLatestEffect) {
  const auto title = [this] { return std::dynamic_pointer_cast<XImage>(Find("img_title"))->getTexturePath(); };
  // The title picture depends on the level: level 1 gives one picture, level 5 another.
  TipCtrl::OpenUpgradeTip({.lv = 1, .anim = ResPath::GetEffectUiAnimPath(136)});
  Wait(0.5);
  EXPECT_THAT(title(), testing::HasSubstr("diamond_pet_15"));
  Shot("tip_upgrade");
  // Opened over the first tip, which was not closed. The old effect has to be removed, or two
  // would be found below.
  TipCtrl::OpenUpgradeTip({.lv = 5, .anim = ResPath::GetEffectUiAnimPath(137), .scale = 2});
  Wait(0.3);
  EXPECT_THAT(title(), testing::HasSubstr("diamond_pet_16"));
  ASSERT_EQ(FindAll("upgrade_effect").size(), 1u);
  // The scale comes from the second opening, which proves that the effect left is the latest one.
  EXPECT_EQ(Find("upgrade_effect")->getScale(), 2);
  // A press on the tip's own layout closes it, with no button needed.
  Press("layout_upgrade_tip");
  EXPECT_FALSE(ViewDef("UpgradeTip").IsOpen());
}

TEST_F(TipWindowsTest, APreviewShowsTheCardTheEffectOrTheWing) {
  constexpr int kNoviceTitle = 6701, kHeroTitle = 6702, kGenuineQi = 6703, kShadowWing = 6704, kCard = 6705;
  // A missing node and a hidden one both count as not shown, so the checks hold whether a window
  // hides a part or never builds it.
  const auto shown = [this](std::string_view name) {
    const NodePtr node = Find(name);
    return node && node->isShown();
  };
  TipCtrl::OpenItem(Give(kCard), EquipTip::FROM_BAG);
  Wait(0.6);
  EXPECT_THAT(Texts(), AllOf(Has("青龙卡"), Has("星级：30星"), Has("类型："), Has("丢弃"), Has("穿戴")));
  EXPECT_TRUE(shown("img_card"));
  // A card shows its picture but no power. The title opened next shows the reverse, so the parts
  // must be switched when the window is filled again.
  EXPECT_FALSE(shown("preview_power"));
  Shot("tip_preview_card");

  TipCtrl::OpenItem(Give(kNoviceTitle), EquipTip::FROM_BAG);
  Wait(0.3);
  EXPECT_THAT(Texts(), AllOf(Has("等级：无限制"), Has("基础属性"), Not(Has("获取途径")), Has("激活"), Has("称号")));
  EXPECT_FALSE(shown("img_card"));
  EXPECT_TRUE(shown("preview_effect"));
  EXPECT_TRUE(shown("preview_power"));
  Shot("tip_preview_title");
  Press("激活");
  EXPECT_FALSE(Find("layout_preview_item_tips"));

  // Only an item id is given, with no piece from the bag behind it, and so the tip has no button.
  // The need combines circle and level in one text, as GetLimitText does.
  TipCtrl::OpenItem({.item_id = kHeroTitle});
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("等级：2转80级"));
  EXPECT_FALSE(shown("btn_0"));

  TipCtrl::OpenItem({.item_id = kGenuineQi});
  Wait(0.3);
  EXPECT_TRUE(shown("preview_effect"));
  EXPECT_TRUE(shown("preview_power"));
  Shot("tip_preview_zhenqi");

  TipCtrl::OpenItem({.item_id = kShadowWing});
  Wait(0.3);
  // The wing stands still at first and offers a play button, and no effect is shown beside it.
  EXPECT_TRUE(shown("btn_play"));
  EXPECT_FALSE(shown("preview_effect"));
  Shot("tip_preview_wing_still");
  Press("btn_play");
  EXPECT_FALSE(shown("btn_play"));
  Wait(0.5);
  Shot("tip_preview_wing");
  // Opening the same wing again must bring back the still picture with its button, although it was
  // playing a moment ago.
  TipCtrl::OpenItem({.item_id = kShadowWing});
  Wait(0.3);
  EXPECT_TRUE(shown("btn_play"));
}

// A preview lists its ways; a view link leaves the tip for the page of that very item, here the exchange entry that
// makes the dress rather than the first recipe of the bag's compose panel.
TEST_F(TipWindowsTest, APreviewListsItsWaysAndAViewLinkLeavesTheTipForTheItemsOwnPage) {
  constexpr int kHeroTitle = 6702;
  constexpr int kDress = 1496;  // the third entry of the dress exchange, the second that a man may wear
  TipCtrl::OpenItem({.item_id = kHeroTitle});
  Wait(0.3);
  // The second way opens on the twelfth day; no recipe makes the title.
  EXPECT_THAT(Texts(),
              AllOf(Has("基础属性"), Has("获取途径"), Has("护送镖车"), Not(Has("日常活动")), Not(Has("合成获得"))));
  Shot("tip_preview_ways");
  // This way asks for a confirmation first, so it takes a second press before the tip closes. The
  // bag must not be opened on the way.
  Tap("护送镖车");
  Wait(0.3);
  Tap("确定");
  Wait(0.3);
  EXPECT_FALSE(Find("layout_preview_item_tips"));
  EXPECT_FALSE(ViewDef("MainBagView").IsOpen());

  TipCtrl::OpenItem({.item_id = kDress});
  Wait(0.3);
  Tap("合成获得");
  // A longer wait than elsewhere, as the link leads through to a page nested three views deep.
  Wait(1.5);
  EXPECT_FALSE(Find("layout_preview_item_tips"));
  const ViewNode& exchange = ViewDef("Fashion#FashionChild#FashionExchange");
  ASSERT_TRUE(exchange.IsOpen());
  // The page's own object is needed to read which entry is selected. The cast gives null for a
  // view of another type, so it is asserted before use.
  const auto* page = dynamic_cast<const FashionExchangeView*>(exchange.view_obj);
  ASSERT_NE(page, nullptr);
  // The dress is the third entry of its group but only the second that this role sees, so the
  // result tells whether entries are counted before or after the filter: 3, not 2.
  EXPECT_EQ(std::pair(page->Group(), page->Entry()), std::pair(1, 3));
  Shot("tip_way_exchange");
}

// A title whose only way opens on a later day has no ways section until that day.
TEST_F(TipWindowsTest, APreviewLeavesOutAWaysSectionWhoseWaysAllOpenLater) {
  constexpr int kNoviceTitle = 6701;
  // The test edits the shared table. Asserting that the title has no entry yet is what makes the
  // plain erase at the end a full restore.
  auto& ways = const_cast<std::map<int, std::string>&>(Config(CLIENT_GAME_GLOBAL_CFG).item_get_ways);
  ASSERT_FALSE(ways.contains(kNoviceTitle));
  // The last part hides the way until day 99, and with no way left the heading 获取途径 has to go too.
  // The same link without that part, set below, brings back both.
  ways[kNoviceTitle] = "{viewLink;Activity#Activity;日常活动;openDayMin#99}";
  TipCtrl::OpenItem({.item_id = kNoviceTitle});
  Wait(0.3);
  EXPECT_THAT(Texts(), AllOf(Has("基础属性"), Not(Has("获取途径")), Not(Has("日常活动"))));
  ways[kNoviceTitle] = "{viewLink;Activity#Activity;日常活动}";
  TipCtrl::OpenItem({.item_id = kNoviceTitle});
  Wait(0.3);
  EXPECT_THAT(Texts(), AllOf(Has("获取途径"), Has("日常活动")));
  ways.erase(kNoviceTitle);
}

// A way that leads nowhere, as 精彩活动 for what only events give, is a caption in its own colour beside the ways
// that lead somewhere, not a button that does nothing when pressed.
TEST_F(TipWindowsTest, AWayThatOnlyNamesWhereAnItemComesFromIsNoButton) {
  constexpr int kEventDress = 1532;  // 龙吟战袍, which only events give
  TipCtrl::OpenItem({.item_id = kEventDress});
  Wait(0.3);
  ASSERT_THAT(Texts(), Has("获取途径"));
  const NodePtr caption = Find("精彩活动");
  ASSERT_NE(caption, nullptr);
  // The text itself need not be a button to be pressable, as it may lie on one, so the whole chain
  // of parents is walked up to the root.
  for (const Node* node = caption.get(); node; node = node->getParent()) {
    EXPECT_EQ(dynamic_cast<const XButton*>(node), nullptr) << "the caption lies on a button";
  }
  Shot("tip_way_caption");
  Tap("精彩活动");
  EXPECT_TRUE(Find("layout_preview_item_tips") || Shows("龙吟战袍")) << "the tip stays, as nothing was pressed";
}

TEST_F(TipWindowsTest, TheLevelGuideOffersWhatTheRoleHasOpened) {
  const auto place = [this] {
    const sandbox::Place& at = sandbox::World::PlaceOf(role());
    return std::tuple(at.map.scene_id, at.tile.x, at.tile.y);
  };
  const auto start = place();
  ViewDef("GuideLevelUp").Open();
  Wait(0.3);
  ASSERT_TRUE(Find("icon_49"));
  EXPECT_EQ(Find("icon_49")->getPositionX(), 395);
  // At the starting level only one icon is offered. The next test raises the level, and two more
  // appear.
  EXPECT_FALSE(Find("icon_54"));
  Press("icon_49/img_icon");
  EXPECT_FALSE(ViewDef("GuideLevelUp").IsOpen());
  // The icon closes the guide and moves the role as well.
  EXPECT_NE(place(), start);
}

TEST_F(TipWindowsTest, TheLevelGuideLinesUpThreeIcons) {
  Gm("@level 60");
  Wait(1);
  ViewDef("GuideLevelUp").Open();
  Wait(0.3);
  std::vector<float> xs;
  for (const char* name : {"icon_49", "icon_54", "icon_50"}) {
    ASSERT_TRUE(Find(name)) << name;
    xs.push_back(Find(name)->getPositionX());
  }
  // Three icons stand 120 apart, and their order in the row is 49, 54, 50 and not that of their
  // numbers.
  EXPECT_THAT(xs, testing::ElementsAre(265, 385, 505));
  Shot("tip_guide_level");
  Press("icon_54/img_icon");
  EXPECT_FALSE(ViewDef("GuideLevelUp").IsOpen());
}

TEST_F(TipWindowsTest, AnAwardShowFitsItsRowToTheItems) {
  TipCtrl::OpenAwardShowTip("{color;ffd700;幸运福袋}可开出以下奖励",
                            {{.item_id = kSmallPotion, .num = 5}, {.item_id = kMedicine}, {.item_id = kBigPotion}});
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("可开出以下奖励"));
  const auto row = std::dynamic_pointer_cast<XScrollView>(Find("ph_award_list"));
  ASSERT_TRUE(row);
  // Three cells take 90 each, less 10 for the gap after the last, plus 20 of margin: 270 - 10 + 20
  // = 280.
  EXPECT_EQ(row->getContentSize().width, 280);
  Shot("tip_award_show");

  std::vector<ItemDataWrapper> many(12, {.item_id = kMedicine});
  TipCtrl::OpenAwardShowTip("", many);
  Wait(0.3);
  // The view stops growing at 490 while its content goes on to 1090, so twelve items have to be
  // scrolled. The row found in the first opening is still the one in use here.
  EXPECT_EQ(row->getContentSize().width, 490);
  EXPECT_EQ(row->getInnerContainerSize().width, 90 * 12 - 10 + 20);
}

TEST_F(TipWindowsTest, APrizePoolWithoutPrizesClosesItself) {
  TipCtrl::OpenPrizePool({{.type = tagAwardType::qatEquipment, .id = kMedicine, .count = 2},
                          {.type = tagAwardType::qatEquipment, .id = kBigPotion, .count = 1},
                          {.type = tagAwardType::qatEquipment, .id = kSmallPotion, .count = 9}});
  Wait(0.3);
  EXPECT_TRUE(ViewDef("PrizePoolView").IsOpen());
  Shot("tip_prize_pool");
  ViewDef("PrizePoolView").Close();
  Wait(0.1);
  // Closing has dropped the prizes, so opening the view by itself finds none and it closes again.
  // The wait gives it time to do so.
  ViewDef("PrizePoolView").Open();
  Wait(0.3);
  EXPECT_FALSE(ViewDef("PrizePoolView").IsOpen());
  TipCtrl::OpenPrizePool({});
  Wait(0.3);
  EXPECT_FALSE(ViewDef("PrizePoolView").IsOpen()) << "nor with an empty one";
}

TEST_F(TipWindowsTest, TheQuickUseBagFollowsTheBag) {
  // With no view open that the bag belongs to, the type falls back to 0, which is also the type
  // asked for below.
  EXPECT_EQ(QuickUseBagView::ShowTypeOfOpenViews(), 0);
  const ItemDataWrapper pouch = Give(352, 2);
  const auto held = [] {
    const std::vector<ItemDataWrapper> cells = QuickUseBagView::GetCellList(0);
    return std::pair(cells.size(), std::ranges::count_if(cells, [](const auto& cell) { return cell.item_id == 352; }));
  };
  // The two purses form one stack and fill one cell, and the list has 20 cells in all.
  EXPECT_EQ(held(), std::pair(size_t{20}, std::ptrdiff_t{1}));
  const std::vector<ItemDataWrapper> rebirth = QuickUseBagView::GetCellList(6);
  // The purse must not show up for type 6: a cell with item id 0 is an empty one.
  EXPECT_TRUE(std::ranges::all_of(rebirth, [](const auto& cell) { return cell.item_id == 0; }));

  ViewDef("QuickUseBag").Open();
  Wait(0.3);
  Shot("tip_quick_use_bag");
  // The whole stack is used in one go. Its cell must vanish from the list while the window stays
  // open.
  TipCtrl::UseItem(TipHandle::HANDLE_ONEKEY_USE, pouch, {}, EquipTip::FROM_BAG);
  Wait(0.5);
  EXPECT_EQ(held().second, 0);
  EXPECT_TRUE(ViewDef("QuickUseBag").IsOpen());
}

TEST_F(TipWindowsTest, BuffAttrRangesJoinAndOtherProfessionsLeave) {
  using enum GAME_ATTRIBUTE_TYPE;
  const int prof = RoleData::Instance().GetRoleBaseProf();
  // The maximum stands before the minimum here, and still one line reads 100-200. The last entry
  // belongs to another profession, prof + 1, and leaves no text.
  const AttrList attrs = {{MAX_HP_ADD, 500},
                          {PHYSICAL_ATTACK_MAX_ADD, 200},
                          {PHYSICAL_ATTACK_MIN_ADD, 100},
                          {static_cast<GAME_ATTRIBUTE_TYPE>(13), 30, prof + 1}};
  std::string text;
  for (const auto& attr : BuffTipView::GetGroupAttrs(attrs)) text += BuffTipView::GetBuffAttrText(attr);
  EXPECT_EQ(text, "生命上限 +500\n物理攻击 100-200\n");
  std::string alone;
  // Without its partner the maximum is written on its own and under its own name, not as a range.
  for (const auto& attr : BuffTipView::GetGroupAttrs({{PHYSICAL_ATTACK_MAX_ADD, 200}}))
    alone += BuffTipView::GetBuffAttrText(attr);
  EXPECT_EQ(alone, "最大物理攻击 +200\n");
}

TEST_F(TipWindowsTest, ABuffTipCountsDownOnlyATimedBuff) {
  using enum GAME_ATTRIBUTE_TYPE;
  // The second buff has no name and no value: its text comes from its type.
  TipCtrl::OpenBuffTip(
      {{.buff_id = 500,
        .buff_type = MAX_HP_ADD,
        .buff_time = Status::NowTime + 3600,
        .buff_name = "战神祝福",
        .buff_value = 800,
        .buff_attr_list = {{PHYSICAL_ATTACK_MIN_ADD, 10}, {PHYSICAL_ATTACK_MAX_ADD, 20}}},
       {.buff_id = 501, .buff_type = static_cast<GAME_ATTRIBUTE_TYPE>(93), .buff_time = Status::NowTime + 99}});
  Wait(0.3);
  // The time is cut off after the tens of seconds on purpose. Anything from 00:59:50 to 00:59:59
  // matches, so the check still holds after the two further seconds below.
  EXPECT_THAT(Texts(), AllOf(Has("战神祝福"), Has("生命上限 +800"), Has("物理攻击 10-20"), Has("新手保护：60级"),
                             Has("剩余时间: 00:59:5")));
  Shot("tip_buff");
  Wait(2);
  EXPECT_THAT(Texts(), Has("剩余时间: 00:59:5"));

  // From a day upward only the days are shown: two days and a minute read 2天.
  TipCtrl::OpenBuffTip(
      {{.buff_id = 502, .buff_type = MAX_HP_ADD, .buff_time = Status::NowTime + 2 * 86400 + 60, .name = "长效"}});
  Wait(0.3);
  EXPECT_THAT(Texts(), AllOf(Has("长效"), Has("剩余时间: 2天")));

  // Buff 63 has an end time like the others but shows no countdown, while 81 below does. The
  // difference lies in the id.
  TipCtrl::OpenBuffTip({{.buff_id = 63, .buff_time = Status::NowTime + 100, .name = "VIP特权"}});
  Wait(0.3);
  EXPECT_THAT(Texts(), AllOf(Has("VIP特权"), Not(Has("剩余时间"))));
  TipCtrl::OpenBuffTip({{.buff_id = 81, .buff_time = Status::NowTime + 100, .name = "特权卡"}});
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("剩余时间"));
  // An empty list is ignored, and the tip keeps showing the buff it had.
  TipCtrl::OpenBuffTip({});
  EXPECT_THAT(Texts(), Has("特权卡"));
  TipCtrl::CloseBuffTip();
  Wait(0.2);
  EXPECT_FALSE(ViewDef("BuffTip").IsOpen());
}

TEST_F(TipWindowsTest, TheDungeonTipFollowsTheLayers) {
  std::vector<Award> awards;
  for (int i = 0; i < 7; ++i) awards.push_back({.id = kSmallPotion + i, .count = i + 1});
  // 20 is the number of kills to reach and 120 the seconds on the clock. After 1.5 seconds one
  // tick has gone, which gives 00:01:59.
  TipCtrl::ShowFubenTip(awards, 20, 1, 120);
  Wait(1.5);
  EXPECT_TRUE(TipCtrl::IsFuBenTipOpen());
  EXPECT_THAT(Texts(), AllOf(Has("0/20"), Has("(00:01:59)")));
  Shot("tip_fuben");

  GlobalEventSystem().Fire(OtherEventType::FIRST_FLOOR_KILL_COUNT, 5);
  Wait(0.1);
  EXPECT_THAT(Texts(), Has("5/20"));
  Wait(3);
  // A result of 1 leaves the clock running: 1.5 + 0.1 + 3 + 1 is 5.6 seconds since the opening,
  // five ticks, so it reads 00:01:55.
  GlobalEventSystem().Fire(OtherEventType::FIRST_FLOOR_RESULT, 1);
  Wait(1);
  EXPECT_THAT(Texts(), Has("(00:01:55)"));
  // A result of 0 starts the clock again from 120, and 1.2 seconds later it is back at 00:01:59.
  GlobalEventSystem().Fire(OtherEventType::FIRST_FLOOR_RESULT, 0);
  Wait(1.2);
  EXPECT_THAT(Texts(), Has("(00:01:59)"));

  // Entering the next layer clears the kills and sets that layer's own goal of 30. Scene 1,
  // entered after it, is no layer, so the tip closes.
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 902, 0, 0);
  Wait(0.2);
  EXPECT_THAT(Texts(), Has("0/30"));
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 1, 0, 0);
  Wait(0.2);
  EXPECT_FALSE(TipCtrl::IsFuBenTipOpen());
}

TEST_F(TipWindowsTest, ARedPacketListsItsNewestGrabsFirst) {
  std::string records;
  // The records run from oldest to newest, and the amount is ten times the number in the name, so
  // 玩家29 has to show 290.
  for (int i = 1; i <= 30; ++i) records += Format("%d#玩家%d#%d#1#%d;", i, i, i % 2 == 0 ? 1 : 0, i * 10);
  const std::vector<RedPacketRecord> list = RedPacketTip::GetRedPacketRecord(records);
  // Of 30 records 21 are kept, counted from the newest: 30 down to 10. The size is asserted first,
  // as front and back need a list that is not empty.
  ASSERT_EQ(list.size(), 21u);
  EXPECT_EQ(list.front().name, "玩家30");
  EXPECT_EQ(list.back().name, "玩家10");
  EXPECT_TRUE(RedPacketTip::GetRedPacketRecord("").empty());

  TipCtrl::ShowRedPacketTip(
      {.rob_gold = "888", .role_prof = 1, .role_sex = 0, .role_name = "发包人", .packet_record = records});
  Wait(0.4);
  EXPECT_EQ(std::static_pointer_cast<XText>(Find("lbl_packet_gold"))->getString(), "888") << "as it comes";
  EXPECT_THAT(Texts(), AllOf(Has("发包人"), Has("玩家29"), Has("290钻石"), Has("可再抢红包")));
  Shot("tip_red_packet");
  // The sender's head is a button too, and opens the menu of that player.
  Press("img_packet_head");
  EXPECT_TRUE(Find("layout_custom_menu"));
}

}  // namespace

TEST_F(TipWindowsTest, TheNumberPickerHandsItsCountToTheCaller) {
  std::vector<int64_t> confirmed;
  TipCtrl::OpenSelectNumWithConfirm(kSmallPotion, kBigPotion, 3, [&](int64_t count) { confirmed.push_back(count); });
  Wait(0.3);
  EXPECT_TRUE(Shows("小还丹 * 3"));
  EXPECT_FALSE(Shows("总价：")) << "it sells nothing";
  Press("btn_plus");
  EXPECT_THAT(confirmed, testing::IsEmpty()) << "without big pills the bound is 0";

  // The bound follows from the second item held, so with 300 of them the buttons start to work.
  Give(kBigPotion, 300);
  TipCtrl::OpenSelectNumWithConfirm(kSmallPotion, kBigPotion, 3, [&](int64_t count) { confirmed.push_back(count); });
  Wait(0.3);
  // The count starts at 1, so two presses lead to 3.
  Press("btn_plus");
  Press("btn_plus");
  EXPECT_TRUE(Shows("3"));
  Shot("tip_select_num");
  Press("btn_OK");
  // The window stays open after a confirmation, which allows a second one here. The maximum is 255
  // although 300 are held.
  Press("btn_max");
  Press("btn_OK");
  EXPECT_THAT(confirmed, testing::ElementsAre(3, 255)) << "at most 255 at once";
  EXPECT_TRUE(ViewDef("SelectNumWithConfirm").IsOpen()) << "the caller decides what follows";
  Press("btn_cancel");
  EXPECT_FALSE(ViewDef("SelectNumWithConfirm").IsOpen());
}

// As the worn weapon's 替换 opens it for a role that carries the swords of its earlier levels.
GALLERY(ReplaceEquip) {
  // The block may run again on the same role. The steel sword stands for all three, so that a
  // second run does not add more rows to the list.
  if (!BagData::Instance().HasItem(kSteelSword)) {
    for (const int sword : {kBronzeSword, kSteelSword, kIronSword}) Give(sword);
    DismissItemOffers();
  }
  TipCtrl::OpenReplaceEquip(ReplaceShowType::BasicEquipment, EquipSlot::itWeaponPos);
}

GALLERY(SelectNumWithConfirm) {
  TipCtrl::OpenSelectNumWithConfirm(kSmallPotion, kSmallPotion, 1, [](int64_t) {});
}

// As the lucky-bag page opens it: the first purse, of five bags bought, not yet claimable, shows what it holds.
GALLERY(AwardShowTip) {
  // The activity has to be open before its page can be, and the page has to be filled before its
  // first purse is tapped. The waits keep these steps apart.
  Gm("@actopen 43 3");
  Wait(0.5);
  ViewDef("ActivityBrilliant3#Act43").Open();
  Wait(1);
  Tap("img_award_1");
}

// The tip says which purse it is, and holds that purse's award, 小还丹×5, not a list of what a bag may give.
TEST_F(GalleryAwardShowTip, ShowsThePurseOfTheLuckyBagPageThatOpenedIt) {
  Open();
  Wait(0.5);
  ASSERT_TRUE(ViewDef("AwardShowTip").IsOpen());
  EXPECT_THAT(Texts(), Has("购买福袋达到指定次数可领取"));
  EXPECT_THAT(Texts(), Not(Has("可开出以下奖励")));
  const NodePtr row = Find("ph_award_list");
  ASSERT_TRUE(row);
  // The picture is known by its file name without folder and extension, which is compared with the
  // pictures shown in the row.
  const std::string potion = std::filesystem::path(ItemData::GetItemIconPath(kSmallPotion)).stem();
  EXPECT_EQ(std::ranges::count(ShownPictures(*row), potion), 1) << "one cell: the purse's award";
  EXPECT_TRUE(ViewDef("ActivityBrilliant3#Act43").IsOpen()) << "over the page whose purse opened it";
}

// s1.紫烟 has sent a packet to the whole server, and the role robs it as the HUD's invitation does: the tip tells what
// the rob paid into the purse, in diamonds, the role's grab the newest of the packet's records. Each opening robs a
// packet sent for it, past the cooldown of the last rob.
GALLERY(RedPacketTip) {
  Gm("@actopen 24 3");
  Gm("@actredcool 0");
  Gm("@bot s1.紫烟 actredpacket 1");
  // The packet has to reach the client before it can be robbed, and the answer needs time again
  // before the picture.
  Wait(1);
  ActivityBrilliantCtrl::GetRedReward();
  Wait(0.5);
}

// The diamond pet's answer to its activation: the role, whose pet 月娥仙子 stands ready to be activated, activates
// it as the pet page's 激活 does, and the sandbox's new level opens the tip with the first pet's figure.
// The walk's later openings, on the role of the first, take the pet back to the world's first and activate it again.
GALLERY(UpgradeTip) {
  if (DiamondPetData::GetDiamondPetData().pet_lv > 0) {
    Gm("@diamondpet 0");
    // The reset goes through the server, so the client's own data is polled until it agrees.
    RunUntil([] { return DiamondPetData::GetDiamondPetData().pet_lv == 0; }, 2);
  }
  ASSERT_EQ(DiamondPetData::GetDiamondPetData().pet_lv, 0) << "the pet of the world is not activated yet";
  DiamondPetCtrl::SendActivationDiamondPetReq();
  ASSERT_TRUE(RunUntil([] { return ViewDef("UpgradeTip").IsOpen(); }, 3)) << "the activation opens the tip";
  EXPECT_EQ(DiamondPetData::GetDiamondPetData().pet_lv, 1) << "the tip is of the pet that the world holds";
}
GALLERY(PreviewTip) { TipCtrl::OpenPreviewTip({.item_id = 6705}); }

// The boxes of the bag, as their item tip's button opens them.
GALLERY(SelectItemTip) {
  // The tip gets the real stack from the bag, with its series, and not just an item id as in the
  // tests.
  const ItemRef box = BagData::Instance().GetOneItem(kPotionBox);
  ASSERT_TRUE(box) << "the bag of every picture holds the boxes";
  TipCtrl::OpenSeletItemTip(*box);
}
// What the choice box asks when more than one box is held.
GALLERY(SelectItemNumTip) {
  const auto held = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(kPotionBox));
  // With a single box there would be nothing to ask, so the picture needs at least two.
  ASSERT_GT(held, 1);
  TipCtrl::ShowSelectItemNumip({.parent_id = kPotionBox, .index = 1, .item_id = kBigPotion, .num = held});
}

GALLERY(PrizePoolView) {
  TipCtrl::OpenPrizePool({{.type = tagAwardType::qatEquipment, .id = kMedicine, .count = 2},
                          {.type = tagAwardType::qatEquipment, .id = kBigPotion, .count = 1},
                          {.type = tagAwardType::qatEquipment, .id = kSmallPotion, .count = 9}});
}

// In a dungeon, where its kills are counted.
GALLERY(FubenTip) {
  // The dungeon is entered only once, and the tip is opened after the wait: entering a scene
  // changes its goal or closes it.
  if (Scene::Instance().GetSceneLogic().GetFubenType() == 0) {
    Gm("@fuben 7 1003");
    Wait(3);
  }
  TipCtrl::ShowFubenTip({{.id = kSmallPotion, .count = 3}, {.id = kMedicine, .count = 1}}, 20, 1, 120);
}

GALLERY(BuffTip) {
  using enum GAME_ATTRIBUTE_TYPE;
  // The end is set from the present time, so the countdown starts near one hour whenever the
  // picture is taken.
  TipCtrl::OpenBuffTip({{.buff_id = 500,
                         .buff_type = MAX_HP_ADD,
                         .buff_time = Status::NowTime + 3600,
                         .buff_name = "战神祝福",
                         .buff_value = 800,
                         .buff_attr_list = {{PHYSICAL_ATTACK_MIN_ADD, 10}, {PHYSICAL_ATTACK_MAX_ADD, 20}}}});
}

GALLERY(StuffTip) {
  // One row transports and one opens a view, so both captions of the button are in the picture.
  TipCtrl::OpenStuffTip("获取途径",
                        {{.stuff_way = "击杀野外首领", .go_to = 3}, {.stuff_way = "商城购买", .open_view = "Skill"}});
}

}  // namespace tavo
