/*
 * Routes the server's small session messages to where they act: charge figures and server days go
 * straight into data_, alerts into alerts_, and a view request opens or closes the view it names.
 * The constructor does the wiring, and the handlers run as messages arrive. Renaming starts from a
 * pressed rename card, which opens the dialog, and ends in RenameReq, which sends an item series
 * together with the new name.
 */
#include "game/other/other_ctrl.h"

#include "base/log.h"
#include "base/value.h"
#include "config/client_global_cfg.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/tip_hub.h"
#include "game/common/view_def.h"
#include "game/other/change_name_view.h"
#include "game/other/server_alerts.h"
#include "gameui/tools/rich_text_util.h"
#include "manager/config_manager.h"
#include "platform/global_config.h"
#include "platform/platform.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_201_session.h"

namespace tavo {
namespace {

constexpr int kChangeNamePlace = 80;

// A close request wins over what follows, so its parameters are not read. Parameters reach the
// view as an array of strings: "3,7" arrives as ["3", "7"], not as numbers.
void OnOpenView(const SCOpenView& request) {
  ViewNode* const view = RichTextUtil::GetOpenLinkCfg(request.view_type);
  if (!view) return;
  if (request.is_close != 0) return view->Close();
  view->Open();
  if (request.param_str.empty()) return;
  Value pieces = Value::Array();
  for (std::string& piece : Split(request.param_str, ",")) pieces.Push(std::move(piece));
  view->Flush(0, "OnOpenView", pieces);
}

}  // namespace

OtherCtrl::OtherCtrl()
    : alerts_(std::make_unique<ServerAlerts>()), change_name_view_(std::make_unique<ChangeNameView>()) {
  RegisterProtocol<SCOpenView>(OnOpenView);
  // The change-name card opens its window rather than being used.
  Own(TipHub::Actions().Add(kChangeNamePlace, [this](const TipPress& press) {
    // Both tests must hold: another way of handling the item, or another item, gets false and is
    // left alone here.
    if (press.handle != TipHandle::HANDLE_USE || press.item.item_id != Config(CLIENT_GAME_GLOBAL_CFG).change_name_card)
      return false;
    OpenChangeName(press.item);
    return true;
  }));
  RegisterProtocol(data_, &OtherData::SetOpenServerDays);
  RegisterProtocol(data_, &OtherData::SetChargeData);
  RegisterProtocol(*alerts_, &ServerAlerts::Show);
  RegisterProtocol<SCCrossLogin>(
      [](const auto& login) { Fire(OtherEventType::FIRST_LOGIN, login.is_cross_login == 1); });
  RegisterProtocol<SCPackageVersion>([](const SCPackageVersion& package) {
    // A version of 0 leaves the stored one as it was.
    if (package.version != 0) GLOBAL_CONFIG.package_info.version = package.version;
  });
  RegisterProtocol<SCSuperChestState>(
      [this](const auto& chest) { data_.SetSuperChestState(SUPER_CHEST_STATE_ENUM{chest.flag}); });
  RegisterProtocol<SCCloseGuideArrowPromote>([] { LogT("CloseGuideArrowPromote"); });
  RegisterProtocol<SCForceRename>([] { LogT("OnForceRename"); });
  RegisterProtocol<SCGuildRenameSuccess>([] {});

  recv_main_role_info_ = Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    SendSetPlayerSystemTypeReq(IsIos() ? 1 : 0);
    // Cancelling its own binding makes this run once, so later role infos do not send the system
    // type again.
    recv_main_role_info_.Cancel();
  });
}

OtherCtrl::~OtherCtrl() = default;

void OtherCtrl::OpenChangeName(const ItemDataWrapper& item) {
  change_name_view_->Open();
  change_name_view_->SetUsedItem(item.series);
}

void OtherCtrl::RenameReq(ItemSeries item_series, const std::string& name) {
  Send(CSRenameReq{.item_series = item_series, .rename_name = name});
}

void OtherCtrl::RenameGuildReq(const std::string& name) { Send(CSRenameGuild{.new_guild_name = name}); }

void OtherCtrl::SendSetPlayerSystemTypeReq(int type) { Send(CSSetPlayerSystemTypeReq{.type = type}); }

}  // namespace tavo
