/*
 * Drives item tips in a running game and checks what the player would see: texts, node positions,
 * pixel colours and taps. A test builds an item record with Piece or a virtual config, hands it to
 * TipCtrl, waits a moment, then finds nodes by name or collects the shown texts. The worn
 * equipment in EquipData is shared state that decides whether a second, comparing tip opens, so it
 * is emptied before a test puts on what it needs. ItemTipTest runs at one window size, and
 * TipPairShapes repeats the pair's layout checks at several. The GALLERY entries reuse the same
 * helpers.
 */
#include "base/format.h"
#include "base/text.h"
#include "config/tip_cfg.h"
#include "core/render_unit.h"
#include "engine/director.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/common/common_consts.h"
#include "game/common/game_vo.h"
#include "game/common/tip_lines.h"
#include "game/common/view_manager.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

using enum ItemType;
using testing::Not;

const KnownTables kTables{TIP_SHOW_TYPE_CFG, SpecialTipsCfg, VirtualSkillCfg, UseItemChooseItem};

constexpr int kBronzeSword = 2;
constexpr int kSteelSword = 3;
constexpr int kIronSword = 4;  // It has a model and a skill.
constexpr int kSteelDress = 7003;

// Only keys made of 'n' and a number count as items, so "n351" yields 351 and keys with another
// first letter are skipped. The result of ToInt is dereferenced unchecked, so what follows the 'n'
// must be a number.
std::vector<int> AllItemIds() {
  std::vector<int> ids;
  for (const auto& [key, text] : Config(Lang::Item)) {
    if (key.starts_with('n')) ids.push_back(*ToInt(key.substr(1)));
  }
  // Sorting makes the order independent of the table's own, so FirstOfType gives the lowest id of
  // a type.
  std::ranges::sort(ids);
  return ids;
}

// Returns 0 when no item has the type. Each call reads and sorts the whole table again.
int FirstOfType(ItemType type) {
  for (const int id : AllItemIds()) {
    if (ItemData::GetItemConfig(id).type == type) return id;
  }
  return 0;
}

// As the server sends it.
ItemDataWrapper Piece(int id, int hand_pos = 0) {
  // The counter is shared by all calls and raised before use, so the first piece gets 9001 and two
  // pieces of the same id are still different items. The comparison tests depend on this to tell a
  // worn piece from a new one.
  static uint64_t series = 9000;
  return {.item_id = id,
          .num = 1,
          .type = ItemData::GetItemConfig(id).type,
          .series = ItemSeries{++series},
          .hand_pos = hand_pos};
}

// The returned id can go straight into a record's item_id, which lets a test describe an item that
// the tables lack.
int MakeItem(ItemConfig config) { return ItemData::Instance().AddVirtualItemConfig(std::move(config)); }

class ItemTipTest : public PlayingTest {
 protected:
  // With nothing worn, so that nothing is compared.
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without a
    // game. The worn list is emptied after Play, so it is the state that the body starts from.
    ASSERT_TRUE(Play());
    EquipData::Instance().SetDataList({});
  }

  // Closes every view first, so what is found afterwards was opened by this call. Tests that want
  // an already open window to be laid out again call TipCtrl::OpenItem directly instead.
  void Open(const ItemDataWrapper& item, EquipTip from = EquipTip::FROM_NORMAL) {
    ViewManager::Instance().CloseAllView();
    TipCtrl::OpenItem(item, from);
    Wait(0.05);
  }

  // False means either that all rows fit or that there is no list at all.
  bool ListScrolls() {
    const auto list = std::dynamic_pointer_cast<XScrollView>(Find("scroll_attrs"));
    return list && list->getContentSize().height < list->getInnerContainerSize().height;
  }

  // The list's visible height, which is its cap where it scrolls.
  float ListHeight() {
    const auto list = std::dynamic_pointer_cast<XScrollView>(Find("scroll_attrs"));
    return list ? list->getContentSize().height : 0;
  }

  // What the tip shows, with what its attribute list brings in as it is scrolled down to its end, half a view a step.
  std::vector<std::string> ScrolledTexts() {
    // Steps overlap by half a view, so a row can be collected more than once. The result suits
    // checks for presence, not for counts.
    std::vector<std::string> texts = Texts();
    if (const auto list = std::dynamic_pointer_cast<XScrollView>(Find("scroll_attrs"))) {
      const float visible = list->getContentSize().height;
      const float hidden = list->getInnerContainerSize().height - visible;
      // Position -hidden is the top and 0 the end. With 312 visible and 400 hidden, y runs -400,
      // -244, -88, 68, and the last is clamped to 0, so the end is reached even when the steps
      // don't divide evenly. A list of no height would make the step zero and the loop endless,
      // hence the test on visible.
      for (float y = -hidden; visible > 0 && y < visible / 2; y += visible / 2) {
        list->jumpToPosition({0, std::min(y, 0.f)});
        Wait(0.05);
        std::ranges::copy(Texts(), std::back_inserter(texts));
      }
      // Puts the list back, so that later checks and pictures see the tip as it opened.
      list->jumpToTop();
      Wait(0.05);
    }
    return texts;
  }

  static bool IsOnScreen(const NodePtr& node) {
    // A box that just touches the screen's edge still counts as on it.
    const Rect box = node->getWorldBoundingBox();
    const Size screen = HandleRenderUnit().GetSize();
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= screen.width && box.y + box.height <= screen.height;
  }
};

