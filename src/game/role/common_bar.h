// A row of amounts with their icons: the role's four kinds of money, or values of its owner's choice.
#pragma once

#include <map>

#include "gameui/ui_nodes.h"

namespace tavo {

// It does not listen: the owner calls UpdateData when an amount has changed.
class CommonBar {
 public:
  // Asked for the keys that are not the role's money.
  using DataCallback = std::function<int64_t(const std::string& key)>;

  // The row hangs below this node's position, centred on it.
  const NodePtr& GetView() const { return view_; }

  // No keys keeps those that are shown. A key's icon is the common picture of its name unless `icons` names another.
  void SetCommonBarInfo(std::vector<std::string> keys, const std::map<std::string, std::string>& icons = {},
                        DataCallback get_data = {});
  // Lays the entries out, then fills them.
  void UpdateView();
  void UpdateData();

 private:
  UiNodes& EntryOf(const std::string& key);
  int64_t ValueOf(const std::string& key) const;

  NodePtr view_ = XLayout::create();
  std::vector<std::string> show_type_list_ = {"gold", "bind_gold", "coin", "bind_coin"};
  std::map<std::string, std::string> info_cfg_ = {{"gold", "glod"}};
  std::map<std::string, UiNodes> node_tree_;
  DataCallback get_data_callback_;
};

}  // namespace tavo
