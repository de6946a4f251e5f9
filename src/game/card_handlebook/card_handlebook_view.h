// The card-handbook window, whose pages other features register under it.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class CardHandlebookView : public BaseView {
 public:
  // TODO(game/card_handlebook): the card pages, CardView and BattleFuwen, before the star souls.
  CardHandlebookView();

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;
};

}  // namespace tavo