TEST_F(ItemTipTest, EveryItemOpensOnTheScreen) {
  for (const int id : AllItemIds()) {
    // Items of the CARD kind open a preview with another root node and get a short wait before the
    // lookup. The others are looked up at once, which also keeps the walk over the whole table
    // short.
    const bool previews = Config(TIP_SHOW_TYPE_CFG).KindOf(ItemData::GetItemConfig(id).type) == TIP_SHOW_TYPE::CARD;
    SCOPED_TRACE(id);
    ViewManager::Instance().CloseAllView();
    TipCtrl::OpenItem(Piece(id), EquipTip::FROM_BAG);
    if (previews) Wait(0.05);
    const NodePtr tip = Find(previews ? "layout_preview_item_tips" : "layout_tip");
    // The ASSERTs end the walk at the first item that fails, and the trace names its id.
    ASSERT_TRUE(tip);
    ASSERT_TRUE(IsOnScreen(tip));
    ASSERT_THAT(Texts(), Has(ItemData::GetItemName(id)));
  }
}

// A second controller is refused and builds no windows, so the tips of the first still open when it goes.
TEST_F(ItemTipTest, ASecondControllerLeavesTheFirstInCharge) {
  TipCtrl& first = TipCtrl::Instance();
  {
    // Declared before the second controller, so it is destroyed after it and covers both its
    // construction and its destruction.
    const ExpectedError error("[TipCtrl] attempt to create singleton twice!");
    const TipCtrl second;
    EXPECT_EQ(&TipCtrl::Instance(), &first);
  }
  // Asked again after the second controller's destructor has run, which must not have cleared the
  // shared instance.
  EXPECT_EQ(&TipCtrl::Instance(), &first);
  Open(Piece(kSteelSword));
  EXPECT_TRUE(ViewDef("EquipTip").IsOpen());
  EXPECT_THAT(Texts(), Has(ItemData::GetItemName(kSteelSword)));
}

