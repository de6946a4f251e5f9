// The god-equipment controller: the forging messages, the one compose request of every equipment chain, the
// god-equipment window and tips, and when the seventeen red dots of god equipment are counted again.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"

namespace tavo {

class ReXueGodEquipView;
class RexueShengeView;
class RexueSteelGrainAttr;
class RexueSteelGrainSuit;
class RexueShenzhuView;
class MasterWithSomwView;
class BagNotice;
struct AttrChange;

// What the compose type of the compose request names.
enum class ComposeType {
  WarmBlood = 2,
  Luxury = 3,
  WingEquip = 4,
  PetGear = 5,
  Guard = 6,
  Horoscope = 7,
  HandedDown = 8,
  KillArray = 9,
};

class ReXueGodEquipCtrl : public BaseController, public Singleton<ReXueGodEquipCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[ReXueGodEquipCtrl] Attemp to create a singleton twice !";

  ReXueGodEquipCtrl();
  ~ReXueGodEquipCtrl();

  // Turns the piece worn at `equip_pos` (or nothing) into the next one; the bag and the slot's changes answer.
  static void ReqComspoeEquip(int compose_type, int equip_pos, int pet_id = 0);
  static void ReqRexueShenzhu(int slot, int index_1, int index_2);
  static void ReqRexueShenge(int slot);
  // The steel-grain slot counted from 0.
  static void ReqSteelGrain(int slot);
  // The kill-array master slot counted from 0.
  static void CSReqMaster(int slot);

  // Types 1..7, 9 and 11 equipment suits; 20..22 the steel-grain groups; 23..27 the god-casting groups. A feature
  // that does not include this header opens the view and flushes it with "suit_type".
  static void OpenRexueSteelGrainSuit(int suit_type);
  void FlushDuiHuan();
  int GetRemindNum(std::string_view remind_name) const;

 private:
  void OnAllShenzhuData(const tavo::SCAllShenzhuData& message);
  void OnAllShengeData(const tavo::SCAllShengeData& message);
  void OnShenzhuResult(const tavo::SCShenzhuResult& message);
  void OnShengeResult(const tavo::SCShengeResult& message);
  // Both recount the steel-grain and inject-soul dots after the data.
  void OnSteelGrainResult(const SCSteelGrainResult& message);
  void OnSteelGrainData(const SCSteelGrainData& message);
  void SCSetMasterLevel(const tavo::SCSetMasterLevel& message);
  void SCSetMasterAllLevel(const tavo::SCSetMasterAllLevel& message);
  void OnRecvMainRoleInfo();
  void OnDayChange();
  void OnRoleAttrChange(const AttrChange& change);
  void OnBagItemChange(const BagNotice& notice);
  void OnEquipChange(int slot);

  std::unique_ptr<ReXueGodEquipData> data_;
  std::unique_ptr<ReXueGodEquipView> view_;
  std::unique_ptr<RexueShengeView> rexue_shenge_view_;
  std::unique_ptr<RexueSteelGrainAttr> steel_grain_attr_view_;
  std::unique_ptr<RexueSteelGrainSuit> steel_grain_suit_view_;
  std::unique_ptr<RexueShenzhuView> shenzhu_page_;  // on the equipment window
  std::unique_ptr<MasterWithSomwView> master_with_somw_view_;
  HandleRef timer_;
  HandleRef delay_timer_;
};

}  // namespace tavo
