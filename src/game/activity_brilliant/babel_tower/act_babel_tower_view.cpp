/*
 * Builds the tower's cells, stamps, highlight, clock and record list in InitView, then keeps them
 * in step with the server's data. RefreshView reads the level anew and passes it through
 * current_index_ to the highlight, the stamps and the level number. Draws only send requests;
 * nothing here raises the level itself. A run of draws is one repeating timer whose handle doubles
 * as the running flag, with draw_count_ counting its steps.
 */
#include "game/activity_brilliant/babel_tower/act_babel_tower_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_button.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/record_list.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr int kPlaceholderItem = 522;  // shown where a row lacks a prize
constexpr float kCostIconScale = 0.35F;
constexpr float kHighlightGrow = 5;
constexpr int kStampZ = 200;  // over every cell of the tower

// The tower narrows by one cell a row: row 1 has 6 cells, row 3 has 4 and row 6 has 1. Rows and
// cells count from 1 here and in the placeholder names, but from 0 in the vectors and the
// configured prizes.
int CellsOfRow(int row) { return ActBabelTowerView::kRows + 1 - row; }
std::string CellName(int row, int cell) { return Format("ph_tower_cell_%d_%d", row, cell); }
std::optional<int> EffectOf(const Value& prize) {
  return prize.Has("effectId") ? std::optional(prize["effectId"].AsInt()) : std::nullopt;
}

}  // namespace

struct ActBabelTowerView::Ui {
  // Only cells with a placeholder are stored, so a position in the inner vector is the cell's
  // number less one only while the layout has them all.
  std::vector<std::vector<std::unique_ptr<ActBaseCell>>> tower_cell_list;  // by row, then cell
  std::vector<NodePtr> obtain_img_list;                                    // by row; null for a row without one
  NodePtr select_effect;
  NumberBar tower_level_num;
  RecordList draw_record_list;
  Handle tower_spare_time;
  Handle auto_draw_time_quest;
};

ActBabelTowerView::ActBabelTowerView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // InitView and RefreshView use ui_ without a check, so it is made in the initialiser list,
  // before loading starts.
  LoadView();
}

ActBabelTowerView::~ActBabelTowerView() = default;

// Level 0 gives row 1 and level 9 gives row 6, so the result less one always fits the row vectors.
int ActBabelTowerView::RowOfLevel(int level) { return std::clamp(level, 1, kRows); }

bool ActBabelTowerView::IsRunning() const { return static_cast<bool>(ui_->auto_draw_time_quest); }

void ActBabelTowerView::InitView() {
  current_index_ = ActShopQueries::GetTowerLevel();
  const Value& rows = ActQuery::ConfigOf(ActNum(ACT_ID::TTT))["showList"];
  // Without a configuration the cells are still made, with their background but no item, so the
  // tower keeps its shape.
  const bool configured = GetActCfg() && !rows.IsNull();
  const NodePtr tower = Get("layout_act_babel_tower");
  ui_->tower_cell_list.resize(kRows);
  ui_->obtain_img_list.resize(kRows);
  for (int r = 1; r <= kRows; ++r) {
    const Value& prizes = rows[static_cast<size_t>(r - 1)];
    std::optional<int> special;
    for (int c = 1; c <= CellsOfRow(r); ++c) {
      const Placeholder* spot = FindPh(CellName(r, c));
      if (!spot) continue;
      auto cell = std::make_unique<ActBaseCell>(*spot);
      // Six rows must stand in the page's height: a cell takes the size of its placeholder.
      if (spot->w > 0) cell->GetView()->setScale(spot->w / BaseCell::SIZE);
      cell->SetCellBg(ResPath::GetActivityBrilliant("act_cell"));
      if (configured) {
        const Value& prize = prizes[static_cast<size_t>(c - 1)];
        if (prize.IsTable()) {
          ItemDataWrapper item{.item_id = prize["id"].AsInt(),
                               .num = prize["count"].AsInt64(),
                               .is_bind = prize["bind"].AsInt(),
                               .effectId = EffectOf(prize)};
          cell->SetData(item);
          // With several special prizes in a row, the last one takes the stamp.
          if (prize["isspecial"].AsInt() > 0) special = c;
        } else {
          cell->SetData(ItemDataWrapper{.item_id = kPlaceholderItem, .num = 1, .is_bind = 1});
        }
      }
      ui_->tower_cell_list[static_cast<size_t>(r - 1)].push_back(std::move(cell));
    }
    if (special && tower) {
      const Placeholder& spot = Ph(CellName(r, *special));
      auto stamp = XUI::CreateImageView({spot.x, spot.y}, ResPath::GetCommon("stamp_18"));
      if (stamp) spot.Add(stamp, kStampZ);
      ui_->obtain_img_list[static_cast<size_t>(r - 1)] = stamp;
    }
  }
  ui_->tower_spare_time = GlobalTimerQuest().AddRunQuest([this] { ShowSpareTime(); }, 1);
  ShowSpareTime();
  MoveHighlight();
  if (const Placeholder* spot = FindPh("ph_64_records_list")) {
    ui_->draw_record_list.Create(*spot, {.font_size = 18});
    ui_->draw_record_list.SetFormatter([](const RecordRow& record) {
      const int item_id = static_cast<int>(record.Int(1));
      return RecordList::NameMarkAndWords(record.Field(0), Text::Text11) + ItemData::GetItemNameRich(item_id, 18);
    });
  }
  if (const Placeholder* spot = FindPh("ph_tower_num")) {
    ui_->tower_level_num.Create(*spot, ResPath::GetCommon("num_214_"), NumberBarGravity::Center);
  }
}

