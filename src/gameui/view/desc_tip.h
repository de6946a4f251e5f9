// The pop-up behind every help button: a block of markup, framed to fit it and scrolled when long. A tap anywhere
// closes it. Callers name a title beside the text, which the tip does not show.
//
//   OnClick("btn_help", [] { DescTip::Instance().SetContent(Language::Lantern::Rules); });
#pragma once

#include <string>
#include <string_view>

#include "base/singleton.h"
#include "game/common/base_view.h"

namespace tavo {

class DescTip : public BaseView, public Singleton<DescTip> {
 public:
  DescTip();

  // Opens the tip with the markup; the title is not shown.
  void SetContent(std::string content, std::string_view title = {});
  // Taken and without effect: the tip has no title.
  void SetTitleName(std::string_view) {}
  void SetTitleVisible(bool) {}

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
