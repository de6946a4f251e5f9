/*
 * Builds the sample rows and captions for the kit's tests and gallery, and prepares the stage that
 * those tests draw on.
 */
#include "tests/gameui/kit_test.h"

#include "base/table_reader.h"

namespace tavo {

LayoutPtr SampleRowLayout(Size size, std::string_view plate) {
  // Doubled braces are literal ones to fmt. The picture is placed by its centre, so a row of 80 by
  // 80 puts it at (40, 40).
  const std::string json = fmt::format(R"({{"t": "ph", "w": {0}, "h": {1}, "children": [
      {{"t": "img9", "p": "common/{4}", "x": {2}, "y": {3}, "w": {0}, "h": {1}}},
      {{"t": "text", "n": "lbl_name", "y": {1}, "w": {0}, "h": {1}, "tva": "center", "color": "edd9b2"}}]}})",
                                       size.width, size.height, size.width / 2, size.height / 2, plate);
  return std::make_shared<LayoutRecord>(ReadTable<LayoutRecord>(Value::ParseJson(json).value(), "sample").value());
}

std::vector<std::string> Numbered(int count, std::string_view prefix) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back(fmt::format("{}{}", prefix, i));
  return texts;
}

void KitTest::SetUp() {
  GameTest::SetUp();
  // Hides the game's own windows, leaving the stage to be seen alone.
  HandleRenderUnit().GetUiNode()->setVisible(false);
  stage_ = HandleRenderUnit().GetCoreScene().addChildToRenderGroup(Node::create(), GRQ_UI);
}

}  // namespace tavo
