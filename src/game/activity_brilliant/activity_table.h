// The one table of the operational activities on the client: for each act, the page that shows it and its layout,
// the reminder that counts its red dot, the role attributes whose change asks for its data again, and which fields
// of an operation's result go on to its page. Adding a page is a row here, its view and a rule of the sandbox.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/node.h"
#include "gameui/layout_record.h"

namespace tavo {

class ActBaseView;
class ActivityBrilliantView;
class CSActBaseView;
class CSActModel;
class CrossServerOperateActView;
enum class OBJ_ATTR : uint16_t;

using ActPageFactory = std::unique_ptr<ActBaseView> (*)(ActivityBrilliantView& window, const NodePtr& panel,
                                                        int act_id);

// The page of a cross-server activity, in its own window, over the activity's model.
using CSActPageFactory = std::unique_ptr<CSActBaseView> (*)(CrossServerOperateActView& window, const NodePtr& panel,
                                                            const std::shared_ptr<CSActModel>& model);

struct ActTableRow {
  int act_id = 0;
  ActPageFactory page = nullptr;  // none: the act never becomes a tab
  std::string ui_layout_name;     // the `n` of the page's layout record
  std::string ui_config;          // its file; by the act's number when empty
  bool is_show_top_view = true;   // false: the page draws its own top
  bool is_show_desc_view = true;  // window 11: false hides the description panel
  std::optional<Vec2> tips_btn_p;
  std::string remind_name;    // empty: no red dot
  int (*remind)() = nullptr;  // the reminder's count
  std::vector<OBJ_ATTR> refresh_on;
  int refresh_order = 0;  // acts that one change refreshes are asked in this order
  // The result of an operation reaches the page with its index and these fields of the result.
  bool result_flush = false;
  std::vector<std::string> result_fields;
  // A cross-server activity: its page, and the reminders that its model counts (none: no red dot).
  CSActPageFactory view_class_path = nullptr;
  std::vector<std::string> remind_param;
};

const std::vector<ActTableRow>& OPER_ACT_CLIENT_CFG();
// Null for an act without a row.
const ActTableRow* FindActRow(int act_id);
// The layout file of an act's page: its row's, else by the act's number.
std::string ActLayoutFile(int act_id);
// The record of the act's page in that file; null when there is none.
LayoutPtr ActLayoutRecord(int act_id);

}  // namespace tavo
