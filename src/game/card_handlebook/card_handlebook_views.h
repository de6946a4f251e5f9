// The card handbook's windows: the handbook window with its cards tab, the card list page of the five series tabs,
// the decompose page, the card detail window and the suit window.
#pragma once

#include <memory>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

class CardTabView;
class CardListView;
class CardDecomposeView;

// The window of the cards, the battle runes and the star souls; the other two features register their tab pages.
class CardHandlebookView : public BaseView {
 public:
  CardHandlebookView();
  ~CardHandlebookView() override;

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  std::unique_ptr<CardTabView> cards_tab_;
  std::unique_ptr<CardListView> card_list_;
  std::unique_ptr<CardDecomposeView> decompose_;
};

// The cards tab: its strip of five series along the bottom.
class CardTabView : public SubView {
 public:
  CardTabView();

  // The series that each sub-tab shows, by position from 1; 0 for none.
  static int SeriesOfTab(int position);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void FlushRemind();

  Built<Ui> ui_{this};
};

// The cards of one series, with their suit tiers: one page for the five sub-tabs.
class CardListView : public SubView2 {
 public:
  explicit CardListView(BaseView& tab);

  // The series of the sub-tab open last; 1 at first.
  int GetSelectSlot();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void Refresh();

  BaseView& tab_;
  int series_ = 1;
  Built<Ui> ui_{this};
};

// Decomposes every card of the ticked series.
class CardDecomposeView : public SubView {
 public:
  static constexpr int kBatch = 50;

  CardDecomposeView();

  // Sends the list in requests of at most kBatch entries; nothing for an empty list.
  static int SendDecompose();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// One card, its attributes now and next, and the cost of its next step.
class CardHandlebookCheckView : public BaseView {
 public:
  CardHandlebookCheckView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { TakeCard(); }
  void TakeCard();
  void Refresh();

  int series_ = 0;
  int slot_ = 0;
  Built<Ui> ui_{this};
};

// The suit tier a series has reached, and the next.
class CardCheckSuit : public BaseView {
 public:
  CardCheckSuit();

  void SetType(int series) { series_ = series; }

 private:
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  // The dialog closes up round its two texts, whose length follows the tiers' attributes.
  void FitToTexts();

  int series_ = 1;
};

}  // namespace tavo
