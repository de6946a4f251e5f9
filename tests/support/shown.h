// What one branch of the scene shows, in drawing order.
#pragma once

#include <string>
#include <utility>
#include <vector>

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

}  // namespace tavo
