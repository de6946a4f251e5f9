// The panel of a growth page that tells what the role's progress has opened, and what it opens next.
#pragma once

#include <vector>

#include "gameui/ui_nodes.h"

namespace tavo {

struct OpenCondShow;

namespace XUI {

// The rich texts for the title, the caption and text of the row reached, and the caption and text of the next row.
using OpenCondTexts = std::array<std::shared_ptr<XRichText>, 5>;

void FlushOpenCondShow(const OpenCondShow& config, const OpenCondTexts& texts, const std::vector<int>& values);
// For a layout that has them as "rich_3" to "rich_7".
void FlushOpenCondShow(const OpenCondShow& config, const UiNodes& nodes, const std::vector<int>& values);

}  // namespace XUI
}  // namespace tavo
