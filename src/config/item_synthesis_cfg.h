// The recipes of the compose pages, by compose type, under the names that the synthesis pages use.
#pragma once

#include "config/compose_cfg.h"

namespace tavo {

using SynthesisOpenLimit = ComposeOpenLimit;
using SynthesisRecipe = ComposeRecipe;
using SynthesisGroup = ComposeGroup;
using SynthesisType = ComposeTree;

}  // namespace tavo
