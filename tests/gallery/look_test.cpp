/*
 * Builds small scenes of labels, buttons, bars and lists, and checks which flaws LookAt reads from
 * them. The first test walks a table whose rows pair a builder with the exact keys it should give,
 * so a row with no keys guards against false alarms. The helpers build the nodes and the fixture
 * supplies the pictures by name, and their sizes decide which edges run through which text.
 * Labels, pictures and buttons are placed by their middle, lists and layouts by their lower left
 * corner, with y growing upward. The remaining tests cover the wording of a description and the
 * flaws between two roots.
 */
#include "tests/gallery/look.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_list_view.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "engine/widgets/x_text.h"
#include "gameui/widgets/radio_button.h"
#include "tests/support/test_engine.h"

namespace tavo {
namespace {

using Groups = std::vector<std::unique_ptr<RadioButton>>;

// Each screen is built on a root of the design screen's size, named "root".
struct Screen {
  std::string name;
  // The builder hands its radio groups out through groups, since a RadioButton kept as a local
  // would be gone before LookAt reads the scene.
  std::function<void(Node& root, Groups& groups)> build;
  // Compared in order, so a new row must list its keys as LookAt returns them. In this table that
  // is sorted by key, not by order of building: "rows" comes before "short" in the strips screen
  // although short is built first.
  std::vector<std::string> flaws;  // their keys
};

// The default box of 0 by 0 leaves the text unwrapped. A box with a width and no height, as the
// widow screen passes, wraps it at that width.
std::shared_ptr<XText> Label(Node& parent, const std::string& name, const std::string& text, Vec2 at,
                             Size box = {0, 0}) {
  auto label = parent.addChild(XText::create(text, 20, box));
  label->setName(name);
  label->setPosition(at);
  return label;
}

// The title stays an unnamed child of the button, so a flaw in it has the path "btn/XText".
std::shared_ptr<XButton> Button(Node& parent, const std::string& name, Vec2 at, const std::string& title = {}) {
  auto button = parent.addChild(XButton::create("btn"));
  button->setName(name);
  button->setPosition(at);
  button->setTitleText(title);
  button->addClickEventListener([] {});
  return button;
}

// Gives the button a second picture for its selected state but selects nothing. That is left to
// the RadioButton or to setTogglePressed.
std::shared_ptr<XButton> Tab(Node& parent, const std::string& name, Vec2 at, const std::string& title = {}) {
  auto tab = parent.addChild(XButton::create("tab", "tab_select"));
  tab->setName(name);
  tab->setPosition(at);
  tab->setTitleText(title);
  return tab;
}

// Without a size the picture keeps that of its asset, so a bare "plate" is 40 by 40 and reaches 20
// pixels to each side of the position.
std::shared_ptr<XImage> Picture(Node& parent, const std::string& name, const std::string& path, Vec2 at,
                                std::optional<Size> size = {}) {
  auto image = parent.addChild(XImage::create9Sprite(path));
  image->setName(name);
  if (size) image->setContentSize(*size);
  image->setPosition(at);
  return image;
}

// The bar is 200 by 16 whatever its pictures measure. At 50 percent the fill ends in its middle:
// placed at x 300 it spans 200 to 400 and the fill stops at 300, right where a centred count lies.
std::shared_ptr<XLoadingBar> Bar(Node& parent, const std::string& name, Vec2 at, double percent = 50) {
  auto bar = parent.addChild(XLoadingBar::create("bar"));
  bar->loadBgTexture("track");
  bar->setScale9Enabled(true);
  bar->setContentSize({200, 16});
  bar->setPercent(percent);
  bar->setName(name);
  bar->setPosition(at);
  return bar;
}

// The view is 200 high, so the row count and height decide whether it scrolls: 8 rows of 40 make
// 320 and leave 120 to scroll, while 3 rows of 40 fit. The rows stand under an unnamed container,
// which is the "Node" in the expected paths.
std::shared_ptr<XListView> List(Node& parent, int rows, float row_height = 40) {
  auto list = parent.addChild(XListView::create());
  list->setName("list");
  list->setContentSize({300, 200});
  list->setPosition(500, 300);
  for (int i = 0; i < rows; ++i) {
    auto row = XLayout::create(300, row_height);
    row->setName("item_" + std::to_string(i + 1));
    Label(*row, "lbl", "第" + std::to_string(i + 1) + "行", {150, row_height / 2});
    list->pushBackItem(row);
  }
  return list;
}

// An item cell: its slot picture behind it.
std::shared_ptr<XLayout> Cell(const std::string& name) {
  auto cell = XLayout::create(80, 80);
  cell->setName(name);
  // The order of -1 keeps the slot behind whatever else is added to the cell.
  auto slot = cell->addChild(XImage::create9Sprite("cell_100"), -1);
  slot->setContentSize({80, 80});
  slot->setPosition(40, 40);
  return cell;
}

// The table is built once and holds only the builders. Each scene comes into being when the test
// calls its builder on a fresh root.
const std::vector<Screen>& Screens() {
  static const std::vector<Screen> kScreens = {
      {"a label that fits its button",
       [](Node& root, Groups&) {
         Button(root, "btn", {300, 300}, "领取");
       },
       {}},
      {"a title longer than its button",
       [](Node& root, Groups&) {
         // Eight characters on the same 80 pixel button that holds two in the screen above.
         Button(root, "btn", {300, 300}, "立即领取全部奖励");
       },
       {"clipped root/btn/XText root/btn"}},
      {"a label on a plate that holds it",
       [](Node& root, Groups&) {
         Picture(root, "plate", "plate", {300, 300}, Size{200, 40});
         Label(root, "lbl", "战斗力 2989", {300, 300});
       },
       {}},
      {"a label wider than the plate under its middle",
       [](Node& root, Groups&) {
         // The plate now spans x 250 to 350 only, and the text is wider than those 100 pixels.
         Picture(root, "plate", "plate", {300, 300}, Size{100, 40});
         Label(root, "lbl", "战斗力 298992", {300, 300});
       },
       {"clipped root/lbl root/plate"}},
      {"a caption below its icon",
       [](Node& root, Groups&) {
         // The icon's lower edge is at y 280 and the caption's middle at 265, so a line of size 20
         // stays clear of it.
         Picture(root, "icon", "plate", {300, 300});
         Label(root, "lbl", "活动预告", {300, 265});
       },
       {}},
      {"a count half on its icon and a grade on the edge of its slot, beside a count in its cell's corner",
       [](Node& root, Groups&) {
         // The icon ends at x 320 and the count is centred at 325, so the edge cuts it though its
         // middle lies outside. The slot's lower edge at y 262 cuts the grade centred at 260 in
         // the same way. The "5" at 912 is narrow enough to end before its cell does at 920.
         Picture(root, "icon", "plate", {300, 300});
         Label(root, "lbl_count", "0/1", {325, 300});
         Picture(root, "slot", "plate", {600, 300}, Size{76, 76});
         Label(root, "lbl_grade", "0 阶", {600, 260});
         Picture(root, "cell", "plate", {900, 300});
         Label(root, "lbl_in_cell", "5", {912, 290});
         Label(root, "lbl_beside", "0/1", {360, 400});
         Picture(root, "icon_beside", "plate", {320, 400});
         // A tab over the edge of a banner: its title lies on the tab.
         Picture(root, "banner", "plate", {600, 510}, Size{300, 60});
         // The banner's lower edge at y 480 passes through this title centred at 478, but the tab,
         // which spans 458 to 498, is drawn over the banner and holds the title.
         Button(root, "tab", {600, 478}, "登录投资");
         // A page under another: what is seen under the label is the picture over the page.
         Picture(root, "page_below", "plate", {1100, 600}, Size{100, 100});
         // Both pictures begin at x 1050 and so both cut the label centred at 1040. The key must
         // name the cover, which is drawn over the page.
         Picture(root, "cover", "plate", {1085, 600}, Size{70, 60});
         Label(root, "lbl_covered", "战斗力", {1040, 600});
       },
       {"clipped root/lbl_count root/icon", "clipped root/lbl_covered root/cover", "clipped root/lbl_grade root/slot"}},
      {"a count on the top edge of its row's bar, beside counts beside and on their bars, and a label under a bar",
       [](Node& root, Groups&) {
         auto row = root.addChild(XLayout::create(546, 50));
         row->setName("row");
         row->setPosition(100, 280);
         // The bar covers y 6 to 22 of the row, so its top edge runs through the count centred at
         // 25.
         Bar(*row, "prog_count", {300, 14});
         Label(*row, "lbl_count", "3/5", {300, 25});
         Bar(root, "prog_beside", {300, 500});
         Label(root, "lbl_beside", "3/5", {440, 500});
         // At 10 percent the fill ends at x 220, far left of the count at 300, which therefore
         // lies on the track. It still counts as lying on its bar.
         Bar(root, "prog_under_its_count", {300, 600}, 10);
         Label(root, "lbl_on_bar", "50/100", {300, 600});
         // The bar spans x 800 to 1000 and is added after this label centred at 800, so it covers
         // the label's right half.
         Label(root, "lbl_under", "剩余次数", {800, 300});
         Bar(root, "prog_over", {900, 300});
         // A bar whose track its window draws under it: the fill's end runs through the count laid over the middle.
         Picture(root, "track_of_its_window", "plate", {1000, 650}, Size{210, 22});
         Bar(root, "prog_trackless", {1000, 650})->loadBgTexture("");
         Label(root, "lbl_on_trackless", "1000/2000", {1000, 650});
       },
       {"clipped root/row/lbl_count root/row/prog_count", "under root/lbl_under root/prog_over"}},
      {"texts that wrap their last character onto a line of its own, and texts that do not",
       [](Node& root, Groups&) {
         // Measuring a character keeps the wrapping independent of the font: a box of 4.5 glyphs
         // takes four characters to a line.
         const float glyph = XText::create("天", 20)->getTextSize().width;
         Label(root, "lbl_free", "免费", {300, 600}, Size{glyph * 1.5f, 0});
         // Thirteen of the fifteen characters fit on the first line, which leaves one character
         // and its full stop. The closing mark does not save the line from being a widow.
         Label(root, "lbl_rule", "累计充值达到额度可领取参与奖。", {300, 500}, Size{glyph * 13.5f, 0});
         // Nine characters at seven to a line leave two on the last line, which is enough.
         Label(root, "lbl_two", "累计充值元宝可参与", {300, 400}, Size{glyph * 7.5f, 0});
         // The single character stands alone because of a line feed in the text, not because of
         // wrapping, so it is no widow.
         Label(root, "lbl_feed", "累计充值\n奖", {300, 300}, Size{glyph * 7.5f, 0});
         // The last line holds a whole word of three letters.
         Label(root, "lbl_word", "累计充值VIP", {300, 200}, Size{glyph * 4.5f, 0});
         // A chat line, whose speaker is a link, and the same line without one.
         for (const bool link : {true, false}) {
           auto rich = root.addChild(XRichText::create());
           rich->setName(link ? "rich_chat" : "rich_plain");
           rich->setContentSize({glyph * 4.5f, 60});
           rich->setPosition(800, link ? 600 : 400);
           auto name = XText::create("甲", 20);
           // Both rich texts wrap five characters at four to a line. Touch on the name is what
           // makes it a link, and only the line without one is expected as a widow.
           name->setTouchEnabled(link);
           rich->pushBackElement(XRichElementCustom{name});
           rich->pushBackElement(XRichElementText{"天地玄黄", {}});
         }
       },
       {"widow root/lbl_free", "widow root/lbl_rule", "widow root/rich_plain"}},
      {"a hint on the line of its window's frame, beside one above it and a title in the title band",
       [](Node& root, Groups&) {
         Picture(root, "window", "framed", {500, 400}, Size{400, 300});
         Label(root, "lbl_hint", "关闭窗口后保存", {500, 258});
         Label(root, "lbl_above", "关闭窗口后保存", {500, 290});
         // The upper line of the frame, near y 541, passes through this text too, but a title in
         // the title band is meant to sit there.
         Label(root, "lbl_title", "回收设置", {500, 540});
         Label(root, "lbl_side", "左", {316, 400});
       },
       {"clipped root/lbl_hint root/window", "clipped root/lbl_side root/window"}},
      {"two labels on each other",
       [](Node& root, Groups&) {
         Label(root, "lbl_online", "在线 00:29:57", {300, 300});
         Label(root, "lbl_task", "[升级]试练关卡(可前往)", {320, 305});
       },
       {"overlap root/lbl_online root/lbl_task"}},
      {"two labels side by side and two lines one above the other",
       [](Node& root, Groups&) {
         Label(root, "lbl_name", "名称", {300, 300});
         Label(root, "lbl_value", "数值", {360, 300});
         Label(root, "lbl_line1", "第一行", {600, 300});
         Label(root, "lbl_line2", "第二行", {600, 276});
       },
       {}},
      {"a label under a button of another branch",
       [](Node& root, Groups&) {
         // The label reaches about 20 pixels to each side of x 300 and the button begins at 295,
         // so only part of the text is hidden. A text hidden whole is treated differently in the
         // screens below.
         Label(root, "lbl", "悬赏", {300, 300});
         Button(root, "btn_skill", {335, 300});
       },
       {"under root/lbl root/btn_skill"}},
      {"a label that ends in a full-width colon beside its value",
       [](Node& root, Groups&) {
         // Anchored at the left, five characters of about 20 pixels end near x 400 while the value
         // begins at 392. The boxes overlap, but only in the blank right part of the full-width
         // colon.
         Label(root, "lbl_key", "活动时间：", {300, 300})->setAnchorPoint({0, 0.5f});
         Label(root, "lbl_value", "10:00-22:00", {392, 300})->setAnchorPoint({0, 0.5f});
       },
       {}},
      {"labels that a panel over them hides whole",
       [](Node& root, Groups&) {
         Label(root, "lbl", "生命", {300, 300});
         // An unfilled format would be raw if it were seen. Here the panel, from y 200 to 400,
         // covers it whole, so it must not be reported.
         Label(root, "lbl_format", "%d", {300, 330});
         Picture(root, "panel", "plate", {300, 300}, Size{200, 200});
       },
       {}},
      {"a page under the door of a feature not yet activated",
       [](Node& root, Groups&) {
         Label(root, "lbl", "官职属性", {300, 300});
         Picture(root, "door", "plate", {300, 300}, Size{500, 500})->setTouchEnabled(true);
       },
       {}},
      {"a label under a see-through frame",
       [](Node& root, Groups&) {
         Label(root, "lbl", "已选", {300, 300});
         // The ring is drawn only along its edges, so a box over a text is not enough for "under":
         // what counts is whether the picture shows anything where the text lies.
         Picture(root, "frame", "ring", {300, 300}, Size{120, 60});
       },
       {}},
      {"an invisible label and a transparent one",
       [](Node& root, Groups&) {
         Label(root, "lbl", "悬赏", {300, 300});
         // Neither button may count as lying over the label, one being invisible and the other
         // fully transparent. The invisible label must not count as raw either.
         Button(root, "btn_hidden", {300, 300})->setVisible(false);
         Button(root, "btn_faded", {300, 300})->setOpacity(0);
         Label(root, "lbl_hidden", "%d", {300, 300})->setVisible(false);
       },
       {}},
      {"a list with no rows", [](Node& root, Groups&) { List(root, 0); }, {"empty root/list"}},
      {"a list with no rows that says why",
       [](Node& root, Groups&) {
         List(root, 0);
         // This is the middle of the list, which spans x 500 to 800 and y 300 to 500.
         Label(root, "lbl_empty", "暂无记录", {650, 400});
       },
       {}},
      {"a list whose rows go on below it, past the end of its content too, and one whose row's label runs past it",
       [](Node& root, Groups&) {
         auto rows = List(root, 8);
         // The last row ends the content, so a label centred 2 pixels below it stays cut even when
         // the list is scrolled to its end. No scrolling can bring it in, which makes it a flaw.
         Label(*rows->getItem(7), "lbl_far", "够不着", {150, -2});
         rows->jumpToBottom();
         // A strip of cells in the top row, which the list scrolls half out.
         auto strip = rows->getItem(3)->addChild(XScrollView::create(ScrollDir::Horizontal));
         strip->setName("strip");
         strip->setContentSize({200, 60});
         // Scrolled to the bottom, the list hides 120 of its 320 pixels, exactly three rows, so
         // the fourth is on top. The strip reaches from 20 to 80 in a row of 40, and the count
         // inside it lies at about the row's upper edge. Scrolling up would show it.
         strip->setPosition(50, 20);
         Label(*strip, "lbl_count", "5", {100, 25});
         auto list = List(root, 0);
         // Renamed so that the two lists do not share a name, which would add "#2" to the second
         // one's path.
         list->setName("short");
         list->setPosition(900, 300);
         auto row = XLayout::create(300, 40);
         row->setName("item_1");
         // The text is wider than the row and the list scrolls only up and down, so its ends can
         // never come into view.
         Label(*row, "lbl_long", "这一行的说明文字太长了，超出了列表的右边", {150, 20});
         list->pushBackItem(row);
       },
       {"clipped root/list/Node/item_8/lbl_far root/list", "clipped root/short/Node/item_1/lbl_long root/short"}},
      {"a list in the last row of a list above it, which scrolls all but a sliver of it out, its rows too",
       [](Node& root, Groups&) {
         // Four rows of 60 make 240 in a view of 200, which shows the upper 20 pixels of the last
         // row.
         auto tiers = List(root, 4, 60);
         auto inner = tiers->getItem(3)->addChild(XListView::create());
         inner->setName("attrs");
         inner->setContentSize({280, 100});
         // From -50 to 50 in its row, the inner list has only its top 10 pixels in view, and the
         // label in its line lies below them. It must be reported neither as empty nor for a
         // clipped text.
         inner->setPosition(10, -50);
         auto line = XLayout::create(280, 60);
         line->setName("item_1");
         Label(*line, "lbl", "生命上限:1500", {140, 10});
         inner->pushBackItem(line);
         // The same list wholly in view with no rows is empty.
         auto bare = root.addChild(XListView::create());
         bare->setName("bare");
         bare->setContentSize({280, 100});
         bare->setPosition(900, 300);
       },
       {"empty root/bare"}},
      {"a strip of cells in a row that the list scrolls almost out, its cells out of sight with the rest of the row",
       [](Node& root, Groups&) {
         // The fifth row starts 180 pixels down a view of 200, so it shows only from 25 to 45 of
         // its own height. The cell lies from 0 to 20 and is wholly out of sight.
         auto rows = List(root, 8, 45);
         auto strip = rows->getItem(4)->addChild(XScrollView::create(ScrollDir::Horizontal));
         strip->setName("strip");
         strip->setContentSize({100, 45});
         Picture(*strip, "cell", "plate", {50, 10}, Size{40, 20});
       },
       {}},
      {"strips of item cells: two in a strip a sliver too short for them, beside one that holds them whole and a long "
       "one that scrolls, a cell past the right edge of a list's row, and cells in rows that a list scrolls out",
       [](Node& root, Groups&) {
         // Cells are 80 wide with a gap of 2, so two need 162 pixels and six need 490.
         const auto strip = [&](const std::string& name, float width, int cells, Vec2 at) {
           auto list = root.addChild(XListView::create(ScrollDir::Horizontal));
           list->setName(name);
           list->setContentSize({width, 86});
           list->setItemsInterval(2);
           list->setPosition(at);
           for (int i = 0; i < cells; ++i) list->pushBackItem(Cell("item_" + std::to_string(i + 1)));
         };
         // The second cell runs from 82 to 162 and is cut at 148. Scrolling brings in just 14
         // pixels, less than a cell, so the strip is too short rather than scrollable.
         strip("short", 148, 2, {100, 300});
         strip("whole", 162, 2, {400, 300});
         // This one has 342 pixels left to scroll, so a cell cut at its edge is ordinary.
         strip("long", 148, 6, {700, 300});
         auto rows = List(root, 1, 90);
         rows->setName("rows");
         rows->setPosition(900, 500);
         auto cell = rows->getItem(0)->addChild(Cell("cell"));
         // The cell reaches from 260 to 340 in a row 300 wide. The list scrolls up and down, so
         // the 40 pixels past the right edge never show.
         cell->setPosition(260, 5);
         // Three rows of 90 in 200: the third, its cell with it, is scrolled out by less than a cell's height.
         auto offers = List(root, 3, 90);
         offers->setName("offers");
         offers->setPosition(100, 450);
         for (int i = 0; i < 3; ++i) offers->getItem(i)->addChild(Cell("cell"))->setPosition(10, 5);
       },
       {"cut root/rows/Node/item_1/cell root/rows", "cut root/short/Node/item_2 root/short"}},
      {"a notice that rolls through its window, and a label that stands past its window",
       [](Node& root, Groups&) {
         // Clipping is switched on by hand, because a plain layout stands in for the scroll view
         // here.
         const auto window = [&](const std::string& name, Vec2 at) {
           auto layout = root.addChild(XLayout::create(300, 40));
           layout->setName(name);
           layout->setPosition(at);
           layout->setClippingEnabled(true);
           return layout;
         };
         Label(*window("rolling", {300, 500}), "lbl_notice", "自动购买：金创药×10，花费50金币", {280, 20})
             ->runAction(MoveBy(10, {-600, 0}));
         // The same text at the same place as in the rolling window. Only the running move sets
         // the two apart, so the standing one is the flaw.
         Label(*window("still", {300, 300}), "lbl_notice", "自动购买：金创药×10，花费50金币", {280, 20});
       },
       {"clipped root/still/lbl_notice root/still"}},
      {"the rows of an open branch hang below the head of their tree",
       [](Node& root, Groups&) {
         auto list = List(root, 0);
         auto head = XLayout::create(300, 40);
         head->setName("item_1");
         Label(*head, "lbl_head", "药品", {150, 20});
         auto branch = head->addChild(XLayout::create(300, 80));
         // The branch lies wholly outside its row, from -80 to 0, but still inside the view of
         // 200, since head and branch take 120 together. Hanging out of the row alone is no flaw.
         branch->setPosition(0, -80);
         Label(*branch, "lbl_child", "金创药", {150, 40});
         list->pushBackItem(head);
       },
       {}},
      {"two tabs selected, and a group with one",
       [](Node& root, Groups& groups) {
         auto first = Tab(root, "tab_1", {300, 600}, "装备");
         auto second = Tab(root, "tab_2", {400, 600}, "时装");
         groups.push_back(std::make_unique<RadioButton>());
         groups.back()->SetToggleList({first, second});
         // Pressing the button itself leaves the first one selected as well. The group after this
         // one shows that SetToggleList alone leaves exactly one selected.
         second->setTogglePressed(true);
         groups.push_back(std::make_unique<RadioButton>());
         groups.back()->SetToggleList({Tab(root, "toggle0", {300, 400}), Tab(root, "toggle1", {400, 400})});
         groups.push_back(std::make_unique<RadioButton>());
         groups.back()->SetToggleList({Tab(root, "type0", {300, 200}), Tab(root, "type1", {400, 200})});
         groups.back()->GetToggle(0)->setTogglePressed(false);
         // Selected, but drawn as the others are.
         groups.push_back(std::make_unique<RadioButton>());
         // These buttons have one picture for both states, so the selection cannot be seen and the
         // result is the same "none" as for a group with nothing selected.
         groups.back()->SetToggleList({Button(root, "day0", {300, 100}), Button(root, "day1", {400, 100})});
       },
       {"selected root/day0 none", "selected root/tab_1 root/tab_2", "selected root/type0 none"}},
      {"the rows of lists drawn as tabs: none lit, two lit, one lit, and none lit but one framed",
       [](Node& root, Groups&) {
         // No RadioButton is involved here: the selection has to be read from the pictures the
         // rows draw. The three rows of 50 fit the view, so none is scrolled out.
         const auto tabs = [&](const std::string& name, Vec2 at, std::vector<std::string> states) {
           auto list = root.addChild(XListView::create());
           list->setName(name);
           list->setContentSize({200, 200});
           list->setPosition(at);
           for (size_t i = 0; i < states.size(); ++i) {
             auto row = XLayout::create(200, 50);
             row->setName("item_" + std::to_string(i + 1));
             Picture(*row, "img_bg", states[i], {100, 25}, Size{160, 40});
             Label(*row, "lbl", "第" + std::to_string(i + 1) + "页", {100, 25});
             list->pushBackItem(row);
           }
           return list;
         };
         tabs("unlit", {100, 500}, {"tab_normal", "tab_normal", "tab_normal"});
         tabs("twice", {400, 500}, {"tab_select", "tab_normal", "tab_select"});
         tabs("once", {700, 500}, {"tab_normal", "tab_select", "tab_normal"});
         auto framed = tabs("framed", {1000, 500}, {"tab_normal", "tab_normal", "tab_normal"});
         // A frame around one row, 5 pixels wider on each side than its picture, marks the
         // selection although every row has the unlit picture.
         Picture(*framed->getItem(1), "img_frame", "ring", {100, 25}, Size{170, 48});
       },
       {"selected root/twice/Node/item_1/img_bg root/twice/Node/item_3/img_bg", "selected root/unlit none"}},
      {"raw texts",
       [](Node& root, Groups&) {
         Label(root, "lbl_key", "Language::Bag::Title", {300, 700});
         Label(root, "lbl_format", "%d级开启", {300, 650});
         Label(root, "lbl_markup", "{color;ff0000;战神}", {300, 600});
         Label(root, "lbl_dot", "绝版礼包·", {300, 550});
         Label(root, "lbl_nil", "奖励: nil", {300, 500});
         Label(root, "lbl_fine", "今日已兑换: 10/20次", {300, 450});
         // Requirements that ask for nothing, in whole or in part, and those that ask for something.
         Label(root, "lbl_no_circle", "需要0转", {1200, 700});
         Label(root, "lbl_no_level", "需要2转0级", {1200, 650});
         Label(root, "lbl_level", "需要0转60级", {1200, 600});
         // The zero belongs to the number 10, so a search for a zero requirement must not match
         // inside a longer number.
         Label(root, "lbl_circle", "需要10转", {1200, 550});
         Label(root, "lbl_both", "需要2转10级", {1200, 500});
         Label(root, "lbl_level_only", "需要60级", {1200, 450});
         auto row = root.addChild(XLayout::create(400, 60));
         row->setName("row");
         row->setPosition(600, 300);
         // A count of none out of none shares its row with the button it belongs to, and the key
         // names that button as well.
         Label(*row, "lbl_times", "今日已兑换: 0/0次", {100, 30});
         Button(*row, "btn_exchange", {300, 30}, "兑 换");
         // A count of none beside buttons that offer something else, and a share of half a unit.
         auto page = root.addChild(XLayout::create(500, 300));
         page->setName("page");
         page->setPosition(600, 400);
         Label(*page, "lbl_digs", "挖掘次数：", {100, 250});
         Label(*page, "lbl_times", "0/0", {200, 250});
         // The text "0/0.5" begins like "0/0" but has a limit of a half, so it is a filled count.
         Label(*page, "lbl_opens", "累计0.5元开启（0/0.5）", {250, 150});
         Button(*page, "btn_1", {150, 40}, "关闭");
         Button(*page, "btn_2", {350, 40}, "激活");
         Button(*page, "btn_help", {480, 280});
       },
       {"raw root/lbl_dot", "raw root/lbl_format", "raw root/lbl_key", "raw root/lbl_level", "raw root/lbl_markup",
        "raw root/lbl_nil", "raw root/lbl_no_circle", "raw root/lbl_no_level",
        "raw root/row/lbl_times root/row/btn_exchange"}},
      {"a button past the screen's edge, and a rich text inside it",
       [](Node& root, Groups&) {
         // The button spans x 1335 to 1415 on a screen 1380 wide. The key ends in the word
         // "screen", which is no node path.
         Button(root, "btn_close", {1375, 400});
         auto rich = root.addChild(XRichText::create());
         rich->setName("rich");
         rich->setContentSize({300, 30});
         rich->pushBackElement(XRichElementText{"一段说明", {}});
         rich->setPosition(1000, 300);
       },
       {"offscreen root/btn_close screen"}},
  };
  return kScreens;
}

// The engine has the same size as the default screen in LookOptions. The pictures are registered
// here because the builders ask for them by name.
class Look : public testing::Test, protected TestEngine {
 protected:
  Look() : TestEngine({1380, 768}) {
    assets.AddPicture("btn", 80, 40);
    assets.AddPicture("tab", 80, 40, {120, 90, 60, 255});
    assets.AddPicture("tab_select", 80, 40, {200, 120, 60, 255});
    assets.AddPicture("tab_normal", 80, 40, {120, 90, 60, 255});
    assets.AddPicture("plate", 40, 40);
    assets.AddPicture("cell_100", 80, 80);
    assets.AddPicture("bar", 40, 14, {200, 60, 40, 255});
    assets.AddPicture("track", 44, 18, {30, 20, 10, 255});
    Bitmap ring(40, 40, {0, 0, 0, 0});
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        // Paints a band of 3 pixels along each side and leaves the 34 by 34 middle transparent.
        if (x < 3 || y < 3 || x >= 37 || y >= 37) ring.at(x, y) = {255, 200, 0, 255};
      }
    }
    assets.pictures["ring"] = {ring};
    // A dark plate that a panel lays under its texts, through which what lies below still shows.
    assets.AddPicture("shade", 40, 40, {0, 0, 0, 112});
    // A window: a dark fill inside a light line 8 pixels in from its edges.
    Bitmap framed(120, 120, {40, 30, 20, 255});
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 120; ++x) {
        // The distance to the nearest edge: the pixel at 9, 50 gives 9 and falls on the line,
        // which covers distances 8 to 10.
        const int in = std::min({x, y, 119 - x, 119 - y});
        if (in >= 8 && in < 11) framed.at(x, y) = {220, 180, 90, 255};
      }
    }
    assets.pictures["framed"] = {framed};
  }
};

