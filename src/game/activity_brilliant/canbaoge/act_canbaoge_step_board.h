// The treasure pavilion's board: reward cells that climb floor by floor, sixteen to a floor along a path that runs
// right, up, left and up again, one floor in view at a time, and an arrow that walks from cell to cell.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/value.h"
#include "engine/node.h"

namespace tavo {

class BaseCell;
class XScrollView;

class ActCanbaogeStepBoard {
 public:
  enum class MOVE_ARROW_STATE { MOVE_END = 0, MOVE_ARROW = 1, MOVE_LAYER = 2 };
  static constexpr int layer_row = 4;
  static constexpr int layer_col = 7;
  static constexpr int layer_item_num = 16;
  static constexpr float item_w = 77;
  static constexpr float item_h = 78;
  static constexpr float row_interval = 1;
  static constexpr float one_layer_h = layer_row * item_h + layer_row * row_interval;  // 316
  static constexpr double kLayerSeconds = 0.88;

  struct RowCol {
    int row = 0;  // from the bottom, 1 to 4
    int col = 0;  // from the left, 1 to 7
  };

  ActCanbaogeStepBoard(Vec2 position, Size size);
  ~ActCanbaogeStepBoard();

  void AddTo(const NodePtr& parent, int z);
  void SetDataList(std::vector<Value> list);
  void SetArrowNode(const NodePtr& node);
  const NodePtr& GetArrow() const { return arrow_; }
  bool ArrowCanMove() const { return move_arrow_state_ == MOVE_ARROW_STATE::MOVE_END; }
  // False when the step is the target already, or a walk goes on (it carries on to the new target).
  bool SetArrowStep(int step, bool animate, std::function<void()> on_end = {});

  // The floor of a cell, from 1; 0 for step 0.
  static int GetLayer(int step);
  // The cell's place on its floor.
  static RowCol GetRowCol(int step);
  // The centre of a cell in the board's content, from its bottom; just below cell 1 for step 0.
  static Vec2 GetPosByStep(int step);
  static Vec2 GetPosByRowCol(int row, int col);

  int CurStep() const { return cur_step_; }
  int CellCount() const { return static_cast<int>(rewards_.size()); }

 private:
  void ArrowMove();
  void ArrowMoveEnd();
  void JumpTolayer(int layer, double seconds = 0);
  void CreateCells(int first);

  std::shared_ptr<XScrollView> view_;
  NodePtr arrow_;
  std::vector<Value> data_list_;
  std::map<int, std::unique_ptr<BaseCell>> rewards_;
  int step_ = -1;
  int last_step_ = -1;
  int cur_step_ = -1;
  int cur_layer_ = 1;
  MOVE_ARROW_STATE move_arrow_state_ = MOVE_ARROW_STATE::MOVE_END;
  double arrow_move_speed_ = 1;
  std::function<void()> move_end_callback_;
  Handle move_timer_;
  Handle create_rewards_task_;
};

}  // namespace tavo