TEST_F(ItemTipTest, EachKindShowsItsParts) {
  const MainRoleVo& vo = RoleData::Instance().GetRoleVo();
  // The iron sword's tip draws a model. The role's own weapon look is noted and its fabao_level
  // set to a known 3 beforehand, so that the checks below can tell whether drawing the model
  // changed the real role.
  const auto looks = vo.attr.Get(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE);
  RoleData::Instance().SetAttr(RoleField::fabao_level, 3);
  Open(Piece(kIronSword));
  EXPECT_THAT(Texts(),
              AllOf(Has("部位：武器"), Has("等级：50级"), Has("基础属性"), Has("(0/10)"), Has("龙城传说中的名剑")));
  EXPECT_TRUE(Find("layout_model"));
  EXPECT_EQ(vo.attr.Get(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE), looks);
  EXPECT_EQ(vo.attr.Get(RoleField::fabao_level), 3);
  Wait(0.5);
  Shot("tip_weapon");

  // The same window, laid out again.
  TipCtrl::OpenItem(Piece(kBronzeSword));
  // The window was not closed in between, so the iron sword's skill text and its model would still
  // be there if the new layout did not remove them.
  EXPECT_THAT(Texts(), AllOf(Has("等级：无限制"), Not(Has("玄铁剑气"))));
  EXPECT_FALSE(Find("layout_model"));
  // The first tap lands on the tip and must leave it open. The second, near the left edge, lands
  // outside and closes it.
  Tap(Vec2(690, 384));
  EXPECT_TRUE(ViewDef("EquipTip").IsOpen());
  Tap(Vec2(20, 400));
  EXPECT_FALSE(ViewDef("EquipTip").IsOpen());

  Open(Piece(kSteelDress));
  EXPECT_THAT(Texts(), Has("性别：男"));
  Wait(0.5);
  Shot("tip_dress");

  // A stone that any piece takes names no slot of its own: its slot line has no value.
  Open(Piece(FirstOfType(itItemDiamond)));
  EXPECT_THAT(Texts(), AllOf(Has("部位："), Not(Has("部位：不限"))));
  Shot("tip_stone");

  Open(Piece(FirstOfType(itSubmachineGun)));
  // testing::Contains with a plain string matches a whole text only, so a longer text that
  // includes these characters would not count.
  EXPECT_THAT(Texts(), AllOf(Has("未激活"), Not(testing::Contains("套装属性"))));
  // The name starts clear of the cell's order badge, which reaches up into its line.
  Rect badge;
  for (const auto& [picture, box] : ShownPictureBoxes(*Find("layout_tip"))) {
    if (picture.starts_with("equip_type_")) badge = box;
  }
  // Without a badge the box stays empty, and the check for overlap below would pass without
  // proving anything.
  ASSERT_FALSE(badge.IsEmpty());
  EXPECT_FALSE(std::dynamic_pointer_cast<XRichText>(Find("rich_name"))
                   ->getInnerContainer()
                   ->getWorldBoundingBox()
                   .Intersects(badge));
  EXPECT_TRUE(ListScrolls());
  EXPECT_FLOAT_EQ(ListHeight(), 312) << "the cap: 370 less the fight power's band";
  Shot("tip_luxury");

  // The stored 12 is set here, while the capacity after the slash comes from the table and is left
  // out of the match.
  ItemDataWrapper bead = Piece(FirstOfType(itHpPot));
  bead.durability = 12;
  Open(bead);
  EXPECT_THAT(Texts(), AllOf(Has("已存经验：12/"), Not(Has("基础属性"))));
  EXPECT_FALSE(Find("fight_power"));

  // The record carries nothing but an id, so the name, kind and quality on the tip have to come
  // from the config.
  Open({.item_id =
            MakeItem({.type = itBattlePattern, .stype = 1, .name = "生命战纹", .color = 0x36c4ff, .quality = 6})});
  EXPECT_THAT(Texts(), AllOf(Has("生命战纹LV.1"), Has("鸿蒙"), Has("当前属性"), Not(Has("下级属性"))));
  Shot("tip_battle_line");

  Open({.item_id = MakeItem({.type = itMagicWing, .name = "幻羽", .color = 0x36c4ff})});
  EXPECT_TRUE(Find("img_6"));
  Shot("tip_wing");

  // Open has closed everything before, so finding no layout shows that an empty record opens no
  // tip.
  Open({});
  EXPECT_FALSE(Find("layout_tip"));
}

