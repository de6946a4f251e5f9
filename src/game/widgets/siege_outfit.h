// The castle leader's reward outfit on show: the main role's figure dressed in it, with its title above. The castle
// siege's rule and rewards pages and the worship page show it. The weapon's upper layer goes onto the window frame,
// where the frame cannot cut it off.
//
//   SiegeOutfit outfit;  // in Ui
//   outfit.Create(Ph("ph_role_display"), Ph("ph_role_title"));
//   outfit.ShowReward();   // on each show
//   outfit.DropWeapon();   // on close
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gameui/ui_nodes.h"

namespace tavo {

class AnimateSprite;
class BaseView;
class RoleDisplay;
class Title;

// The `Clothes` row of VdlAward for a sex: the weapon appearance, the body model and the title; none without one.
struct SiegeOutfitRow {
  int weapon = 0;
  int body = 0;
  int title_id = 0;
};
std::optional<SiegeOutfitRow> SiegeOutfitOf(int sex);

class SiegeOutfit {
 public:
  SiegeOutfit();
  ~SiegeOutfit();

  void Create(const Placeholder& figure, const Placeholder& title);
  // The outfit of the main role's sex; the figure keeps what it showed where the table has no row for it.
  void ShowReward();
  // A given outfit on the main role's figure, left where it is drawn: for a page outside the window frame.
  void ShowRow(const SiegeOutfitRow& row);
  // The main role as it is, under the title `title_id`.
  void ShowOwn(int title_id);
  // Takes the lifted weapon layer off the frame.
  void DropWeapon();
  // The lifted layer sits on the frame that all full windows share: it shows only while `window` is the frame's top
  // one, so that a window opened over the page does not carry the weapon. Call it on each change of the frame.
  void FollowFrame(const BaseView* window);

  RoleDisplay* Display() const { return display_.get(); }
  Title* GetTitle() const { return title_.get(); }
  // The weapon layer on the frame, while one is.
  std::shared_ptr<AnimateSprite> Lifted() const;

 private:
  void LiftWeapon();

  std::unique_ptr<RoleDisplay> display_;
  std::unique_ptr<Title> title_;
  std::weak_ptr<AnimateSprite> lifted_;
};

}  // namespace tavo
