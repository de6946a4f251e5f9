// Any ErrorLog fails the running test, unless an ExpectedError is waiting for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"

namespace tavo {

// While it lives, errors that contain `part` are allowed, and at least one must come.
class ExpectedError {
 public:
  explicit ExpectedError(std::string part);
  ExpectedError(const ExpectedError&) = delete;
  ~ExpectedError();

  int count() const { return count_; }

  // Installs the check for the whole test program.
  static Handle FailOnOtherErrors();

 private:
  std::string part_;
  int count_ = 0;
};

// While it lives, every error is counted and none fails the test: for storms of bad input, where errors about what
// the input names are expected but cannot be told in advance.
class ToleratedErrors {
 public:
  ToleratedErrors();
  ToleratedErrors(const ToleratedErrors&) = delete;
  ~ToleratedErrors();

  int count() const { return count_; }

 private:
  friend class ExpectedError;
  int count_ = 0;
};

// Collects the lines of every level that are written while it lives.
class LogCapture {
 public:
  LogCapture();

  bool Contains(std::string_view part) const;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  Handle sink_;
};

}  // namespace tavo
