// GM words that need no feature: raw attributes, a full life and network trouble.
#include "sandbox/game_server.h"

namespace tavo::sandbox {

void InstallBasicGm(GameServer& server) {
  server.Gm("attr NUMBER VALUE", [](Role& role, const GmArgs& args) {
    if (args.words.size() == 2) role.Set(static_cast<OBJ_ATTR>(args.Int(0)), args.Int(1));
  });
  server.Gm("heal", [](Role& role, const GmArgs&) {
    role.SetWide(OBJ_ATTR::CREATURE_HP_L, role.attr.GetWide(OBJ_ATTR::CREATURE_MAX_HP_L));
    role.Set(OBJ_ATTR::CREATURE_MP, role.Get(OBJ_ATTR::CREATURE_MAX_MP));
  });
  server.Gm("drop", [](Role& role, const GmArgs&) {
    if (Session* session = role.GetSession()) session->Close();
  });
  server.Gm("silent SECONDS", [&server](Role&, const GmArgs& args) {
    server.SetSilent(true);
    server.After(static_cast<double>(args.Int(0, 90)), [&server] { server.SetSilent(false); });
  });
}

}  // namespace tavo::sandbox
