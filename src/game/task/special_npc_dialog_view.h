// The window of an NPC that answers with three pieces of markup: a condition text, a scrolling lower part with text,
// radio choices and rewards, and a row of buttons and links whose functions go back to the server.
#pragma once

#include "game/common/base_view.h"
#include "protocolcommon/protocol/protocol_213_task.h"

namespace tavo {

class SpecialNpcDialogView : public BaseView {
 public:
  SpecialNpcDialogView();
  ~SpecialNpcDialogView() override;

  // The page to show; the open window rebuilds itself from it.
  void SetViewData(SCSpecialNpcDialog page);
  // The value of the first chosen radio, 0 when none is.
  int GetSelectIndex() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void CloseCallBack() override;
  void OnFlush(const FlushParams& params) override;

  void ParseBottom(const std::string& bottom);
  void LayOutBottom(const std::vector<int>& order);
  void ParseBtn(const std::string& btn_list);
  void FlushBtnPos();
  void OnPress(const std::string& func);
  void ShowSsgRewards(int choice);

  std::optional<SCSpecialNpcDialog> view_data_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
