// The flash-sale gift's window of its own: the level on sale of act MSGIFT, its price and awards for the role's
// profession, the time left and the buy button. The controller makes the window and flushes it when the activity's
// data arrives; it closes itself once every level is bought.
#pragma once

#include <memory>
#include <vector>

#include "base/handle.h"
#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/common/base_view.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class BaseCell;

class ActMsGiftView : public BaseView {
 public:
  static constexpr int kCells = 5;

  ActMsGiftView();
  ~ActMsGiftView() override;

  // The awards of a level for a profession, as cells; none for a level that is not configured.
  static std::vector<ItemDataWrapper> LevelAwards(int level, int prof);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void ReleaseCallBack() override;
  void FlushGift();
  void UpdateTime();

  Built<Ui> ui_{this};
};

class ActMsGift : public BaseController, public Singleton<ActMsGift> {
 public:
  ActMsGift();
  ~ActMsGift();

  ActMsGiftView& View() { return *view_; }

 private:
  std::unique_ptr<ActMsGiftView> view_;
};

}  // namespace tavo
