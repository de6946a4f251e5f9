// Names over figures that stand close together would lie on one another. Each frame the labels are stacked: the
// figure nearest the viewer keeps its labels where they are, and each one further back lifts its labels, whole, just
// above those in front that they would cover. The drops' names lie in the drops' own layer, under the figures' labels,
// and stack among themselves: a heap keeps each name over its drop, and one that a figure's name would cover steps a
// little aside where it can. The HUD draws over the world: a name and HP bar that one of its controls would cut are
// hidden while it does, so that no piece of a name shows beside a button or the map corner's frame.
#pragma once

#include <vector>

namespace tavo {

class SceneObj;

// Labels this far apart, or less, on the screen are taken to touch rather than to cover each other.
inline constexpr float kLabelSlack = 2;
// Between two stacked labels.
inline constexpr float kLabelGap = 2;

void StackLabels(const std::vector<SceneObj*>& objs);

}  // namespace tavo
