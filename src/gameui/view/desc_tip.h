// The pop-up behind every help button: a block of markup under an optional title. A tap anywhere closes it.
//
//   OnClick("btn_help", [] { DescTip::Instance().SetContent(Language::Lantern::Rules); });
//   OnClick("btn_help", [] { DescTip::Instance().SetContent(Language::Lantern::Rules, Language::Lantern::RulesTitle);
//   });
#pragma once

#include <string>
#include <string_view>

#include "base/singleton.h"
#include "game/common/base_view.h"

namespace tavo {

class DescTip : public BaseView, public Singleton<DescTip> {
 public:
  DescTip();

  // Opens the tip; a title stands above the text, in larger gold letters.
  void SetContent(std::string content, std::string_view title = {});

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
