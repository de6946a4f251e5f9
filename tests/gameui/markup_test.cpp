/*
 * Feeds markup strings to the rich text parser and checks the words, pictures, colours and links
 * that come out. Most tests go through the small helpers below, which parse into a fresh node and
 * read one aspect of it, while the table tests call the parsers without a screen. Malformed input
 * is part of the contract: it has to give a bounded result and a log line, not a failure. Some
 * parses leave state behind, such as the last star mark's fields, so those checks must follow
 * directly on their parse.
 */
#include "base/text.h"
#include "config/client_global_cfg.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/item_data.h"
#include "game/item/item_link.h"
#include "game/role/role_data.h"
#include "gameui/common/open_cond_show.h"
#include "gameui/tools/html_text_util.h"
#include "gameui/tools/rich_text_util.h"
#include "tests/gameui/blank_screen_test.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

using namespace RichTextUtil;
using testing::ElementsAre;

// Zero or a negative count gives an empty string.
std::string Repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

// The null node makes the parser build a new rich text, so no case sees what an earlier one left.
std::string Shown(std::string_view markup, const RichTextStyle& style = {}) {
  return ParseRichText(nullptr, markup, 20, COLOR3B::WHITE, style)->getShownText();
}

// The rich text itself goes when this returns; the children live on through the pointers in the
// answer.
std::vector<NodePtr> Embedded(std::string_view markup, const RichTextStyle& style = {}) {
  const auto parsed = ParseRichText(nullptr, markup, 20, COLOR3B::WHITE, style);
  return parsed->getInnerContainer()->getChildren();
}

// Names each picture by what stands between the last underscore and the extension, so a path
// ending in "star_1_select.png" gives "select". The order is that of the walk, and answering true
// keeps the walk going.
std::vector<std::string> Pictures(std::string_view markup) {
  std::vector<std::string> names;
  ParseRichText(nullptr, markup)->walk([&](Node& node) {
    if (const auto* image = dynamic_cast<XImage*>(&node)) {
      const std::string& path = image->getTexturePath();
      names.push_back(path.substr(path.rfind('_') + 1, path.rfind('.') - path.rfind('_') - 1));
    }
    return true;
  });
  return names;
}

class MarkupTest : public BlankScreenTest {};

