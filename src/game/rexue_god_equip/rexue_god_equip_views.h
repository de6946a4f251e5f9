// The god-equipment window and its forging pages, the god-casting page of the equipment window, the god-quality
// pop-up and the steel-grain tips.
#pragma once

#include <memory>
#include <optional>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "game/widgets/role_info_layout.h"
#include "game/widgets/showcase.h"

namespace tavo {

// The cost items for god equipment; two offers a row.
class RexueGodDuiHuanPanel : public SubView {
 public:
  RexueGodDuiHuanPanel();
  const GodEquipOffer* Selected() const { return select_data_ ? &*select_data_ : nullptr; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void Select(const GodEquipOffer& offer);
  void FlushSelected();
  void OnExchange();

  Built<Ui> ui_{this};
  std::optional<GodEquipOffer> select_data_;
};

// The handed-down pieces' steel grain: seven petals of five dots, its cost, the attributes now and after, the power.
class RexueSteelGrainView : public SubView {
 public:
  RexueSteelGrainView();
  int SelectedSlot() const { return select_slot_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override { select_slot_ = 1; }
  void ReleaseCallBack() override { select_slot_ = 1; }
  void Choose(const SteelGrainEntry* entry);
  void FlushEffList();
  void FlushConsumes();
  void FlushPower(bool animated);
  void OnUpgrade();

  Built<Ui> ui_{this};
  int select_slot_ = 1;
  std::optional<SteelGrainEntry> select_data_;
};

// The warm-blood pieces' steel grain: six dots in an arc, one cost line, the level as a caption.
class RexueEquipInjectSoulView : public SubView {
 public:
  RexueEquipInjectSoulView();
  int SelectedSlot() const { return select_slot_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override { select_slot_ = 0; }
  void Choose(const SteelGrainEntry* entry);
  void FlushEffList();
  void FlushConsumes();
  void RefreshAttrText();
  void OnButton(int number);

  Built<Ui> ui_{this};
  int select_slot_ = 0;
  std::optional<SteelGrainEntry> select_data_;
};

// The god casting of one group of worn slots: stars, attempt, rate item and insurance. One page for five tabs.
class RexueShenzhuView : public SubView2 {
 public:
  RexueShenzhuView();
  // The success-rate text as it stands.
  const std::string& RateText() const { return text_; }
  // The help of a group, from 1, and its title.
  static std::string HelpText(int group);
  static std::string HelpTitle(int group);

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override {}
  void CloseCallBack() override { text_.clear(); }
  void ReleaseCallBack() override;
  void Pick(const ShenzhuEntry* entry);
  void Refresh();
  void FlushStars();
  void FlushDetails();
  void FlushRate();
  void ToggleRate();
  void ToggleInsurance();
  void OnAttempt();
  int Group() const;

  Built<Ui> ui_{this};
  std::optional<ShenzhuEntry> select_data_;
  bool can_shenzhu_ = false;
  bool consume_hook_ = false;
  std::optional<int> rate_value_;  // the ticked rate item's bonus
  std::string text_;
};

// Raises the god quality of the slot picked on the god-casting page.
class RexueShengeView : public BaseView {
 public:
  RexueShengeView();
  ~RexueShengeView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnRaise();

  Built<Ui> ui_{this};
  ShenzhuEntry select_data_;
  std::map<int, int> shenzhu_lv_max_;
  bool can_shenge_ = false;
  HandleRef attr_listener_;
};

// One small window for every kind of suit, by the type its opener gives.
class RexueSteelGrainSuit : public BaseView {
 public:
  RexueSteelGrainSuit();
  void SetType(int type) { type_ = type; }
  int Type() const { return type_; }
  // The pieces, tiers and reached tier of a suit type; empty for a type without a source.
  static SuitText SuitOf(int type);

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override { type_ = 1; }
  void ReleaseCallBack() override { type_ = 1; }

  int type_ = 1;
  Built<Ui> ui_{this};
};

// The sum of every steel-grain attribute, and those of the warm-blood sword.
class RexueSteelGrainAttr : public BaseView {
 public:
  RexueSteelGrainAttr();

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// A family of slots whose worn piece composes into the next one on one page.
struct SlotComposeFamily {
  const char* link = "";
  int layout = 0;            // of "rexue_chuanshi_ui_cfg"
  bool handed_down = false;  // else the warm-blood pieces
  int compose_type = 0;
  std::pair<int, int> model_slots;  // the weapon and the dress: shown on the role, the rest as effects
};

class SlotComposeCell;
class BagNotice;

// The worn piece of the chosen slot, its material and the piece it becomes, with its preview and the compose button.
class RexueSlotComposeView : public SubView {
 public:
  explicit RexueSlotComposeView(const SlotComposeFamily& family);
  ~RexueSlotComposeView() override;
  int SelectedSlot() const;
  // The look of the figure on show, or none while the preview is an effect.
  std::optional<ShowcaseLook> PreviewLook() const;
  // The figure's upper weapon layer while it stands lifted over the window frame.
  NodePtr LiftedWeapon() const;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  std::vector<EquipPos> Slots() const;
  void MarkCell(int index);
  void RefreshCells();
  void EnableButton(bool enabled) const;
  void FlushConsume();
  void FlushEffectShow();
  void CheckWuqiSgin();
  void FlushSkillIcon();
  void OnSelectEquip(const EquipPos& pos, int index);
  void OnCompose();
  void OnBtn(int number);
  void OnSkill();
  void ChangeOneEquipCallback(int slot);
  void OnBagItemChange(const BagNotice& notice);

  const SlotComposeFamily& family_;
  Built<Ui> ui_{this};
  std::optional<EquipPos> select_data_;
  int index_ = 0;          // the chosen entry, from 0
  bool play_eff_ = false;  // a compose went out: the slot's change plays the success effect
  bool waiting_ = false;   // a compose or a wear went out: the button waits for the slot's change
};

// The handed-down slots 10 to 19.
class RexueChuanshiChildView : public RexueSlotComposeView {
 public:
  static const SlotComposeFamily kFamily;
  RexueChuanshiChildView() : RexueSlotComposeView(kFamily) {}
};

// The warm-blood slots 35 to 41.
class RexueEquipAdvancedView : public RexueSlotComposeView {
 public:
  static const SlotComposeFamily kFamily;
  RexueEquipAdvancedView() : RexueSlotComposeView(kFamily) {}
};

// The full-screen god-equipment window: five tabs, three of them groups of pages.
class ReXueGodEquipView : public BaseView {
 public:
  ReXueGodEquipView();
  ~ReXueGodEquipView() override;

 private:
  struct Pages;
  std::unique_ptr<Pages> pages_;
};

}  // namespace tavo
