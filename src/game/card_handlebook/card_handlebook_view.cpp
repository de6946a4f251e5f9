#include "game/card_handlebook/card_handlebook_view.h"

#include "game/common/res_path.h"
#include "manager/audio_manager.h"

namespace tavo {

CardHandlebookView::CardHandlebookView() : BaseView(ViewDef("CardHandlebook")) {
  UseCommonFrame(ResPath::GetWord("word_card_handlebook"), {"Horoscope"});
}

void CardHandlebookView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void CardHandlebookView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
