// Handles the small server messages that belong to no feature, and renaming.
#pragma once

#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/other/other_data.h"
#include "protocolcommon/item_series.h"

namespace tavo {

class ChangeNameView;
class ServerAlerts;
struct ItemDataWrapper;

class OtherCtrl : public BaseController, public Singleton<OtherCtrl> {
 public:
  OtherCtrl();
  ~OtherCtrl();

  // Opens the rename dialog for a rename card.
  void OpenChangeName(const ItemDataWrapper& item);
  // `name` has its server prefix.
  static void RenameReq(ItemSeries item_series, const std::string& name);
  static void RenameGuildReq(const std::string& name);
  // 1 on an iPhone or iPad, 0 elsewhere.
  static void SendSetPlayerSystemTypeReq(int type);

 private:
  OtherData data_;
  std::unique_ptr<ServerAlerts> alerts_;
  std::unique_ptr<ChangeNameView> change_name_view_;
  HandleRef recv_main_role_info_;
};

}  // namespace tavo
