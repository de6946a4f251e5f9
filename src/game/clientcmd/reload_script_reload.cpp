// The desktop tool's reload: the configuration cache is emptied and the views are released, so that an edited layout
// or table shows at the next open without a restart.
#include <set>

#include "base/log.h"
#include "game/clientcmd/reload_script_manager.h"
#include "game/common/base_view.h"
#include "game/common/feature_tables.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guide/guide_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

std::string KeyPath(const ViewNode& node) { return node.link; }

}  // namespace

void ReloadScriptManager::ClearConfig() {
  view_reload_list_.clear();
  ViewManager* views = ViewManager::Find();
  ConfigManager* configs = ConfigManager::Find();
  FeatureTables* tables = FeatureTables::Find();
  if (!views || !configs || !tables) return;

  const size_t count = configs->Count();
  configs->Clear();
  Log("[ReloadScriptManager] the configuration cache was cleared: {} tables", count);

  std::vector<ViewNode*> closed;
  for (ViewNode* root : tables->roots()) {
    if (!root->IsOpen() || root->cannotbeclose) continue;
    views->CloseViewByDef(*root);
    closed.push_back(root);
  }

  std::set<const BaseView*> done;
  const std::function<void(ViewNode&)> reload = [&](ViewNode& node) {
    BaseView* view = node.view_obj;
    if (view && view->IsLoaded() && !view->IsOpen() && done.insert(view).second) {
      view->Release();
      view_reload_list_.push_back(&node);
      Log("重载视图成功 {}", KeyPath(node));
    }
    for (ViewNode* child : node.child_group) reload(*child);
  };
  for (ViewNode* root : closed) reload(*root);

  // The item pop-up is on no tree, so it is closed here, and the offers waiting behind it are dropped.
  if (GuideCtrl* guide = GuideCtrl::Find()) guide->DropItemOffers();
}

}  // namespace tavo
