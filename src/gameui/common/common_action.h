// Animations that draw the eye to a node. Each does nothing without one.
#pragma once

#include "engine/node.h"

namespace tavo::CommonAction {

// These four stop the node's other actions, and start from the place or scale it had when the first of them ran.
void ShowJumpAction(const NodePtr& node, float height = 4, double duration = 2);
void ShowScaleAction(const NodePtr& node, float scale = 1.1f);
void ShowMoveAction(const NodePtr& node, Vec2 offset = {8, -3});
// One high jump while it swells; it ends at scale 1.
void ShowBoxJumpAction(const NodePtr& node, std::function<void()> callback = {});

void ShowRemindBlinkAction(const NodePtr& node);

struct ShakeOptions {
  std::optional<double> duration;  // The most seconds; `times` of them when absent.
  int strength = 5;                // Pixels.
  int times = 15;
  double interval = 0;  // The least seconds between two steps.
  std::function<void()> end_func;
};

// Replaces the shake that the node has.
void ShowShakeAction(const NodePtr& node, ShakeOptions options = {});

}  // namespace tavo::CommonAction