// The base section puts the attack and defence ranges first and the other codes after them by number, whatever order
// the record keeps them in; a code from 32 up, and the two ratio bounds that stand out, is red.
TEST_F(ItemTipTest, TheBaseSectionListsRangesFirstAndColoursByCode) {
  Open(Piece(1054));
  const std::vector<std::string> expected = {"物理攻击：15360-19200", "物理防御：11088-13860", "生命上限：278381",
                                             "暴击力：35280",         "暴击伤害：4.3%",        "致命伤害：28560",
                                             "切割伤害：85000"};
  // Filtering the shown texts keeps their order on the tip, so a single comparison catches a
  // missing line, a repeated one and a wrong order.
  std::vector<std::string> shown;
  for (const std::string& text : Texts()) {
    if (std::ranges::find(expected, text) != expected.end()) shown.push_back(text);
  }
  EXPECT_EQ(shown, expected);
  Wait(0.5);
  Shot("tip_warm_blood");

  using enum GAME_ATTRIBUTE_TYPE;
  // Codes 31 and 32 stand on either side of the boundary, and 97 is far above it. The two named
  // POWER codes are the exceptions.
  const std::pair<GAME_ATTRIBUTE_TYPE, Color3B> colours[] = {
      {PHYSICAL_ATTACK_MIN_ADD, COLOR3B::WHITE}, {MAX_HP_ADD, COLOR3B::WHITE},
      {GAME_ATTRIBUTE_TYPE{31}, COLOR3B::WHITE}, {MAX_HP_POWER, COLOR3B::RED},
      {PHYSICAL_ATTACK_MAX_POWER, COLOR3B::RED}, {GAME_ATTRIBUTE_TYPE{32}, COLOR3B::RED},
      {GAME_ATTRIBUTE_TYPE{97}, COLOR3B::RED}};
  for (const auto& [code, colour] : colours) EXPECT_EQ(TipLines::AttrColor(code), colour) << int(code);

  // An official seal gives nothing, and shows the name, the slot and the description alone.
  Open(Piece(1301));
  EXPECT_THAT(Texts(), Has(ItemData::GetItemName(1301)));
  Wait(0.5);
  Shot("tip_official_seal");
}

// An item's description stands under its heading, which stands on its line 34 pixels and a margin above the box.
TEST_F(ItemTipTest, TheDescriptionsHeadingStandsOnItsLineAboveTheBox) {
  Open(Piece(FirstOfType(itMedicaments)));
  const Rect heading = ShownTextBox(*Find("layout_tip"), "物品说明");
  // Stops here if the heading has no box, since the distance measured below would then mean
  // nothing.
  ASSERT_GT(heading.height, 0);
  const Rect box = Find("scroll_desc")->getWorldBoundingBox();
  // The expected gap is 43 pixels, and 39 to 47 are accepted.
  EXPECT_NEAR(heading.y - (box.y + box.height), 34 + 25 - 16, 4) << "the heading's foot over the box's top";
}

