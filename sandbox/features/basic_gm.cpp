// GM words that need no feature: raw attributes, a full life, network trouble, and the developer console's lines.
#include <string>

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
  // The lines that the developer console's keys send, in the words of a full game server.
  server.Gm("rsf", [](Role& role, const GmArgs&) { role.Hint("沙盒没有可以重读的脚本"); });
  server.Gm("intpro NUMBER VALUE",
            [&server](Role& role, const GmArgs& args) { server.RunGm(role, "attr " + args.Rest(0)); });
  server.Gm("paymoney GOLD",
            [&server](Role& role, const GmArgs& args) { server.RunGm(role, "charge " + args.Text(0)); });
  server.Gm("func NAME [WORDS]", [&server](Role& role, const GmArgs& args) {
    const std::string name = args.Text(0);
    if (name == "gm_setPrivilege") return void(server.RunGm(role, "privilege " + args.Text(2) + " " + args.Text(1)));
    if (name == "gm_updateSvr") return role.Hint("沙盒没有可以更新的服务端");
    role.Hint("沙盒没有这个函数：" + name);
  });
}

}  // namespace tavo::sandbox
