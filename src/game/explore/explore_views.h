// The treasure hunt's windows: the hunt window with its column of tabs, the draw page, the warehouse page, the
// full-server progress and stage records, and the item show window.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "config/client_global_cfg.h"
#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/explore/explore_data.h"
#include "game/widgets/grid_cell.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

struct ViewNode;
class ListRenderContainer;

// A tab of the hunt window: its page and its number, 1 to 4.
struct ExploreTab {
  ViewNode* view_def = nullptr;
  int index = 0;
  bool operator==(const ExploreTab&) const = default;
};

class ExploreView : public BaseView {
 public:
  ExploreView();
  ~ExploreView() override;

  // The four pages in tab order.
  static std::vector<ViewNode*> TabbarGroup();
  const std::vector<ExploreTab>& ShownTabs() const { return show_list_; }
  // "Explore#Storage" answers the warehouse tab, where drawn items fly.
  UiNodeAnswer OnGetUiNode(std::string_view name) override;

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void FlushTabbar();
  void TabbarSelectCallBack(int position);
  void OnRemindChanged(const std::string& name, int count);
  void FlushRemind(int position, std::optional<bool> flag = {});

  struct Ui;
  Built<Ui> ui_{this};
  std::vector<ExploreTab> show_list_;
  std::vector<std::unique_ptr<BaseView>> pages_;
};

// A drawn item and who drew it, as high as its text.
class WorldRecordRender : public Render<HuntRecord> {
 public:
  static std::string Line(const HuntRecord& record);

 private:
  void OnFlush(const HuntRecord& record) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// The draw page: three tiers of treasure maps, a ring of 18 showcase cells that changes every 10 s, the day's draws
// against its cap, the hunt currency, the two record lists and the noble VIP lock.
class ExploreXunbaoView : public SubView {
 public:
  static constexpr int kCells = 18;
  static constexpr double kShowSeconds = 10;
  static constexpr int kSteps[] = {1, 10, 20};

  ExploreXunbaoView();
  ~ExploreXunbaoView() override;

  void OnClickXunBaoHandler(int type);
  // The prompt of tier `tier` with `maps` held: "name:held/need", held in red below the need.
  static std::string PromptText(int tier, int64_t maps, const DmkjTable& table);
  // The day's cap: the table's and the privilege cards'.
  static int64_t DayCap();
  int LastShowGroup() const { return last_show_group_id_; }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnClickCheckBox();
  void OnBagItemChange();
  void FlushBtnPromptText();
  void FlushMoneyShow();
  void XunBaoBtnShow();
  void FlushXunBaoTimes();
  void FlushWorldRecord();
  void ChangeXunbaoShowItems();

  struct Ui;
  Built<Ui> ui_{this};
  std::optional<int64_t> treasure_map_num_;
  std::map<int, std::vector<Award>> show_cfg_;
  int last_show_group_id_ = 0;
  bool is_changing_show_ = false;
  Handle next_change_show_timer_;
  bool is_nolonger_tips_ = false;
};

// The extreme hunt page: three tiers of treasure maps, a showcase of 13 prizes by profession that changes every
// 10 s, the records, the hunt currency, the noble VIP lock, and the rare treasure's grand prize and time left.
class ExploreExtremeView : public SubView {
 public:
  static constexpr int kCells = 13;

  ExploreExtremeView();
  ~ExploreExtremeView() override;

  void OnClickXunBaoHandler(int tier);
  int LastShowGroup() const { return last_show_group_id_; }
  bool IsChangingShow() const { return is_changing_show_; }

 private:
  void OpenCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void FlushRecords();
  void FlushMoney();
  void FlushBtnPromptText();
  void ChangeXunbaoShowItems();
  void CountDown();

  struct Ui;
  Built<Ui> ui_{this};
  std::optional<int64_t> treasure_map_num_;
  bool is_nolonger_tips_ = false;
  int last_show_group_id_ = 0;
  bool is_changing_show_ = false;
  Handle next_change_show_timer_;
  Handle timer_;
};

// The rare treasure page: a wheel of eight prizes, each won once, spun with the draws the hunts earn; its records, the
// period's time left and the personal rewards for numbers of hunts.
class ExploreRareTreasureView : public SubView {
 public:
  static constexpr double kPointerRest = 27;  // degrees into a slot, clockwise

  ExploreRareTreasureView();
  ~ExploreRareTreasureView() override;

  bool IsSpinning() const;

 private:
  void OpenCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void OnRecord();
  void FlushAction(int slot);
  void FlushCellList();
  void FlushRecords();
  void FlushTexts();
  void CountDown();
  void OnStart();

