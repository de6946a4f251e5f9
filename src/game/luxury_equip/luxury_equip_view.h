// The luxury pages: the page below the role info page with the eleven luxury slots, each with its piece's effect, its
// order badge and a red dot when the bag holds a better piece; the compose page of the slots; the xinfa page with its
// list, ring of lights and tier, and its attribute window; the window of the three luxury suits.
#pragma once

#include <optional>
#include <string>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/luxury_equip/luxury_equip_upgrade_data.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class AnimateSprite;
class XImage;
class XRichText;

class LuxuryEquipCell : public Render<LuxuryEquipPos> {
 public:
  explicit LuxuryEquipCell(const Placeholder& spot);

  int EffectId() const { return effect_id; }

 private:
  void OnFlush(const LuxuryEquipPos& pos) override;
  // The frame of the compose page's chosen slot.
  NodePtr CreateSelectEffect() override;

  std::shared_ptr<AnimateSprite> effect;
  int effect_id = 0;
  std::shared_ptr<XImage> order_tip;
  std::shared_ptr<XRichText> order_text;
};

class LuxuryEquipView : public SubView {
 public:
  LuxuryEquipView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  static void OnCellClick(int slot);

  Built<Ui> ui_{this};
};

class LuxuryEquipComposeChildView : public SubView {
 public:
  LuxuryEquipComposeChildView();

  int SelectSlot() const { return select_slot_; }
  // Taps a slot cell as the player does: a better piece of the bag goes on, and the slot is chosen.
  void TapSlot(int display_position);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

  void ShowSlot();
  void FlushButton();
  void FlushCells();
  void Upgrade();

  Built<Ui> ui_{this};
  int select_slot_ = 0;
  int select_index_ = 0;
};

class HaoXinfaView : public SubView {
 public:
  HaoXinfaView();

  static constexpr int kLights = 8;
  const HaoXinfaRow& Selected() const { return list_data_; }
  // The row that the list draws framed, from 1; 0 for none.
  int FramedRow() const;
  void SelectRow(int index);
  // The markup of the large tier number.
  static std::string TierMarkup(int level);
  // The list row's text of a level.
  static std::string RowText(int level);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void FlushCost();
  void FlushLevel();
  void Raise();

  Built<Ui> ui_{this};
  int list_index_ = 1;
  HaoXinfaRow list_data_;
};

class HaoXinfaAttr : public BaseView {
 public:
  HaoXinfaAttr();
  // The title of the chosen piece's block.
  static std::string PieceTitle(const HaoXinfaRow& row);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
  int slot_ = 1;
};

class LuxuryEquipTipView : public BaseView {
 public:
  LuxuryEquipTipView();

  int Index() const { return index_; }
  // The levels that the two blocks show for a suit at `current` with `rows` levels.
  static std::pair<int, int> Blocks(int current, int rows);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
  int index_ = 1;
};

}  // namespace tavo
