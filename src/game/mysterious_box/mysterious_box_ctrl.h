// The mysterious box: a bag item opened several times for keys, each opening winning one of ten award slots that the
// server rolled for that box. The item tips open its window; the server keeps the box's state in the item.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/mysterious_box/mysterious_box_data.h"

namespace tavo {

class MysteriousBoxView;
enum class EquipTip;

class MysteriousBoxCtrl : public BaseController, public Singleton<MysteriousBoxCtrl> {
 public:
  MysteriousBoxCtrl();
  ~MysteriousBoxCtrl();

  // Shows the box in its window; `from` is where its tip was opened.
  void OpenBox(const ItemDataWrapper& item, EquipTip from);
  // 1 rolls the slots of a box not rolled yet, 2 opens it once.
  static void SendDiamondsCreateReq(int index, ItemSeries series);

  MysteriousBoxView& View() { return *view_; }

 private:
  MysteriousBoxData data_;
  std::unique_ptr<MysteriousBoxView> view_;
};

}  // namespace tavo
