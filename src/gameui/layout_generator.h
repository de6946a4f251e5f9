// Turns a tree of layout records into widgets, at once or spread over frames. A child's z-order and tag are its
// 1-based position among its siblings. Named nodes and placeholders are entered in `names`.
#pragma once

#include <deque>
#include <optional>

#include "base/singleton.h"
#include "gameui/ui_nodes.h"

namespace tavo {
namespace XUI {

// Builds the record into `parent`, if any, with `tag` as z-order and tag, and answers its widget. The children of a
// placeholder record go straight into the parent, which is then the answer.
NodePtr GeneratorUI(const LayoutPtr& record, const NodePtr& parent, int tag, UiNodes& names);
// Builds only the record's children.
void Parse(const LayoutRecord& record, const NodePtr& parent, UiNodes& names);
// Enters the named placeholders among the record's own children, and builds nothing.
void ParsePh(const LayoutRecord& record, UiNodes& names);
// Builds the record at once and adds it at `zorder` to the texture layer of a HUD part.
NodePtr AddPraseUiInMainuiMultiLayout(const NodePtr& texture_layer, const LayoutPtr& record, UiNodes& names,
                                      int zorder = 999);

}  // namespace XUI

// Builds one queued layout at a time: at most 30 records a frame, and no further one once the frame is 10 ms old.
class LayoutGenerator : public Singleton<LayoutGenerator> {
 public:
  LayoutGenerator();
  ~LayoutGenerator();

  // The layout's root is shown as it is made, unless `is_visible` is false. `names` must outlive the handle;
  // cancelling leaves the widgets already made in `parent`.
  Handle AsyncGeneratorUI(const LayoutPtr& record, const NodePtr& parent, int tag, UiNodes& names,
                          std::function<void(NodePtr root)> done, std::optional<bool> is_visible = {});

 private:
  struct Job;

  void Update();

  std::deque<std::shared_ptr<Job>> async_ui_list_;
  Handle run_;
};

}  // namespace tavo
