// The controller of the worn equipment: it dresses the role, and tells the player when a trial piece runs out.
#pragma once

#include "game/common/base_controller.h"
#include "game/equip/equip_data.h"

namespace tavo {

struct SCEquipList;
struct SCOneEquip;

namespace TIYAN_SHEN_BIn_EVENT {
// With the trial piece, whose `use_time` is when the trial ends.
inline constexpr Event<ItemDataWrapper> TIYAN_SKILL_TiME{"tiyan_skill_time"};
}  // namespace TIYAN_SHEN_BIn_EVENT

class EquipCtrl : public BaseController, public Singleton<EquipCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[EquipCtrl] Attemp to create a singleton twice !";

  EquipCtrl();

  static void SendGetOwnEquipInfo();
  // `seat` is the hand: EquipData::GetEquipHandPos(slot).
  static void SendFitOutEquip(ItemSeries series, int seat = EQUIP_HAND_POS::LEFT);
  static void FitOutEquip(const ItemDataWrapper& item, int hand_pos) { SendFitOutEquip(item.series, hand_pos); }
  static void SendTakeOffEquip(ItemSeries series);
  static void SendFitOutShashenEquip(ItemSeries series, int hand_pos);
  static void SendTakeOffShashenEquip(int slot);

  // Puts the best of the bag on a role that is still of a low level.
  void AutoReplaceEquip() const;

 private:
  void RegisterShashenProtocols();
  // What the item tip asks of the worn equipment, and what its buttons do with it.
  void RegisterTipParts();
  // The equipment pages of the role window, and the kill-array cells of its role info page.
  void RegisterRolePages();
  // Whether the guide offers a new piece, and wearing it when the player takes the offer.
  void RegisterWearOffers();
  void OnEquipList(const SCEquipList& message);
  void OnOneEquip(const SCOneEquip& message);
  // True when the watch was started by this call. It runs once in the controller's life.
  bool WatchTrial();

  EquipData data_;
  int64_t trial_end_ = 0;
  int trial_pieces_put_on_ = 0;
  bool is_trial_watched_ = false;
  Handle trial_watch_;
};

}  // namespace tavo
