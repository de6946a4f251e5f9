// A pop-up that shows up to fifteen award items of an activity in a grid; a tap on a filled cell opens the item's
// tip. It shows only: it sends nothing. Its owner flushes it with the key "all" and a table holding `show_list`.
#pragma once

#include <vector>

#include "base/value.h"
#include "config/award.h"
#include "game/common/xui_base_view.h"

namespace tavo {

class ActivityShowItem : public XuiBaseView {
 public:
  static constexpr int kCells = 15;

  ActivityShowItem();
  ~ActivityShowItem() override;

  // A missing list changes nothing; a list longer than the grid shows its first fifteen.
  void SetDataList(const Value& list);
  void SetPosition(float x, float y);
  // The items in the grid, cell 0 first; none for an empty cell.
  std::vector<std::optional<int>> ShownIds() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OnFlush(const FlushParams& params) override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
