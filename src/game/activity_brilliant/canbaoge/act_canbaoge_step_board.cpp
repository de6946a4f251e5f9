/*
 * Lays reward cells along the kFloor path in a scroll view one floor high and walks an arrow over
 * them. SetDataList sizes the content and spreads the making of cells over frames. SetArrowStep
 * sets the target step_; ArrowMove then advances cur_step_ cell by cell, by actions within a floor
 * and by a timer between floors, until ArrowMoveEnd settles arrow and view on the target. Steps
 * count from 1, data_list_ from 0.
 */
#include "game/activity_brilliant/canbaoge/act_canbaoge_step_board.h"

#include <algorithm>

#include "base/clock.h"
#include "base/timer_quest.h"
#include "engine/action.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/item/base_cell.h"

namespace tavo {
namespace {

constexpr int kCuriosityItem = 3989;  // a cell of curiosity points
constexpr int kSecretItem = 3990;     // a cell of secret points
constexpr double kHopSeconds = 0.21;
constexpr double kHopPause = 0.05;
constexpr double kSlowestSpeed = 0.27;
constexpr int kArrowZ = 200;
constexpr double kFrameShare = 0.012;  // of a frame's time, for making cells

// The floor's path: cell f of a floor at (row, col).
constexpr ActCanbaogeStepBoard::RowCol kFloor[] = {
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 7},
    {3, 7}, {3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {4, 1},
};

ItemDataWrapper CellItem(const Value& cell) {
  const std::string& kind = cell["string"].AsString();
  const int item_id = kind == "curiositiesScore" ? kCuriosityItem
                      : kind == "secretScore"    ? kSecretItem
                                                 : cell["id"].AsInt();
  return {.item_id = item_id, .num = cell["count"].AsInt64(), .is_bind = cell["bind"].AsInt()};
}

}  // namespace

ActCanbaogeStepBoard::ActCanbaogeStepBoard(Vec2 position, Size size) : view_(XScrollView::create(ScrollDir::Vertical)) {
  view_->setContentSize({size.width, one_layer_h});
  view_->setPosition(position);
  view_->setAnchorPoint({0.5F, 0.5F});
  // Touch and bounce are off, so that the view moves only through JumpTolayer.
  view_->setTouchEnabled(false);
  view_->setBounceEnabled(false);
}

ActCanbaogeStepBoard::~ActCanbaogeStepBoard() {
  // The callbacks of both timers capture this, so they are stopped before the board goes.
  move_timer_.Cancel();
  create_rewards_task_.Cancel();
  if (view_) view_->removeFromParent();
}

void ActCanbaogeStepBoard::AddTo(const NodePtr& parent, int z) {
  if (parent) parent->addChild(view_, z);
}

int ActCanbaogeStepBoard::GetLayer(int step) { return step <= 0 ? 0 : (step - 1) / layer_item_num + 1; }

ActCanbaogeStepBoard::RowCol ActCanbaogeStepBoard::GetRowCol(int step) {
  if (step <= 0) return {};
  return kFloor[(step - 1) % layer_item_num];
}

Vec2 ActCanbaogeStepBoard::GetPosByRowCol(int row, int col) {
  return {(static_cast<float>(col) - 1) * item_w + item_w / 2,
          (static_cast<float>(row) - 1) * (item_h + row_interval) + item_h / 2};
}

// Floors stack by raising the row: step 17 becomes row 5, column 1, so y = 4 * 79 + 39 = 355, one
// floor (316) above step 1.
Vec2 ActCanbaogeStepBoard::GetPosByStep(int step) {
  if (step <= 0) return GetPosByRowCol(0, 1);
  const RowCol place = GetRowCol(step);
  return GetPosByRowCol(place.row + layer_row * (GetLayer(step) - 1), place.col);
}

void ActCanbaogeStepBoard::SetDataList(std::vector<Value> list) {
  data_list_ = std::move(list);
  rewards_.clear();
  // Rounded up, with at least one floor: 20 cells make 2 floors of 4 rows, a content height of 8 *
  // 78 + 7 = 631.
  const int floors = (static_cast<int>(data_list_.size()) + layer_item_num - 1) / layer_item_num;
  const int rows = std::max(floors, 1) * layer_row;
  view_->setInnerContainerSize({layer_col * item_w, rows * item_h + (rows - 1) * row_interval});
  // The floor that the arrow is to stand on first, then the rest, as much a frame as its share of time allows.
  const int target = std::max(step_, 1);
  int first = target - ((target - 1) % layer_item_num);
  if (first > static_cast<int>(data_list_.size())) first = 1;
  CreateCells(first);
  create_rewards_task_ = GlobalTimerQuest().AddRunQuest(
      [this] {
        CreateCells(1);
        if (CellCount() >= static_cast<int>(data_list_.size())) create_rewards_task_.Cancel();
      },
      0);
  JumpTolayer(cur_layer_);
}

void ActCanbaogeStepBoard::CreateCells(int first) {
  int made = 0;
  for (int s = first; s <= static_cast<int>(data_list_.size()); ++s) {
    if (rewards_.contains(s)) continue;
    // While cells are missing, a call makes at least one even when the frame's time is spent, so
    // the work always advances.
    if (made > 0 && Clock::FrameSpent(kFrameShare)) return;
    auto cell = std::make_unique<BaseCell>();
    cell->SetData(CellItem(data_list_[static_cast<size_t>(s - 1)]));
    cell->SetIndex(s - 1);
    cell->SetAnchorPoint({0.5F, 0.5F});
    cell->SetPosition(GetPosByStep(s));
    view_->addChild(cell->GetView());
    rewards_[s] = std::move(cell);
    ++made;
  }
}

void ActCanbaogeStepBoard::SetArrowNode(const NodePtr& node) {
  if (arrow_ || !node) return;
  arrow_ = node;
  arrow_->setName("arrow");
  view_->addChild(arrow_, kArrowZ);
  arrow_->setVisible(false);
}

// The target and the callback are replaced before the check for a walk under way. The walk reads
// step_ at every hop, so it carries on to the new target, and the earlier callback is dropped.
// Without animation a walk is broken off and the arrow set on the target at once.
bool ActCanbaogeStepBoard::SetArrowStep(int step, bool animate, std::function<void()> on_end) {
  if (step == step_) return false;
  last_step_ = step_;
  step_ = step;
  move_end_callback_ = std::move(on_end);
  if (!animate) {
    ArrowMoveEnd();
  } else {
    if (!ArrowCanMove()) return false;
    arrow_move_speed_ = 1;
    ArrowMove();
  }
  return true;
}

void ActCanbaogeStepBoard::ArrowMove() {
  if (!arrow_) return ArrowMoveEnd();
  arrow_->setVisible(cur_step_ > 0);
  const int next = cur_step_ + 1;
  // Also ends a walk whose target lies behind: at cell 10 with target 3, 11 > 3 puts the arrow
  // straight on 3.
  if (next > step_) return ArrowMoveEnd();
  // The floor scrolls first and the hop waits for it. JumpTolayer sets cur_layer_ at once, so
  // after the wait the move from 16 to 17 passes this test.
  if (GetLayer(next) != cur_layer_) {
    move_arrow_state_ = MOVE_ARROW_STATE::MOVE_LAYER;
    JumpTolayer(GetLayer(next), kLayerSeconds);
    move_timer_ = GlobalTimerQuest().AddDelayTimer([this] { ArrowMove(); }, kLayerSeconds);
    return;
  }
  move_arrow_state_ = MOVE_ARROW_STATE::MOVE_ARROW;
  // A factor on the hop's duration, so smaller is faster: 0.5 on the first hop, then held at 0.27,
  // which gives 0.105 s and then about 0.057 s, besides the pause.
  arrow_move_speed_ = std::max(arrow_move_speed_ / 2, kSlowestSpeed);
  arrow_->runAction(
      Sequence(MoveTo(kHopSeconds * arrow_move_speed_, GetPosByStep(next)), Delay(kHopPause), Call([this] {
                 ++cur_step_;
                 ArrowMove();
               })));
}

void ActCanbaogeStepBoard::ArrowMoveEnd() {
  move_timer_.Cancel();
  if (arrow_) {
    arrow_->stopAllActions();
    arrow_->setPosition(GetPosByStep(step_));
  }
  JumpTolayer(std::max(GetLayer(step_), 1));
  cur_step_ = step_;
  if (arrow_) arrow_->setVisible(cur_step_ > 0);
  if (const auto on_end = std::move(move_end_callback_)) on_end();
  move_end_callback_ = {};
  move_arrow_state_ = MOVE_ARROW_STATE::MOVE_END;
}

// Higher floors lie further up the content, so it is shifted down: floor 3 gives y = -632. The
// floor is held to at least 1, as step 0 has floor 0.
void ActCanbaogeStepBoard::JumpTolayer(int layer, double seconds) {
  cur_layer_ = std::max(layer, 1);
  const float y = -static_cast<float>(cur_layer_ - 1) * one_layer_h;
  if (seconds > 0) return view_->scrollToPositionY(y, static_cast<float>(seconds), false);
  view_->jumpToPosition({0, y});
}

}  // namespace tavo
