// Chat: channel lines go to everyone online, private lines to their partner, and GM lines put system messages out.
#include "protocolcommon/obj_attr.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/role.h"
#include "sandbox/scripted.h"

namespace tavo::sandbox {
namespace {

SCChannelChatAck LineOf(const Role& role, const CSChatReq& line) {
  return {.channel_type = line.channel_type,
          .role_id = role.id,
          .name = role.name,
          .content = line.content,
          .content_type = line.content_type,
          .sex = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SEX)),
          .zhuansheng = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_CIRCLE)),
          .vip = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_VIP_GRADE))};
}

}  // namespace

void InstallChat(GameServer& server) {
  server.On<CSChatReq>([&](Role& role, const CSChatReq& line) {
    if (line.content.starts_with('@') || line.channel_type == CHANNEL_TYPE::PRIVATE) return;
    server.Broadcast(LineOf(role, line));
  });
  server.On<CSPrivateChatReq>([&](Role& role, const CSPrivateChatReq& line) {
    Role* partner = server.FindRole(line.target_name);
    if (!partner || !IsOnline(*partner)) return TellOffline(role);
    partner->Send(SCPrivateChat{.role_id = role.id,
                                .name = role.name,
                                .content = line.content,
                                .content_type = line.content_type,
                                .sex = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SEX))});
  });
  server.Gm("sysmsg TIPS_TYPE TEXT", [](Role& role, const GmArgs& args) {
    role.Send(SCSystemTipsMsg{.tips_type = static_cast<int>(args.Int(0, 4)), .content = args.Rest(1)});
  });
  // Nothing in the client sends loudspeaker lines, so this stands in for another player's.
  server.Gm("speaker TEXT", [&](Role&, const GmArgs& args) {
    server.Broadcast(SCChannelChatAck{
        .channel_type = CHANNEL_TYPE::SPEAKER, .role_id = 9, .name = "s1.喊话人", .content = args.Rest(0)});
  });
  server.Gm("cleanchat [CHANNEL]", [](Role& role, const GmArgs& args) {
    role.Send(SCCleanUpChat{.channel_id = static_cast<CHANNEL_TYPE>(args.Int(0, 255))});
  });
}

}  // namespace tavo::sandbox