  struct Ui;
  Built<Ui> ui_{this};
};

// A bag piece that the swap takes, with its choice mark.
class SwapCell : public GridCell {
 public:
  int choice = 0;  // 1 when chosen
  void SetChoice(bool chosen);

 private:
  void OnFlush(const ItemDataWrapper& item) override;
  void OnFlushEmpty() override;
};

// The equipment swap: the bag's pieces that a swap row takes, up to 25 chosen at once, what they give and their price
// in treasure points.
class ExploreSwapView : public SubView {
 public:
  static constexpr int kMostChosen = 25;
  static constexpr ItemType kSwapTypes[] = {ItemType::itDress, ItemType::itWarmBloodGodNail, ItemType::itFashion};

  ExploreSwapView();
  ~ExploreSwapView() override;

  // The cells of a grid that holds `items`: whole pages of 25, with at least one empty cell.
  static int GridCells(int items) { return (items / kMostChosen + 1) * kMostChosen; }
  int64_t NeedScore() const { return need_score_; }
  bool CanSwap() const { return can_swap_; }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void FlushGrid();
  void FlushAwardList();
  void OnTapCell(SwapCell& cell);
  void OnConfirm();

  struct Ui;
  Built<Ui> ui_{this};
  std::map<int, HuntSwap> swaps_;
  int64_t need_score_ = 0;
  std::vector<int> select_list_;
  bool can_swap_ = false;
  int chosen_ = 0;
};

// The treasure warehouse: 750 places in pages of 10 by 5, taking out, cleaning up and recycling base equipment up
// to a chosen grade, which the server keeps with the options.
class ExploreStorageView : public SubView {
 public:
  static constexpr int kPlaces = 750;
  static constexpr int kColumns = 10;
  static constexpr int kRowsPerPage = 5;

  ExploreStorageView();
  ~ExploreStorageView() override;

  // The rows of the base-equipment group, offered or not.
  static std::vector<RecycleGroup::Row> RecycleRows();
  // Those that the open-server day and the role's circle offer, in list order.
  static std::vector<RecycleGroup::Row> OfferedRows(const std::vector<RecycleGroup::Row>& rows, int day, int circle);
  // The ids of every row whose grade is at most `choice`.
  static std::set<int> RecycledIds(int choice);
  // At most `limit` of the entries whose item the ids name and that the bag would recycle.
  static std::vector<ItemSeries> RecycledSeries(std::span<const ItemDataWrapper> list, const std::set<int>& ids,
                                                int limit);
  int Choice() const { return select_index_; }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void FlushXBStorageView();
  void ShowChoice();
  void OnClickRecycle();
  void OnClickChoiceBox();
  void OnChoose(const RecycleGroup::Row& row);

  struct Ui;
  Built<Ui> ui_{this};
  int select_index_ = 1;
  std::optional<std::set<int>> item_id_list_;
};

// The full-server progress: the five stages' totals and prizes, the marks of those reached, the current stage's
// total and the role's share of it.
class ExploreProgressView : public SubView {
 public:
  ExploreProgressView();
  ~ExploreProgressView() override;

 private:
  void OpenCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;

  struct Ui;
  Built<Ui> ui_{this};
};

// The stage records: a tab a stage, listing its players while it runs and its drawn prizes after.
class ExploreTimeView : public SubView {
 public:
  ExploreTimeView();
  ~ExploreTimeView() override;

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void ReleaseCallBack() override;
  void FlushList();

  struct Ui;
  Built<Ui> ui_{this};
  int num_index_ = 1;
};

// The treasure points exchange: a tab an exchange group but the swap's, each row an item for points and, mostly, a
// consumed item.
class ExploreExchangeView : public SubView {
 public:
  static constexpr int kSwapGroup = 3;

  ExploreExchangeView();
  ~ExploreExchangeView() override;

  // The cost line of a row, or none for a row whose consumed item has no record.
  static std::optional<std::string> CostText(const HuntExchange& row);
  // Whether the points, and the bag for the consumed item, pay for the row.
  static bool CanPay(const HuntExchange& row, int64_t points);

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void ReleaseCallBack() override;
  void FlushList();

  struct Ui;
  Built<Ui> ui_{this};
  int exchange_index_ = 1;
};

// One won item, framed by the kind of win; any tap closes it.
class ItemShowView : public BaseView {
 public:
  ItemShowView();
  ~ItemShowView() override;

  void SetData(const ItemDataWrapper& item, int reward_type, bool need_check);

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;

  struct Ui;
  Built<Ui> ui_{this};
  std::optional<ItemDataWrapper> data_;
  int reward_type_ = 1;
  bool need_check_ = false;
};

}  // namespace tavo
