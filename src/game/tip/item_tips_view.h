// The older stand-alone item tip: one fixed layout with the cell, the name, type and level lines, the description, an
// expiry line and a capacity line, and up to four buttons chosen by where it was opened. Splitting and quick use are
// its own; its other buttons run the actions of the current tips.
#pragma once

#include "game/common/tip_def.h"
#include "game/common/xui_base_view.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class ItemTipsView : public XuiBaseView {
 public:
  static constexpr float HEIGHT = 270;  // the smallest window

  ItemTipsView();
  ~ItemTipsView() override;

  void SetData(const std::optional<ItemDataWrapper>& item_data, EquipTip from = EquipTip::FROM_NORMAL,
               const TipParams& params = {});
  static std::vector<TipHandle> GetOperationLabelByType(const ItemDataWrapper& item, EquipTip from);
  bool IsQuickUsing() const { return in_quick_using_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OperationClickHandler(int button);
  void OpenNumKeypad(bool split);
  void OnNumOk(int64_t number);
  void StopQuickUse();
  void Resize(float desc_height);

  Built<Ui> ui_{this};
  std::optional<ItemDataWrapper> data_;
  EquipTip from_view_ = EquipTip::FROM_NORMAL;
  TipParams handle_param_t_;
  std::optional<TipHandle> handle_type_;
  bool in_quick_using_ = false;
  float time_height_ = 0;
  bool has_center_text_ = false;
  std::array<std::optional<TipHandle>, 4> button_tags_;
};

}  // namespace tavo
