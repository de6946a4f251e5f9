// Writes the item records, one file for each id, and the string table that holds their texts.
#pragma once

#include <filesystem>

namespace tavo::generate {

// `sources` is the folder of hand-written item lists. Throws when one of them is malformed.
void WriteItemRecords(const std::filesystem::path& sources, const std::filesystem::path& output);

}  // namespace tavo::generate
