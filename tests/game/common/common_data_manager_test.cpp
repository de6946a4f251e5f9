/*
 * Checks how attribute lists are merged, scaled and scored, how placeholders in texts are filled,
 * and how numbers become money texts, numerals and paths of digit pictures. The CommonDataTest
 * cases share a main role whose profession, sex, camp and health several helpers read by
 * themselves, so a test sets these on the role before it calls them. The CommonNumbers cases work
 * without that fixture.
 */
#include "game/common/common_data_manager.h"

#include <gmock/gmock.h>

#include "agent/dev/dev_adapter.h"
#include "base/text.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/common/common_struct.h"
#include "game/common/game_math.h"
#include "game/common/game_vo_manager.h"
#include "gameui/tools/html_text_util.h"
#include "gameui/tools/rich_text_util.h"
#include "manager/config_manager.h"
#include "tests/support/core_services.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {

using namespace CommonDataManager;

// Keeps the order and the repeats as written, so that a test can pass an unsorted list or the same
// code twice.
AttrList Attrs(std::initializer_list<std::pair<int, double>> entries) {
  AttrList attrs;
  for (const auto& [code, value] : entries) attrs.push_back({GAME_ATTRIBUTE_TYPE{code}, value});
  return attrs;
}

struct ChannelQ61 : DevAdapter {
  std::string GetSpid() const override { return "q61"; }
  std::string GetGameName() const override { return "传说"; }
};

class CommonDataTest : public testing::Test {
 protected:
  TestHost host;
  CoreServices core;
  ConfigManager config;
  GameVoManager vos;
  // Refers into vos, which therefore has to be declared before it.
  MainRoleVo& role = vos.GetMainRoleVo();
};

TEST_F(CommonDataTest, ListsMergeCompareScaleAndFilter) {
  // 61 is 50 + 10 + 1: within the first list the last value of a repeated code wins, while each
  // value of the second list is added.
  EXPECT_EQ(AddAttr(Attrs({{5, 100}, {5, 50}}), Attrs({{5, 10}, {5, 1}})), Attrs({{5, 61}}));
  // The result has an order of its own, which is neither that of the input nor that of the code
  // numbers.
  EXPECT_EQ(AddAttr(Attrs({{30, 1}, {9, 2}, {5, 3}, {11, 4}}), {}), Attrs({{9, 2}, {11, 4}, {5, 3}, {30, 1}}));
  // Only gains from the first list to the second remain: 9 is unchanged, 5 falls from 8 to 7, 7 is
  // missing from the second, and 11 rises from nothing to 5.
  EXPECT_EQ(LerpAttributeAttr(Attrs({{9, 10}, {5, 8}, {7, 1}}), Attrs({{9, 10}, {11, 5}, {5, 7}})), Attrs({{11, 5}}));
  // 101 * 1.5 is 151.5 and is cut to 151, but code 30 holds a fraction and keeps its 0.75.
  EXPECT_EQ(MulAtt(Attrs({{9, 101}, {30, 0.5}}), 1.5), Attrs({{9, 151}, {30, 0.75}}));
  EXPECT_EQ(GetBaseAttrs(Attrs({{214, 1}, {23, 2}, {5, 3}})), Attrs({{23, 2}, {5, 3}}));

  AttrList mixed = Attrs({{5, 1}, {9, 2}, {13, 3}});
  mixed[1].job = 1;
  mixed[2].job = 2;
  role.attr.Set(OBJ_ATTR::ACTOR_PROF, 2);
  // The entry for 5 has no job set and stays for both professions. Without a second argument the
  // role's profession 2 decides, which drops 9; passing 1 drops 13 instead.
  EXPECT_EQ(ScreenJobOtherAttr(mixed), Attrs({{13, 3}, {5, 1}}));
  EXPECT_EQ(ScreenJobOtherAttr(mixed, 1), Attrs({{9, 2}, {5, 1}}));

  std::vector<AttrRow> rows{{"攻击", "10", GAME_ATTRIBUTE_TYPE{9}}, {"生命上限", "1000", GAME_ATTRIBUTE_TYPE{5}}};
  EXPECT_EQ(AddAttrStr(rows, {{"", "4", GAME_ATTRIBUTE_TYPE{9}}}), 8);
  // Rows are matched by type, so the gain lands on the row of 9 and the row of 5 stays without
  // one.
  EXPECT_EQ(rows[0].add_value_str, "4");
  EXPECT_FALSE(rows[1].add_value_str);
}