TEST_F(MarkupTest, MarksShowTheirWords) {
  // Braces that enclose nothing vanish, while unpaired ones show as text. A surplus field in a
  // colour mark moves the words: y shows and x does not. The last case meets the limit on
  // elements: of 300 marks and a tail the first 256 are shown, and the tail is lost.
  const std::pair<std::string, std::string> cases[] = {
      {"a{color;ff0000;x;y}b{newline}", "ayb\n"},
      {"}a{}b{", "}ab{"},
      {"{color;ff0000}{point;a;1;2}{i;ff0000;剑;0:1}{monster;1}{btn;0;x}{checkbox;0;x}", ""},
      {"$GAMENAME${gamename}", "龙城传说龙城传说"},
      {"{money;5;x}{money;6;3}{money;7;4}", "5绑定金币6钻石7"},
      {"{prof;2}{prof;9}{camp;1}{camp;-1}{r;1;甲}", "法师朱雀甲"},
      {"{openLink;5}{viewLink;Role}", "unknown link type:5unknown link view"},
      {"{itemName;987654}{itemNum;0;3499;2}", "0"},
      {Repeated("{r;;a}", 300) + "end", Repeated("a", 256)},
  };
  for (const auto& [markup, shown] : cases) EXPECT_EQ(Shown(markup), shown) << markup;

  EXPECT_THAT(Pictures("{CnNum;19}{CnNum;0}{CnNum;20}"), ElementsAre("10", "9", "2", "10"));
  EXPECT_THAT(Pictures("{CnNum;123}{CnNum;1}"), ElementsAre("1", "20", "2", "10", "3", "1"));
  // Two stars out of three give two lit pictures and a locked one.
  EXPECT_THAT(Pictures("{star;2;3}{ZsVip;12}"), ElementsAre("select", "select", "lock", "name", "1", "2"));
  // Reads what the star mark above left behind; another star parsed in between would replace it.
  EXPECT_EQ(GetParseStarLastParams()->Int(1), 2);

  // Six digits are hexadecimal even when none is a letter; fewer are a decimal number.
  EXPECT_EQ(Embedded("{i;008000;剑;1}")[0]->getColor(), Rgb(0x008000));
  EXPECT_EQ(Embedded("{eq;65280;剑;1}")[0]->getColor(), Rgb(0x00ff00));
  // Of eight digits the first two are dropped, so this is plain red.
  EXPECT_EQ(Embedded("{i;ffff0000;剑;1}")[0]->getColor(), Rgb(0xff0000));

  // A name that holds a mark, a variable and an HTML tag has to come through as typed by each
  // route: plain, coloured, as a field of another mark, and as HTML.
  const std::string name = "{color;ff0000;$GAMENAME$}<font>";
  EXPECT_EQ(Shown(Plain(name) + Colored(Plain(name), COLOR3B::RED) + "{rolename;00ff00;" + Plain(name) + ";7}"),
            Repeated(name, 3));
  const auto html = XUI::CreateRichText();
  HtmlTextUtil::SetString(html, HtmlTool::GetHtml(Plain(name), COLOR3B::RED));
  EXPECT_EQ(html->getShownText(), name);

  // Others write markup too: what the client does not understand is logged as their fault, not as a failure.
  const LogCapture log;
  // A mark ends at the first closing brace, so "{x{r;;y}" is one unknown mark and "b}" remains as
  // text. The reward mark is the second unknown one here, and the three-digit colour falls back to
  // white but keeps its word.
  EXPECT_EQ(Shown("a{x{r;;y}b}{reward;0;1}c{color;f00;白}"), "ab}c白");
  EXPECT_EQ(std::ranges::count_if(log.lines(), [](const std::string& line) { return Contains(line, "unknown mark:"); }),
            2);
  EXPECT_TRUE(log.Contains("Str2C3b: markup colour \"f00\""));
  // A shop or item link without its colour is a white link.
  EXPECT_EQ(Shown("{Linkitem;物;1}{LinkBuy;买}"), "物买");
  EXPECT_EQ(Embedded("{LinkBuy;买}").at(0)->getColor(), COLOR3B::WHITE);
  EXPECT_EQ(std::get<Mark>(Parse2Table("{color;f00;白}").at(0)).Color(1), COLOR3B::WHITE);
}

TEST_F(MarkupTest, LinksActUnlessTheTextIsInert) {
  // True when at least one embedded node takes touches, which is how a live link differs from
  // plain words.
  const auto takes_touch = [](std::string_view markup, bool inert) {
    return std::ranges::any_of(Embedded(markup, {.inert = inert}), &Node::isTouchEnabled);
  };
  for (const char* markup : {"{i;ff0000;剑;1}", "{rolename;00ff00;乙;2}", "{point;城;1;2;3}", "{team;a;1}",
                             "{teleport;a;1;2;3;4}", "{viewLink;Role;a}", "{openLink;170;a}"}) {
    EXPECT_TRUE(takes_touch(markup, false)) << markup;
    EXPECT_FALSE(takes_touch(markup, true)) << markup;
  }
  // These four stay live in inert text too, so inert does not mean free of touches.
  for (const char* markup : {"{Linkitem;a;1;ff0000}", "{LinkBuy;a;ff0000;1}", "{moveto;1;a}", "{cell;1}"}) {
    EXPECT_TRUE(takes_touch(markup, true)) << markup;
  }
  // Inert text leaves out the words of window links altogether, but still shows a role's name.
  EXPECT_EQ(Shown("{viewLink;Role;a}{openLink;170;b}{rolename;00ff00;乙;2}", {.inert = true}), "乙");
  // A name that is the player's own gets no link. The brace in it makes the comparison depend on
  // undoing what Plain did to the name.
  RoleData::Instance().SetName("甲{");
  EXPECT_FALSE(takes_touch("{rolename;00ff00;" + Plain("甲{") + ";1}", false));

  Add(ParseRichText(nullptr, "{point;城;1;2;3}{openLink;5;无}{viewLink;No#Such;错}"), {300, 300});
  // Set to a value other than zero first, so that the zero below proves that following the point
  // link cleared it.
  MoveCache.task_id = 7;
  Tap("城(1,2)");
  EXPECT_EQ(MoveCache.task_id, 0);
  const LogCapture log;
  Tap("无");
  // The window named here does not exist, and the tap has to return without harm.
  Tap("错");
  EXPECT_TRUE(log.Contains("请先配置 5"));
}

