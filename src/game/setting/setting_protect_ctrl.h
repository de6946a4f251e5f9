// Keeps the main role alive by the player's options, with or without auto-play: it drinks potions, flees at low HP,
// buys what is missing and calls the war pet.
#pragma once

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

struct AttrChange;

class SettingProtectCtrl : public BaseController, public Singleton<SettingProtectCtrl> {
 public:
  SettingProtectCtrl();

  // Checks at once, or once for all that ask within half a second of a check. Only a loss of HP or MP can lead to a
  // flight.
  void CanCheckHpMpSetting(bool is_drop = false);

 private:
  void Update(double now);
  void RoleDataChangeCallback(const AttrChange& change);
  void OnMergedHpChange(const AttrChange& change);
  void CheckHpMpSetting();
  static void Flee();
  static void CheckDrugBuySetting();
  static void AutoCallHeroSetting();

  double check_time_ = 0;
  bool check_run_ = false;
  bool check_again_ = false;
  bool own_low_half_ = false;  // The next announcement of the merged HP's name is the low half's own.
  Handle drug_use_timer_;
  HandleRef run_;
};

}  // namespace tavo
