// What the item tip asks of the wardrobe: whether a timed appearance has run out, and what its show buttons do.
#include "game/common/tip_hub.h"
#include "game/common/tip_places.h"
#include "game/fashion/fashion_ctrl.h"

namespace tavo {

void FashionCtrl::RegisterTipActions() {
  Own(TipHub::Answers().Add(TipHub::TipAsk::Expired, [](const ItemDataWrapper& item, const ItemConfig&) {
    return FashionData::GetFashionIsOverTime(item);
  }));
  Own(TipHub::Actions().Add(TipPlace::Actions::Wardrobe, [](const TipPress& press) {
    if (!FashionData::KindOf(press.config.type)) return false;
    if (press.handle == TipHandle::HANDLE_HUANHUA) {
      SendHuanhuaEquipReq(press.item.series);
      return true;
    }
    if (press.handle == TipHandle::HANDLE_NOT_HUANHUA) {
      SendCancelHuanHuaEquipReq(press.item.series);
      return true;
    }
    return false;
  }));
}

}  // namespace tavo
