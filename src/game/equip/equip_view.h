// The main role's model and name among the equipment of one system, below the role info page of the role window.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

// One page for each node it serves: base, handed-down, hot-blood, shashen or soaring equipment.
class EquipIntroView : public SubView2 {
 public:
  EquipIntroView();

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

}  // namespace tavo
