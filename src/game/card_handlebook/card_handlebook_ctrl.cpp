#include "game/card_handlebook/card_handlebook_ctrl.h"

#include "game/common/base_view.h"
#include "game/common/res_path.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

class CardHandlebookView : public BaseView {
 public:
  // TODO(game/card_handlebook): the card pages, CardView and BattleFuwen, before the star souls.
  CardHandlebookView() : BaseView(ViewDef("CardHandlebook")) {
    UseCommonFrame(ResPath::GetWord("word_card_handlebook"), {"Horoscope"});
  }

 private:
  void OpenCallBack() override { AudioManager::Instance().PlayOpenCloseUiEffect(); }
  void CloseCallBack() override { AudioManager::Instance().PlayOpenCloseUiEffect(); }
};

}  // namespace

CardHandlebookCtrl::CardHandlebookCtrl() : view_(std::make_unique<CardHandlebookView>()) {}

CardHandlebookCtrl::~CardHandlebookCtrl() = default;

}  // namespace tavo
