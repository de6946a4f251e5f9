// The role window, its role info page and the pages below that: the role's model among one kind of equipment.
#pragma once

#include "game/common/sub_view.h"
#include "game/role/luxury_equip_view.h"

namespace tavo {

// The main role's model and name among the equipment of one system: base, handed-down, hot-blood, shashen or soaring,
// one for each node it serves.
class RoleIntroView : public SubView2 {
 public:
  RoleIntroView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  ViewNode* CurrentDef() const;
  void ShowWeapon(bool shown) const;

  Built<Ui> ui_{this};
  int show_type_ = 0;  // 0 between a close and the next show
};

// Status lines, attributes, fight power, a strip of extra equipment and the switch to the equipment pages below.
class RoleInfoListView : public SubView {
 public:
  RoleInfoListView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void FlushStatusLines();
  void FlushArrows();
  void OnSwitch();
  void ShowStrip(bool strip);
  void SelectPage(int position);

  Built<Ui> ui_{this};
  RoleIntroView intro_page_;
  LuxuryEquipView luxury_page_;
};

class RoleView : public BaseView {
 public:
  RoleView();

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void LoadCallBack() override;

  RoleInfoListView info_page_;
};

}  // namespace tavo
