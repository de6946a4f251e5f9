/*
 * Finds the named text among the nodes or makes it at the button's position, then registers the
 * name so that the next call finds it.
 */
#include "game/widgets/top_level_text.h"

#include "engine/widgets/x_text.h"
#include "game/common/common_strings.h"
#include "gameui/ui_nodes.h"
#include "gameui/xui.h"

namespace tavo {

std::shared_ptr<XText> TopLevelText(UiNodes& nodes, const std::string& button, const std::string& name) {
  if (auto made = nodes.FindNode<XText>(name)) return made;
  const auto anchor = nodes.Get(button);
  auto text = XUI::CreateText(anchor->getPosition(), {250, 27}, TextHAlignment::Center, Language::Common::AlreadyTopLv,
                              22, COLOR3B::RED, TextVAlignment::Center);
  text->setAnchorPoint({0.5, 0.5});
  text->setVisible(false);
  // It joins the button's parent because the copied position is in that parent's space.
  anchor->getParent()->addChild(text, 99);
  nodes.AddName(name, text);
  return text;
}

}  // namespace tavo
