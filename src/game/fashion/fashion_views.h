// The appearance window: one wardrobe page for fashions, illusion weapons and zhenqi, the title page and the wing
// preview of the wing feature; the title tip and the new-title window.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "config/client_global_cfg.h"
#include "config/fashion_cfg.h"
#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/title/title_data.h"
#include "protocolcommon/item_type.h"

namespace tavo {

class FashionPossessionView;
class FashionTitleView;
class FashionZhenQiView;
class FashionResolveView;
class FashionExchangeView;

class FashionView : public BaseView {
 public:
  FashionView();
  ~FashionView();

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  std::unique_ptr<FashionPossessionView> possession_;
  std::unique_ptr<FashionZhenQiView> zhenqi_;
  std::unique_ptr<FashionResolveView> resolve_;
  std::unique_ptr<FashionExchangeView> exchange_;
  std::unique_ptr<FashionTitleView> title_;
};

// A cell of the wardrobe: the item, its level, whether it is shown, and its name.
struct FashionCellData {
  int item_id = 0;
  std::string name;
};

// The wardrobe of one kind at a time, which follows the tab that is open.
class FashionPossessionView : public SubView2 {
 public:
  FashionPossessionView();

  static constexpr int kCells = 20;
  static constexpr int kPageCells = 5;
  static int KindOfLink(std::string_view link);
  int Kind() const { return fashion_type_; }
  int SelectedCell() const { return cur_index_[fashion_type_ - 1]; }
  // The weapon's upper layer stands on the frame and shows.
  bool WeaponLifted() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  bool Shown() const;
  void FlushGrid(bool jump);
  void Select(int index);
  void FlushArrows(int page);
  void FlushAttrs();
  void FlushButtons();
  void FlushModel();
  void LiftWeapon();
  void FlushPower(bool animate);
  void OnUpgrade();
  void OnShow();
  void Turn(int by);

  Built<Ui> ui_{this};
  int fashion_type_ = 2;
  std::array<int, 3> cur_index_{};
  std::optional<FashionCellData> select_data_;
  bool ls_time_ = false;
};

// Every title, the owned ones and the customised ones; wear, take off and upgrade.
class FashionTitleView : public SubView2 {
 public:
  FashionTitleView();

  int ViewIndex() const { return view_index_; }
  const std::optional<TitleEntry>& Selected() const { return select_data_; }
  // What a title row's button does: upgrade when it can, else wear or take off.
  static void PressRow(const TitleEntry& entry, bool can_upgrade);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams& params) override;
  void ChangeTab(int tab);
  void RebuildList();
  void FlushTabDots();

  Built<Ui> ui_{this};
  int view_index_ = 1;
  std::optional<TitleEntry> select_data_;
};

// One title with its fight power, its base and special attributes and how to get it.
class FashionTitleTipView : public BaseView {
 public:
  FashionTitleTipView();
  void SetDataId(std::optional<int> title_id);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
  std::optional<int> title_id_;
};

// A new title, with the way to the owned titles.
class TitleTipWear : public BaseView {
 public:
  TitleTipWear();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;

  Built<Ui> ui_{this};
};

// The four free-fashion packs, one a tab: bought with money and claimed, or earned by their tasks.
class FreeFashionView : public BaseView {
 public:
  FreeFashionView();
  ~FreeFashionView();

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  std::unique_ptr<class FreeFashionChildView> page_;
};

// What a press of a pack's buy button did.
enum class FreeFashionBuy { Nothing, Claimed, Paid, NoPrice };

class FreeFashionChildView : public SubView2 {
 public:
  FreeFashionChildView();

  static int TypeOfLink(std::string_view link);
  // Claims a bought pack, else pays for it; a pack without a price is never paid for.
  static FreeFashionBuy Buy(int type_id, const FreeFashionPack& row);
  // The weapon's upper layer stands on the frame and shows.
  bool WeaponLifted() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void FlushPurchase(const FreeFashionPack& row);
  void FlushTasks(const FreeFashionPack& row);
  void FlushModel(const FreeFashionPack& row);
  void LiftWeapon();

  Built<Ui> ui_{this};
  int type_id_ = 1;
  int header_type_ = 0;
};

// The zhenqi on offer, the chosen one as its effect with ten stars, its attributes and cost, activate and show.
class FashionZhenQiView : public SubView {
 public:
  FashionZhenQiView();

  static constexpr int kCells = 24;
  static constexpr int kPageCells = 12;
  static constexpr int kStars = 10;
  // The item a zhenqi preview row gives this page.
  static int ItemOf(const FashionPreviewRow& row) { return row.id; }
  int SelectedItem() const { return select_item_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void FlushGrid();
  void OnAdvance();
  void OnShow();

  Built<Ui> ui_{this};
  int select_item_ = 0;
  int select_index_ = 0;
};

// Appearance items bought with materials through the exchange tree: its groups, the entries of one group, and the
// chosen entry's materials, count and request. It serves the exchange tab of each kind.
class FashionExchangeView : public SubView2 {
 public:
  FashionExchangeView();
  ~FashionExchangeView() override;

  static constexpr int kTree = 14;
  int Group() const { return child_index_; }
  int Entry() const { return second_index_; }
  int64_t Count() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams& params) override;
  void ReleaseCallBack() override;
  bool Shown() const;
  // The position in the tree's list of the first group whose goods are of the shown tab's kind; 0 for the first.
  int GroupOfShownKind() const;
  void SelectGroup(int tree, int position);
  // Lists the open entries of the group; selects the first, or keeps the chosen one.
  void FillEntries(bool select_first);
  void FlushProduct();
  void FlushRemind();
  void OnExchanged();

  Built<Ui> ui_{this};
  int tree_index_ = kTree;
  int child_index_ = 1;
  int second_index_ = 1;
};

// Appearance items of the bag of one kind, marked up to twenty at a time and resolved into their rewards.
class FashionResolveView : public SubView2 {
 public:
  FashionResolveView();

  static constexpr int kPageCells = 20;
  static constexpr int kMostMarked = 20;
  static ItemType TypeOfLink(std::string_view link);
  // Marks or unmarks a cell; false when a twenty-first is refused.
  bool Mark(int index);
  int MarkedCount() const;
  // Sends a request for each row of the marked items.
  void Resolve();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override { select_list_.clear(); }
  void FlushRewards();

  Built<Ui> ui_{this};
  ItemType item_type_ = ItemType::itFashion;
  std::map<int, int> select_list_;  // resolve row index to the items marked of it
};

}  // namespace tavo