TEST_F(Look, FindsTheFlawsOfEachScreenAndNothingOnSoundOnes) {
  for (const Screen& screen : Screens()) {
    SCOPED_TRACE(screen.name);
    auto root = Add(XLayout::create(1380, 768), {0, 0});
    root->setName("root");
    Groups groups;
    screen.build(*root, groups);
    // The engine runs some frames between building and reading, so the look sees the scene as it
    // stands on screen.
    StepFrames();
    std::vector<std::string> keys;
    std::string described;
    for (const LookFlaw& flaw : LookAt({root.get()})) {
      keys.push_back(flaw.Key());
      described += flaw.Describe() + "\n";
    }
    // An expectation rather than an assertion, so that one failing screen neither stops the rest
    // nor skips the removal of its root.
    EXPECT_THAT(keys, testing::ElementsAreArray(screen.flaws)) << described;
    root->removeFromParent();
  }
}

TEST_F(Look, ADescriptionNamesBothBoxesAndTheText) {
  auto root = Add(XLayout::create(1380, 768), {0, 0});
  root->setName("root");
  Picture(*root, "plate", "plate", {300, 300}, Size{100, 40});
  Label(*root, "lbl", "战斗力 298992", {300, 300});
  const std::vector<LookFlaw> flaws = LookAt({root.get()});
  // Stops the test here if the count is wrong, since the next step reads the first flaw.
  ASSERT_EQ(flaws.size(), 1u);
  // The plate's box is exact: its middle at 300, 300 less half of 100 by 40 gives the corner 250,
  // 280. The label's box depends on the font, so only the leading digits and the number of digits
  // are fixed.
  EXPECT_THAT(flaws[0].Describe(),
              testing::MatchesRegex(R"(clipped root/lbl root/plate \(2[0-9]+,2[0-9]+ 1[0-9]+x[0-9]+\) )"
                                    R"(\(250,280 100x40\) "战斗力 298992")"));
}

