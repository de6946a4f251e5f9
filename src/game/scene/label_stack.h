// Names over figures that stand close together would lie on one another. Each frame the labels are stacked: the
// figure nearest the viewer keeps its labels where they are, and each one further back lifts its labels, whole, just
// above those in front that they would cover.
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
