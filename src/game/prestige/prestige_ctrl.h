// The war drum's controller: the day's exchange counts into the data object, and the exchange request. It owns the
// war drum's page.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/prestige/prestige_data.h"

namespace tavo {

class PrestigeView;

class PrestigeCtrl : public BaseController, public Singleton<PrestigeCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[PrestigeCtrl] attempt to create singleton twice!";

  PrestigeCtrl();
  ~PrestigeCtrl();

  void SendGetPrestigeTaskAward(int index, int times, const std::vector<ItemSeries>& series_list);
  // Sends the row's exchange; false, with a hint, when the bag holds none of its items.
  bool Exchange(const PrestigeExchange& exchange);

 private:
  // Only the first controller has them: a second one is reported and builds nothing.
  std::unique_ptr<PrestigeData> data_;
  std::unique_ptr<PrestigeView> page_;
};

}  // namespace tavo