TEST_F(CommonDataTest, FightPowerWeighsRoundsAndScales) {
  const AttrList attack = Attrs({{9, 100}, {11, 200}});
  EXPECT_EQ(GetAttrSetScore(attack), 0) << "profession 0 has no valuation";
  EXPECT_TRUE(GetValuaionMap().empty() && GetEquipValuaion().empty());
  // The valuations are 1.5 for code 9 and 2 for code 11, so 100 * 1.5 + 200 * 2 = 550, which is
  // then multiplied by 222.
  EXPECT_EQ(GetAttrSetScore(attack, 1), 550 * 222);
  EXPECT_EQ(GetValuaionMap(1).at(GAME_ATTRIBUTE_TYPE{11}), 2);
  role.attr.Set(OBJ_ATTR::ACTOR_PROF, 1);
  // 1 * 1.5 is rounded to 2 before the factor is applied; rounding last would give 333 instead of
  // 444.
  EXPECT_EQ(GetAttrSetScore(Attrs({{9, 1}})), 2 * 222);
  EXPECT_EQ(GetValuaionMap(), GetValuaionMap(1));
  const auto own = GetEquipValuaion();
  // Stops the test here if the list is shorter, since own[2] would then be read past its end.
  ASSERT_GE(own.size(), 3u);
  EXPECT_EQ(own[2], std::pair(GAME_ATTRIBUTE_TYPE{9}, 1.5)) << "in the file's order";

  role.attr.Merge({{OBJ_ATTR::CREATURE_MAX_HP, 1100}, {OBJ_ATTR::ACTOR_HP_PER, 0.1}});
  // The role's 1100 already includes its 10 %, so the base is 1100 / 1.1 = 1000. Another 0.1 of
  // code 6 is worth 100 of code 5, and with the 40 that makes 140.
  EXPECT_EQ(GetAttrSetScore(Attrs({{6, 0.1}, {5, 40}})), GetAttrSetScore(Attrs({{5, 140}})));
  // More than 32 bits can hold. The 10 % set above still applies: 11e9 / 1.1 * 0.1 = 1e9, compared
  // with a tolerance because the division is not exact.
  role.attr.SetWide(OBJ_ATTR::CREATURE_MAX_HP, 11'000'000'000);
  EXPECT_NEAR(GetSpecialAttr(Attrs({{6, 0.1}})).at(0).value, 1e9, 1);
}

TEST_F(CommonDataTest, RecordsAreReadAddedAndScored) {
  const Attribute record =
      GetAttributteByClass(Value::Object({{"hp", 1}, {"maxhp", 100}, {"attack", 10}, {"baoji_shanghai", 2}}));
  // The key hp leaves no trace in the record, and baoji_shanghai ends up in jian_ren.
  EXPECT_EQ(record, (Attribute{.max_hp = 100, .gong_ji = 10, .jian_ren = 2}));
  EXPECT_EQ(AddAttributeAttr(record, record), MulAttribute(record, 2));
  EXPECT_EQ(GetCapability(record), 27);

  EXPECT_EQ(GetProfAttrValue(2.5, "attack"), 2.5);
  role.attr.Set(OBJ_ATTR::ACTOR_PROF, 13);
  // Under profession 13 the attack value loses its fraction, while baoji keeps it.
  EXPECT_EQ(GetProfAttrValue(2.5, "attack"), 2);
  EXPECT_EQ(GetProfAttrValue(2.5, "baoji"), 2.5);
}

TEST_F(CommonDataTest, PlaceholdersFollowTheChannelAndTheServer) {
  EXPECT_EQ(ParseGameName("$GAMENAME$!"), "龙城传说!");
  EXPECT_EQ(GetAgentContectGroup(), "");

  // Constructing the adapter is enough to switch the channel: the same placeholder gave another
  // name just before.
  ChannelQ61 channel;
  EXPECT_EQ(ParseGameName("$GAMENAME$!"), "传说!");
  vos.GetUserVo().plat_server_id = 2;
  EXPECT_EQ(ParseContectGroup("{contectgroup;}/{contectgroup_2;}"), "先行服交流群：见登录公告/先行服客服：见用户中心");
  // The server id is read at each call, so the text changes without any reload.
  vos.GetUserVo().plat_server_id = 3;
  EXPECT_EQ(GetAgentContectGroup2(), "客服：见用户中心");

  // Full of characters that mean something in markup, so an unescaped name would be parsed as
  // tags.
  role.name = "<b>&amp;'";
  role.attr.Merge({{OBJ_ATTR::ACTOR_SEX, 1}, {OBJ_ATTR::ACTOR_CAMP, 2}});
  const std::string filled = ParseTagContent(
      "<camp1>甲</camp1><camp2>乙</camp2><sex0>侠</sex0><sex1>女</sex1><player_name></player_name>", 20);
  // Only the parts for camp 2 and sex 1 survive, and the 20 passed in becomes the font size of the
  // name.
  EXPECT_TRUE(filled.starts_with("乙女<font color='#ffff00' size='20'>")) << filled;
  // The name is shown as it stands, and breaks no tag.
  const auto runs = HtmlTextUtil::ParseContent(filled);
  // The first run is 乙女 and the second the name, which is read by index below.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(RichTextUtil::Unescape(runs[1].text), "<b>&amp;'");
  EXPECT_EQ(runs[1].color, COLOR3B::YELLOW);
}

// The short money text that pages show for amounts, such as a trial floor's hourly pay, on both sides of ten thousand
// and of a hundred million: two decimals, cut and never rounded up, and no larger unit past 亿.
TEST(CommonNumbers, ShortMoneyAroundTenThousandsAndHundredMillions) {
  // 99'999'999 is 9999.9999万, so rounding would show 10000.00万 just below the change of unit.
  // Negative amounts get no unit, however large.
  const std::pair<int64_t, const char*> amounts[] = {
      {0, "0"},
      {9'999, "9999"},
      {10'000, "1.00万"},
      {10'099, "1.00万"},
      {10'100, "1.01万"},
      {99'999, "9.99万"},
      {100'000, "10.00万"},
      {12'345'678, "1234.56万"},
      {99'999'999, "9999.99万"},
      {100'000'000, "1.00亿"},
      {100'999'999, "1.00亿"},
      {101'000'000, "1.01亿"},
      {150'000'000, "1.50亿"},
      {999'999'999, "9.99亿"},
      {1'000'000'000, "10.00亿"},
      {1'000'000'000'000, "10000.00亿"},
      {INT64_MAX, "92233720368.54亿"},
      {-1, "-1"},
      {-150'000'000, "-150000000"},
  };
  for (const auto& [amount, text] : amounts) EXPECT_EQ(GameMath::GetStringShowMoneynum(amount), text) << amount;
}

TEST(CommonNumbers, MoneyAndNumerals) {
  const std::pair<int64_t, const char*> amounts[] = {
      {9999, "9999"}, {10000, "1.00万"}, {99'999'999, "9999.99万"}, {100'000'000, "1.00亿"}, {-20000, "-20000"}};
  for (const auto& [amount, text] : amounts) EXPECT_EQ(ConverMoney(amount), text);

  // 10 to 19 drop the leading one, as in 十五. The numbers on either side of 0 to 99 give an empty
  // text.
  const std::pair<int, const char*> numerals[] = {{0, "零"},    {7, "七"},      {10, "十"}, {15, "十五"},
                                                  {20, "二十"}, {99, "九十九"}, {100, ""},  {-1, ""}};
  for (const auto& [number, text] : numerals) EXPECT_EQ(GetSimplifiedCHNNum(number), text);
  EXPECT_EQ(GetSimplifiedCHNNum(21, true), "贰拾壹");
}

TEST(CommonNumbers, DigitPictures) {
  const auto names = [](const std::vector<std::string>& paths) {
    return ReplaceAll(ReplaceAll(Join(paths, " "), "res/xui/common/", ""), ".png", "");
  };
  // The lead picture comes first, the colon has a picture named by a word, and the slash uses the
  // picture p10.
  EXPECT_EQ(names(GetPathList("2:3/5", {"p", "common", "lead"})), "lead p2 pcolon p3 p10 p5");
  // The one before ten is left out in 15 but drawn in 110, and 105 gets a zero for its empty tens
  // place.
  const std::pair<int, const char*> spoken[] = {
      {0, ""},          {15, "p10 p5"},         {20, "p2 p10"},         {25, "p2 p10 p5"},
      {100, "p1 p100"}, {105, "p1 p100 p0 p5"}, {110, "p1 p100 p1 p10"}};
  for (const auto& [number, text] : spoken) EXPECT_EQ(names(GetPathList2(number, {"p"})), text);
}

TEST(CommonNumbers, DigitSetsWithSignsAndWords) {
  const auto names = [](const std::vector<std::string>& paths) {
    // Only the root is cut off here, so the folder of each picture stays in the compared text.
    return ReplaceAll(ReplaceAll(Join(paths, " "), "res/xui/", ""), ".png", "");
  };
  struct Case {
    std::string text;
    DigitImages digits;
    const char* paths;
  };
  // The trail is a name that gets the folder and prefix like a digit, whereas the lead is a whole
  // path and is used as it stands.
  const Case cases[] = {
      // A rate of 12.5 %; a charge range; a sum in yuan; a lead picture before the digits.
      {"12.5", {.prefix = "num_121_"}, "common/num_121_1 common/num_121_2 common/num_121_point common/num_121_5"},
      {"6-30",
       {.prefix = "act_3_num_", .folder = "activity_brilliant", .trail = "y"},
       "activity_brilliant/act_3_num_6 activity_brilliant/act_3_num_minus activity_brilliant/act_3_num_3 "
       "activity_brilliant/act_3_num_0 activity_brilliant/act_3_num_y"},
      {"30", {.prefix = "num_34_", .trail = "yuan"}, "common/num_34_3 common/num_34_0 common/num_34_yuan"},
      {"7",
       {.prefix = "welfare_rotary_num_", .folder = "investment", .lead = "res/xui/investment/welfare_rotary_3.png"},
       "investment/welfare_rotary_3 investment/welfare_rotary_num_7"},
  };
  for (const Case& c : cases) EXPECT_EQ(names(GetPathList(c.text, c.digits)), c.paths) << c.text;

  const DigitImages days{.prefix = "num_10_", .size = "20,20"};
  EXPECT_EQ(GetImageMarks(GetPathList("12", days), days),
            "{image;res/xui/common/num_10_1.png;20,20}{image;res/xui/common/num_10_2.png;20,20}");
  // Without a size the mark ends after the path.
  EXPECT_EQ(GetImageMarks(GetPathList("3", {.prefix = "n"}), {}), "{image;res/xui/common/n3.png}");
}

TEST(CommonNumbers, NumeralFormsOfTheirUsers) {
  const auto names = [](const std::vector<std::string>& paths) {
    return ReplaceAll(ReplaceAll(Join(paths, " "), "res/xui/common/", ""), ".png", "");
  };
  struct Case {
    int number;
    const NumeralNames* form;
    const char* paths;
  };
  // The default values are the spoken form; the two constants used below differ from it.
  const NumeralNames spoken;
  const Case cases[] = {
      // The wing's stage, with its word: 11 is ten and one.
      {1, &spoken, "1 jie"},
      {11, &spoken, "10 1 jie"},
      {105, &spoken, "1 100 0 5 jie"},
      {110, &spoken, "1 100 1 10 jie"},
      // The floor captions and the pet's stage: ten is the set's 0.
      {7, &kTenAsZero, "7 jie"},
      {10, &kTenAsZero, "0 jie"},
      {15, &kTenAsZero, "0 5 jie"},
      {20, &kTenAsZero, "2 0 jie"},
      {25, &kTenAsZero, "2 0 5 jie"},
      // The furnace: 0 is drawn, and the tens digit is written also when it is one.
      {0, &kFurnaceNumerals, "0 jie"},
      {10, &kFurnaceNumerals, "1 shi jie"},
      {12, &kFurnaceNumerals, "1 shi 2 jie"},
      {20, &kFurnaceNumerals, "2 shi jie"},
      {105, &kFurnaceNumerals, "1 bai 0 5 jie"},
      // Out of range numbers are held to it; 0 has no numeral in the spoken form.
      {0, &spoken, "jie"},
      {1000, &spoken, "9 100 9 10 9 jie"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(names(GetPathList2(c.number, {.prefix = "", .trail = "jie"}, *c.form)), c.paths) << c.number;
  }
}

TEST(CommonNumbers, LabelsShowRecordsAndDigits) {
  TestEngine engine;
  const auto root = Node::create();
  const auto label = [&](const char* name) {
    auto text = root->addChild(XText::create());
    text->setName(name);
    return text;
  };
  // Labels are found by these names. There are none for the record's other fields, so the flush
  // functions have to pass over what they cannot find.
  const auto hp = label("lbl_hp_val"), hp_gain = label("lbl_hp_add"), attack_gain = label("lbl_gongji_add"),
             attack_arrow = label("img_gongji_add"), speed = label("lbl_movespeed_val");

  FlushAttrView(*root, {.max_hp = 9.5}, 5);
  FlushNextAttrView(*root, {.max_hp = 2.4});
  // 9.5 is shown as 10 and 2.4 as 2; the variant with arrows below keeps 2.4 as it is.
  EXPECT_EQ(hp->getString() + speed->getString() + hp_gain->getString(), "10+5%+2");
  // A gain of zero hides both the number and its arrow.
  EXPECT_FALSE(attack_gain->isVisible() || attack_arrow->isVisible());
  FlushArrowsNextAttrView(*root, {.gong_ji = 2.4});
  EXPECT_EQ(attack_gain->getString(), "2.4");
  EXPECT_TRUE(attack_arrow->isVisible());

  const auto digits = CreateLabelAtlasImage("12");
  // With the last argument true the new digit joins the two already there, making three; without
  // it the old ones are replaced.
  SetUiLabelAtlasImage("3", *digits, {}, true);
  EXPECT_EQ(digits->getElementCount(), 3);
  SetUiLabelAtlasImage("3", *digits, {});
  EXPECT_EQ(digits->getElementCount(), 1);
}

}  // namespace
}  // namespace tavo
