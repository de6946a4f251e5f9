// Writes the growth tables of the ten base equipment slots.
#pragma once

#include <filesystem>
#include <vector>

#include "base/value.h"

namespace tavo::generate {

void WriteGrowthTables(const std::filesystem::path& output);
// God casting and quality, steel grain, their suits, the god-equipment compose chains and exchange.
void WriteGodForgingTables(const std::filesystem::path& output);
// The gem items, eleven kinds of fifteen levels, as item records.
std::vector<Value> GemItems();

}  // namespace tavo::generate
