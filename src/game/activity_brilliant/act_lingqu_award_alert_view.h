// The alert that shows what a claim gives before the player confirms it: a line of text, the reward cells, confirm
// and cancel. It has no node of the view tree: its owner makes it, keeps it and decides when it closes; confirm
// runs the owner's function and leaves the alert open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/common/base_view.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class ActLingquAwardAlertView : public BaseView {
 public:
  ActLingquAwardAlertView();
  ~ActLingquAwardAlertView() override;

  void SetOkFunc(std::function<void()> ok) { ok_func_ = std::move(ok); }
  // The text (markup) and the rewards to show; a second call replaces both.
  void SetContent(std::string desc, std::vector<ItemDataWrapper> items);

 private:
  void LoadCallBack() override;
  void ReleaseCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams& params) override;

  struct Ui;
  std::unique_ptr<Ui> ui_;
  std::function<void()> ok_func_;
  std::string desc_;
  std::vector<ItemDataWrapper> items_;
};

}  // namespace tavo
