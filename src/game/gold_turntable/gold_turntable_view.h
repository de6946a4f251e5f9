// The gold turntable of activity 33: a pointer over ten prize slots, draws of one, ten or fifty (a run of single
// draws, one a spin, or all at once when the animation is skipped), the rewards for draw counts, the jackpot, the cost
// of a draw, the time left and the world's wins, in rows as high as their text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/value.h"
#include "config/award.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/common/base_view.h"
#include "game/widgets/record_list.h"
#include "gameui/widgets/base_render.h"
#include "protocolcommon/item_record.h"

namespace tavo {

// A slot of the wheel, an entry of `award_1`: a share slot has its `percent`, a fraction.
struct TurntableSlot {
  Award award;
  std::optional<double> percent;
  void Read(TableReader& r);
};

// A reward for a number of draws, with its claim mark.
struct TurntableCountRow {
  int act_id = 0;
  int index = 0;  // its place in `add_tms_award`, from 1
  int sign = 0;   // 1 once claimed
  int64_t draw_num = 0;
  int64_t count = 0;  // the draws it needs
  std::vector<Award> awards;
};

// What the window reads of activity 33.
namespace GoldTurntable {
inline constexpr int kSlots = 10;
// The ten slots; none without a configuration.
std::vector<TurntableSlot> Slots();
// Unclaimed first, then by place; none without a configuration.
std::vector<TurntableCountRow> RewardRows();
// The world's wins {name, slot, award, amount}, newest first.
std::vector<RecordRow> Records();
// The share of a slot, percent × 100 in the shortest form, with "%".
std::string PercentText(double percent);
// The item that shows an award: the item itself, or the virtual item of its type; none where its type has none.
std::optional<ItemDataWrapper> SlotItem(const Award& award);
}  // namespace GoldTurntable

// The line of a win as the window writes it, with the configured count.
class WorldRecordTurntableRender {
 public:
  static std::optional<std::string> LineOf(const RecordRow& record);
};

// A world record's row, as high as its text: a share slot's win shows the amount won.
class TurnItemRender {
 public:
  static constexpr float DefH = 20;
  // None where the configuration, the slot or its item is missing: the row stays as it was.
  static std::optional<std::string> ParseContent(const RecordRow& record);
};

// The list of world records whose rows take the height of their wrapped text.
class AutoHeightListView {
 public:
  void Create(const Placeholder& spot);
  void SetDataList(std::vector<RecordRow> records);
  void JumpToTop(bool need_refresh);
  size_t GetCount() const { return list_.GetRecords().size(); }
  RecordList& GetList() { return list_; }

 private:
  RecordList list_;
  // What each row shows, and showed before: a row whose record cannot be drawn keeps its line.
  std::vector<std::string> shown_, previous_;
};

class TurntableItemRender : public Render<TurntableCountRow> {
 public:
  void OnClickLingqu();

 private:
  void CreateChildCallBack() override;
  void OnFlush(const TurntableCountRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  std::unique_ptr<class ActBaseCell> cell_;
};

class GoldTurntableView : public BaseView {
 public:
  static constexpr double kPressInterval = 0.5;
  static constexpr double kSpinSeconds = 1.2;
  static constexpr double kRadius = 165;

  GoldTurntableView();
  ~GoldTurntableView() override;

  void OnClickGoldTurntableHandler();
  void OnClickGoldTurntableTenHandler();
  void OnClickGoldTurntableFifTenHandler();
  void OnClickTSAutoUse();
  void ButtonTenSetEnabled(bool enabled);
  void ButtonFifTenSetEnabled(bool enabled);
  void FlushWorldRecord();
  void UpdateSpareTime();

  // For the tests and the driver.
  bool IsSkipTicked() const;
  bool IsSpinning() const;
  bool IsWaiting() const { return waiting_; }
  int RunSize() const { return run_size_; }
  double PointerRotation() const;
  // The centre of slot i's cell on the window, once it is loaded.
  Vec2 SlotCentre(int slot) const;
  // Where the pointer stops for slot i (1 to 10): 18 degrees clockwise from straight up, 36 degrees a slot.
  static double SlotAngle(int slot) { return 18 + 36.0 * (slot - 1); }
  // Where slot i's cell stands from the pointer: 165·cos(70° − 36°·(i − 1)) across and 165·sin(72° − 36°·(i − 1)) up,
  // which sets each cell a little left of the ray the pointer stops on.
  static Vec2 SlotOffset(int slot);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void CreateSlots();
  void FlushJackpot();
  void SetDrawEnabled(bool enabled);
  void StartRun(int size);
  void SendDraw();
  void OnResult(const Value& result);
  void Spin(int slot);
  void OnSpinEnd();
  void EndRun();
  bool HasConfig() const;

  Built<Ui> ui_{this};
  // A run of ten or fifty draws: its size (0 without one) and the draws sent for it, the one out included.
  int run_size_ = 0;
  int run_sent_ = 0;
  // An animated draw was sent and its result has not come.
  bool waiting_ = false;
  static inline double last_press_ = -1;
  std::vector<Handle> close_draws_;
};

}  // namespace tavo
