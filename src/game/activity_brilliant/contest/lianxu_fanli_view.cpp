/*
 * Builds three nested levels: a grid with one page for each grade, a list on each page, and a row
 * for each day. RefreshView fetches the grades, fits the grid to them and hands them over, and the
 * data then passes down through the OnFlush methods. Ui also keeps the grades, because ShowPage
 * reads the amount of the current page from them, so they must be replaced before ShowPage runs.
 * The arrows only ask the grid to change its page, and the grid's callback then updates the number
 * and the arrows.
 */
#include "game/activity_brilliant/contest/lianxu_fanli_view.h"

#include "base/format.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/contest/contest_pages_strings.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "gameui/widgets/base_grid.h"

namespace tavo {
namespace {

constexpr int kNumberZ = 300;
constexpr int kNumberTag = 300;
constexpr float kRowDis = 100;
constexpr Vec2 kFreeDaySpot{78, 32};
constexpr Vec2 kDaySpot{65, 32};
constexpr Vec2 kPayNumberSpot{365, 448};

}  // namespace

// --- A row

std::string LianxuFanliItemRender::RateText(const ThreeGradeRow& row) {
  const double rate = ActQuery::Divides(static_cast<double>(row.pay_money))
                          ? static_cast<double>(row.rebate) / static_cast<double>(row.pay_money) * 100
                          : 0;
  // The g conversion drops trailing zeros, so 45 of 300 prints 15% and not 15.000000%. The sign is
  // added outside the format, where it needs no escape.
  return Format("%.14g", rate) + "%";
}

void LianxuFanliItemRender::CreateChildCallBack() {
  number_.Create(kDaySpot, {60, 40}, ResPath::GetCommon("num_118_"));
  number_.SetGravity(NumberBarGravity::Center);
  number_.SetSpace(-10);
  number_.SetScale(0.7f);
  number_.SetAnchorPoint({0.5f, 0.5f});
  GetView()->addChild(number_.GetView(), kNumberZ, kNumberTag);
  OnClick(
      "btn_lingqu",
      [this] {
        // The data is read at the press, so the request names the row shown then. Day 3 of grade 2
        // sends 2 and 3; the free rebate of that grade sends 2 and 0.
        if (const auto& row = GetData()) {
          ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::LXFL, row->grade, row->free ? 0 : row->item_index);
        }
      },
      true);
}

void LianxuFanliItemRender::OnFlush(const ThreeGradeRow& row) {
  // Both are hidden first, since the row may have shown another state before. The branches below
  // then show exactly one of them, and the sign counts only once the rebate is reached.
  SetShown("img_stamp", false);
  SetShown("btn_lingqu", false);
  SetImage("img_day", ResPath::GetAct_73_83(row.free ? "act_80_text_2" : "act_80_text_1"));
  number_.SetNumber(row.free ? row.freeAwardDay : row.item_index);
  number_.GetView()->setPosition(row.free ? kFreeDaySpot : kDaySpot);
  SetRichText("rich_fanli_rate", Format(Language::ActivityBrilliant::LianxuFanliFormat, RateText(row), row.rebate), 25,
              COLOR3B::YELLOW);
  if (!row.RebateReached()) {
    SetShown("img_stamp", true);
    SetImage("img_stamp", ResPath::GetCommon("stamp_3"));
  } else if (row.sign == 0) {
    SetShown("btn_lingqu", true);
  } else {
    SetShown("img_stamp", true);
    SetImage("img_stamp", ResPath::GetCommon("stamp_1"));
  }
}

// --- A grade's page

void LianxuFanliRender::CreateChildCallBack() {
  const Placeholder* row = FindPh("ph_act_80_item");
  if (const Placeholder* spot = FindPh("ph_charge_list"); spot && row) {
    list_.Create(*spot, {.row = row->record, .line_dis = kRowDis, .zorder = 100});
  }
}

