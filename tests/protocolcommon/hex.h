// Bytes written by hand.
#pragma once

#include <string>

#include "base/text.h"
#include "protocolcommon/frame.h"

namespace tavo {

// Two hexadecimal digits a byte; blanks are for the reader.
inline Bytes Hex(std::string_view text) {
  const std::string digits = ReplaceAll(text, " ", "");
  Bytes bytes;
  for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
  return bytes;
}

}  // namespace tavo
