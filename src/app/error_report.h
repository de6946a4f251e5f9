// Tells the operator of an uncaught error.
#pragma once

#include <string>

namespace tavo {

// Sends the text after a line that says who was playing.
void SendErrorReport(const std::string& error_text);

}  // namespace tavo
