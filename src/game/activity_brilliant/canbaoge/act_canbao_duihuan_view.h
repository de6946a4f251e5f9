// The treasure pavilion's exchange window: two tabs, curiosity points and secret points, each a list of items for a
// price in its points with the player's and the server's limits, and the server's records of exchanges.
#pragma once

#include <vector>

#include "game/common/base_view.h"

namespace tavo {

// An exchange row: the tab (1 curiosity, 2 secret), the item for the role's profession and sex, and its price.
struct CanbaoExchangeRow {
  int index = 0;
  int item_id = 0;
  int64_t num = 0;
  int is_bind = 0;
  int64_t score = 0;
  int id = 0;
};

class ActCanbaoDuihuanView : public BaseView {
 public:
  ActCanbaoDuihuanView();
  ~ActCanbaoDuihuanView() override;

  // The rows of a tab for a profession and sex; a missing award entry gives the row's first.
  static std::vector<CanbaoExchangeRow> RowsOf(int tab, int prof, int sex);
  // The line of one limit: its caption, then the count in red once it reached the limit, else green.
  static std::string LimitText(const char* caption, int count, int limit);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
