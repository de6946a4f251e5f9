// Reads a JSON file that the program itself saves.
#pragma once

#include <string>

#include "base/value.h"

namespace tavo {

// The object in the file at a full path; an empty one when there is no such file. A file that holds anything else is
// logged and renamed to "*.bad", so that the next save does not destroy what might be rescued from it.
Value ReadSavedObject(const std::string& path);
// Renames what is at the path to "*.bad" (or "*.bad2" and on, when that is taken) and logs it; false, with the reason
// logged, when it cannot be.
bool SetAside(const std::string& path);

}  // namespace tavo
