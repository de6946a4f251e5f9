// Draws every widget with the stand-in pictures into widgets.png, in the build folder, to be looked at.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets/x_button.h"
#include "engine/widgets/x_check_box.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_joystick.h"
#include "engine/widgets/x_list_view.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_page_view.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_slider.h"
#include "host/files.h"
#include "standin/stand_in.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {

constexpr Color3B kGold = Rgb(0xf0c860);
constexpr Color3B kGreen = Rgb(0x55ff00);
// Mixes brackets, Latin words, signed numbers and closing marks, which makes line breaking visible
// at each width it is shown in. The final check also looks for it whole.
constexpr const char* kStory =
    "少侠，青云城外的《落霞古洞》近来有BOSS出没！击败它可得攻击力+12.5%的宝物（每日限10/20次）。Good luck, hero。";

class WidgetSheet : public testing::Test, protected TestEngine {
 protected:
  WidgetSheet() : TestEngine({1380, 768}) {}

  std::string Picture(const std::string& name) {
    const std::string path = "res/xui/" + name + ".png";
    assets.pictures[path] = stand_in_.makePicture(path).value();
    return path;
  }

  // A nine-slice picture, so the frame keeps its border whatever size the section or row needs.
  std::shared_ptr<XImage> Panel(Size size, const std::string& name = "common/img9_panel") {
    auto panel = XImage::create9Sprite(Picture(name));
    panel->setContentSize(size);
    return panel;
  }

  // A titled panel in a grid of three by two.
  NodePtr Section(int index, const char* title) {
    const auto panel = Add(Panel({440, 364}), Vec2(236 + 454 * (index % 3), 574 - 380 * (index / 3)));
    const auto label = Put(panel, XText::create(title, 24), {220, 338});
    label->setColor(kGold);
    label->enableOutline();
    return panel;
  }

  template <class T>
  static std::shared_ptr<T> Put(const NodePtr& parent, std::shared_ptr<T> child, Vec2 position) {
    child->setPosition(position);
    return parent->addChild(std::move(child));
  }

  void AddTexts(const NodePtr& panel) {
    Put(panel, XText::create(kStory, 20, {400, 80}, TextHAlignment::Left), {220, 270});
    Put(panel, XText::create("居中的两行\n文字", 18, {200, 50}), {120, 190})->setColor(kGreen);
    Put(panel, XText::create("靠右的两行\n文字", 18, {200, 50}, TextHAlignment::Right), {320, 190});
    const auto outlined = Put(panel, XText::create("描边大字🔥⚔️", 40), {220, 125});
    outlined->setColor(kGold);
    outlined->enableOutline({160, 20, 10, 255}, 2);
    Put(panel, XText::create("十四号小字：经验 1234567890", 14), {220, 75});
    // A layout is placed by its lower left corner, unlike the labels, which are placed by their
    // middle: 20 + 400 leaves 20 free on the right of the panel. The label on it stands at (200,
    // 18), its centre.
    const auto swatch = Put(panel, XLayout::create(400, 36), {20, 18});
    swatch->setBackGroundColor({200, 190, 160});
    Put(swatch, XText::create("浅色底上的黑边白字"), {200, 18})->enableOutline();
  }

  void AddRichText(const NodePtr& panel) {
    const auto rich = Put(panel, XRichText::create(), {220, 160});
    rich->setContentWH(400, 290);
    rich->setVerticalSpace(5);
    const auto link = XText::create("[流光宝剑]");
    link->setColor({240, 140, 36});
    link->setUnderline(true);
    const auto place = XButton::create9Sprite(Picture("common/img9_101"));
    place->setTitleText("青云城(120,86)");
    // The width comes from the title, so the title has to be set first; the extra 12 leaves 6 on
    // either side.
    place->setContentWH(place->getTitleLabel()->getContentSize().width + 12, 29);
    rich->pushBackElement(XRichElementText{"【世界】", {.color = WithAlpha(kGold)}});
    rich->pushBackElement(XRichElementText{"逍遥客", {.size = 28, .color = WithAlpha(kGreen), .outline = 1}});
    rich->pushBackElement(XRichElementText{"：我刚刚打到了"});
    // Widgets flow along with the text as custom elements, so the link and the place button land
    // wherever the line has got to.
    rich->pushBackElement(XRichElementCustom{link});
    rich->pushBackImage(Picture("face/02"));
    rich->pushBackElement(XRichElementText{"，快来"});
    rich->pushBackElement(XRichElementCustom{place});
    rich->pushBackElement(XRichElementText{"集合！\n\n"});
    rich->pushBackElement(XRichElementText{kStory, {.size = 18, .color = {255, 255, 255, 150}}});
  }

  void AddButtons(const NodePtr& panel) {
    // Both pictures are registered before the button is made, and the button is returned so that
    // one call can also disable or press it.
    const auto button = [&](const char* title, const std::string& up, const std::string& down, Vec2 position) {
      const auto made = Put(panel, XButton::create(Picture(up), Picture(down)), position);
      made->setTitleText(title);
      return made;
    };
    button("确 定", "common/btn_118", "common/btn_118_down", {85, 275});
    button("不可用", "common/btn_118", "common/btn_118_down", {220, 275})->setEnabled(false);
    button("", "common/btn_close", "common/btn_close", {355, 275});
    // Held in its pressed state next to an identical tab that is not, so that the sheet shows both
    // looks.
    button("角色", "common/btn_144", "common/btn_144_select", {130, 205})->setTogglePressed(true);
    button("背包", "common/btn_144", "common/btn_144_select", {310, 205});
    for (int i = 0; i < 2; ++i) {
      const CheckBoxPictures pictures{Picture("common/check_1_bg"), Picture("common/check_1_cross")};
      Put(panel, XCheckBox::create(pictures), Vec2(50, 130 - 60 * i))->setSelected(i == 0);
      Put(panel, XText::create(i == 0 ? "自动拾取" : "不再提示"), Vec2(120, 130 - 60 * i));
    }
    Put(panel, XJoystick::create(Picture("mainui/joystick_bg"), Picture("mainui/joystick_ball")), {310, 92})
        ->setScale(0.85f);
  }

