// The dialog in which the player types a new name. Without a rename card, the name is the guild's.
#pragma once

#include "game/common/base_view.h"
#include "protocolcommon/item_series.h"

namespace tavo {

class ChangeNameView : public BaseView {
 public:
  ChangeNameView();

  // Kept until the dialog is released.
  void SetUsedItem(ItemSeries card) { used_item_series_ = card; }

 private:
  void OpenCallBack() override;
  void LoadCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override { used_item_series_.reset(); }
  void OnOkClicked();

  std::optional<ItemSeries> used_item_series_;
};

}  // namespace tavo