TEST_F(MarkupTest, LinkTypesNameTwoWindowsAndAMarkWithoutItsTextShowsNothing) {
  // Compares addresses, so the lookup must answer the shared definition itself and not a copy of
  // it.
  EXPECT_EQ(GetOpenLinkCfg(170), &ViewDef("ChargeFirst"));
  EXPECT_EQ(GetOpenLinkCfg(270), &ViewDef("Escort"));
  for (const int other : {0, 171, -270}) EXPECT_EQ(GetOpenLinkCfg(other), nullptr) << other;

  {
    // Marks whose text field is empty put in no node, but each of the two builders involved
    // reports it. The scope ends this capture before the next block expects an error of its own.
    const LogCapture log;
    EXPECT_TRUE(Embedded("{viewLink;Role;}{team;;1}{openLink;170;}").empty());
    EXPECT_TRUE(log.Contains("RichTextUtil.CreateLinkText"));
    EXPECT_TRUE(log.Contains("RichTextUtil.CreateBtn"));
  }
  // Asked for directly, a link label needs its text.
  {
    const ExpectedError error("RichTextUtil.CreateLinkText");
    EXPECT_EQ(RichTextUtil::CreateLinkText("", 20, COLOR3B::GREEN), nullptr);
  }
  const auto link = RichTextUtil::CreateLinkText("前往", 20, COLOR3B::GREEN);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->getString(), "前往");
}

TEST_F(MarkupTest, ANodeIsPlacedOnlyByWhatIsGivenWhole) {
  const auto made = ParseRichText(nullptr, "a", 20, COLOR3B::WHITE, {}, {.at = Vec2(5, 6), .size = Size(100, 30)});
  EXPECT_EQ(made->getPosition(), Vec2(5, 6));
  EXPECT_EQ(made->getContentSize(), Size(100, 30));
  // Parsing into an existing node replaces its text. A place alone is given this time, so the size
  // of 100 by 30 has to stay.
  ParseRichText(made, "b", 20, COLOR3B::WHITE, {}, {.at = Vec2(7, 8)});
  EXPECT_EQ(made->getPosition(), Vec2(7, 8));
  EXPECT_EQ(made->getContentSize(), Size(100, 30));
  EXPECT_EQ(made->getShownText(), "b");
  // An empty text clears the node.
  EXPECT_EQ(ParseRichText(made, "")->getElementCount(), 0);
}

TEST_F(MarkupTest, HostileMarkupIsBounded) {
  const auto rich = Add(XUI::CreateRichText({}, {400, 100}), {400, 400});
  // The same node takes each string in turn, so a parse also has to clear away what the one before
  // left.
  for (const std::string& markup : {
           Repeated("{", 20000),
           Repeated("{}", 20000),
           std::string("\xff\xe4\xb8{r;;\xc0\x80}\xef\xb7"),
           std::string("{star;2000000000;2000000000}{colorandsize;ff0000;2000000000;大}{colorandsize;ff0000;-5;小}"),
           std::string("{image;res/xui/common/coin.png;1e300,-1e300;1e300;2000000000}{CnNum;-2147483648}"),
           "{ZsVip;" + Repeated("9", 5000) + "}{i;ff0000;x;1:" + Repeated("9e99:", 500) + "}",
       }) {
    ParseRichText(rich, markup);
    // Bounds the result and not its exact content, since two billion stars or 20000 braces must
    // not become as many elements.
    EXPECT_LE(rich->getElementCount(), 12);
    Shot("markup_hostile");
  }
  // A path that climbs out of its folder and an absolute one put in no picture, with a size or
  // without.
  EXPECT_TRUE(Embedded("{image;../../secret.png}{image;/etc/x.png;9,9}").empty());
}

