// The controller of diamond recycling: the server's lists, and the requests to hand back and to list a page.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/diamond_back/diamond_back_data.h"

namespace tavo {

class DiamondView;

class DiamondCtrl : public BaseController, public Singleton<DiamondCtrl> {
 public:
  DiamondCtrl();
  ~DiamondCtrl();

  // 1 a suit row, 2 a one-forever row; the row's position from 1.
  static void SendDiamondBackReq(int back_type, int back_index);
  // The list of the page of that index: 4 boss first kills, 1 one-equipment places.
  static void SendBackData(int dia_type);

 private:
  DiamondData data_;
  std::unique_ptr<DiamondView> view_;
};

}  // namespace tavo
