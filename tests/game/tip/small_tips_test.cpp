#include "game/tip/small_tips.h"
#include "config/item_config.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_rich_text.h"
#include "game/item/item_data.h"
#include "game/tip/special_tips.h"
#include "game/tip/tip_ctrl.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

constexpr int kToughRune = 2846;  // life 200, then defence 10

class SmallTips : public PlayingTest {
 protected:
  float RowY(int tag) { return Find(Format("row_%d", tag))->getPositionY(); }
};

TEST_F(SmallTips, ARuneShowsItsAttributesInOrderUnderTheirTitleAndItsDescriptionAtTheFoot) {
  FuwenTip tip;
  tip.SetData({.item_id = kToughRune, .num = 1});
  Wait(0.5);
  // Tags: 1 the description, 2 its title, 3 and 4 the attributes from the last, 5 the base attribute title.
  ASSERT_EQ(tip.GetRowCount(), 5);
  EXPECT_LT(RowY(1), RowY(2));
  EXPECT_LT(RowY(2), RowY(3));
  EXPECT_LT(RowY(3), RowY(4)) << "the last attribute is created first and stands lower";
  EXPECT_LT(RowY(4), RowY(5));
  EXPECT_TRUE(Shows("基础属性"));
  EXPECT_TRUE(Shows("初级韧性符文"));
  Shot("fuwen_tip");

  // A rune tip taller than the screen is moved so that its top stays on it.
  ItemConfig tall = ItemData::GetItemConfig(kToughRune);
  for (int line = 0; line < 40; ++line) tall.desc += "符文之力\n";
  tip.ParseEquip(&tall);
  Wait(0.2);
  EXPECT_FLOAT_EQ(tip.GetRootNode()->getContentSize().height, HandleRenderUnit().GetHeight());
}

TEST_F(SmallTips, ATwoTextTipKeepsItsPanelWithANextTextOrShowsTheShorterPanelWithoutOne) {
  CsBloodTip blood;
  // With a next text the panel keeps the layout's size, and grows only for texts that would run past it.
  std::string many = "下级：生命+200";
  for (int line = 0; line < 14; ++line) many += "\n攻击+20";
  for (const auto& [next, height] :
       {std::pair<std::string, float>{"下级：生命+200", 340}, {"下级：生命+200\n攻击+20\n防御+20", 340}, {many, -1}}) {
    SCOPED_TRACE(next);
    blood.SetData({.title = "血脉", .curr_txt = "当前：生命+100", .next_txt = next});
    Wait(0.5);
    EXPECT_TRUE(Shows("下级：生命+200"));
    const Rect panel = Find("img9_bg")->getWorldBoundingBox();
    const Rect title = Find("lbl_title")->getWorldBoundingBox();
    const Rect curr =
        std::dynamic_pointer_cast<XRichText>(Find("rich_curr"))->getInnerContainer()->getWorldBoundingBox();
    const Rect lower =
        std::dynamic_pointer_cast<XRichText>(Find("rich_next"))->getInnerContainer()->getWorldBoundingBox();
    if (height > 0) {
      EXPECT_FLOAT_EQ(Find("img9_bg")->getContentSize().height, height);
    } else {
      EXPECT_GT(Find("img9_bg")->getContentSize().height, 340) << "grown for a long next text";
    }
    EXPECT_GE(panel.Top(), title.Top());
    EXPECT_GT(title.y, curr.Top());
    EXPECT_GT(curr.y, lower.Top()) << "the next text stands under the current one";
    EXPECT_GT(lower.y, panel.y) << "inside the panel";
    EXPECT_NEAR(panel.Center().y, HandleRenderUnit().GetHeight() / 2, 1) << "the panel stays in the middle";
  }
  Shot("cs_blood_tip_long");
  blood.SetData({.title = "血脉", .curr_txt = "当前：生命+200", .next_txt = ""});
  Wait(0.5);
  EXPECT_FLOAT_EQ(Find("img9_bg")->getContentSize().height, 200);
  Shot("cs_blood_tip");
  blood.Close();

  CsSuitTip suit;
  suit.SetIndex(3);
  suit.SetData({.title = "套装", .title_color = "ffff00", .curr_txt = "当前：2件", .next_txt = ""});
  Wait(0.5);
  EXPECT_FLOAT_EQ(Find("img9_bg")->getContentSize().height, 300);
}

