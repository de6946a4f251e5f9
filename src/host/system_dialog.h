// The desktop's answer to "call_open_alert_dialog": a question drawn over everything else. It needs no pictures and,
// unlike the system's message box, neither stops the frames nor depends on the system's fonts.
#pragma once

#include <functional>
#include <string>

namespace tavo {

class Value;

// `params` has "title", "message", "positive" and "negative"; a button without a text is left out. `answer` gets
// "positive" or "negative".
void ShowSystemDialog(const Value& params, std::function<void(const std::string& answer)> answer);

}  // namespace tavo
