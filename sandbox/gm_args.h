// The words that follow the first word of a GM line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavo::sandbox {

struct GmArgs {
  std::vector<std::string> words;

  // The word at a position, from 0; empty when there is none.
  std::string Text(size_t index) const;
  // The words from a position on, joined by blanks: a text that was typed with blanks in it.
  std::string Rest(size_t from) const;
  // The word as a number; the fallback when it is missing or is no number.
  int64_t Int(size_t index, int64_t fallback = 0) const;
};

}  // namespace tavo::sandbox
