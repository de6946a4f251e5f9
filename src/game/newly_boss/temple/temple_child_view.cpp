// The floors of a temple: the temple tab's first two pages.
#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/newly_boss/boss_page_kit.h"
#include "game/newly_boss/newly_boss_data.h"
#include "game/newly_boss/newly_boss_strings.h"
#include "game/newly_boss/temple/temple_views.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/countdown_label.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using Floor = BossData::TempleGroup;

// The floor's requirement, cost, kind of free time and the boss id sent on entering are all read
// from this one row. Levels without rows are passed over. A floor with no rows at all gives null,
// and the callers test for it.
const FieldBossConfig* FirstRow(const Floor& floor) {
  for (const auto& [level, rows] : floor.by_level) {
    if (!rows.empty()) return rows.front().cfg;
  }
  return nullptr;
}

std::vector<int> IdsOf(const std::vector<BossData::TempleRow>& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row.cfg->BossId);
  return ids;
}

// Joined with + and not with Format, so that its %s is still there for the label to fill with the
// time at each tick.
std::string FreePattern() {
  return std::string("{color;") + COLORSTR::GREEN + ";%s（" + Language::Common::Free + "）}";
}

// The grid holds one page of floors, so a cell's index starts again on each page. The number is
// the floor's place in the whole temple, and is what the caption shows and SelectFloor takes.
struct FloorCell {
  Floor floor;
  int number = 0;  // from 1
};

// One floor as a cell: its caption, a line for each boss level and the free time. It keeps no
// scene of its own: the chosen cell asks the page, so its counts and free time follow the chosen
// line.
class ItemRender : public Render<FloorCell> {
 public:
  explicit ItemRender(TempleFloorView& page) : page_(page) {}
  // For the closing of the page. Both the clock and the delayed redraw are set up again by the
  // next OnFlush.
  void StopCountdown() {
    free_.Stop();
    back_ = {};
  }

 private:
  static constexpr float kLineHeight = 22;

  void CreateChildCallBack() override {
    free_.Create(
        Get("rich_2"),
        {.clock = CountdownClock::Server, .style = CountdownStyle::Clock, .pattern = FreePattern(), .ended = ""});
    // Hung by the middle of its top edge, so that the edge stays in place when RefreshTextList
    // shortens the view to fit a few lines.
    const Placeholder& spot = Ph("ph_scroll");
    scroll_ = GetView()->addChild(XUI::CreateScrollView(spot.Position() + Vec2(0, spot.h / 2), spot.Extent()), 1);
    scroll_->setAnchorPoint(XUI::CENTER_TOP);
    scroll_->setTouchEnabled(false);
  }

  void OnFlush(const FloorCell& cell) override {
    const std::vector<std::string> caption =
        BossPage::NumeralPaths(cell.number, {.prefix = "num_8_", .folder = "common", .trail = "layer"});
    XUI::RichTextFlushImage(Get<XRichText>("rich_1"), caption);
    XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
    // TargetScene speaks of the page's chosen floor, so an unselected cell must not ask it, or it
    // would count the bosses of another floor's scene.
    const int scene = IsSelect() ? page_.TargetScene() : cell.floor.scene_id;
    RefreshTextList(cell.floor, scene);
    RefreshLeftTime(cell.floor, scene);
  }

  // A line a boss level, with the bosses of that level alive in the scene, from the top of the area down.
  void RefreshTextList(const Floor& floor, int scene) {
    // The inner container has the full height of the lines, the view at most that of the area.
    // Four levels make 88: top starts at 88 and the lines are centred at 77, 55, 33 and 11.
    const float width = scroll_->getContentSize().width;
    const float height = kLineHeight * static_cast<float>(floor.by_level.size());
    scroll_->removeAllChildren();
    scroll_->setContentSize({width, std::min(height, Ph("ph_scroll").h)});
    scroll_->setInnerContainerSize({width, height});
    // Gathered over all the levels, so that one timer serves the whole floor.
    std::vector<int> all_ids;
    float top = height;
    for (const auto& [level, rows] : floor.by_level) {
      const std::vector<int> ids = IdsOf(rows);
      all_ids.insert(all_ids.end(), ids.begin(), ids.end());
      const int alive = NewlyBossData::GetBossNum(ids, scene);
      auto line = scroll_->addChild(XUI::CreateRichText({width / 2, top - kLineHeight / 2}, {width, kLineHeight}));
      RichTextUtil::ParseRichText(
          line, Format(Language::Boss::Text_13, alive > 0 ? COLORSTR::GREEN : COLORSTR::RED, level, alive), 20);
      XUI::RichTextSetCenter(line);
      top -= kLineHeight;
    }
    scroll_->jumpToTop();
    // A boss that comes back brings no message: the counts are drawn again when it does.
    const std::optional<double> back = NewlyBossData::NextBossBack(all_ids, scene);
    // The redraw comes through here again and sets the timer for the next boss to return. With
    // none waiting the handle is left empty and the chain ends.
    back_ = back ? GlobalTimerQuest().AddDelayTimer([this] { Flush(); }, *back) : Handle{};
  }

