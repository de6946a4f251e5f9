// Reads a JSON file that the program itself saves.
#pragma once

#include <string>

#include "base/value.h"

namespace tavo {

// The object in the file at a full path; an empty one when there is no such file. A file that holds anything else is
// logged and renamed to "*.bad", so that the next save does not destroy what might be rescued from it.
Value ReadSavedObject(const std::string& path);

}  // namespace tavo
