/*
 * Builds one diagnostic text from the player's identity and an error, and sends it as a single
 * HTTP request. SendErrorReport is the entry point; ReportLine supplies the identifying first line
 * from whatever game state exists at that moment.
 */
#include "app/error_report.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"
#include "base/value.h"
#include "game/common/game_vo_manager.h"
#include "host/http_client.h"
#include "platform/agent_adapter.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace tavo {
namespace {

std::string ReportLine() {
  std::string account, server_id, role_id, role_name;
  // An error can come before the records exist; the four player fields then stay empty and the
  // report still goes out.
  if (auto* records = GameVoManager::Find()) {
    account = records->GetUserVo().plat_name;
    server_id = std::to_string(records->GetUserVo().plat_server_id);
    role_id = std::to_string(records->GetMainRoleVo().role_id);
    role_name = records->GetMainRoleVo().name;
  }
  return Format("spid=%s time=%s plat_user_name=%s sid=%s role_id=%s role_name=%s platform=%s crossserver=%s\n",
                AgentAdapter::Find() ? AgentAdapter::Instance().GetSpid() : "",
                FormatDate("%Y-%m-%d %X", Clock::Wall()), account, server_id, role_id, role_name,
                static_cast<int>(PLATFORM), IS_ON_CROSSSERVER ? "true" : "false");
}

}  // namespace

void SendErrorReport(const std::string& error_text) {
  // An empty address switches reporting off.
  if (SETTINGS.error_report_url.empty()) return;
  std::string text = ReportLine() + error_text;
  // The line break that ends ReportLine goes too, so the whole report becomes one line here.
  if (IS_IOS_OR_ANDROID) text = ReplaceAll(text, "\n", " ");
  // The text is made a JSON string first and URL-encoded second, so quotes and ampersands in it
  // cannot split the query. The configured address must not carry a query of its own.
  HttpClient::Instance().Request(SETTINGS.error_report_url +
                                 "?project=tavo&error_info=" + HttpClient::UrlEncode(Value(text).ToJson()));
}

}  // namespace tavo
