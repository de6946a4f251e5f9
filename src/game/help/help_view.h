// The help window: a tab for each category, and its hints, each with its rating and a button that leads there.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class HelpView : public BaseView {
 public:
  HelpView();
  ~HelpView() override;

 private:
  struct Ui;

  void OpenCallBack() override;
  void CloseCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