void LianxuFanliRender::OnFlush(const ChargeGrade& grade) {
  if (!list_.IsCreated()) return;
  list_.SetDataList(grade.grade_list);
  list_.JumpToTop();
}

// --- The page

struct LianxuFanliView::Ui {
  NumberBar pay;
  BaseGrid<LianxuFanliRender> grid;
  std::vector<ChargeGrade> grades;
};

LianxuFanliView::LianxuFanliView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

LianxuFanliView::~LianxuFanliView() = default;

// Without a grid both methods return 0, and ShowPage then hides both arrows: 0 is not above 0, nor
// below -1.
int LianxuFanliView::PageCount() const { return ui_->grid.IsCreated() ? ui_->grid.GetPageCount() : 0; }
int LianxuFanliView::CurrentPage() const { return ui_->grid.IsCreated() ? ui_->grid.GetCurPageIndex() : 0; }

void LianxuFanliView::InitView() {
  if (auto layout = FindNode("layout_lianxu_fanli")) {
    // Half the box's size is taken off the spot, so the box from {265, 428} to {465, 468} has
    // {365, 448} at its centre.
    ui_->pay.Create(kPayNumberSpot - Vec2{100, 20}, {200, 40}, ResPath::GetCommon("num_155_"));
    ui_->pay.SetGravity(NumberBarGravity::Center);
    ui_->pay.SetSpace(0);
    layout->addChild(ui_->pay.GetView(), kNumberZ, kNumberTag);
  }
  // Fetched before the grid is created, because its number of cells comes from this list.
  ui_->grades = ActChargeQueries::GetLianxuFanliList();
  const Placeholder* cell = FindPh("ph_act_grid_item");
  if (const Placeholder* spot = FindPh("ph_charge_list"); spot && cell) {
    Placeholder raised = *spot;
    raised.zorder = 10;
    ui_->grid.Create(
        raised,
        {.cell = cell->record, .cell_count = std::max(static_cast<int>(ui_->grades.size()), 1), .col = 1, .row = 1});
    ui_->grid.SetPageChangeCallBack([this](int page, int) { ShowPage(page); });
  }
  OnClick("btn_go_charge", [this] {
    ChargePageKit::OpenRecharge();
    ActivityBrilliantCtrl::CloseView(ActId());
  });
  OnClick("btn_left", [this] { TurnPage(-1); });
  OnClick("btn_right", [this] { TurnPage(1); });
}

void LianxuFanliView::TurnPage(int step) {
  if (!ui_->grid.IsCreated()) return;
  const int page = CurrentPage() + step;
  // With 3 pages, a step of 1 from page 2 gives 3 and is ignored, so the pages do not wrap round.
  if (page < 0 || page >= PageCount()) return;
  ui_->grid.ChangeToPage(page);
}

// The number of grades may change once the record comes: the grid follows it, at least one page.
void LianxuFanliView::RefreshView(const Value&) {
  ui_->grades = ActChargeQueries::GetLianxuFanliList();
  if (ui_->grid.IsCreated()) {
    ui_->grid.ExtendGrid(std::max(static_cast<int>(ui_->grades.size()), 1));
    ui_->grid.SetDataList(ui_->grades);
  }
  // Called even if the page stays the same, since its amount and the number of pages may have
  // changed.
  ShowPage(CurrentPage());
}

void LianxuFanliView::ShowPage(int page) {
  // A page outside the grades falls back to the first one. An empty list is caught on the next
  // line before it is indexed, and the number bar is then given no value.
  const size_t shown = page >= 0 && page < std::ssize(ui_->grades) ? static_cast<size_t>(page) : 0;
  ui_->pay.SetNumber(ui_->grades.empty() ? std::nullopt : std::optional<int64_t>(ui_->grades[shown].pay_money));
  SetShown("btn_left", page > 0);
  SetShown("btn_right", page < PageCount() - 1);
}

}  // namespace tavo
