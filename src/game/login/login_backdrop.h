// The full-screen pictures behind the login screens.
#pragma once

#include <memory>
#include <string>

namespace tavo {

class Node;

// The channel's own picture when it has one.
std::string LoginBackdropPath();
// Centres the picture behind everything in `root`, enlarged to cover the screen.
void AddBackdrop(Node& root, const std::string& path);

}  // namespace tavo