TEST_F(SmallTips, TheModelPanelShowsASpecialItemsModelBesideItsTip) {
  ViewDef("SpecialEquipTipShow").Open();
  TipCtrl::GetSpecialEquipTip().SetTipData({.item_id = 3});
  Wait(0.5);
  const auto model = std::dynamic_pointer_cast<AnimateSprite>(Find("special_model"));
  ASSERT_TRUE(model);
  EXPECT_TRUE(model->isShown());
  EXPECT_TRUE(model->isPlaying());
  EXPECT_THAT(model->getAnimateName(), testing::HasSubstr("310")) << "the weapon's own model";
  // The model stands on a stage that fills the panel, not alone on its bare frame.
  const Rect panel = Find("layout_effect_tip")->getWorldBoundingBox();
  const Rect stage = ShownPicturesBox(*Find("layout_effect_tip"), {"foot_print_scene"});
  EXPECT_GE(stage.Intersection(panel).width * stage.Intersection(panel).height, 0.8 * panel.width * panel.height);
  EXPECT_TRUE(stage.Contains(model->getParent()->convertToWorldSpace(model->getPosition())));
  Shot("special_equip_tip");

  TipCtrl::GetSpecialEquipTip().SetTipData({.item_id = 351});
  Wait(0.3);
  EXPECT_FALSE(model->isShown()) << "an item without a model shows none";
  Tap(Vec2(HandleRenderUnit().GetWidth() / 2 - 250, HandleRenderUnit().GetHeight() / 2));
  Wait(0.3);
  EXPECT_FALSE(ViewDef("SpecialEquipTipShow").IsOpen()) << "a tap on the panel itself closes it";
}

TEST_F(SmallTips, TheSuitSkillTipShowsTheReachedSkillAndHowFarTheNextIs) {
  TipCtrl::OpenTipSkill(99, 0);
  Wait(0.5);
  EXPECT_TRUE(ViewDef("SkillSpecialTip").IsOpen());
  EXPECT_FALSE(Shows("Lv.")) << "a suit without rows has no skill to show";
  ViewDef("SkillSpecialTip").Close();

  // Nothing handed-down is worn: the first row's skill at level 0, not active, and the way to the first level.
  constexpr int kHandedDownSuit = 2, kHandedDownWeaponSlot = 10;
  TipCtrl::OpenTipSkill(kHandedDownSuit, kHandedDownWeaponSlot);
  Wait(0.5);
  EXPECT_TRUE(Shows("传世剑意  Lv.0"));
  EXPECT_TRUE(Shows("未激活"));
  EXPECT_TRUE(Shows("传世神装1阶(0/2)"));
  EXPECT_TRUE(Find("demo_role")->isShown());
  EXPECT_TRUE(std::dynamic_pointer_cast<AnimateSprite>(Find("demo_effect"))->isPlaying())
      << "another skill than the two of their own plays the UI effect";
  EXPECT_FALSE(std::dynamic_pointer_cast<AnimateSprite>(Find("ring_1"))->isPlaying());
  Wait(1);
  Shot("skill_special_tip");
  ViewDef("SkillSpecialTip").Close();

  // The weapon and dress of the first level worn: the first suit level reached, both counted towards the second.
  Gm("@level 60");
  for (const int piece : {7651, 7652}) Gm("@wear " + std::to_string(piece));
  Wait(0.5);
  TipCtrl::OpenTipSkill(kHandedDownSuit, kHandedDownWeaponSlot);
  Wait(0.5);
  EXPECT_TRUE(Shows("传世剑意  Lv.1"));
  EXPECT_TRUE(Shows("已激活"));
  EXPECT_TRUE(Shows("传世神装2阶(0/2)")) << "neither piece is of the second level";
  ViewDef("SkillSpecialTip").Close();

  // The suit's skill is its own, which no book teaches: the skill page, which lists the skills that books teach,
  // does not show it unlearnt beside the tip that shows it active.
  ViewDef("Skill#SkillShow").Open();
  Wait(0.5);
  EXPECT_TRUE(Shows("剑术精通"));
  EXPECT_FALSE(Shows("传世剑意"));
}

GALLERY(SkillSpecialTip) { TipCtrl::OpenTipSkill(2, 10); }
GALLERY(FuwenTip) { Keep<FuwenTip>().SetData({.item_id = kToughRune, .num = 1}); }
GALLERY(CsSuitTip) {
  Keep<CsSuitTip>().SetData({.title = "传世套装", .curr_txt = "当前：攻击+100", .next_txt = "下级：攻击+200"});
}
GALLERY(CsBloodTip) {
  Keep<CsBloodTip>().SetData({.title = "传世血脉", .curr_txt = "当前：生命+100", .next_txt = "下级：生命+200"});
}

GALLERY(SpecialEquipTipShow) {
  ViewDef("SpecialEquipTipShow").Open();
  TipCtrl::GetSpecialEquipTip().SetTipData({.item_id = 3});
}

}  // namespace
}  // namespace tavo
