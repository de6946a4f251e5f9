// The red text that stands in place of a raise button at the top level.
#pragma once

#include <memory>
#include <string>

namespace tavo {

class UiNodes;
class XText;

// Made once at the button's place in its parent and named `name`; hidden until shown.
std::shared_ptr<XText> TopLevelText(UiNodes& nodes, const std::string& button, const std::string& name);

}  // namespace tavo
