// The tip of items that are better shown than listed: cards, shadow wings, genuine qi, titles and diamonds. A header,
// one of three displays, a power figure, a column of attributes and ways to get, a description and four buttons.
#pragma once

#include "game/common/base_view.h"
#include "game/common/tip_def.h"
#include "game/tip/tip_button_row.h"
#include "gameui/widgets/base_render.h"
#include "protocolcommon/item_record.h"

namespace tavo {

// The four buttons of the card tip and what pressing one does.
class CardBaseTips : public BaseView {
 public:
  CardBaseTips();
  ~CardBaseTips() override;

  // Opens the tip.
  void SetData(const ItemDataWrapper& item, EquipTip from = EquipTip::FROM_NORMAL, const TipParams& params = {});
  void SetData(int item_id, EquipTip from = EquipTip::FROM_NORMAL, const TipParams& params = {}) {
    SetData(ItemDataWrapper{.item_id = item_id}, from, params);
  }

 protected:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowOperationState();

  std::optional<ItemDataWrapper> data_;
  EquipTip from_view_ = EquipTip::FROM_NORMAL;
  TipParams handle_param_t_;

 private:
  void OperationClickHandler(TipHandle handle);

  std::optional<TipHandle> handle_type_;
  TipButtonRow buttons_;
};

// The card's face: its picture, power, name, quality, rarity, series and stars.
class CardTipsItemRender : public Render<ItemDataWrapper> {
 public:
  ~CardTipsItemRender() override;

 protected:
  void CreateChildCallBack() override;
  void OnFlush(const ItemDataWrapper& item) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  struct Ui;
  std::shared_ptr<Ui> ui_;
};

class PreviewTip : public CardBaseTips {
 public:
  enum class Display { Card = 1, Wing, Effect };

  PreviewTip();
  ~PreviewTip() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void FlushHeader();
  void FlushRight();
  void FlushDesc();
  void SelectShowTip(Display display);
  void BuildWingPreview();
  void StopWing();
  void PlayWing();
  void ShowEffect(int shape);

  Built<Ui> ui_{this};
};

}  // namespace tavo
