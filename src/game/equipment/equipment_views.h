// The equipment window, a frame of four tab groups whose pages the growth features register, and the suit tip.
#pragma once

#include <string>

#include "game/common/base_view.h"
#include "game/common/common_data_manager.h"
#include "game/widgets/suit_tip_fit.h"

namespace tavo {

class EquipmentView : public BaseView {
 public:
  EquipmentView();

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;
};

// The suit that the sum of one growth line's levels has reached, and the next one to reach.
class EquipmentSuitAttr : public BaseView {
 public:
  EquipmentSuitAttr();

  // Reads that line's suit rows once; the tip does not read them again while open.
  void SetType(int type);

 private:
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void FitToTexts();

  int type_ = 0;
  SuitTipFit fit_;
  int cur_count_ = 0;
  int cur_need_count_ = 0;
  int next_need_count_ = 0;
  AttrList cur_attr_;
  AttrList next_attr_;
  std::string cur_title_;
  std::string next_title_;
};

}  // namespace tavo
