// Fetches another player's record, hands it to whoever asked for it, and owns the window that shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/browse/browse_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class BaseView;

class BrowseCtrl : public BaseController, public Singleton<BrowseCtrl> {
 public:
  using Callback = std::function<void(const SCOutlineRoleEquipList&)>;

  BrowseCtrl();
  ~BrowseCtrl();

  // Asks for the player's record. `callback` runs once, when the answer for that name arrives; a caller that names
  // an `owner` has at most one callback waiting, whatever the name.
  static void BrowRoleInfo(const std::string& role_name, uint32_t role_id, Callback callback = {},
                           const void* owner = nullptr);
  static void BrowRoleInfo(const std::string& role_name, uint32_t role_id, std::function<void()> callback) {
    BrowRoleInfo(role_name, role_id,
                 callback ? Callback([callback](const SCOutlineRoleEquipList&) { callback(); }) : Callback());
  }
  static void SendGetOutLinePlayerInfo(const std::string& role_name, uint32_t role_id,
                                       OUT_LINE_SHOW_TYPE show_type = OUT_LINE_SHOW_TYPE::DEFAULT);
  static void SendGetOtherOneEquipInfo(const std::string& role_name);

 private:
  struct Pending {
    std::string role_name;
    Callback callback;
    const void* owner = nullptr;
  };

  void OnOutlineRoleEquipList(const SCOutlineRoleEquipList& message);
  void RoleInfoReqCallBack(const SCOutlineRoleEquipList& message);

  BrowseData data_;
  std::unique_ptr<BaseView> view_;
  std::vector<Pending> request_callback_list_;
};

}  // namespace tavo
