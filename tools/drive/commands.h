// The command language of tavo-drive.
#pragma once

#include <iosfwd>
#include <string>

#include "base/value.h"

namespace tavo {

class Driver;

// Runs one line. A command that fails writes to ErrorLog. Empty lines and those that start with "#" do nothing.
void RunCommand(Driver& driver, std::string_view line, std::ostream& out);

// One line for each command.
std::string CommandHelp();

// What the command "dump" prints.
Value Dump(const Driver& driver);

}  // namespace tavo
