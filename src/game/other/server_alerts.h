// The alerts that the server opens. Their buttons talk back to an NPC or open a view.
#pragma once

#include <memory>
#include <set>
#include <string>

namespace tavo {

class Alert;
class AlertMlutiButton;
struct SCServerOpenAlert;

class ServerAlerts {
 public:
  ServerAlerts();
  ~ServerAlerts();

  void Show(const SCServerOpenAlert& message);

 private:
  // The shared alert with this text, and with nothing left of the alert before it.
  Alert& Reset(const std::string& content);
  void ShowRecharge(const std::string& content);
  void ShowQuestion(const std::string& content);
  void ShowUseItem(const std::string& content);
  void ShowThreeButtons(const std::string& content);

  std::unique_ptr<Alert> server_alert_;
  std::unique_ptr<AlertMlutiButton> server_button_alert_;
  std::set<std::string> ticked_functions_;  // The player has asked not to be asked about these again.
};

}  // namespace tavo
