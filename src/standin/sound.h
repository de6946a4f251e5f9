// Short, quiet chimes and thuds in place of recorded sounds.
#pragma once

#include <string>

#include "standin/expression.h"

namespace tavo::standin {

// The bytes of a WAV file, from a rule's `notes`, `beat`, `ring`, `noise` and `volume`.
std::string Synthesize(const Scope& rule);

}  // namespace tavo::standin
