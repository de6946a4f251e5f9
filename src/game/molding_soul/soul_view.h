// The molding-soul page of the equipment window: the ten slots with their levels and red dots, the selected piece
// with fifteen level marks, the share of its attributes now and at the next level, the cost, and the fight power of
// every molding-soul bonus.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

class SoulView : public SubView {
 public:
  SoulView();
  ~SoulView() override;

  // A share in hundredths of a percent as rate pictures: 1234 reads 12.34, 1200 reads 12, then the unit sign.
  static std::string RateImages(int rate);
  // Where level mark 1 to 15 stands, from the centre of the row: 45 apart.
  static float MarkOffset(int mark);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  void FlushCells();
  void FlushRedDots();
  void FlushCentre();
  void FlushMarks(int level);
  void FlushRatesAndCost();
  void Select(int slot);
  void OnUpgrade();

  Built<Ui> ui_{this};
  int selected_slot_ = 0;
};

}  // namespace tavo
