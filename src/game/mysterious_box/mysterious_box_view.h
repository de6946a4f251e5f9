// The window of one mysterious box: its ten award slots on the rim of a rectangle, the slots already won stamped, the
// openings it allows and the key that the next one costs. An opening runs a highlight round the slots that slows
// down onto the slot won, unless the skip box is ticked.
#pragma once

#include <optional>
#include <vector>

#include "base/handle.h"
#include "game/common/base_view.h"
#include "game/common/tip_def.h"
#include "gameui/widgets/turn_wheel.h"
#include "protocolcommon/item_record.h"

namespace tavo {

struct MysteriousBoxKind;

// The highlight's run of an opening: nine stages of (duration, move interval), each begun anew at a move once its
// duration has passed; in the last it stops on the target. Ticks every 0.02 s on the game clock.
class BoxRingRun : public RingRun {
 public:
  static constexpr double kTick = 0.02;
  static constexpr int kStages = 9;
  static constexpr double kDuration[kStages] = {0, 0.8, 0.3, 0.4, 0.5, 2, 0.5, 0.4, 0};
  static constexpr double kInterval[kStages] = {0, 0.4, 0.3, 0.2, 0.1, 0.02, 0.1, 0.2, 0.3};

  BoxRingRun(int count, int from, int target) : count_(count), next_(from), target_(target) {}
  double Interval() const override { return kTick; }
  std::optional<int> Tick() override;
  bool Stopped() const override { return stopped_; }
  // Where the next run goes on from: the slot after the one it stopped on.
  int Next() const { return next_; }

 private:
  int count_;
  int next_;
  int target_;
  int stage_ = 1;
  double last_move_ = 0;
  double stage_start_ = 0;
  bool stopped_ = false;
};

class MysteriousBoxView : public BaseView {
 public:
  static constexpr double kHoldSeconds = 10;

  MysteriousBoxView();
  ~MysteriousBoxView() override;

  // The box and where its tip was opened. A box whose slots are not rolled yet asks the server to roll them.
  void SetData(const ItemDataWrapper& item, EquipTip from);
  const ItemDataWrapper& GetData() const { return data_; }

  // --- What a test reads.
  bool CanOpenBox() const { return can_open_box_; }
  bool AwaitsOpening() const { return index_list_.has_value(); }
  bool IsRolling() const;
  int SelectIndex() const { return select_index_; }
  std::optional<int> AwardIndex() const { return award_index_; }
  int HighlightedSlot() const;
  void OnOpen();
  void OnDiscard();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void OnBoxChange(const ItemDataWrapper& item);
  void StartRoll();
  void EndRoll();
  void EndWait();
  void SetOpenEnabled(bool enabled);
  void FlushLevel(const MysteriousBoxKind& kind);
  void FlushCost(const MysteriousBoxKind& kind);

  Built<Ui> ui_{this};
  ItemDataWrapper data_;
  std::optional<EquipTip> from_;
  int select_index_ = 1;
  std::optional<int> award_index_;
  bool can_open_box_ = false;
  bool skip_ = false;
  std::optional<std::vector<int>> index_list_;  // the box's state when an opening was sent, while it is awaited
  int consume_id_ = 0;
  Handle hold_timer_;
};

}  // namespace tavo
