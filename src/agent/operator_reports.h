// The reports to the operator's web backend and its partners' services, its two questions, and the device's local
// notices. Every channel shares them; some reports go out for listed channels only.
#pragma once

#include <optional>
#include <string>

#include "base/listener.h"
#include "base/value.h"
#include "platform/agent_ms.h"

namespace tavo {

struct HttpResult;

class OperatorReports : public AgentMs, public Listener {
 public:
  void RegisterEvents() override;
  void InitLimitInfo() override;
  void InitLocalPush() override;
  void ReportEvent(int event_type) override;
  void ReportCreateRoleMsg(const std::string& role_name) override;
  void ReportCreateRoleInfo(int64_t role_id) override;
  void ReportChatMsgToTovan(const ChatReport& line) override;
  void PushChatMsg(const ChatReport& line) override;

  // A message to the game's service staff; the player is told whether it went.
  void ContactGm(const std::string& subject, const std::string& content);
  void ReportUrl(int server_id, const std::string& role_name, int64_t role_id, int role_level, int64_t create_time,
                 int type);
  void ReportChatAndMailMsgToPelkan(const std::string& message_id, const std::string& sender,
                                    const std::string& receiver, int server_id, int chat_type, const std::string& body,
                                    const std::string& genre);

  // Asks the backend for the noble VIP's opening information and hands a good answer to the noble VIP's model.
  void SVIPInfoRequest();
  // The backend takes no such report: kept for its callers, it sends nothing.
  void SVIPRequest(const Value&, const Value&, const Value&, const Value&, const Value&, const Value&) {}

  static std::optional<std::string> GetTovanInfo(const std::string& spid);
  static std::optional<std::string> IsPelkanGame(const std::string& spid);
  static std::optional<std::string> IsPelkanKey(const std::string& spid);
  static bool IsMarlo(const std::string& spid);
  // The line of tab-separated fields that PushChatMsg sends.
  static std::string ChatPushRecord(const ChatReport& line);

 private:
  void OnCreateRoleSucc() { ReportToMarlo("createRole"); }
  void OnRecvMainRoleInfo();
  void OnMainRoleLevelChange() { ReportToMarlo("levelChange"); }
  // With the role's new full name.
  void OnMainRoleChangeName(const std::string& change_name) { ReportToMarlo("roleResetName", change_name); }
  void ReportToMarlo(const std::string& type, const std::string& role_name = {});
  void ReportToPelkanLoginInfo();
  void Send(const std::string& url);

  bool tovan_dropped_ = false;  // No service listens for this channel, so no line is sent in this run.
  Handle limit_request_, gm_request_, svip_request_;
};

}  // namespace tavo
