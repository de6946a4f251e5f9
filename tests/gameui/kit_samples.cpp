// The containers and bars of the widget kit, filled with sample data, for the gallery.
#include "gameui/widgets/any_joystick.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/door_modal.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/mask_progress_bar.h"
#include "gameui/widgets/page_scroll_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/widgets/radial_bar.h"
#include "gameui/widgets/tabbar_two.h"
#include "tests/gallery/gallery.h"
#include "tests/gameui/kit_test.h"

namespace tavo {
namespace {

// Draws a captioned well around the box, and answers the spot inside it.
Placeholder Well(const NodePtr& stage, const std::string& caption, Rect box) {
  // The plate is 12 larger than the box each way, so it shows 6 beyond each edge. The caption's
  // centre is 20 above the top and its height 24, so it starts 8 above the box and clears the
  // plate.
  stage->addChild(
      XUI::CreateImageViewScale9(box.Center(), {box.width + 12, box.height + 12}, ResPath::GetCommon("img9_well")));
  stage->addChild(XUI::CreateText({box.Center().x, box.Top() + 20}, {box.width, 24}, TextHAlignment::Center, caption));
  return {.x = box.Center().x, .y = box.Center().y, .w = box.width, .h = box.height, .parent = stage};
}

GALLERY(Containers) {
  struct Samples {
    ListView<SampleRow> list;
    GridScroll<SampleRow> grid;
    GridScroll2<SampleRow> recycling;
    BaseGrid<SampleRow> paged;
    Accordion<SampleRow> tree;
    PageScrollView<SampleRow> cards;
  };
  // The widgets live in the kept struct and not on this function's stack, because they have to go
  // on working after the gallery page is built.
  Samples& ui = Keep<Samples>();
  const NodePtr stage = Stage();
  const LayoutPtr cell = SampleRowLayout({80, 80}, "cell_100");

  ui.list.Create(Well(stage, "列表", {24, 350, 240, 300}),
                 {.row = SampleRowLayout({230, 52}), .interval = 4, .margin = 4});
  // A row of 52 with an interval of 4 takes 56, so twelve need about 670 in a box of 300 and the
  // list has something to scroll.
  ui.list.SetDataList(Numbered(12, "每日礼包"));
  ui.list.SelectIndex(1);

  ui.grid.Create(Well(stage, "网格", {290, 350, 270, 300}), {.row = cell, .line_count = 3, .line_dis = 90});
  // Eleven entries at three a line leave the fourth line one short, which shows how an unfilled
  // line looks.
  ui.grid.SetDataList(Numbered(11, "药"));
  ui.grid.SelectItemByIndex(4);

  ui.recycling.Create(Well(stage, "长网格", {586, 350, 270, 300}), {.row = cell, .line_count = 3, .line_dis = 90});
  ui.recycling.SetDataList(Numbered(10000, ""));
  ui.recycling.SetSelectItemToTop(5000);
  // Four cells before the one scrolled to is more than a line of three, so the selected cell lies
  // in another line than the one brought to the top.
  ui.recycling.SelectItemByIndex(4996);

  // Pages of three by three make three pages of the 27 cells, while the 16 entries fill one page
  // and seven cells of the next, so cells without data are on view too.
  ui.paged.Create(Well(stage, "分页网格", {24, 24, 270, 270}), {.cell = cell, .cell_count = 27, .col = 3, .row = 3});
  ui.paged.SetDataList(Numbered(16, "格"));
  ui.paged.JumpToPage(1);

  ui.tree.Create(Well(stage, "折叠列表", {882, 24, 294, 626}),
                 {.tree = SampleRowLayout({294, 55}, "btn_dark"), .child = SampleRowLayout({260, 46})});
  // Of the four branches the second alone has children, so the child selected next has to be one
  // of its five.
  ui.tree.SetData({{"武器", {}}, {"宝石", Numbered(5, "红宝石")}, {"药品", {}}, {"材料", {}}});
  ui.tree.SetSelectChildIndex(2, 1, false);

  ui.cards.Create(
      Well(stage, "卡片", {320, 24, 536, 270}),
      {.page = SampleRowLayout({180, 250}, "img9_panel"), .item_scale = 0.85f, .scope_num = 3, .interval = 40});
  ui.cards.SetDataList(Numbered(5, "特权"));
  ui.cards.JumpToPage(2);
}

GALLERY(BarsAndStick) {
  struct Samples {
    TabbarTwo tabs;
    ProgressBar bar;
    ProgressEffBar covered;
    MaskProgressBar globe;
    RadialBar gauge;
    AnyJoystick stick;
  };
  Samples& ui = Keep<Samples>();
  const NodePtr stage = Stage();

  ui.tabs.Init({"角色", "装备", "技能"}, {{2, {"强化", "精炼", "镶嵌"}}});
  ui.tabs.SetGroupPosition({40, 660});
  ui.tabs.SetSubPosition({240, 616});
  ui.tabs.ChangeToIndex(22, stage);
  ui.tabs.SetRemindNumByIndex(30, 5);

  ui.bar.SetView(Well(stage, "进度条", {300, 460, 340, 40})
                     .Add(XUI::CreateLoadingBar({}, ResPath::GetCommon("prog_gold"), ResPath::GetCommon("prog_bg"))));
  ui.bar.SetTailEffect(388);
  ui.bar.SetBothSideCoverImg(ResPath::GetCommon("star_1_select"), {-8, 0});
  ui.bar.SetPercent(65);

  ui.covered.CreateView(Well(stage, "特效进度条", {700, 468, 340, 24}),
                        {.cover = ResPath::GetCommon("prog_102_progress2"), .effect_id = 2143});
  ui.covered.SetPercent(70);

  const Placeholder globe = Well(stage, "遮罩进度", {420, 200, 100, 100});
  // Content and stencil are laid out in the globe's own space of 100 by 100, which puts the effect
  // at (50, 50). The view as a whole is moved to the corner of the well afterwards.
  ui.globe.Create(stage, {.content = RenderUnit::CreateEffect(124, nullptr, {.position = globe.Extent().Center()}),
                          .stencil = XUI::CreateImageViewScale9({}, globe.Extent(), ResPath::GetCommon("img9_160")),
                          .size = globe.Extent()});
  ui.globe.GetView()->setPosition(420, 200);
  ui.globe.setProgressPercent(0.6);

  ui.gauge.Create(Well(stage, "圆形进度", {950, 200, 210, 210}),
                  {.picture = ResPath::GetVipResPath("img_vip_20"), .mirrored = true});
  ui.gauge.SetPercent(70);

  ui.stick.Create(ResPath::GetMainui("joystick_bg"), ResPath::GetMainui("joystick_ball"));
  // The stick makes its view without a parent, and the well gives it both its place and its
  // parent.
  Well(stage, "摇杆", {720, 155, 190, 190}).Add(ui.stick.GetView());
}

// The door lies where a framed window's panel is; on the stage it is centred instead.
GALLERY(DoorModal) {
  // The three calls have to reach one and the same door, so Keep must answer the object that it
  // made first.
  Keep<DoorModal>().SetVis(true, Stage());
  Keep<DoorModal>().GetView()->setPosition(Stage()->getContentSize().Center());
  Keep<DoorModal>().FlushArrowGuide();
}

}  // namespace
}  // namespace tavo
