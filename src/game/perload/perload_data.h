// Loads what the first game screen needs at once, while the login loading screen is up.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

class PerloadData : public BaseData, public Singleton<PerloadData> {
 public:
  // The line the module has always logged under its old name.
  static constexpr const char* kSecondSingletonLog = "[PerloadCtrl]:Attempt to create singleton twice!";

  // `callback`, when given, hears the percent as SetCallbackFunc's does, for as long as this object lives.
  void Start(std::function<void(double percent)> callback = {});
  // Hears the percent after each later part. It replaces the callback before it.
  Handle SetCallbackFunc(std::function<void(double percent)> callback);
  // 100 before Start.
  double GetPercent() const;

 private:
  // A part that failed to load is finished too.
  void OnPartFinished(int weight);

  int finish_weight_ = 0;
  int total_weight_ = 0;
  std::shared_ptr<Callback<double>> callback_;
};

}  // namespace tavo
