// The state of an action while it runs. Only the engine needs this.
#pragma once

namespace tavo {

class Node;

// Frame times are sums of floats, so an action counts as over when it is this close to its end.
inline constexpr double kActionTimeSlack = 1e-5;

// Shared by an action and all the actions nested in it.
struct ActionContext {
  Node& node;
  bool stopped = false;
  bool remove_node = false;
};

class ActionRun {
 public:
  virtual ~ActionRun() = default;

  // Brings the node to `time` seconds into the action, which an ease may put a little out of range.
  // `last` is set on the final call, and only then.
  virtual void seek(ActionContext& context, double time, bool last) = 0;
};

}  // namespace tavo
