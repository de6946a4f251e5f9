// The battle runes' tab of the card window with its rune, decompose and exchange pages, and the series picker, the
// replace window and the catalogue of every rune.
#pragma once

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/item/item_ref.h"

namespace tavo {

class XRichText;

// Eighteen slots, six to a page: putting a rune on, replacing it, levelling it with essence, and the total power.
class BattleFuwenEquipView : public SubView {
 public:
  static constexpr int kPages = 3;

  BattleFuwenEquipView();

  // The name and level of a rune in its colour, and its icon.
  static void FlushItemShow(const ItemDataWrapper& rune, const NodePtr& icon, const NodePtr& name);
  // The essence held against what the rune's next level costs.
  static std::string JinghuaText(const ItemRef& rune);
  // The pages that the tower's floors have opened.
  static int OpenPages();
  // The power of every worn rune's attributes.
  static int64_t TotalPower();
  // The total that the page shows.
  int64_t ShownPower() const;
  // The page that the slot grid shows, from 1.
  int GetPageIndex() const { return page_index_; }
  // A tap on a slot: a closed one asks to go to the tower, an open one is selected.
  void OnClickSlot(int slot);
  // The open slot last tapped, which carries the selection frame; none before the first tap since the page was built.
  std::optional<int> FramedSlot() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void MovePage(int step);
  void OnPageLanded(int page);
  void FlushPageBtn();
  void AttrViewUpdate(int slot);
  void OnEquip();

  Built<Ui> ui_{this};
  int page_index_ = 1;
};

// The surplus runes of the bag, marked one by one or by series, and the essence they yield.
class DecomposeZhanwenView : public SubView {
 public:
  DecomposeZhanwenView();
  ~DecomposeZhanwenView() override;

  static DecomposeZhanwenView* Instance() { return instance_; }
  // Whether a rune of that kind is surplus: the first opened slot that wears its type holds it as good or better.
  static bool ShowCellSelect(int type, int quality);
  // Marks the listed runes of that series and below.
  void Decomse(int quality);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void Refill();
  void Redraw();
  void OnTap(int index);

  Built<Ui> ui_{this};
  static inline DecomposeZhanwenView* instance_ = nullptr;
};

// The exchanges that the tower has opened, the chosen rune at level 1, and its cost.
class BattleFuwenExchangeView : public SubView {
 public:
  BattleFuwenExchangeView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void Choose(int index);
  void OnExchange();

  Built<Ui> ui_{this};
  std::optional<int> index_;
};

class BattleFuwenTabView : public SubView {
 public:
  BattleFuwenTabView();

 private:
  BattleFuwenEquipView equip_;
  DecomposeZhanwenView decompose_;
  BattleFuwenExchangeView exchange_;
};

// The series from which the decompose page marks its runes.
class DecoposeChildView : public BaseView {
 public:
  DecoposeChildView();
  ~DecoposeChildView() override;

  static DecoposeChildView* Instance() { return instance_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
  static inline DecoposeChildView* instance_ = nullptr;
};

// The selected slot's rune and the bag's runes that may take its place.
class ReplaceZhanwenView : public BaseView {
 public:
  ReplaceZhanwenView();
  ~ReplaceZhanwenView() override;

  static ReplaceZhanwenView* Instance() { return instance_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
  static inline ReplaceZhanwenView* instance_ = nullptr;
};

// Every battle rune, a row a kind.
class ShowAllZhanwenView : public BaseView {
 public:
  ShowAllZhanwenView();
  ~ShowAllZhanwenView() override;

  static ShowAllZhanwenView* Instance() { return instance_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;

  Built<Ui> ui_{this};
  static inline ShowAllZhanwenView* instance_ = nullptr;
};

}  // namespace tavo
