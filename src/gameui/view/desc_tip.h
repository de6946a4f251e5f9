// The pop-up behind every help button: a block of markup, without a title. A tap anywhere closes it.
//
//   OnClick("btn_help", [] { DescTip::Instance().SetContent(Language::Lantern::Rules); });
#pragma once

#include "base/singleton.h"
#include "game/common/base_view.h"

namespace tavo {

class DescTip : public BaseView, public Singleton<DescTip> {
 public:
  DescTip();

  // Opens the tip.
  void SetContent(std::string content);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override { content_.clear(); }
  void FitFrame(float text_height);

  std::string content_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
