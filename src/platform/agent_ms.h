// Reports to the operator's web backend, and the device's local notices. agent/ implements it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/singleton.h"

namespace tavo {

// A chat line that the player sent. The target fields are set for private lines only.
struct ChatReport {
  int server_id = 0;
  int64_t role_id = 0;
  std::string role_name;
  int level = 0;
  int64_t gold = 0;
  int vip_grade = 0;
  // 1 world and others, 2 camp, 3 guild, 4 team, 5 private, 6 nearby, 7 speaker.
  int channel_type = 1;
  std::string text;
  std::optional<int64_t> target_role_id;
  std::string target_role_name;
  std::optional<int> target_level;
};

// It exists before any module is built. A report whose address is not set is not sent.
class AgentMs : public Singleton<AgentMs> {
 public:
  static constexpr int REPORT_EVENT_LOGIN_GAME = 1;

  virtual ~AgentMs() = default;

  // Starts the reports that follow the main role's creation, arrival, level and name.
  virtual void RegisterEvents() = 0;
  // Asks for the limits on role creation and stores them in the user record.
  virtual void InitLimitInfo() = 0;
  // Plans the week's local notices.
  virtual void InitLocalPush() = 0;

  virtual void ReportEvent(int event_type) = 0;
  virtual void ReportCreateRoleMsg(const std::string& role_name) = 0;
  virtual void ReportCreateRoleInfo(int64_t role_id) = 0;
  virtual void ReportChatMsgToTovan(const ChatReport& line) = 0;
  virtual void PushChatMsg(const ChatReport& line) = 0;
};

}  // namespace tavo
