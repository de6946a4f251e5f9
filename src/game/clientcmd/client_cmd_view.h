// The developer console's panel of buttons: close, the map's blocked tiles, a test chat link, a copy of the main role,
// and on Windows builds the buttons of the desktop developer tool. Touches between the buttons reach the game.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/base_view.h"

namespace tavo {

class XEditBox;
class XLayout;
struct ItemDataWrapper;
enum class EditBoxEvent;

// One row of the blocked-tile overlay: the runs of blocked tiles (start, length) and the shadow-blocked tiles.
struct BlockRow {
  std::vector<std::pair<int, int>> runs;
  std::vector<int> shadows;
};
// From the zones of one row, ZONE_TYPE_BLOCK and ZONE_TYPE_BLOCK + ShadowDelta.
BlockRow ScanBlockRow(const std::vector<int>& zones);

class ClientCmdView : public BaseView {
 public:
  // The sweep buttons and their types.
  static const std::vector<std::pair<std::string, int>>& SweepButtons();

  ClientCmdView();
  ~ClientCmdView() override;

  void FlushBtnsState();
  void OnChangeScene(int scene_id);
  const std::vector<std::string>& GetBtnList() const { return btn_list_; }
  // The overlay of blocked tiles, null until the first press of "Block" and after a scene change.
  const NodePtr& GetBlockShowNode() const { return block_show_node_; }

  // Writes "list.txt" on the desktop: the items counted by kind, circle and level.
  static void WriteCountItemsToFile(const std::vector<ItemDataWrapper>& items);
  static std::string CountItemsText(const std::vector<ItemDataWrapper>& items);

 protected:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;

 private:
  void OnClickBtn(const std::string& name);
  void OnClickBtnBlock();
  void OnClickBtnAddChat();
  void OnClickBtnCopyMainRole();
  void OnEditBoxSPID(XEditBox& box, EditBoxEvent event);
  void SweepToggle(int type);
  void AddBlockRows(int first_row);
  static std::string CurrentSpid();

  struct Ui;
  Built<Ui> ui_{this};
  std::vector<std::string> btn_list_;
  NodePtr block_show_node_;
  Handle block_timer_;
  int block_next_row_ = 0;
};

}  // namespace tavo
