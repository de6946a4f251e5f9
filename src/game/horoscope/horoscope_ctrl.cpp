/*
 * Registers how star souls behave in the shared tip, bag and wear windows, passes server messages
 * into data_, and sends the requests. The static senders change no local state: a worn piece, seat
 * level or collected item changes in the model only when the matching reply arrives. The full
 * state is asked for when the main role's info comes in. The registrations for wearing, recycling
 * and comparing pass over items of another type.
 */
#include "game/horoscope/horoscope_ctrl.h"

#include "game/bag/bag_data.h"
#include "game/common/events/login_event_type.h"
#include "game/common/tip_hub.h"
#include "game/common/view_def.h"
#include "game/common/wear_offers.h"
#include "game/horoscope/horoscope_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "protocolcommon/protocol/protocol_7.h"

namespace tavo {
namespace {

constexpr int kActionsPlace = 40;

// What a star soul's tip buttons do.
bool StarSoulPress(const TipPress& press) {
  using enum TipHandle;
  using enum EquipTip;
  // Equip and collect go by the item's type; taking off and taking out go by where the tip was
  // opened. False means the press was not acted on here.
  const bool is_star_soul = press.config.type == ItemType::itStarSoul;
  switch (press.handle) {
    case HANDLE_EQUIP:
      if (!is_star_soul) return false;
      HoroscopeCtrl::PutOnConstellation(press.item.series);
      return true;
    case HANDLE_TAKEOFF:
      if (press.from != FROM_HOROSCOPE) return false;
      HoroscopeCtrl::TakeOffOneConstellation(press.params.horoscope_slot);
      return true;
    case HANDLE_TAKEOUT:
      if (press.from != FROM_COLLECTION) return false;
      HoroscopeCtrl::CancleCollectReq(press.config.stype.value_or(0), press.params.grid_idx);
      return true;
    case HANDLE_COLLECT:
      if (!is_star_soul) return false;
      // Elsewhere the button just opens the collection page; only a tip opened from the
      // collection's bag sends the request, with the seat and grid from its params.
      if (press.from != FROM_COLLECTION_BAG) {
        ViewDef("CardHandlebook#Horoscope#Collection").Open();
      } else {
        HoroscopeCtrl::CollectReq(press.item.series, press.params.type, press.params.grid_idx);
      }
      return true;
    default: return false;
  }
}

// Band 1 to 3 is the collection colour purple, orange or red.
bool InBand(int order_type, int band) {
  // COLLECTION_COLOR counts from 0 and bands from 1: order type 11 is orange, value 1, so it is in
  // band 2. An order type outside the colours is in no band.
  const auto color = HoroscopeData::ColorOfGrade(order_type);
  return color && static_cast<int>(*color) + 1 == band;
}

// The star souls and stones of a seat and an order band, for the replace window.
std::vector<ItemDataWrapper> CollectionCandidates(int seat, std::optional<int> band, const TipHub::BagPieces&) {
  std::vector<ItemDataWrapper> found;
  for (const ItemRef& item : BagData::Instance().GetBagConstellationAndStoneList()) {
    const ItemConfig& config = ItemData::GetItemConfig(item->item_id);
    // An item without an order type is left out; with no band given, band 1 is used.
    if (config.stype.value_or(-1) == seat && config.orderType && InBand(*config.orderType, band.value_or(1)))
      found.push_back(*item);
  }
  return found;
}

}  // namespace

HoroscopeCtrl::HoroscopeCtrl()
    : tip_view_(std::make_unique<XingHunEquipTipView>()), view_(std::make_unique<HoroscopeTabView>()) {
  Own(TipHub::Actions().Add(kActionsPlace, StarSoulPress));
  Own(BagData::RecycleBases().Add(20, [](const ItemConfig& config) -> std::optional<ItemRef> {
    // Nullopt means the item is no star soul; a star soul whose seat is empty gives a null
    // ItemRef, which is a different answer.
    if (config.type != ItemType::itStarSoul) return std::nullopt;
    return HoroscopeData::GetConstellationData(config.stype.value_or(0));
  }));
  // Mode 2 asks for a score strictly above the worn piece, so an equal one is not marked better.
  Own(BaseCell::AddBetterWhen(3, [](const ItemDataWrapper& item) { return HoroscopeData::GetAttrSetScore(item, 2); }));
  constexpr int kWearOffersPlace = 20;
  Own(WearOffers::Betters().Add(kWearOffersPlace,
                                [](const ItemDataWrapper& item, const ItemConfig& config) -> std::optional<bool> {
                                  if (config.type != ItemType::itStarSoul) return std::nullopt;
                                  return ItemData::GetXinghunTip(config.stype.value_or(0), item, config.type).better;
                                }));
  Own(WearOffers::Wearers().Add(kWearOffersPlace, [](const ItemDataWrapper& item, const ItemConfig& config) {
    if (config.type != ItemType::itStarSoul) return false;
    PutOnConstellation(item.series);
    return true;
  }));
  Own(TipHub::ReplaceCandidateLists().Add(ReplaceShowType::DavidsEquip, CollectionCandidates));
  Own(TipHub::ReplaceWearers().Add(ReplaceShowType::DavidsEquip, [](const ItemDataWrapper& item, int seat) {
    // The grid is the first free one of the item's colour, or the last of that colour when all are
    // taken.
    CollectReq(item.series, seat, HoroscopeData::GetCollectionGrid(seat, item.item_id));
  }));
  RegisterProtocol<SCHoroscopeInfo>([this](const auto& m) {
    // Experience is set last: that step sends SLOT_STRENGTHEN_DATA_CHANGE, by which time pieces
    // and levels are in place. The two list setters before it send no event.
    data_.SetConstellationDataList(m.item_list);
    data_.SetSlotInfoDataList(m.slot_list);
    data_.SetStrengthenExpData(m.sur_exp);
  });
  RegisterProtocol<SCPutOnConstellation>(
      [this](const auto& m) { data_.UpdateConstellationDataList(m.slot_idx, m.constellation); });
  RegisterProtocol<SCTakeOffOneConstellation>([this](const auto& m) { data_.UpdateConstellationDataList(m.slot_idx); });
  RegisterProtocol<SCStrengthenSlot>([this](const auto& m) {
    // Gives two events: one with the seat's old and new level, then one without a payload for the
    // new experience.
    data_.UpdateSlotInfoDataList(m.slot_idx, m.slot_level);
    data_.SetStrengthenExpData(m.slot_exp);
  });
  RegisterProtocol<SCCollectionInfo>([this](const auto& m) { data_.SetCollectionDataList(m.collection_list); });
  RegisterProtocol<SCCollect>([this](const auto& m) { data_.UpdateCollectionDataList(m.type, m.grid_idx, m.item); });
  RegisterProtocol<SCCancelCollect>([this](const auto& m) { data_.UpdateCollectionDataList(m.type, m.grid_idx); });
  RegisterProtocol<SCStrengthenExpInfo>([this](const auto& m) { data_.SetStrengthenExpData(m.expres); });

  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { Send(CSHoroscopeInfoReq{}); });
}