TEST_F(MarkupTest, APictureWithAnEmptySizeKeepsItsOwn) {
  const auto width = [](std::string_view markup) {
    return ParseRichText(nullptr, markup)->getInnerContainerSize().width;
  };
  const float own = width("{image;res/xui/common/gold.png}");
  EXPECT_GT(own, 10);
  // The trailing semicolon makes an empty size field, which counts as no size and not as zero.
  EXPECT_FLOAT_EQ(width("{image;res/xui/common/gold.png;}"), own);
  EXPECT_FLOAT_EQ(width("{image;res/xui/common/gold.png;40,20}"), 40);
}

TEST_F(MarkupTest, APictureLargerThanItsRoomShrinksIntoIt) {
  const auto drawn = [](std::string_view markup) {
    const auto rich = ParseRichText(nullptr, markup);
    Rect box;
    rich->walk([&](Node& node) {
      // The bounding box includes the node's scale, where the content size would not show the
      // shrinking.
      if (dynamic_cast<XImage*>(&node)) box = node.getBoundingBox();
      return true;
    });
    return box.Extent();
  };
  const Size own = drawn("{image;res/xui/common/gold.png}");
  // Makes sure that the picture at half scale is still wider than 10; otherwise the room of 10 by
  // 10 would not force it to shrink.
  ASSERT_GT(own.width * 0.5f, 10);
  const Size fitted = drawn("{image;res/xui/common/gold.png;10,10;0.5}");
  EXPECT_LE(fitted.width, 10.01f);
  EXPECT_LE(fitted.height, 10.01f);
  EXPECT_FLOAT_EQ(fitted.width / fitted.height, own.width / own.height);
  // One that fits keeps the scale asked for.
  EXPECT_FLOAT_EQ(drawn("{image;res/xui/common/gold.png;200,200;0.5}").width, own.width * 0.5f);
}

TEST_F(MarkupTest, AnItemSurvivesItsLink) {
  ItemDataWrapper item{.item_id = 1, .num = 6, .type = ItemType::itFashion, .quality = 2, .durability = 4};
  item.strengthen_level = 3;
  item.stone_slots = {9, 10, 11, 12, 13};
  // More than 32 bits can hold, so the time has to stay 64 bits wide on its way through the text.
  item.use_time = 5'000'000'000;
  item.fashion_index = 0x121;
  item.index_list.assign(20, 7);
  const Mark mark = std::get<Mark>(Parse2Table(CreateItemStr(item)).at(0));
  EXPECT_EQ(mark.Text(2), ItemData::GetItemName(1));
  EXPECT_EQ(mark.Color(1), ItemData::GetItemColor(1));
  // Eleven of the twenty list entries are written, which is why the expected item has the rest set
  // to zero. The 289 before them is the fashion index, 0x121.
  EXPECT_EQ(mark.Text(3), "1:2:3:4:0:6:0:0:9:10:11:12:13:5000000000:0:0:120:0:0:289" + Repeated(":7", 11));

  // Reading keeps the low byte of that field alone: 0x121 comes back as 0x21.
  item.fashion_index = 0x21;
  std::fill(item.index_list.begin() + 11, item.index_list.end(), 0);
  EXPECT_EQ(ParseServerItemParam(mark.Text(3)), item);

  // The same twentieth field means something else for this item: 770 is 0x302, whose low byte
  // gives the level 2 and the next byte the experience 3.
  const ItemDataWrapper weapon = ParseServerItemParam("1" + Repeated(":0", 15) + ":1:0:0:770");
  EXPECT_EQ(weapon.fuling_level, 2);
  EXPECT_EQ(weapon.fuling_exp, 3);
  EXPECT_EQ(RichTextUtil::ParseWays(6094).at(0).target, "Shop#Prop");
}