  // The free stay left in the scene, counted down; nothing without one.
  void RefreshLeftTime(const Floor& floor, int scene) {
    const FieldBossConfig* first = FirstRow(floor);
    const double free = first ? BossPage::FreeSeconds(first->calTimeType, scene) : 0;
    if (free > 0) {
      // The label runs to a moment on the server's clock, not for a length of time: 90 seconds
      // left at server time 1000 ends at 1090.
      free_.Start(TimeCtrl::GetServerTime() + free);
    } else {
      // The clock is stopped before the text is cleared, or its next tick would write the time
      // back.
      free_.Stop();
      SetRichText("rich_2", "");
    }
  }

  // At order -1 the mark lies behind the cell's contents.
  NodePtr CreateSelectEffect() override {
    const Size size = GetView()->getContentSize();
    auto mark = XUI::CreateImageView(size.Center(), ResPath::GetBigPainting("boss_bg_2"));
    return mark ? GetView()->addChild(mark, -1) : nullptr;
  }
  // Both gaining and losing the choice change the scene that OnFlush draws, so the cell is drawn
  // again either way.
  void OnSelectChange(bool) override { Flush(); }

  TempleFloorView& page_;
  CountdownLabel free_;
  Handle back_;
  std::shared_ptr<XScrollView> scroll_;  // the lines of the boss levels
};

}  // namespace

// The floors are those of the whole temple, and floor_ - 1 is an index into them; the grid gets
// copies of one page's worth.
struct TempleFloorView::Ui {
  GridScroll<ItemRender> grid;
  BossPage::LineChoice lines;
  std::vector<Floor> floors;
};

TempleFloorView::TempleFloorView() : SubView2(ViewDef("NewlyBossView#Temple#Unknown")) {
  config_tab_ = {{"new_boss_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/boss.png"};
}

TempleFloorView::~TempleFloorView() = default;

// Any link but Maya's, and no node at all, counts as the first temple.
int TempleFloorView::BossType() const {
  const ViewNode* node = GetViewDef();
  return node && node->link == "NewlyBossView#Temple#Maya" ? 6 : 5;
}

// A chosen line counts only while it belongs to the chosen floor, since the line choice may still
// hold one of the floor before. With 101 chosen among the lines of scene 100 the target is 101; on
// moving to a floor of scene 200 that does not list 101, it is 200.
int TempleFloorView::TargetScene() const {
  const Floor* floor = FindAt(ui_->floors, floor_ - 1);
  const int scene = floor ? floor->scene_id : 0;
  const std::optional<int> line = ui_->lines.SelectedScene();
  if (!line) return scene;
  const auto lines = BossPage::LineChoice::LinesOf(scene);
  return FindBy(lines, &BossPage::BossLine::scene_id, *line) ? *line : scene;
}

void TempleFloorView::LoadCallBack() {
  const Placeholder& cell = Ph("ph_item");
  ui_->grid.Create(Ph("ph_list"),
                   {.row = cell.record, .line_dis = cell.w, .direction = ScrollDir::Horizontal, .zorder = 99},
                   [this] { return std::make_unique<ItemRender>(*this); });
  ui_->grid.SetSelectCallBack([this](ItemRender& cell) {
    if (cell.GetData()) SelectFloor(cell.GetData()->number);
  });
  // Another line changes the target scene alone, so redrawing the selected cell is enough.
  ui_->lines.Create(Ph("ph_list_2"), Ph("ph_item_2"), [this] {
    if (ItemRender* cell = ui_->grid.GetSelectItem()) cell->Flush();
  });
  OnClick("img_left", [this] { ShowPage(page_ - 1); });
  OnClick("img_right", [this] { ShowPage(page_ + 1); });
  // The search ends at the first number without a node, so the buttons must be numbered without a
  // gap.
  for (int number = 1; FindNode("btn_" + std::to_string(number)); ++number) {
    OnClick("btn_" + std::to_string(number), [this, number] {
      if (number == 1) OnEnter();
    });
  }
  OnClick("layout_tip", [this] {
    using namespace Language::NewlyBoss::DescTip;
    DescTip::Instance().SetContent(BossType() == 6 ? MayaBossContent : UnknownBossContent);
  });
  AddEvent(BossData::Instance(), BossData::ONLINE_COUNT_CHANGE, [this] {
    if (IsOpen() && IsLoaded()) FlushTexts();
  });
  // A key bought from the cost's buy tip, or used up, shows in the cost line's count at once.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice&) {
    if (IsOpen() && IsLoaded()) FlushTexts();
  });
  // A kill, a refresh or the free time that the hall asked for redraws the floors on the page that shows.
  for (const auto* event : {&BossData::UPDATE_BOSS_DATA, &BossData::SCENE_LEFT_TIME}) {
    AddEvent(BossData::Instance(), *event, [this] {
      if (!IsOpen() || !IsLoaded()) return;
      // Redrawn in place and not through ShowPage, which keeps the page, the choice and the scroll
      // position.
      for (ItemRender* cell : ui_->grid.GetAllItems()) cell->Flush();
    });
  }
}

