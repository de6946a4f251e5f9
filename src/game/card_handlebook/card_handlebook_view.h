// The card-handbook window, whose pages other features register under it.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class CardHandlebookView : public BaseView {
 public:
  // TODO(game/card_handlebook): the card pages of CardView, whose tab shows once they are written.
  CardHandlebookView();

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;
};

}  // namespace tavo