TEST_F(MarkupTest, EveryMarkIsDrawn) {
  const std::string lines[] = {
      "{gamename}：{color;ff2828;红字} {wordcolor;ff36c4ff;蓝字} {colorandsize;ffc800;30;大字} {r;1;李逍遥} {camp;2} "
      "{prof;3} {money;500;3} {title;1}",
      "{face;1}{face;32}{face;55} {flag} {channelmark;10}{channelmark;3}{channelmark;4} {star;2;5} {ZsVip;12} "
      "{CnNum;7} {CnNum;56} {CnNum;123}",
      CreateItemStr({.item_id = 10}) +
          " {itemName;3499} {itemNum;0;3499;5}/5 {Linkitem;查看物品;1;1eff00} {cell;3499;0;12;1} "
          "{itemImageTip;res/xui/common/coin.png;50,50;1.5;1;1} {image;res/xui/common/gold.png} "
          "{image;res/xui/common/gold.png;40,20;0.6;4}",
      "{viewLink;Role;角色} {openLink;170;首充} {LinkBuy;去商城;ff7f00;1} {moveto;21;护送镖车} "
      "{pointto;2;1;1;立即传送} "
      "{enterDartsScene;2;1;1;前去劫镖} {rolename;00ff00;赵灵儿;7}",
      "{point;龙城;108;87;2} {team;申请入队;1} {guildinfo;1;查看行会} {guildjoin;1;天下会} {teleport;前往支援;1;2;3;4}"
      "{newline}第二行",
  };
  float y = 700;
  for (const std::string& line : lines) {
    ParseRichText(Add(XUI::CreateRichText({}, {1000, 80}), {560, y}), line);
    y -= 90;
  }
  HtmlTextUtil::SetString(Add(XUI::CreateRichText({}, {1000, 40}), {560, y}),
                          "公告：<font color='#ffc800' size='28'>今日<font color='#ff2828'>开服</font></font>，欢迎");

  // The entries are in rising order, and each flush shows the one reached last and the one that
  // comes next.
  const OpenCondShow config{
      "转生预告",
      {"1eff00", "已开启："},
      {"ff7f00", "%s开启："},
      {{{2, 9}, "二转", "甲", ""}, {{3, 5}, "三转", "内功", "Role"}, {{3, 6}, "四转", "元神", ""}}};
  XUI::OpenCondTexts texts;
  const Vec2 places[] = {{300, 160}, {200, 120}, {400, 120}, {200, 80}, {400, 80}};
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = Add(XUI::CreateRichText({}, {200, 30}), places[i]);
  XUI::FlushOpenCondShow(config, texts, {});
  EXPECT_EQ(texts[2]->getShownText() + texts[3]->getShownText(), "暂无二转开启：");
  // A lone 9 counts as past the last entry, so nothing is left to announce.
  XUI::FlushOpenCondShow(config, texts, {9});
  EXPECT_EQ(texts[3]->getShownText() + texts[4]->getShownText(), "");
  // Exactly the second entry's condition: it counts as reached, and the third becomes the next.
  XUI::FlushOpenCondShow(config, texts, {3, 5});
  EXPECT_EQ(texts[2]->getShownText() + texts[3]->getShownText() + texts[4]->getShownText(), "内功四转开启：元神");

  Wait(1);
  EXPECT_THAT(Texts(), Has("加入天下会"));
  Shot("markup");
}

