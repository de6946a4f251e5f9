// The gift-code page: a code goes straight to the operator's backend, signed by its own key, and the reply becomes a
// hint. The client never judges a code itself.
#include <charconv>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/value.h"
#include "engine/widgets/x_edit_box.h"
#include "game/common/backend_url.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/welfare/welfare_strings.h"
#include "game/welfare/welfare_views.h"
#include "gameui/xui.h"
#include "host/http_client.h"
#include "host/url.h"
#include "platform/agent_adapter.h"
#include "platform/global_config.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace tavo {
namespace {

namespace Gift = Language::Welfare::Gift;

// Turns the code typed on the gift page into a signed web request and the reply into a hint.
// `Redeem` reads the box, `GiftCodeUrl` builds the address, and the reply goes to `GiftReplyA` or
// `GiftReplyB`. The code's length decides both the address and the reader of the reply, so the two
// choices have to keep using this one constant.
constexpr size_t kCardLength = 20;

std::string Url(std::string_view address, const std::vector<std::pair<std::string_view, std::string>>& query) {
  return WithQuery(std::string(address), query);
}

}  // namespace

// The hint for a reply to a 20-character code; none for anything else.
const char* GiftReplyA(std::string_view body) {
  // The whole body has to match: "0" followed by a line break is no known reply and gives no hint.
  if (body == "0") return Gift::GotSucc;
  if (body == "1") return Gift::HaveGot;
  if (body == "2") return Gift::CanNoUse;
  if (body == "3") return Gift::OtherErrors;
  return nullptr;
}

// The hint for a reply to any other code: by its `ret`, none without one.
const char* GiftReplyB(std::string_view body) {
  const auto reply = Value::ParseJson(body);
  // A body that is not a JSON object with a `ret` gives no hint, and `Redeem` logs it instead.
  if (!reply || !reply->IsObject() || !reply->Has("ret")) return nullptr;
  const Value& ret = (*reply)["ret"];
  std::optional<int64_t> number;
  if (ret.IsNumber()) {
    // The fraction is cut off, so 6.0 and 6.5 both count as 6.
    number = static_cast<int64_t>(ret.AsDouble());
  } else if (ret.IsString()) {
    const std::string text = ret.AsString();
    int64_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The text has to be a number to its last character. "6" is read as 6, while "6x", " 6", "+6"
    // and an empty text leave the number unset.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) number = parsed;
  }
  // A `ret` that is there but cannot be read still gets a hint, unlike a reply without one.
  if (!number) return Gift::OtherErrors;
  if (*number == 0) return Gift::GotSucc;
  // 1 to 5 share one hint; 7 or -1 falls through to the general one at the end.
  if (*number >= 1 && *number <= 5) return Gift::CanNoUse;
  if (*number == 6) return Gift::HaveGot;
  return Gift::OtherErrors;
}

// The address that redeems `code` for the main role.
std::string GiftCodeUrl(std::string_view code) {
  const std::string spid = AgentAdapter::Instance().GetSpid();
  const std::string user = AgentAdapter::Instance().GetPlatName();
  const std::string sid = std::to_string(GameVoManager::Instance().GetUserVo().plat_server_id);
  const auto& role = GameVoManager::Instance().GetMainRoleVo();
  const std::string role_id = std::to_string(role.role_id);
  // Read once, so the time that is signed and the time that is sent are the same.
  const std::string time = std::to_string(Clock::Wall());
  const std::string card(code);
  // The size counts bytes, so a character that takes several bytes in UTF-8 counts as several.
  if (code.size() == kCardLength) {
    // The values are signed in an order of their own, which is not the order of the query below. A
    // change to either list should leave the other as it is unless the backend changes too.
    const std::string sign =
        SignOf(std::vector<std::string>{"1", card, spid, sid, user, role_id, time}, SETTINGS.gift_card_key_a);
    return Url(Format("http://%s/usecard.php", DOMAIN_NAME), {{"type", "1"},
                                                              {"card", card},
                                                              {"spid", spid},
                                                              {"sid", sid},
                                                              {"plat_user_name", user},
                                                              {"role_id", role_id},
                                                              {"role_name", role.name},
                                                              {"time", time},
                                                              {"sign", sign}});
  }
  const RoleData* role_data = RoleData::Find();
  // Without role data the level goes out as 0, both in the signature and in the query.
  const std::string level = std::to_string(role_data ? role_data->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0);
  // This form has its own key and order, and signs the level in place of the leading type.
  const std::string sign =
      SignOf(std::vector<std::string>{spid, sid, user, role_id, level, card, time}, SETTINGS.gift_card_key_b);
  const std::string& fetch = GLOBAL_CONFIG.param_list.gift_fetch_url;
  // A configured address replaces the default for this form only; codes of 20 bytes do not look at
  // it.
  const std::string address = fetch.empty() ? Format("http://%s/api/c2s/use_card.php", DOMAIN_NAME) : fetch;
  return Url(address, {{"spid", spid},
                       {"server", sid},
                       {"user", user},
                       {"role", role_id},
                       {"level", level},
                       {"card", card},
                       {"time", time},
                       {"sign", sign}});
}

struct GiftCodePage::Ui {
  std::shared_ptr<XEditBox> edit;
  // Each redeem adds its request's handle, and the handles stay here as long as the page's parts
  // do.
  std::vector<Handle> requests;
};

GiftCodePage::GiftCodePage() : SubView(ViewDef("Welfare#Gift")) {
  config_tab_ = {{"welfare_ui_cfg", 7}};
  texture_path_list_ = {ResPath::GetWelfare.Atlas()};
}

GiftCodePage::~GiftCodePage() = default;

void GiftCodePage::LoadCallBack() {
  const Placeholder* spot = FindPh("ph_serial_number");
  // A layout without the placeholder still gets an edit box, 10 by 10 at the corner of the gift
  // layout.
  const Size size = spot ? spot->Extent() : Size{10, 10};
  ui_->edit = XUI::CreateEditBox({}, size, ResPath::GetCommon("img9_118"), {20, 15, 15, 5});
  ui_->edit->setPlaceHolder(Language::Welfare::InputLiBaoMa);
  if (spot) {
    spot->Add(ui_->edit);
  } else {
    ui_->edit->setPosition({0, 0});
    Get("layout_gift")->addChild(ui_->edit);
  }
  AddName("edit_serial_number", ui_->edit);
  OnClick("btn_gift_receive", [this] { Redeem(); });
}

void GiftCodePage::Redeem() {
  const std::string code = ui_->edit->getText();
  // An empty box sends nothing and shows no hint.
  if (code.empty()) return;
  // Worked out before sending and copied into the callback, since the text in the box may be
  // another by the time the reply comes. The callback uses nothing else of the page.
  const bool card = code.size() == kCardLength;
  ui_->requests.push_back(HttpClient::Instance().RequestOnce(GiftCodeUrl(code), [card](const HttpResult& result) {
    const char* hint = card ? GiftReplyA(result.body) : GiftReplyB(result.body);
    if (hint) {
      SysMsgCtrl::ErrorRemind(hint);
    } else if (!result.body.empty()) {
      // Only the first 80 bytes are logged, so a whole error page does not fill the log. An empty
      // body gives neither hint nor log line.
      Log("gift code: reply not understood: {}", result.body.substr(0, 80));
    }
  }));
}

}  // namespace tavo
