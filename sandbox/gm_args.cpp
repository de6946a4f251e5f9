/*
 * Answers a GM command's arguments by position, so that a handler can read past the end of a short
 * line and get a default.
 */
#include "sandbox/gm_args.h"

#include "base/text.h"

namespace tavo::sandbox {

std::string GmArgs::Text(size_t index) const { return index < words.size() ? words[index] : ""; }

int64_t GmArgs::Int(size_t index, int64_t fallback) const { return ToInt64(Text(index)).value_or(fallback); }

std::string GmArgs::Rest(size_t from) const {
  std::string text;
  for (size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
  return text;
}

}  // namespace tavo::sandbox
