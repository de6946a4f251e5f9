// The machine look: what a player would see wrong on a screen, read from the scene graph that draws it.
//
//   for (const LookFlaw& flaw : LookAt({layer.get()})) ADD_FAILURE() << flaw.Describe();
//
// It reads the boxes that the nodes draw on the screen (the text itself rather than a label's box, the clip of each
// scroll view above), in drawing order, and answers the flaws of these kinds:
//
//   clipped    a text runs past what holds it: the button or list row it is in, the clip of a scroll view, or the
//              plate drawn under its middle (a panel, a cell, a bar, a title board); or it lies in part on a picture
//              that does not hold it, whose edge runs through it (a count half on its icon)
//   overlap    two texts lie on each other
//   under      a picture or button of another branch is drawn over a text, and hides it where it lies
//   offscreen  a text or a control runs past the design screen
//   raw        a text is a key or a format left unfilled
//   empty      a list has no rows and nothing over it says why
//   selected   a group of tabs or toggles shows two of them selected, or none
//   widow      a text wraps so that its last line holds one character alone
//   cut        an item cell that the clip of the list it stands in, or of another clipping node above, cuts: across
//              the way the list scrolls, or along it where the list brings in less than a cell more by scrolling
//
// A node path names each node from the root given: its name, or its class when it has none, with "#2", "#3", ...
// after a name that siblings share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace tavo {

class Node;

enum class LookKind { Clipped, Overlap, Under, OffScreen, Raw, Empty, Selected, Widow, Cut };

std::string_view LookKindName(LookKind kind);

struct LookFlaw {
  LookKind kind = LookKind::Clipped;
  std::string path;
  Rect box;
  // What it runs past or lies on: the holder, the other text, the picture over it, the screen, the other selected
  // tab. Empty for a raw text and an empty list.
  std::string other;
  Rect other_box;
  std::string text;  // what the text shows, for the reader

  // What stays when a screen moves a little: "KIND PATH [OTHER]".
  std::string Key() const;
  // The key with the boxes and the text.
  std::string Describe() const;
};

struct LookOptions {
  Rect screen = {0, 0, 1380, 768};
  // How far a box may run past another before it counts, in design pixels.
  float slack = 2;
  // Whether a text of one root that lies under or on what another root draws counts: not for a dialog over the
  // window it came from, but for a panel over the HUD.
  bool across_roots = true;
};

// The roots draw in the order given, each over the ones before it.
std::vector<LookFlaw> LookAt(const std::vector<Node*>& roots, const LookOptions& options = {});

}  // namespace tavo
