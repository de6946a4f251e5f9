/*
 * Lets a table column hold either a number or its text, choosing by kind.
 */
#include "config/scenery_cfg.h"

#include "base/text.h"

namespace tavo {

void LooseNumber::Read(TableReader& r) {
  if (r.value().IsString()) {
    std::string text;
    r.Read(text);
    value = ToNumber(text);
  } else if (r.value().IsNumber()) {
    r.Read(value);
  }
}

}  // namespace tavo
