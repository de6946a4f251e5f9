// Measures the frame rate, for the features that do less when the device is struggling.
#pragma once

#include "base/handle.h"
#include "base/singleton.h"

namespace tavo {

class FpsSampleUtil : public Singleton<FpsSampleUtil> {
 public:
  // Needs the Runner.
  FpsSampleUtil();

  // The last sample; the full rate until there is one.
  int GetFps() const { return fps_; }
  // Hears each new sample, one a second. It replaces the callback before it.
  Handle SetFpsCallback(std::function<void(int fps)> callback);
  // True suspends sampling, over frames that are slow for a reason such as loading.
  void SetFpsSampleInvalid(bool invalid);

 private:
  void Update(double elapsed);

  int fps_ = 60;
  int frames_ = 0;
  double seconds_ = 0;
  bool invalid_ = false;
  std::shared_ptr<Callback<int>> callback_;
  Handle run_;
};

}  // namespace tavo