void TempleFloorView::ShowIndexCallBack(int) {
  const int type = BossType();
  const auto show = FindConfig(ModBossSceneShowConfig);
  const std::vector<int>* scenes = show ? FindIn(*show, type) : nullptr;
  if (scenes && !scenes->empty()) BossCtrl::SentOnlineCount(type);
  ui_->floors = BossData::GetTempleBossData(type);
  floor_ = ui_->floors.empty() ? 0 : 1;
  // ShowPage does nothing for the page already shown. No page is 0, so the first one is filled
  // again from the new floors.
  page_ = 0;
  ShowPage(1);
  FlushTexts();
}

void TempleFloorView::ShowPage(int page) {
  // Rounded up: 7 floors make 9 / 3 = 3 pages, the last with floor 7 alone. No floors still make
  // one page, so that an empty grid can be shown.
  const int pages = std::max(1, static_cast<int>(ui_->floors.size() + kPerPage - 1) / kPerPage);
  if (page < 1 || page > pages || page == page_) return;
  page_ = page;
  std::vector<FloorCell> cells;
  for (int n = (page - 1) * kPerPage + 1; n <= std::min<int>(page * kPerPage, ui_->floors.size()); ++n)
    cells.push_back({ui_->floors[n - 1], n});
  ui_->grid.SetDataList(cells);
  ui_->grid.JumpToTop();
  SetShown("img_left", page >= pages || page > 1);
  SetShown("img_right", page < pages);
  // Floor 5 is on page 2 at index 4 % 3 = 1. On a page without the chosen floor no cell is marked,
  // but floor_ stays: the texts and the enter button still speak of it, and turning back marks it
  // again.
  if (floor_ > (page - 1) * kPerPage && floor_ <= page * kPerPage)
    ui_->grid.ChangeToIndex((floor_ - 1) % kPerPage);
  else
    ui_->grid.CancleSelect();
}

void TempleFloorView::SelectFloor(int floor) {
  floor_ = floor;
  FlushTexts();
}

void TempleFloorView::FlushTexts() {
  const Floor* floor = FindAt(ui_->floors, floor_ - 1);
  const FieldBossConfig* row = floor ? FirstRow(*floor) : nullptr;
  SetRichText("rich_1", row ? BossPage::RequirementText(row->circle, row->level) : "", 20);
  // Only the first cost is shown, while OnEnter checks the whole list. A cost without a count is
  // taken as 0 and leaves the line empty.
  const Consume* cost = row ? FindAt(row->consumes, 0) : nullptr;
  std::string cost_text;
  if (cost && cost->count.value_or(0) > 0) {
    const auto item = ItemData::InitItemDataByCfg(*cost);
    const std::string& name = ItemData::GetItemConfig(item ? item->item_id : 0).name;
    const std::string owned = Format("  {color;%s;(%s%s)}", COLORSTR::YELLOW, Language::Common::Have,
                                     BagData::GetConsumesCount(cost->id, cost->type));
    // Text_5 takes the colour, the name and the count; the added %s takes the owned part, which is
    // already formatted.
    cost_text = Format(std::string(Language::Boss::Text_5) + "%s",
                       BagData::CheckOneConsume(*cost) ? COLORSTR::GREEN : COLORSTR::RED, name,
                       BossPage::CountText(cost->count.value_or(0)), owned);
  }
  SetRichText("rich_2", cost_text, 20);
  ui_->lines.Rebuild(floor ? floor->scene_id : 0, row && BossPage::MeetsRequirement(row->circle, row->level));
  // This comes last, as the cell takes its scene from the line choice rebuilt just above.
  if (ItemRender* cell = ui_->grid.GetSelectItem()) cell->Flush();
}

void TempleFloorView::OnEnter() {
  const Floor* floor = FindAt(ui_->floors, floor_ - 1);
  const FieldBossConfig* row = floor ? FirstRow(*floor) : nullptr;
  if (!row) return;
  // One target serves both the free time asked about and the scene entered. Free time left, or an
  // empty cost list, lets the role in without a look at the bag.
  const int target = TargetScene();
  if (BossPage::FreeSeconds(row->calTimeType, target) > 0 || row->consumes.empty() ||
      BagData::CheckConsumesCount2(row->consumes, true)) {
    BossCtrl::CSChuanSongBossScene(row->type, row->BossId, target);
  }
}

void TempleFloorView::CloseCallBack() {
  for (ItemRender* cell : ui_->grid.GetAllItems()) cell->StopCountdown();
}

}  // namespace tavo
