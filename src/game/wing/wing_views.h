// The wing window and its pages (the wing, the illusions, the engraving, the xinfa), the illusion upgrade window, the
// xinfa replace window and the shadow-wing page that the appearance window shows as one of its tabs.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/item/item_ref.h"
#include "protocolcommon/item_series.h"

namespace tavo {

// The wing: its model, name, stage and stars, the attributes of this level and the next, the feathers of the next,
// one raise or automatic raising, the wing pieces of one group and the xinfa slots.
class WingChildView : public SubView {
 public:
  WingChildView();

  // The stage of a wing as numeral pictures, top to bottom, ending with the stage word.
  static std::vector<std::string> StagePaths(int stage);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void FlushPower(bool animate);
  void FlushConsume();
  void FlushEquipList();
  // One raise; false when nothing was sent.
  bool Upgrade();
  void StopAuto();
  void OnAuto();

  Built<Ui> ui_{this};
  int equip_type_ = 1;  // 1 shows sub-slots 0 to 3, 2 shows 4 to 7
  Handle timer_;
};

// The illusion types on offer, the chosen type's six slots, its wing, attributes and power, and wearing it.
class WingHuanhuaView : public SubView {
 public:
  WingHuanhuaView();

  std::optional<int> SelectType() const { return select_type_; }
  std::optional<int> SelectIndex() const { return select_index_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void OnHuanhuaItem(int type);
  void FlushPower(bool animate);
  void FlushTypeRows();
  void OnBtn();

  Built<Ui> ui_{this};
  std::optional<int> select_type_ = 1;
  std::optional<int> select_index_;
};

// Raises one slot of an illusion type, opened from the illusion page on its chosen type and slot.
class WingHuanhuaUpgradeView : public BaseView {
 public:
  WingHuanhuaUpgradeView();
  ~WingHuanhuaUpgradeView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void OnItem(int slot);
  void FlushConsumes();
  void RefreshAttrText();
  void FlushSlots();
  void OnBtn();

  Built<Ui> ui_{this};
  int select_type_ = 1;
  int select_index_ = 1;
};

// The engraving of the worn wing pieces of one group; one page serves both sub-tabs.
class WingKeyinChildView : public SubView2 {
 public:
  WingKeyinChildView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  void FlushRows();
  void OnEngrave();

  Built<Ui> ui_{this};
  int equip_type_ = 1;
  std::optional<int> select_slot_;
};

// The xinfa slots, and the chosen slot's xinfa with its effect now and next, raising, replacing and taking it off.
class WingXinfaInlayView : public SubView {
 public:
  WingXinfaInlayView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  void OnSlot(int slot);
  void FlushRows();
  void OnRaise();
  void OnTakeOff();

  Built<Ui> ui_{this};
  int select_slot_ = 0;
};

// Every xinfa of the table, one list to an order.
class WingXinfaPreviewView : public SubView {
 public:
  WingXinfaPreviewView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;

  Built<Ui> ui_{this};
};

// Three xinfa of one order from the bag make one, by hand or once a second.
class WingXinfaSyntheticView : public SubView {
 public:
  WingXinfaSyntheticView();
  ~WingXinfaSyntheticView() override;

  struct Material {
    int item_id = 0;
    ItemSeries series;
    int64_t num = 0;
  };

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void ChooseOrder(int order);
  std::vector<Material> Materials() const;
  void Redraw();
  void Pick(const Material& material);
  void Clear(int position);
  void Synthesise();
  void StartAuto();
  void StopAuto();
  void AutoStep();

  Built<Ui> ui_{this};
  std::optional<int> select_order_;
  std::array<std::optional<Material>, 3> select_data_;
  Handle timer_;
};

// Chooses a xinfa of the bag for a slot, taking the old one off first.
class WingXinfaReplaceView : public BaseView {
 public:
  WingXinfaReplaceView();
  ~WingXinfaReplaceView() override;

  // The slot, from 1, to fill; before the window opens.
  void SetSlot(int slot) { select_slot_ = slot; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void ReleaseCallBack() override;

  void Choose(ItemRef item);
  void OnInlay();
  void Inlay(bool take_off);

  Built<Ui> ui_{this};
  std::optional<int> select_slot_;
  ItemRef select_item_;
};

// The shadow wings: activating, raising and showing one as the wing, its attributes, the shadow wings of the bag and a
// stage on which the role runs with it. The appearance window shows it as a tab.
class WingPreviewView : public SubView {
 public:
  WingPreviewView();

  int SelectSlot() const { return select_slot_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void Choose(int preview_index);
  void FlushAttrList();
  void FlushSelectEquipShow();
  void FlushBagList();
  void FlushWingEquip();
  void OnBtn2();
  void OnHuanhua();
  void PlayAnimation();
  void StopPlay();
  void InitAnimation();
  void OnScroll();

  Built<Ui> ui_{this};
  int select_slot_ = 1;
};

// The wing window, in the common frame, and the door over it until the wing is activated.
class WingView : public BaseView {
 public:
  WingView();
  ~WingView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnActivate();

  Built<Ui> ui_{this};
  bool need_open_the_door = false;
  WingChildView child_page_;
  WingHuanhuaView huanhua_page_;
  WingKeyinChildView keyin_page_;
  WingXinfaInlayView inlay_page_;
  WingXinfaSyntheticView synthetic_page_;
  WingXinfaPreviewView preview_page_;
};

}  // namespace tavo
