/*
 * Connects the runes' data object to the server and to the windows. Answers are written into the
 * data object, which recounts and raises its own events. The requests change nothing locally, so
 * what the player sees moves only when an answer arrives.
 */
#include "game/fuwen/fuwen_ctrl.h"

#include "game/bag/exchange_views.h"
#include "game/common/role_pages.h"
#include "game/fuwen/view/fuwen_views.h"
#include "protocolcommon/protocol/protocol_215_fuwen.h"

namespace tavo {
namespace {

constexpr int kRolePagePlace = 40;

}  // namespace

FuwenCtrl::FuwenCtrl() {
  // The bag's decompose window, showing only what decomposes as runes.
  auto decompose = std::make_unique<EquipDecomposeView>(ViewDef("FuwenDecompose"));
  decompose->SetDecomposeType(EQUIP_DECOMPOSE_TYPES::FUWEN);
  views_.push_back(std::move(decompose));
  // Only a factory is registered, so the page is built when it is asked for. The handle is kept as
  // a member for as long as the controller lives.
  role_page_ = RolePages::Add(
      kRolePagePlace, {.link = "Role#RoleInfoList#BiSha", .make = [] { return std::make_unique<FuwenView>(); }});
  RegisterProtocol(data_, &FuwenData::SetFuwenInfo);
  RegisterProtocol(data_, &FuwenData::EquipOneFuwen);
  // The data object takes plain values here, not the message, so the fields are unpacked first.
  RegisterProtocol<SCUpFuwenResultAck>(
      [this](const SCUpFuwenResultAck& message) { data_.ChangeFuwenlv(message.fuwen_index, message.level); });
  RegisterProtocol<SCFuwenStatetAck>(
      [this](const SCFuwenStatetAck& message) { data_.SetZhulingActState(message.state); });
}

FuwenCtrl::~FuwenCtrl() = default;

void FuwenCtrl::SendUpFuwenReq() { Send(CSUpFuwenReq{}); }

void FuwenCtrl::SendFuwenEquipReq(ItemSeries series) { Send(CSFuwenEquipReq{.guid = series}); }

void FuwenCtrl::SendGetFuwenInfoReq() { Send(CSGetFuwenInfoReq{}); }

void FuwenCtrl::SendGetFuwenStateReq() { Send(CSGetFuwenStateReq{}); }

}  // namespace tavo
