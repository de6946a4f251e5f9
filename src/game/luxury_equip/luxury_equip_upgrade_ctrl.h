// The controller of luxury equipment's growth: it keeps the xinfa levels, sends the xinfa raise and the upgrade
// request, counts the two red dots, and owns the compose page, the xinfa page and the xinfa attribute window.
#pragma once

#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/luxury_equip/luxury_equip_upgrade_data.h"

namespace tavo {

class LuxuryEquipComposeChildView;
class HaoXinfaView;
class HaoXinfaAttr;

class LuxuryEquipUpgradeCtrl : public BaseController, public Singleton<LuxuryEquipUpgradeCtrl> {
 public:
  LuxuryEquipUpgradeCtrl();
  ~LuxuryEquipUpgradeCtrl();

  // The xinfa slot counted from 0.
  static void SendHaoXinfaUpgrade(int xinfa_slot);
  static void SendLuxuryEquipUpgrade(int pos);
  // Opens the attribute window on a row of the xinfa page's list, from 1.
  static void OpenXinfaAttr(int index);
  static int GetRemindNum(std::string_view remind_name);

 private:
  LuxuryEquipUpgradeData data_;
  // The cross boss window that will hold the two pages is not written: the controller holds them on their nodes.
  std::unique_ptr<LuxuryEquipComposeChildView> compose_page_;
  std::unique_ptr<HaoXinfaView> xinfa_page_;
  std::unique_ptr<HaoXinfaAttr> attr_view_;
};

}  // namespace tavo
