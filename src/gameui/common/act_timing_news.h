// Rolls the scheduled notices across the screen at their times of day, from the end of the first loading on.
#pragma once

#include "base/listener.h"

namespace tavo {

class ActTimingNews : private Listener {
 public:
  struct Calendar {
    std::function<double()> server_time;
    std::function<int()> open_server_day;
  };

  ActTimingNews(Calendar calendar, std::function<void(std::string_view content)> roll);

 private:
  void Update(double now);

  Calendar calendar_;
  std::function<void(std::string_view)> roll_;
  double next_look_time_ = 0;
  Handle run_;
};

}  // namespace tavo
