/*
 * Ties the card handbook's server messages and requests to its data object and windows. Four
 * message types go straight into the data object, which raises the events that the windows redraw
 * on. The request methods only send: no card state changes here until the server answers. The
 * arrival of the main role's info starts the data object's own listening.
 */
#include "game/card_handlebook/card_handlebook_ctrl.h"

#include "game/card_handlebook/card_handlebook_strings.h"
#include "game/card_handlebook/card_handlebook_views.h"
#include "game/common/events/login_event_type.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_places.h"
#include "game/common/view_def.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// A card's tip shows its level-0 attributes, its rarity and its series.
std::optional<TipHub::TipCard> CardOfTip(const ItemConfig& config) {
  if (config.type != ItemType::itPokedex) return std::nullopt;
  const auto [series, slot] = CardHandlebookData::GetCardSeriessAndIndexById(config.item_id);
  if (!series) return std::nullopt;
  // An unknown card still gets a tip: the record may be null, and then rarity 1 stands in.
  const CardRecord* card = CardHandlebookData::Instance().GetOneCardShowData(*series, slot);
  return TipHub::TipCard{.attrs = CardHandlebookData::GetAttrByItemId(config.item_id).value_or(AttrList{}),
                         .rare = card ? card->rarity : 1,
                         .type_name = CardHandlebookData::GetCardTypeName(config.item_id).value_or("")};
}

}  // namespace

CardHandlebookCtrl::CardHandlebookCtrl()
    : view_(std::make_unique<CardHandlebookView>()),
      check_view_(std::make_unique<CardHandlebookCheckView>()),
      suit_view_(std::make_unique<CardCheckSuit>()) {
  RegisterProtocol(data_, &CardHandlebookData::SetShowCardData);
  RegisterProtocol(data_, &CardHandlebookData::UpdateJihuoCardData);
  RegisterProtocol(data_, &CardHandlebookData::UpdateUpCardData);
  RegisterProtocol(data_, &CardHandlebookData::SetCardDecomposeResult);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { RecvMainRoleInfo(); });
  Own(TipHub::Cards().Add(TipPlace::Cards::CardHandbook, CardOfTip));
}

CardHandlebookCtrl::~CardHandlebookCtrl() = default;

void CardHandlebookCtrl::RecvMainRoleInfo() {
  // While IS_ON_CROSSSERVER holds, this call neither requests the card info nor starts the
  // listeners.
  if (!IS_ON_CROSSSERVER) data_.SetListenerEvent();
}

void CardHandlebookCtrl::CardHandleInfoReq() { Send(CSCardHandleInfoReq{}); }

void CardHandlebookCtrl::CardFireReq(std::optional<ItemSeries> series) {
  if (series) Send(CSCardFireReq{.series = *series});
}

void CardHandlebookCtrl::CardUpLevelReq(int series, int slot) {
  Send(CSCardUpLevelReq{.type_index = series, .caowei_index = slot});
}

void CardHandlebookCtrl::CardDecomposeReq(const std::vector<CardDecomposeEntry>& list) {
  Send(CSDecomposeCardReq{.equip_t = list});
}

void CardHandlebookCtrl::OpenCardCheckView(const CardRecord& card) {
  // The window opens before the card is set because it ignores CLICK_CARD_DATA while closed or not
  // loaded. If loading ends later, its load callback reads the kept card itself.
  ViewDef("CardHandlebookCheck").Open();
  data_.SetOpenCardData(card);
}

void CardHandlebookCtrl::OpenCardCheckSuit(int series) {
  // The series goes in before opening, since the window builds its texts for one series when it is
  // flushed.
  suit_view_->SetType(series);
  suit_view_->Open();
}

}  // namespace tavo
