/*
 * Lists seven config tables in one namespace-scope KnownTables object, which no other line here
 * reads.
 */
#include "config/mainui_cfg.h"
#include "tests/support/known_tables.h"

namespace tavo {
namespace {

const KnownTables kTables{MainuiIcons,          MenuUiLeftIcons,    MenuUiRightIcons,    AdvanceMonsterEquipCfg,
                          ClientUplevelTipTime, ClientTextShowTime, ClientTipXiaoMianBan};

}  // namespace
}  // namespace tavo
