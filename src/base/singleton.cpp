/*
 * Backs the Singleton template with its two failure reports: a second object is only logged, a
 * missing one throws.
 */
#include "base/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/log.h"

namespace tavo::detail {
namespace {

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // "tavo::BagCtrl" becomes "BagCtrl". In a name without a colon, npos + 1 wraps to 0 and the
  // whole name stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

void ReportSecondSingleton(const std::type_info& type, const char* own_line) {
  if (own_line) return ErrorLog("{}", own_line);
  ErrorLog("[{}]:Attempt to create singleton twice!", ClassName(type));
}

void ThrowMissingSingleton(const std::type_info& type) {
  throw std::logic_error(ClassName(type) + " is used while it does not exist");
}

}  // namespace tavo::detail
