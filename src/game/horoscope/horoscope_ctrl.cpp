#include "game/horoscope/horoscope_ctrl.h"

#include "game/common/events/login_event_type.h"
#include "game/horoscope/horoscope_views.h"
#include "protocolcommon/protocol/protocol_7.h"

namespace tavo {

HoroscopeCtrl::HoroscopeCtrl()
    : tip_view_(std::make_unique<XingHunEquipTipView>()), view_(std::make_unique<HoroscopeTabView>()) {
  RegisterProtocol<SCHoroscopeInfo>([this](const auto& m) {
    data_.SetConstellationDataList(m.item_list);
    data_.SetSlotInfoDataList(m.slot_list);
    data_.SetStrengthenExpData(m.sur_exp);
  });
  RegisterProtocol<SCPutOnConstellation>(
      [this](const auto& m) { data_.UpdateConstellationDataList(m.slot_idx, m.constellation); });
  RegisterProtocol<SCTakeOffOneConstellation>([this](const auto& m) { data_.UpdateConstellationDataList(m.slot_idx); });
  RegisterProtocol<SCStrengthenSlot>([this](const auto& m) {
    data_.UpdateSlotInfoDataList(m.slot_idx, m.slot_level);
    data_.SetStrengthenExpData(m.slot_exp);
  });
  RegisterProtocol<SCCollectionInfo>([this](const auto& m) { data_.SetCollectionDataList(m.collection_list); });
  RegisterProtocol<SCCollect>([this](const auto& m) { data_.UpdateCollectionDataList(m.type, m.grid_idx, m.item); });
  RegisterProtocol<SCCancelCollect>([this](const auto& m) { data_.UpdateCollectionDataList(m.type, m.grid_idx); });
  RegisterProtocol<SCStrengthenExpInfo>([this](const auto& m) { data_.SetStrengthenExpData(m.expres); });

  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { Send(CSHoroscopeInfoReq{}); });
}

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
