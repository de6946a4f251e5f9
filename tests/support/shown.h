// What one branch of the scene shows, in drawing order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/geometry.h"

namespace tavo {

class Node;

// The names of its pictures, without folder or extension, and of the animations that it plays.
std::vector<std::string> ShownPictures(Node& root);
std::vector<std::string> ShownTexts(Node& root);
// Each picture's name, as above, with its box on the screen.
std::vector<std::pair<std::string, Rect>> ShownPictureBoxes(Node& root);
// Each text with the box of its ink on the screen: a label's glyphs, a rich text's laid-out lines.
std::vector<std::pair<std::string, Rect>> ShownTextBoxes(const Node& root);
// The box of the first text that reads so, and the box around all the pictures of those names; empty when not shown.
Rect ShownTextBox(const Node& root, std::string_view text);
Rect ShownPicturesBox(Node& root, std::initializer_list<std::string_view> names);
// Whether the text keeps a line's gap from the box on every side, so that the two never read as one line; when not,
// says where each stands.
testing::AssertionResult ClearOfByALine(const Rect& text, const Rect& box);

}  // namespace tavo
