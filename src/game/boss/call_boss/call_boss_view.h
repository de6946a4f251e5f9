// The summoned boss window: one button that uses the summon item that is about to run out. It is flushed with
// the key "flush_data" and the item's `series` (its hexadecimal form).
#pragma once

#include "game/common/base_view.h"
#include "protocolcommon/item_series.h"

namespace tavo {

class CallBossView : public BaseView {
 public:
  CallBossView();

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams& params) override;

  ItemSeries series_;
};

}  // namespace tavo
