// tavo-generate OUTPUT DATA: writes into OUTPUT the tables that follow from formulas or from the lists in DATA, in
// place of what an earlier run left there.
#include <exception>
#include <iostream>

#include "tools/generate/formula_tables.h"
#include "tools/generate/growth_tables.h"
#include "tools/generate/item_records.h"
#include "tools/generate/maps.h"
#include "tools/generate/output.h"
#include "tools/generate/skills.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tavo-generate OUTPUT DATA\n";
    return 2;
  }
  const std::filesystem::path output = argv[1];
  const std::filesystem::path data = argv[2];
  try {
    tavo::generate::WriteItemRecords(data / "items", output);
    tavo::generate::WriteFormulaTables(output);
    tavo::generate::WriteGrowthTables(output);
    tavo::generate::WriteGodForgingTables(output);
    tavo::generate::WriteSkills(data / "skills.json", output);
    tavo::generate::WriteMaps(data, output);
    tavo::generate::RemoveUnwritten(output);
  } catch (const std::exception& error) {
    std::cerr << "tavo-generate: " << error.what() << '\n';
    return 1;
  }
}
