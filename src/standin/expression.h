// The arithmetic that styles and rules write between braces, such as "{w / 2 - 3}".
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace tavo::standin {

// A fault in a style or a rule. It never leaves this library: the picture is logged and replaced.
struct StyleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A number or a text; each turns into the other when it is used as one.
class Datum {
 public:
  Datum(double number = 0) : value_(number) {}
  Datum(std::string text) : value_(std::move(text)) {}

  double Number() const;
  std::string Text() const;
  // False for 0, "0" and "".
  bool IsTrue() const;

 private:
  std::variant<double, std::string> value_;
};

using Scope = std::map<std::string, Datum, std::less<>>;

// The text with every "{expression}" replaced by its value.
Datum Interpolate(std::string_view text, const Scope& scope);

// The value of a parameter that must be there.
const Datum& Require(const Scope& scope, std::string_view name);
// The value of a parameter that may be left out.
Datum Lookup(const Scope& scope, std::string_view name, Datum fallback = 0);

}  // namespace tavo::standin
