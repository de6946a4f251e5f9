// The task guide that leads a new player through the main task.
#pragma once

namespace tavo {

class TaskGuide {
 public:
  // The GM automatic mode, which the console's "gmauto" asks for. Nothing else reads it yet.
  static void SetGmAuto() { gm_auto_ = true; }
  static bool IsGmAuto() { return gm_auto_; }

 private:
  static inline bool gm_auto_ = false;
};

}  // namespace tavo
