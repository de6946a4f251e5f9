/*
 * Builds one namespace-scope object from the decoration, gather and bonfire tables.
 */
#include "config/scenery_cfg.h"
#include "tests/support/known_tables.h"

namespace tavo {
namespace {
const KnownTables kTables{kDecorationTable, kGatherTable, kBonfireTable};
}
}  // namespace tavo
