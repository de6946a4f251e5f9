// What one branch of the scene shows, in drawing order.
#pragma once

#include <string>
#include <vector>

namespace tavo {

class Node;

// The names of its pictures, without folder or extension, and of the animations that it plays.
std::vector<std::string> ShownPictures(Node& root);
std::vector<std::string> ShownTexts(Node& root);

}  // namespace tavo
