// The controller of the wings: it receives the wing messages into WingData, sends every wing request, and owns the
// wing window, the illusion upgrade window, the xinfa replace window and the shadow-wing page of the appearance window.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/wing/wing_data.h"
#include "protocolcommon/item_series.h"

namespace tavo {

class WingView;
class WingHuanhuaUpgradeView;
class WingXinfaReplaceView;
class WingPreviewView;

class WingCtrl : public BaseController, public Singleton<WingCtrl> {
 public:
  WingCtrl();
  ~WingCtrl();

  // Every screen sends 0 and 0.
  static void SendWingUpGradeReq(int auto_upgrade, int use_gold);
  static void SendEquipmentShenyu(ItemSeries guid);
  // The piece's sub-slot, -1 when its record has none.
  static void SendTakeOfftShenyu(int equ_index);
  // A shadow wing's position, from 0, shown as the wing.
  static void SendEquipDie(int hh_equip_index);
  static void SendCancelDie();
  static void SendChangeShenyu(ItemSeries guid, int id);
  // The shadow wing's index in the preview list, from 1.
  static void SendWingEquipUpgrade(int equip_slot);
  // A sub-slot, 0 to 7.
  static void SendWingEquipKeyin(int equip_slot);
  static void SendWingUpgrade(int type, int slot);
  // 0 takes the worn illusion off.
  static void SendWingHuanhua(int type);
  // Xinfa slots from 0.
  static void SendXinfaInlay(ItemSeries series, int slot);
  static void SendXinfaRemove(int slot);
  static void SendXinfaUpgrade(int slot);
  static void SendXinfaSynthetic(int order, ItemSeries series_1, ItemSeries series_2, ItemSeries series_3);
  static void SendPutOnYingyi(ItemSeries series);
  static void SendPutDownYingyi(int slot);

  // Opens the replace window on a xinfa slot, from 1.
  void OpenWingXinfaReplace(int slot);

 private:
  void RegisterAllProtocols();

  WingData data_;
  std::unique_ptr<WingView> view_;
  std::unique_ptr<WingHuanhuaUpgradeView> wing_huanhua_upgrade_view_;
  std::unique_ptr<WingXinfaReplaceView> wing_xinfa_replace_view_;
  std::unique_ptr<WingPreviewView> wing_preview_view_;
};

}  // namespace tavo