TEST_F(ItemTipTest, ComparesWithThePieceThatWouldBeReplaced) {
  const auto compares = [] { return ViewDef("CompareEquipTip").IsOpen(); };
  const ItemDataWrapper worn = Piece(kBronzeSword);
  EquipData::Instance().PutOnEquip(worn);
  Open(Piece(kIronSword), EquipTip::FROM_BAG);
  EXPECT_THAT(Texts(), AllOf(Has("青铜剑"), Has("玄铁剑")));
  // The iron sword has a model when its tip stands alone, but not when it is one of a pair.
  EXPECT_FALSE(Find("layout_model"));
  const NodePtr left = Find("CompareEquipTip/layout_tip");
  const NodePtr right = Find("EquipTip/layout_tip");
  EXPECT_TRUE(IsOnScreen(left) && IsOnScreen(right));
  EXPECT_LT(left->getWorldBoundingBox().x + 474, right->getWorldBoundingBox().x);
  EXPECT_TRUE(Find("CompareEquipTip/self_equip_stamp"));
  EXPECT_FALSE(Find("EquipTip/self_equip_stamp"));
  // The buttons beside the pair stand on the screen, clear of the skill buttons of the HUD's right column.
  for (const char* name : {"EquipTip/btn_0", "EquipTip/btn_1", "EquipTip/btn_2"}) {
    SCOPED_TRACE(name);
    const NodePtr button = Find(name);
    // Has to be an ASSERT, because the next lines dereference the button.
    ASSERT_TRUE(button && button->isShown());
    EXPECT_TRUE(IsOnScreen(button));
    EXPECT_LT(right->getWorldBoundingBox().Right(), button->getWorldBoundingBox().x);
    for (const char* skill : {"skill_cell1", "skill_cell2", "skill_cell3", "skill_cell4", "skill_cell5"}) {
      EXPECT_FALSE(button->getWorldBoundingBox().Intersects(Find(skill)->getWorldBoundingBox())) << skill;
    }
  }
  Shot("tip_compare");
  TipCtrl::CloseEquip();
  EXPECT_FALSE(compares());

  // The worn piece itself has the same series as the one in EquipData and is not compared with
  // itself.
  Open(worn);
  EXPECT_FALSE(compares());
  // A record that gives an id alone opens no comparison either, though a weapon is worn.
  Open({.item_id = kIronSword});
  EXPECT_FALSE(compares());

  // Each ring has its own name, so the texts tell which worn one was chosen. The new ring's single
  // point of life shows that a weaker item is compared too.
  const auto ring = [](const char* name, double hp, int hand) {
    return Piece(MakeItem({.type = itRing, .name = name, .staitcAttrs = {{GAME_ATTRIBUTE_TYPE::MAX_HP_ADD, hp}}}),
                 hand);
  };
  EquipData::Instance().PutOnEquip(ring("左戒", 1000, EQUIP_HAND_POS::LEFT));
  // With only the left hand taken, the new ring would replace nothing, so there is no comparison.
  Open(ring("新戒", 1, 0));
  EXPECT_FALSE(compares());
  EquipData::Instance().PutOnEquip(ring("同戒", 1000, EQUIP_HAND_POS::RIGHT));
  // With 1000 on both hands the right ring is the one compared. Once the right is 9000, the weaker
  // left ring is chosen instead.
  Open(ring("新戒", 1, 0));
  EXPECT_THAT(Texts(), AllOf(Has("同戒"), Not(Has("左戒"))));
  EquipData::Instance().PutOnEquip(ring("强戒", 9000, EQUIP_HAND_POS::RIGHT));
  Open(ring("新戒", 1, 0));
  EXPECT_THAT(Texts(), AllOf(Has("左戒"), Not(Has("强戒"))));

  // No comparison is left over from the last item.
  TipCtrl::OpenItem(Piece(kSteelDress));
  EXPECT_FALSE(compares());
  EXPECT_TRUE(ViewDef("EquipTip").IsOpen());
}

// One backdrop, black at 150, dims what lies behind a tip, and behind a pair too; neither tip of a pair lies under it.
TEST_F(ItemTipTest, TheScreenBehindATipIsDimmedOnce) {
  const Size screen = HandleRenderUnit().GetSize();
  // A white sheet directly below the tips' layer gives every pixel behind them a known colour.
  const auto white = XUI::CreateLayout(screen.Center(), screen);
  white->setBackGroundColor(Rgb(0xffffff));
  HandleRenderUnit().AddUi(white, COMMON_CONSTS::ZORDER_ITEM_TIPS - 1);
  const auto pixel = [](Vec2 at) {
    const Bitmap shot = Director::getInstance().capture();
    // Screen positions count up from the bottom and bitmap rows down from the top, so in a capture
    // 768 high y = 758 is row 9.
    const Color4B drawn = shot.at(static_cast<int>(at.x), shot.height() - 1 - static_cast<int>(at.y));
    return Color3B{drawn.r, drawn.g, drawn.b};
  };
  const auto middle = [this](const char* tip) { return Find(tip)->getWorldBoundingBox().Center(); };
  const Vec2 aside = {screen.width - 10, screen.height - 10};
  // 255 × (255 − 150) / 255 is 105, or 0x69. A second backdrop would darken it again to about 43,
  // so the check also fails if a pair dims the screen twice.
  constexpr Color3B kDimmed = Rgb(0x696969);  // white under black at 150

  Open(Piece(kSteelSword));
  // The plus turns the channel into an int, so that a failure prints a number and not a character.
  EXPECT_TRUE(IsNear(pixel(aside), kDimmed)) << +pixel(aside).r;
  // The colours in the middle of each tip when shown alone serve as references. In the pair, a tip
  // lying under the backdrop would come out darker than its reference.
  const Color3B worn_alone = pixel(middle("EquipTip/layout_tip"));
  Open(Piece(kBronzeSword));
  const Color3B new_alone = pixel(middle("EquipTip/layout_tip"));

  EquipData::Instance().PutOnEquip(Piece(kSteelSword));
  Open(Piece(kBronzeSword), EquipTip::FROM_BAG);
  ASSERT_TRUE(ViewDef("CompareEquipTip").IsOpen());
  EXPECT_TRUE(IsNear(pixel(aside), kDimmed)) << +pixel(aside).r;
  EXPECT_TRUE(IsNear(pixel(middle("CompareEquipTip/layout_tip")), worn_alone));
  EXPECT_TRUE(IsNear(pixel(middle("EquipTip/layout_tip")), new_alone));
  // The sheet was added to the render unit directly and belongs to no view, so it is taken off by
  // hand.
  white->removeFromParent();
}