// Defined here, where the view types are complete, since unique_ptr needs that to delete them. The
// views go before data_, being declared after it.
HoroscopeCtrl::~HoroscopeCtrl() = default;

void HoroscopeCtrl::PutOnConstellation(ItemSeries series) { Send(CSPutOnConstellation{.series = series}); }

void HoroscopeCtrl::TakeOffOneConstellation(int seat) { Send(CSTakeOffConstellationBySeat{.slot_idx = seat}); }

void HoroscopeCtrl::StrengthenSlot(int seat) { Send(CSStrengthenSlot{.slot_idx = seat}); }

void HoroscopeCtrl::CollectReq(ItemSeries series, int type, int grid_idx) {
  Send(CSCollect{.series = series, .type = type, .grid_idx = grid_idx});
}

void HoroscopeCtrl::CancleCollectReq(int type, int grid_idx) {
  Send(CSCancelCollect{.type = type, .grid_idx = grid_idx});
}

void HoroscopeCtrl::StrengthenExp(const std::vector<StrengthenStack>& item_list) {
  Send(CSStrengthenExpReq{.item_list = item_list});
}

void HoroscopeCtrl::ReqComspoeEquip(int compose_type, int equip_pos, int pet_id) {
  Send(CSComposeEquipReq{.compose_type = compose_type, .equip_pos = equip_pos, .pet_id = pet_id});
}

}  // namespace tavo
