// The ranking window: four rankings as tabs of one page, the first three as portraits, the rest in a list, and the
// main role's own place.
#pragma once

#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

struct RankingRow;

class RankingListPage : public SubView2 {
 public:
  RankingListPage();

  // The tab shown, 1 to 4.
  int CurrentIndex() const { return current_index_; }
  // The rows of the list: places 4 and below that hold a real entry.
  static std::vector<RankingRow> ListRows(int type);
  // Opens the role menu on a row, unless it is the main role's.
  static void OpenRoleMenu(const RankingRow& row);
  // The window's tab `tab` (1 to 4) tapped: the page shows that ranking at once from what is stored, and asks for it.
  void SelectTabCallback(int tab);
  // The tab of the page definition that is open, 1 to 4.
  static int OpenTab();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void FlushRanking();
  void FlushRoleDisplay();
  void OnClickRoleTipsHandler(int place);

  Built<Ui> ui_{this};
  int current_index_ = 1;
};

class RankingListView : public BaseView {
 public:
  RankingListView();
  ~RankingListView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  RankingListPage page_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