TEST_F(ItemTipTest, AnEffectHeaderNeverKeepsTheLastItem) {
  ItemConfig config = ItemData::GetItemConfig(kIronSword);
  config.showQualityBg = 9;
  // Puts the changed copy in place under the sword's own id, for which SpecialTipsCfg has an
  // effect.
  ItemData::Instance().AddVirtualItemConfig(config, kIronSword);
  Open(Piece(kIronSword));
  EXPECT_THAT(Texts(), Has("等级：50级"));
  EXPECT_EQ(Find("stage")->getChildren().size(), 1u);
  EXPECT_TRUE(IsOnScreen(Find("layout_tip")));
  Wait(0.5);
  Shot("tip_effect_show");

  ExpectedError error("not eff animate by SpecialTipsCfg");
  // The copy keeps showQualityBg at 9 but goes in under a new id, and this time no effect is
  // found. The error is logged and the stage must be empty, not hold the last item's effect. The
  // two conditions are written as one, 2转70级.
  config.conds = {{UseCondition::ucLevel, 70}, {UseCondition::ucMinCircle, 2}};
  Open(Piece(MakeItem(config)));
  EXPECT_THAT(Texts(), Has("等级：2转70级"));
  EXPECT_TRUE(Find("stage")->getChildren().empty());
}

TEST_F(ItemTipTest, ShowsGrowthAndTheTimeLeft) {
  ItemDataWrapper sword = Piece(kSteelSword);
  sword.strengthen_level = 5;
  sword.shenzhu_level = 25;
  sword.shenqi_attr = {"攻击时概率冰冻"};
  // Both values fit nine levels to a stage: 9 is one full stage and nothing over, shown as 第2重,
  // and 17 is one full stage and 8 over, shown as 第2重8级. EndsWith makes sure that no zero level
  // follows the stage.
  for (const auto& [level, stage] : {std::pair{9, "第2重"}, {17, "第2重8级"}}) {
    sword.xinfa_data = {1, level};
    Open(sword);
    EXPECT_THAT(Texts(), testing::Contains(testing::EndsWith(stage)));
  }
  EXPECT_THAT(ScrolledTexts(),
              AllOf(Has("精钢剑·灵铸 +5"), Has("攻击时概率冰冻"), Has("基础神铸"), Not(Has("宝石镶嵌"))));

  // More than the list's cap scrolls within it, in a tip that stays on the screen.
  sword.shenqi_attr.assign(40, "攻击时概率冰冻");
  Open(sword);
  EXPECT_TRUE(ListScrolls());
  EXPECT_FLOAT_EQ(ListHeight(), 312);
  EXPECT_TRUE(IsOnScreen(Find("layout_tip")));

  ItemDataWrapper potion = Piece(FirstOfType(itMedicaments));
  // Three seconds are enough to see the running time first. The wait of 4.1 then passes the end
  // while the tip stays open, so the line must change without the item being opened again.
  potion.use_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3;
  Open(potion);
  EXPECT_THAT(Texts(), AllOf(Has("类型：其他"), Has("物品说明"), Has("过期时间："), Not(Has("已过期"))));
  Shot("tip_potion");
  Wait(4.1);
  EXPECT_THAT(Texts(), Has("过期时间：已过期"));

  // A name too long to share its row with the time leaves the row to itself.
  const auto flow = [this](std::string_view name) {
    return std::dynamic_pointer_cast<XRichText>(Find(name))->getInnerContainer()->getWorldBoundingBox();
  };
  for (const char* name : {"药", "千年灵芝九转还魂大还丹", "千年灵芝九转还魂大还丹露丸"}) {
    ItemDataWrapper timed = Piece(MakeItem({.type = itMedicaments, .name = name, .color = 0x36c4ff}));
    // The extra 600 seconds keep the line at 7天0小时 while the test runs. With exactly seven days it
    // could already have dropped below them.
    timed.use_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 7 * 86400 + 600;
    Open(timed);
    SCOPED_TRACE(name);
    EXPECT_THAT(Texts(), Has("过期时间：7天0小时"));
    EXPECT_FALSE(flow("rich_name").Intersects(flow("rich_time")));
    // Compares two truths: the one-character name must share the time's row, and both long names
    // must not.
    EXPECT_EQ(std::string_view(name) == "药", flow("rich_name").y == flow("rich_time").y);
  }
  Shot("tip_timed_long_name");
}

