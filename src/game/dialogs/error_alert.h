// Offers a restart after an uncaught error, in the corner that the error's text leaves free.
#pragma once

#include "base/handle.h"

namespace tavo {

class Alert;

class ErrorAlert {
 public:
  ErrorAlert();
  ~ErrorAlert();

 private:
  void Open();

  std::unique_ptr<Alert> alert_;
  Handle hook_;
};

}  // namespace tavo
