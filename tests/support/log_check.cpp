/*
 * Checks error lines as they are logged against two pieces of shared state: the list of living
 * ExpectedError objects and the pointer to a ToleratedErrors. Constructors and destructors keep
 * both up to date, so what counts is which objects live when a line is written.
 */
#include "tests/support/log_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/log.h"
#include "base/text.h"

namespace tavo {
namespace {

std::vector<ExpectedError*> expected_errors;
ToleratedErrors* tolerated_errors = nullptr;

}  // namespace

ExpectedError::ExpectedError(std::string part) : part_(std::move(part)) { expected_errors.push_back(this); }

ExpectedError::~ExpectedError() {
  std::erase(expected_errors, this);
  EXPECT_GT(count_, 0) << "no ErrorLog contained: " << part_;
}

Handle ExpectedError::FailOnOtherErrors() {
  return AddLogSink([](LogLevel level, std::string_view line) {
    if (level != LogLevel::Error) return;
    // Tolerance is tested first, so an ExpectedError counts nothing meanwhile.
    if (tolerated_errors) {
      ++tolerated_errors->count_;
      return;
    }
    bool expected = false;
    // The loop has no break: the line "xab" counts for an expected "a" and for an expected "ab".
    for (ExpectedError* error : expected_errors) {
      if (!Contains(line, error->part_)) continue;
      ++error->count_;
      expected = true;
    }
    if (!expected) ADD_FAILURE() << "unexpected ErrorLog: " << line;
  });
}

ToleratedErrors::ToleratedErrors() { tolerated_errors = this; }

ToleratedErrors::~ToleratedErrors() { tolerated_errors = nullptr; }

LogCapture::LogCapture() : sink_(AddLogSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); })) {}

bool LogCapture::Contains(std::string_view part) const {
  return std::ranges::any_of(lines_, [part](const std::string& line) { return tavo::Contains(line, part); });
}

}  // namespace tavo
