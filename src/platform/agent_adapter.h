// Everything that differs between publishing channels. agent/ supplies the package's own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/singleton.h"

namespace tavo {

class View;

struct PayRequest {
  int64_t role_id = 0;
  std::string role_name;
  double amount = 0;  // Money units.
  int server_id = 0;
  bool is_first = false;
  // A recharge type code, or an activity id and a command id joined by "|".
  std::string goods_type = "0";
  // Runs when the player turns the payment down on the channel's page, so that the next tap pays. A channel's SDK tells
  // the client nothing of how its payment ends, so there only the repeat check's own time frees the tap.
  std::function<void()> cancelled;
};

struct RoleReport {
  int64_t role_id = 0;
  std::string role_name;
  int level = 0;
  int server_id = 0;
  std::string server_name;
};

// It exists before any module is built. An operation with a body here is one that only some
// channels have, and the body is what happens on the others, so callers just call.
class AgentAdapter : public Singleton<AgentAdapter> {
 public:
  using LoginContinuation = std::function<void(const std::string& plat_name)>;

  virtual ~AgentAdapter() = default;

  // The channel code: "q01" to "q37", or "dev".
  virtual std::string GetSpid() const = 0;
  // The account's name towards the game servers and the operator's backend.
  virtual std::string GetPlatName() const = 0;
  // The channel's own user id.
  virtual std::string GetOpenId() const = 0;
  virtual std::string GetGameName() const = 0;

  // The notice under the login screen; with none the default notice is shown.
  virtual std::optional<std::string> GetGameTips() const { return std::nullopt; }
  // Empty means the default picture.
  virtual std::string GetLogoResName() const { return {}; }
  virtual std::string GetLoadingbgName() const { return {}; }
  virtual bool IsDynamicDownloadRes() const { return false; }

  // The first screen of the login road. It ends by calling LoginCtrl::LoginPlatSucc.
  virtual std::unique_ptr<View> CreateLoginView() const = 0;
  virtual void Init() {}
  virtual void Login(LoginContinuation continuation) = 0;
  virtual void Logout() {}
  virtual void OnClickBackLogin() {}
  // Restarts the client, after signing out where the channel wants that.
  virtual void OnClickRestartGame();
  virtual void SelectAreaClothing(int /*server_id*/, const std::string& /*server_name*/) {}
  virtual void OnFirstEnterGameScene() {}

  virtual void Pay(const PayRequest& request) = 0;

  virtual void SubmitRoleData(const RoleReport& role) = 0;
  virtual void ReportOnCreateRole(const std::string& /*role_name*/) {}
  virtual void ReportOnRoleLevUp(const RoleReport& /*role*/) {}

  // Pages of the channel's SDK.
  virtual void SuperDiscount() {}
  virtual void ResourcesStore() {}
  virtual void OtherPay() {}
  virtual void VoucherPanel() {}
  virtual void EnterUserCenter() {}
  virtual void ShowFloatButton() {}
};

// Whether this is the development channel; false while no channel is loaded.
bool IsDevChannel();

}  // namespace tavo
