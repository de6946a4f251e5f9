// The special rings' screens: their tab of the god-equipment window with the advance and spirit pages, the window of
// one hand's rings, the spirit suit window and the god spirit preview.
#pragma once

#include <memory>
#include <optional>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/special_ring/special_ring_data.h"

namespace tavo {

class BagNotice;

// The steps of every type's chain that the role may see, the ring the chosen step gives, its power and its costs.
class SpecialRingAdvancedView : public SubView {
 public:
  SpecialRingAdvancedView();
  ~SpecialRingAdvancedView() override;
  const std::optional<RingUpgradeEntry>& Selected() const { return select_data_; }
  bool CanAdvance() const { return can_advanced_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;
  void FlushAccordionView();
  void FlushConsume();
  void FlushRemind();
  void OnBtn();

  Built<Ui> ui_{this};
  int tree_index_ = 1;  // the ring type
  int child_index_ = 1;
  std::optional<RingUpgradeEntry> select_data_;
  bool can_advanced_ = false;
};

// The worn rings of a hand, their spirit level, stars and experience, and the feed that raises it.
class SpecialRingSpiritView : public SubView {
 public:
  SpecialRingSpiritView();
  ~SpecialRingSpiritView() override;
  std::optional<int> SelectedSlot() const { return select_slot_; }
  int Hand() const { return hand_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams& params) override;
  void ReleaseCallBack() override;
  void SelectSlot(int hand, std::optional<int> stype = {});
  void SelectItem(int slot);
  void FlushHandEff();
  void FlushBtnRemind();
  void SetSpiritLv(int level);
  void FlushEff(int level);
  void OnBtn();

  Built<Ui> ui_{this};
  int hand_ = SpecialRingData::LEFT_HAND;
  std::optional<int> select_slot_;
  bool jump_bar_ = true;  // the bar goes straight to the next value
};

// The special-ring tab: its two pages under the window's second row of tabs.
class SpecialRingView : public SubView {
 public:
  SpecialRingView();
  ~SpecialRingView() override;
  void TabbarSelectCallBack(ViewNode& page) override;

 private:
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override {}

  std::unique_ptr<SpecialRingAdvancedView> advanced_;
  std::unique_ptr<SpecialRingSpiritView> spirit_;
};

// The six ring slots of one hand, the player's or another player's: one page for four links.
class SpecialRingEquipSubView : public SubView2 {
 public:
  SpecialRingEquipSubView();
  ~SpecialRingEquipSubView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void ClearSlots();
  void FlushRemind();
  void OnCellCallBack(std::optional<int> type, int position);

  Built<Ui> ui_{this};
  int ring_hand_ = SpecialRingData::LEFT_HAND;
  bool is_other_ = false;
};

class SpecialRingEquipView : public BaseView {
 public:
  SpecialRingEquipView();
  ~SpecialRingEquipView() override;

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  std::unique_ptr<SpecialRingEquipSubView> page_;
};

// A hand's spirit suit, or the magic equipment's suit where one of its pages asks.
class SpecialRingSpiritSuitView : public BaseView {
 public:
  SpecialRingSpiritSuitView();
  ~SpecialRingSpiritSuitView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override { tab_ = 1; }

  Built<Ui> ui_{this};
  int tab_ = 1;
};

// A fixed preview of the god spirits: six empty cells, the attributes at 0 and the spirits to choose from.
class SpecialRingGodSpiritView : public BaseView {
 public:
  SpecialRingGodSpiritView();
  ~SpecialRingGodSpiritView() override;
  int Selected() const { return select_id_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
  int select_id_ = 1;
};

}  // namespace tavo