TEST_F(Look, APanelOfAnotherRootCountsOnlyWhereRootsAreLookedAtTogether) {
  auto hud = Add(XLayout::create(1380, 768), {0, 0});
  hud->setName("hud");
  Label(*hud, "lbl_task", "[升级]试练关卡(可前往)", {300, 300});
  auto notice = Add(XLayout::create(1380, 768), {0, 0});
  notice->setName("notice");
  // The panel begins at x 300, the middle of the task label, and so hides its right half.
  Picture(*notice, "panel", "plate", {450, 300}, Size{300, 100});
  const auto keys = [&](bool across_roots) {
    std::vector<std::string> found;
    // The notice must come second, as later roots draw over earlier ones.
    for (const LookFlaw& flaw : LookAt({hud.get(), notice.get()}, {.across_roots = across_roots})) {
      found.push_back(flaw.Key());
    }
    return found;
  };
  EXPECT_THAT(keys(true), testing::ElementsAre("under hud/lbl_task notice/panel"));
  EXPECT_THAT(keys(false), testing::IsEmpty());
}

// A dungeon's panel on its see-through shade over the HUD's online timer: the timer shows through it, crossed by the
// panel's edge or whole within it. The panel's own texts on its shade, and a shade of the HUD's own, are no flaw.
TEST_F(Look, AShadeOfAnotherRootLiesOnTheTextsItCrosses) {
  auto hud = Add(XLayout::create(1380, 768), {0, 0});
  hud->setName("hud");
  // The shade begins at x 300, so its edge crosses this text, while the next label at 420 lies
  // whole within it. An opaque panel would hide that one and leave nothing to report, but the
  // shade lets it show through.
  Label(*hud, "lbl_online_countdown", "00:29:06", {300, 380});
  Label(*hud, "lbl_online", "在线", {420, 380});
  Label(*hud, "lbl_task", "[升级]试练关卡(可前往)", {120, 200});
  // Drawn over the task label but in the same root, so it must not be reported.
  Picture(*hud, "shade_of_its_own", "shade", {120, 200}, Size{260, 60});
  auto panel = Add(XLayout::create(1380, 768), {0, 0});
  panel->setName("panel");
  Picture(*panel, "img9_shade", "shade", {450, 380}, Size{300, 240});
  Label(*panel, "lbl_wave", "当前波数：", {450, 400});
  std::vector<std::string> keys;
  for (const LookFlaw& flaw : LookAt({hud.get(), panel.get()})) keys.push_back(flaw.Key());
  EXPECT_THAT(keys, testing::UnorderedElementsAre("under hud/lbl_online_countdown panel/img9_shade",
                                                  "under hud/lbl_online panel/img9_shade"));
}

}  // namespace
}  // namespace tavo