  void AddBarsAndEditBoxes(const NodePtr& panel) {
    for (int i = 0; i < 2; ++i) {
      // The first bar keeps its plain picture and the second is stretched as a nine-slice, with
      // different widths and fills to tell them apart.
      const auto bar =
          Put(panel, XLoadingBar::create(Picture(i ? "common/prog_blue" : "common/prog_hp")), Vec2(220, 295 - 36 * i));
      bar->loadBgTexture(Picture("common/prog_bg"));
      bar->setScale9Enabled(i == 1);
      bar->setContentWH(i ? 380 : 320, 14);
      bar->setPercent(i ? 35 : 70);
    }
    const auto slider =
        XSlider::create(Picture("common/prog_ball"), Picture("common/prog_129_progress"), Picture("common/prog_129"));
    Put(panel, slider, {220, 210})->setPercent(60);

    const auto edit = [&](float y) {
      return Put(panel, XEditBox::create({380, 42}, Picture("common/img9_input")), {220, y});
    };
    edit(150)->setPlaceHolder("请输入角色名");
    const auto password = edit(98);
    password->setInputFlag(EditBoxInputFlag::Password);
    password->setText("123456");
    // The tap gives this box the focus, so the text that follows goes to it. The composition is
    // left unfinished on purpose, and the box then shows the entered text and the composition
    // together.
    Tap(edit(46)->getWorldBoundingBox().Center());
    input().textInput("正在输入");
    input().textComposition("han zi");
  }

  void AddLists(const NodePtr& panel) {
    const auto list = Put(panel, XListView::create(), {15, 15});
    list->setContentWH(200, 295);
    list->setItemsInterval(4);
    for (int i = 1; i <= 20; ++i) {
      const auto row = Panel({196, 50}, "common/img9_row");
      Put(row, XText::create(fmt::format("列表第{}行", i)), row->getContentCenter());
      list->pushBackItem(row);
    }
    // Twenty rows of 50 with gaps of 4 make 1076, so the top is at 295 - 1076 = -781. At -700 the
    // list is 81 past its top, which cuts through row 2 and leaves row 3 fully in view.
    list->jumpToPosition({0, -700});
    const auto scroll = Put(panel, XScrollView::create(), {225, 15});
    scroll->setContentWH(200, 295);
    // A height of 0 lets the text grow as tall as its lines need. Its size then becomes that of
    // the inner container, and the corner anchor makes the two coincide.
    const auto text = scroll->addChild(XText::create(kStory, 28, {200, 0}, TextHAlignment::Left));
    text->setAnchorPoint(0, 0);
    scroll->setInnerContainerSize(text->getContentSize());
  }

  void AddPages(const NodePtr& panel) {
    const auto pages = Put(panel, XPageView::create(), {20, 15});
    pages->setContentWH(400, 295);
    for (const char* title : {"第一页", "第二页"}) {
      const auto page = XLayout::create();
      // The page is created without a size and takes the view's, so it is pushed before its centre
      // is asked for.
      pages->pushBackPage(page);
      Put(page, Panel({380, 285}, "common/img9_well"), page->getContentCenter());
      for (int i = 0; i < 4; ++i) {
        Put(page, XImage::create(Picture(fmt::format("common/cell_quality_{}", i + 1))), Vec2(68 + 88 * i, 190));
        Put(page, XText::create(title), Vec2(68 + 88 * i, 120));
      }
    }
    const Vec2 middle = pages->getWorldBoundingBox().Center();
    // The touch is moved but never lifted, so the picture catches the view between its two pages.
    input().touchBegan(1, middle);
    input().touchMoved(1, middle - Vec2(150, 0));
  }

  TestHost host_;
  // Built from the files of host_, so it must stay declared after it: members are initialised in
  // the order of their declaration.
  StandIn stand_in_{StandIn::PackagedFolders(host_.host.files())};
};

TEST_F(WidgetSheet, ShowsEveryWidget) {
  AddTexts(Section(0, "文字"));
  AddRichText(Section(1, "富文本"));
  AddButtons(Section(2, "按钮、页签、复选框、摇杆"));
  AddLists(Section(4, "列表与滚动区"));
  AddPages(Section(5, "翻页（拖动中）"));
  // Sections go to their places by index, so the calls need not follow the grid. This one comes
  // last, which means no other touch follows the typing that relies on the focused edit box.
  AddBarsAndEditBoxes(Section(3, "进度条、滑块、输入框"));
  // Gives the list and the other widgets a frame to lay themselves out before they are read and
  // captured.
  StepFrames();

  std::vector<std::string> texts;
  scene().walk([&](Node& node) {
    // Collects what each node shows rather than what was set, so the edit box is found with its
    // unfinished composition included.
    texts.push_back(node.getShownText());
    return true;
  });
  EXPECT_THAT(texts, testing::IsSupersetOf({"确 定", "请输入角色名", "正在输入han zi", "列表第3行", kStory}));
  EXPECT_THAT(stand_in_.unruled(), testing::IsEmpty());
  EXPECT_TRUE(director().saveScreenshot(ExecutableFolder() + "/widgets.png"));
}

}  // namespace
}  // namespace tavo