void ActBabelTowerView::AddActCommonClickEventListener() {
  OnClick(
      "btn_draw_one", [this] { OnDrawOne(); }, false);
  OnClick(
      "btn_draw_ten", [this] { OnDrawTen(); }, false);
}

void ActBabelTowerView::ShowSpareTime() {
  const ActivityBrilliantCfg* cfg = GetActCfg();
  if (!cfg) return;
  SetText("lbl_64_surplus_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime()));
}

// The window tells the time left every second while the page shows; the page keeps its own clock.
bool ActBabelTowerView::UpdateSpareTime(int64_t) {
  ShowSpareTime();
  return true;
}

// The level is read again before MoveHighlight, RefreshNextLevel and the number, which all rest on
// current_index_. The number shows the level as it is, while the highlight holds it to the top
// row: level 8 reads 8 with row 6 marked.
void ActBabelTowerView::RefreshView(const Value&) {
  const int64_t cost = ActShopQueries::GetTowerDrawCost();
  SetText("lbl_draw_one_cost", std::to_string(cost));
  SetText("lbl_draw_ten_cost", std::to_string(cost * kRunLength));
  for (const char* icon : {"img_one_cost", "img_ten_cost"}) {
    SetImage(icon, ShopData::GetMoneyTypeIcon(MoneyType::Yuanbao));
    Get(icon)->setScale(kCostIconScale);
  }
  current_index_ = ActShopQueries::GetTowerLevel();
  MoveHighlight();
  const std::string& records = ActivityBrilliantData::GetActData(ACT_ID::TTT)["draw_record"].AsString();
  ui_->draw_record_list.SetText(records);
  RefreshNextLevel();
  ui_->tower_level_num.SetNumber(current_index_);
}

// One step of a draw: up to ten requests in a run, each at the level the store knows then; the eleventh ends it.
void ActBabelTowerView::DrawStep() {
  ++draw_count_;
  if (draw_count_ > kRunLength) {
    ui_->auto_draw_time_quest.Cancel();
    draw_count_ = 0;
    return;
  }
  // Read again for each request, since the answer to an earlier draw may have changed the level
  // meanwhile.
  current_index_ = ActShopQueries::GetTowerLevel();
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::TTT, current_index_);
}

// A single draw during a run sends its own request and leaves the run's count alone.
void ActBabelTowerView::OnDrawOne() {
  if (IsRunning()) {
    current_index_ = ActShopQueries::GetTowerLevel();
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::TTT, current_index_);
    return;
  }
  DrawStep();
  // DrawStep counted this draw as 1; left standing, that would make the next run end after nine
  // requests.
  draw_count_ = 0;
}

void ActBabelTowerView::OnDrawTen() {
  // A second timer would step the same count, and its handle would replace the one that IsRunning
  // and DrawStep use.
  if (IsRunning()) return;
  ui_->auto_draw_time_quest = GlobalTimerQuest().AddRunQuest([this] { DrawStep(); }, kRunTick);
}

// The frame spans the row from its first cell to its last. With cells 80 wide centred at x 100 and
// 500, its centre is 300 and its width 400 + 80 + 5 = 485. In row 6 both ends are the same cell,
// so the width is that cell's plus 5. If either placeholder is missing, the frame stays as it was.
void ActBabelTowerView::MoveHighlight() {
  const int row = RowOfLevel(current_index_);
  const Placeholder* first = FindPh(CellName(row, 1));
  const Placeholder* last = FindPh(CellName(row, CellsOfRow(row)));
  if (!first || !last) return;
  const Vec2 centre{(first->x + last->x) / 2, (first->y + last->y) / 2};
  const Size size{last->x - first->x + first->w + kHighlightGrow, first->h + kHighlightGrow};
  // Made once, then only moved and resized. It stays under the node it was first added to, so the
  // rows' placeholders have to share one coordinate space.
  if (!ui_->select_effect) {
    ui_->select_effect = XUI::CreateImageViewScale9(centre, size, ResPath::GetCommon("img9_109"));
    if (ui_->select_effect) first->Add(ui_->select_effect, 15);
  }
  if (!ui_->select_effect) return;
  ui_->select_effect->setPosition(centre);
  ui_->select_effect->setContentSize(size);
}

// The special prizes of the rows below the level are obtained.
void ActBabelTowerView::RefreshNextLevel() {
  for (int r = 1; r <= kRows; ++r) {
    const NodePtr& stamp = ui_->obtain_img_list[static_cast<size_t>(r - 1)];
    // The cast also passes over rows whose stamp is null. At level 3, rows 1 and 2 take stamp_17
    // and rows 3 to 6 take stamp_18.
    if (auto image = std::dynamic_pointer_cast<XImage>(stamp)) {
      image->loadTexture(ResPath::GetCommon(r < RowOfLevel(current_index_) ? "stamp_17" : "stamp_18"));
    }
  }
}

}  // namespace tavo