TEST(MarkupTables, MarksAreReadAsRecords) {
  EXPECT_THAT(Parse2Table("a{b;1}c"), ElementsAre(Piece("a"), Piece(Mark{{"b", "1"}})));
  EXPECT_THAT(Parse2Table("{b}cd"), ElementsAre(Piece(Mark{{"b"}}), Piece("cd")));
  // After a mark, a tail of one character is dropped while the two characters above are kept.
  EXPECT_THAT(Parse2Table("{b}c"), ElementsAre(Piece(Mark{{"b"}})));
  EXPECT_TRUE(Parse2Table("}").empty());
  // The table stops at 100 pieces, a lower limit than that on shown elements.
  EXPECT_EQ(Parse2Table(Repeated("{b}", 150)).size(), 100u);

  // Fields that are missing or empty read as zero, as the number of the checkbox and the last
  // field of the second reward do. The 9000000000 needs 64 bits.
  const std::string text = "问{btn;1;好;Go,1}{checkbox;;不再提示}{reward;5;0;9000000000}{btn}{reward;0;7}";
  const auto buttons = ParseBtnTable(text);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_THAT(buttons[0], testing::FieldsAre(1, "好", "Go,1"));
  EXPECT_THAT(ParseCheckBoxTable(text), ElementsAre(testing::FieldsAre(0, "不再提示")));
  EXPECT_THAT(ParseRewardItemTable(text),
              ElementsAre(testing::FieldsAre(5, 0, 9000000000), testing::FieldsAre(0, 7, 0)));
}

TEST(MarkupHtml, SpansBecomeRuns) {
  using HtmlTextUtil::Run;
  constexpr Color3B kWhite = HtmlTextUtil::DEFAULT_COLOR, kRed = Rgb(0xff0000);
  // A tag that lacks an attribute takes it from the tag before it, even a closed one, so b after
  // the red span is red too, while text outside tags has the defaults. An outline size must not be
  // read as the font size, and in the last case neither attribute takes effect.
  const std::pair<std::string, std::vector<Run>> cases[] = {
      {"", {}},
      {"a\n<b>", {{"a\n<b>"}}},
      {"<font color='#ff0000' size='30'>a</font>b", {{"a", kRed, 30}, {"b"}}},
      {"<font color='#ff0000'>a</font><font size='9'>b</font>", {{"a", kRed, 20}, {"b", kRed, 9}}},
      {"<font color='#ff0000'>a<font size='9'>b</font></font>", {{"a", kRed, 9}, {"b", kRed, 9}}},
      {"<font outline_size='2' size='30'>a</font>", {{"a", kWhite, 30, 2}}},
      {"<font outline_size='2'>a</font>", {{"a", kWhite, 20, 2}}},
      {"<font color=\"#ff0000\" size='x>a</font>", {{"a"}}},
  };
  for (const auto& [text, runs] : cases) EXPECT_TRUE(HtmlTextUtil::ParseContent(text) == runs) << text;

  // A tag without its mate is reported once, and the text around it still shows.
  const std::pair<std::string, std::vector<Run>> unbalanced[] = {
      {"kept<font size='9'>a", {{"kept"}, {"a", kWhite, 9}}},
      {"a</font>b", {{"a"}, {"b"}}},
      {"<font color='#ff0000'>a</font></font>b<font", {{"a", kRed}, {"b"}}},
  };
  // One report is expected however many faults the text has: the last case has both a surplus
  // closing tag and a tag that is cut off.
  for (const auto& [text, runs] : unbalanced) {
    const LogCapture log;
    EXPECT_TRUE(HtmlTextUtil::ParseContent(text) == runs) << text;
    EXPECT_THAT(log.lines(), ElementsAre(testing::HasSubstr("html格式错误"))) << text;
  }
  // Nesting this deep must not exhaust the stack, and tags without attributes do not split the
  // text.
  EXPECT_EQ(HtmlTextUtil::ParseContent(Repeated("<font>", 5000) + "a" + Repeated("</font>", 5000)).size(), 1u);
}

}  // namespace
}  // namespace tavo
