#include "game/card_handlebook/card_handlebook_ctrl.h"

#include "game/card_handlebook/card_handlebook_data.h"
#include "game/common/base_view.h"
#include "game/common/res_path.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_places.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

class CardHandlebookView : public BaseView {
 public:
  // TODO(game/card_handlebook): the card pages of CardView, whose tab shows once they are written.
  CardHandlebookView() : BaseView(ViewDef("CardHandlebook")) {
    UseCommonFrame(ResPath::GetWord("word_card_handlebook"), {"CardView", "BattleFuwen", "Horoscope"});
  }

 private:
  void OpenCallBack() override { AudioManager::Instance().PlayOpenCloseUiEffect(); }
  void CloseCallBack() override { AudioManager::Instance().PlayOpenCloseUiEffect(); }
};

// A card's tip shows its attributes and its rarity and type from the handbook.
std::optional<TipHub::TipCard> CardOfTip(const ItemConfig& config) {
  if (config.type != ItemType::itPokedex) return std::nullopt;
  const auto [series, index] =
      CardHandlebookData::GetCardSeriessAndIndexById(config.Condition(UseCondition::ucRuneSuitID).value_or(0),
                                                     config.Condition(UseCondition::ucRuneTakeOnPos).value_or(0));
  const std::optional<CardShowData> show = CardHandlebookData::GetOneCardShowData(series, index);
  return TipHub::TipCard{.attrs = CardHandlebookData::GetAttrByItemId(config.item_id),
                         .rare = show ? show->rare : 1,
                         .type_name = show ? show->type_name : ""};
}

}  // namespace

CardHandlebookCtrl::CardHandlebookCtrl() : view_(std::make_unique<CardHandlebookView>()) {
  Own(TipHub::Cards().Add(TipPlace::Cards::CardHandbook, CardOfTip));
}

CardHandlebookCtrl::~CardHandlebookCtrl() = default;

}  // namespace tavo