TEST_F(ItemTipTest, AWayFliesOnlyAfterAConfirmation) {
  constexpr int kHasWays = 493;
  // Registers a glove under an id that has ways to get it, so that the equipment tip opens with
  // them listed.
  ItemData::Instance().AddVirtualItemConfig({.type = itGlove, .name = "手套", .color = 0x36c4ff}, kHasWays);
  Open({.item_id = kHasWays});
  Shot("tip_ways");
  Tap("护送镖车");
  Tap("取消");
  EXPECT_TRUE(ViewDef("EquipTip").IsOpen());
  // Gives the cancelled question time to go before the same way is tapped again.
  Wait(0.3);
  Tap("护送镖车");
  Tap("确定");
  EXPECT_FALSE(ViewDef("EquipTip").IsOpen());
}

// The screen is as high as its design at every shape, and as wide as the window's shape makes it.
class TipPairShapes : public PlayingTest, public testing::WithParamInterface<Size> {
 protected:
  // Each instance starts the game with its own window size, so the screen's size is read inside
  // the test and never assumed.
  PlayOptions Options() const override { return {.launch = {.frame_size = GetParam()}}; }
};

TEST_P(TipPairShapes, BothTipsAndTheirButtonsStandOnTheScreenApart) {
  const Size screen = HandleRenderUnit().GetSize();
  // This fixture does not share ItemTipTest's SetUp, so the worn list is emptied here before the
  // one piece is put on.
  EquipData::Instance().SetDataList({});
  EquipData::Instance().PutOnEquip(Piece(kBronzeSword));
  TipCtrl::OpenItem(Piece(kSteelSword), EquipTip::FROM_BAG);
  Wait(0.05);
  const float first = Find("CompareEquipTip/layout_tip")->getWorldBoundingBox().x;
  // Another piece over the open pair puts it in the same place.
  TipCtrl::OpenItem(Piece(kSteelSword), EquipTip::FROM_BAG);
  Wait(0.05);
  const Rect left = Find("CompareEquipTip/layout_tip")->getWorldBoundingBox();
  EXPECT_EQ(left.x, first);
  const Rect right = Find("EquipTip/layout_tip")->getWorldBoundingBox();
  EXPECT_GE(left.x, 0);
  EXPECT_LT(left.Right(), right.x);
  for (const char* name : {"EquipTip/btn_0", "EquipTip/btn_1", "EquipTip/btn_2"}) {
    const Rect button = Find(name)->getWorldBoundingBox();
    EXPECT_LT(right.Right(), button.x) << name;
    EXPECT_LE(button.Right(), screen.width) << name;
  }
  // The size in the name, as in tip_pair_1380x768, keeps the pictures of the shapes apart.
  Shot(Format("tip_pair_%dx%d", static_cast<int>(GetParam().width), static_cast<int>(GetParam().height)));
}

// The shapes run from 1280×800, the narrowest for its height at 1.6, to 1800×768 at about 2.34.
// The narrowest leaves the least room for two tips and their buttons.
INSTANTIATE_TEST_SUITE_P(Shapes, TipPairShapes,
                         testing::Values(Size{1380, 768}, Size{1280, 800}, Size{1366, 768}, Size{1800, 768}));

}  // namespace

GALLERY(WeaponTip) { TipCtrl::OpenItem(Piece(kIronSword)); }
GALLERY(PotionTip) { TipCtrl::OpenItem(Piece(FirstOfType(itMedicaments))); }

}  // namespace tavo
