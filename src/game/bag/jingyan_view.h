// The window that uses a full experience bead.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class JingYanZhuView : public BaseView {
 public:
  JingYanZhuView();

  // The kind of bead to show; set before it opens.
  void SetItemId(int item_id) { item_id_ = item_id; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override { item_id_ = 0; }
  void ReleaseCallBack() override { item_id_ = 0; }
  void OnBtn();

  Built<Ui> ui_{this};
  int item_id_ = 0;
};

}  // namespace tavo
