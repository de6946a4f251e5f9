// Tells the test of data/ which struct reads which file. One line, in the tests of the feature that owns the tables:
//
//   const KnownTables kTables{LanternConfig, kLanternSlots};
//
// A file under config/ that no line names fails that test.
#pragma once

#include <string>
#include <vector>

#include "config/table.h"

namespace tavo {

struct KnownTables {
  struct Entry {
    std::string pattern;  // The key, with "%d" and "%s" standing for any number and any text.
    TableParser parser;
  };

  template <class... T>
  explicit KnownTables(const Table<T>&... tables) {
    (All().push_back({std::string(tables.folder) + tables.name, &ParseTable<T>}), ...);
  }

  static std::vector<Entry>& All() {
    static std::vector<Entry> entries;
    return entries;
  }
};

}  // namespace tavo
