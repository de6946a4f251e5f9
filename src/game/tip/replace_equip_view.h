// The pieces in the bag that can go into one slot, the wearable and best first, each with a button that wears it.
// TipCtrl::OpenReplaceEquip opens it for a slot.
#pragma once

#include <vector>

#include "config/item_config.h"
#include "game/common/base_view.h"
#include "game/item/item_ref.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class ReplaceEquipView;

// What a piece needs before the role may wear it: its circle and level, or its reincarnation or yuanshen grade.
std::string GetLimitText(const ItemConfig& config);

class ReplaceEquipItemRender : public Render<ItemDataWrapper> {
 public:
  explicit ReplaceEquipItemRender(const ReplaceEquipView& owner) : owner_(owner) {}
  ~ReplaceEquipItemRender() override;

  void OnBtn() const;

 protected:
  void CreateChildCallBack() override;
  void OnFlush(const ItemDataWrapper& item) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  struct Ui;
  const ReplaceEquipView& owner_;
  std::shared_ptr<Ui> ui_;
};

class ReplaceEquipView : public BaseView {
 public:
  ReplaceEquipView();
  ~ReplaceEquipView() override;

  // `band` narrows the star souls to an order band, from 1.
  void SetData(ReplaceShowType type, int slot, std::optional<int> band = {});

  ReplaceShowType GetShowType() const { return show_type_; }
  std::optional<int> GetSlot() const { return slot_; }
  int64_t GetWornScore() const { return worn_score_; }
  // The candidates, in the order shown.
  std::vector<ItemDataWrapper> GetCandidates() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  ItemRef WornPiece() const;

  ReplaceShowType show_type_ = ReplaceShowType::BasicEquipment;
  std::optional<int> slot_;
  std::optional<int> band_;
  int64_t worn_score_ = 0;
  Built<Ui> ui_{this};
};

}  // namespace tavo
