// The containers and bars of the widget kit, filled with sample data, for looking at.
#pragma once

#include <memory>

#include "engine/node.h"

namespace tavo {

// Each builds a screenful into `stage`, whose points are the screen's. It stays while the answer is held.
std::shared_ptr<void> ShowContainerSamples(const NodePtr& stage);
std::shared_ptr<void> ShowBarSamples(const NodePtr& stage);
std::shared_ptr<void> ShowDoorSample(const NodePtr& stage);

}  // namespace tavo
