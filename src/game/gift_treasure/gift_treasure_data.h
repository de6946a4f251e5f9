// The gift treasure: every full `payMoney` of gold recharged in all earns a draw, and a draw adds one entry of an
// attribute pool to the role's drawn list, up to `maxAttrCount`. The server rolls; the client keeps its last state.
#pragma once

#include <optional>
#include <vector>

#include "base/event.h"
#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

struct GiftTreasureEntry;
struct SCGiftTreasureDraw;

namespace RemindName {
inline constexpr char GiftTreasure[] = "GiftTreasure";
}  // namespace RemindName

class GiftTreasureData : public BaseData, public Singleton<GiftTreasureData> {
 public:
  static constexpr Event<> DATA_CHANGE{"data_change"};

  GiftTreasureData();

  void SetData(const SCGiftTreasureDraw& message);
  int64_t GetTimes() const { return times_; }
  // The drawn entry ids in the server's order; none before the first message.
  const std::optional<std::vector<int>>& GetAttrList() const { return attr_list_; }
  // The entry that the last message added, 0 when it added none. The window takes it.
  int TakeAddIndex() { return std::exchange(add_index_, 0); }
  int GetAddIndex() const { return add_index_; }
  int GetRemindIndex() const;
  // Whether the draw button works: a draw is left and the list is not full.
  bool CanDraw() const;

  // The pool entry at position `id` (from 1); null when none.
  static const GiftTreasureEntry* Entry(int id);
  // The entry whose `indx` is `indx`; null when none.
  static const GiftTreasureEntry* EntryByIndx(int indx);
  // The entries shown on an open-server day: that day's group, else the group of day 0, else none.
  static std::vector<const GiftTreasureEntry*> ShownSet(int open_day);

 private:
  int64_t times_ = 0;
  int64_t left_count_ = 0;
  std::optional<std::vector<int>> attr_list_;
  int add_index_ = 0;
};

}  // namespace tavo
