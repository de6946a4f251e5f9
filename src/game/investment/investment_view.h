// The investment window: a column of eleven tabs beside the page of the chosen one. The pages of the charge-linked
// offers are built here; the welfare turntable's page is its own feature's.
#pragma once

#include <memory>
#include <vector>

#include "game/common/base_view.h"

namespace tavo {

struct ViewNode;

class InvestmentView : public BaseView {
 public:
  InvestmentView();
  ~InvestmentView() override;
  // The eleven tab definitions, in the column's order.
  static std::vector<ViewNode*> BtnList();

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;

  std::vector<std::unique_ptr<BaseView>> pages_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
