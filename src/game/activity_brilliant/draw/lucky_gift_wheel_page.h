// The lucky gift wheel of act 25: eight gifts round a pointer that spins lap by lap, slower each lap, and stops on the
// won gift; beside it a small shop of discounted goods that the server deals out and refreshes after a period, or at
// once for gold. It offers the skip, not the automatic draw.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/activity_brilliant/draw/act_turnble_base_view.h"

namespace tavo {

class LapSpin;

// A shop slot: the configured goods, whether bought, and where it is.
struct LuckyShopRow {
  Value item;  // null for an empty slot
  std::optional<int> sign;
  int items_index = 0;
  std::optional<int> server_index;
};

class Act_25_View : public ActTurnbleBaseView {
 public:
  static constexpr int kGifts = 8;
  static constexpr double kWait = 3;
  static constexpr double kFlushPeriod = 1;

  Act_25_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_25_View() override;

  void OnClickTurntableHandler() override;
  void OnClickLuckyHandler(int index);
  // The dealt slots up to `most` rows, unbought before bought.
  static std::vector<LuckyShopRow> ShopRows(const Value& config, const Value& data);
  // The pointer's spin, shared by every page: its angle carries over from one spin to the next.
  static LapSpin& Spin();
  bool IsSpinning() const;
  int ShopRowCount() const;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void StopDrawAnimation() override;
  void OnDrawEnded() override;
  void CreateLuckyGiftMoveTimer(std::optional<int> stop_slot);
  void UpdateLuckyGiftTimer();
  void DeleteLuckyGiftMoveTimer();
  void UpdateNextLuckyFlushTime();
  int64_t DrawsLeft() const;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
