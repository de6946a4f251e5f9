// A level table: row L describes level L (or the step that reaches it), so level 0 has no row, the next step of a
// slot at level L is row L + 1, and the top is the number of rows. A row may carry `opensvrday`, the open-server day
// from which it may be used; until then the next step counts as absent and the slot as at its top.
//
//   const LevelRows rows(cfg.levels, OtherData::GetOpenServerDays());
//   const StrongRow* next = rows.Next(level);  // null at the top and while the day has not come
//   ui_->panel.Show({.level = level, .top_level = rows.Top(), ...});
#pragma once

#include <optional>
#include <span>

namespace tavo {

// A row without an open day, or with one of at most 1, is always open; any other from that open-server day on.
constexpr bool IsOpenDayReached(std::optional<int> opensvrday, int open_server_days) {
  return !opensvrday || *opensvrday <= 1 || *opensvrday <= open_server_days;
}

// The open day of a row that has the field, either as a number or as an optional one; none for other rows.
template <class Row>
std::optional<int> OpenDayOf(const Row& row) {
  if constexpr (requires { row.opensvrday; }) {
    return row.opensvrday;
  } else {
    return std::nullopt;
  }
}

template <class Row>
class LevelRows {
 public:
  // `rows` must outlive this; it is usually a table's shared rows.
  LevelRows(std::span<const Row> rows, int open_server_days) : rows_(rows), today_(open_server_days) {}

  // Row `level` whatever its open day; null at 0 and beyond the table.
  const Row* At(int level) const {
    return level >= 1 && level <= static_cast<int>(rows_.size()) ? &rows_[level - 1] : nullptr;
  }
  // Row `level` once its day has come.
  const Row* Open(int level) const {
    const Row* row = At(level);
    return row && IsOpenDayReached(OpenDayOf(*row), today_) ? row : nullptr;
  }
  // The step after `level`: row level + 1 when it exists and its day has come.
  const Row* Next(int level) const { return Open(level + 1); }
  // The level of the last row.
  int Top() const { return static_cast<int>(rows_.size()); }
  // No step is open after `level`: the table ends, or the next row's day has not come.
  bool IsTop(int level) const { return !Next(level); }

 private:
  std::span<const Row> rows_;
  int today_;
};

template <class Container>
LevelRows(const Container&, int) -> LevelRows<typename Container::value_type>;

}  // namespace tavo
