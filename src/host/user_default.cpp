/*
 * Finds the host's shared preferences and reads whole numbers out of their stored text.
 */
#include "host/user_default.h"

#include <charconv>

#include "host/host.h"

namespace tavo {

UserDefault& UserDefault::getInstance() { return Host::Instance().userDefault(); }

int UserDefault::getIntegerForKey(std::string_view key) const {
  const std::string text = store_.get(key);
  int value = 0;
  // On text that does not start with a number, or one too large for an int, from_chars leaves the
  // 0 in place.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace tavo
