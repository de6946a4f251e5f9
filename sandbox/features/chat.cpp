// Chat: channel lines go to everyone online, team and guild lines to their members, private lines to their partner,
// speaker lines for their item or gold; GM lines put system messages, speaker and voice lines out.
#include <algorithm>
#include "base/log.h"
#include "protocolcommon/obj_attr.h"

#include <fmt/format.h>

#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_216_mail.h"
#include "sandbox/game_server.h"
#include "sandbox/gm_args.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/scripted.h"
#include "sandbox/sound_clips.h"

namespace tavo::sandbox {
namespace {

// Name, id, sex and grades come from the server's role, not from the request, so the client
// decides only the channel, the text and its type.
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

constexpr int kSmallSpeaker = 26908;
constexpr int kBigSpeaker = 26907;
constexpr int kSmallSpeakerGold = 10;
constexpr int kBigSpeakerGold = 30;

// A speaker line costs its item, or else its gold when the player agreed to pay.
bool PayForSpeaker(Role& role, const CSSpeakerReq& line) {
  // Type 1 is the big speaker; any other value counts as the small one.
  const bool big = line.speaker_type == 1;
  // The item is tried first, so gold stays untouched while the player has a speaker.
  if (TakeItem(role, big ? kBigSpeaker : kSmallSpeaker)) return true;
  // Without the player's consent && stops before Spend, and nothing is charged. A big speaker paid
  // in gold costs 30, a small one 10.
  return line.use_gold && role.Spend(OBJ_ATTR::ACTOR_GOLD, big ? kBigSpeakerGold : kSmallSpeakerGold);
}

}  // namespace

void InstallChat(GameServer& server) {
  server.On<CSChatReq>([&](Role& role, const CSChatReq& line) {
    // Lines that begin with @ are commands and must not be shown as talk. Private lines have a
    // request of their own below. Both are dropped without an answer.
    if (line.content.starts_with('@') || line.channel_type == CHANNEL_TYPE::PRIVATE) return;
    // Turned away with a hint, as the line would otherwise reach the broadcast below without being
    // paid for.
    if (line.channel_type == CHANNEL_TYPE::SPEAKER) return role.Hint("请使用喇叭发送");
    // Whatever is neither team nor guild goes to everyone, so a channel added later is public
    // until it is named here.
    if (line.channel_type != CHANNEL_TYPE::TEAM && line.channel_type != CHANNEL_TYPE::GUILD) {
      return server.Broadcast(LineOf(role, line));
    }
    // A team or guild line is heard by the members alone.
    const std::vector<Role*> listeners = ChannelListeners(server, role, line.channel_type);
    // No listeners means that the role has no such group. It is only logged, and the sender hears
    // nothing.
    if (listeners.empty())
      return Log("[sandbox] {} shares no channel {}", role.name, static_cast<int>(line.channel_type));
    for (Role* listener : listeners) listener->Send(LineOf(role, line));
  });
  server.On<CSPrivateChatReq>([&](Role& role, const CSPrivateChatReq& line) {
    Role* partner = server.FindRole(line.target_name);
    // A role can be found by name and still be offline, so both are tested. The sender is told,
    // and the line is not kept for later.
    if (!partner || !IsOnline(*partner)) return TellOffline(role);
    // Only the partner gets the line; nothing is echoed to the sender from here.
    partner->Send(SCPrivateChat{.role_id = role.id,
                                .name = role.name,
                                .content = line.content,
                                .content_type = line.content_type,
                                .sex = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SEX))});
  });
  server.Gm("sysmsg TIPS_TYPE TEXT", [](Role& role, const GmArgs& args) {
    role.Send(SCSystemTipsMsg{.tips_type = static_cast<int>(args.Int(0, 4)), .content = args.Rest(1)});
  });
  // Another player's speaker line.
  server.Gm("speaker TEXT", [&](Role&, const GmArgs& args) {
    // Goes straight to the broadcast, past PayForSpeaker, so it costs neither item nor gold.
    server.Broadcast(SCChannelChatAck{
        .channel_type = CHANNEL_TYPE::SPEAKER, .role_id = 9, .name = "s1.喊话人", .content = args.Rest(0)});
  });
  server.On<CSSpeakerReq>([&](Role& role, const CSSpeakerReq& line) {
    // Has to come before the payment, or an empty line would cost a speaker.
    if (line.content.empty()) return;
    // Reached when both item and gold have failed. The hint speaks of missing gold if the player
    // agreed to pay it, and of the missing speaker otherwise.
    if (!PayForSpeaker(role, line)) return role.Hint(line.use_gold ? "钻石不足" : "没有喇叭");
    server.Broadcast(SCChannelChatAck{.channel_type = CHANNEL_TYPE::SPEAKER,
                                      .role_id = role.id,
                                      .name = role.name,
                                      .content = line.content,
                                      .sex = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SEX)),
                                      .vip = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_VIP_GRADE))});
  });
  // Another player's voice line on a channel: its clip waits at the sound address.
  server.Gm("voice [SECONDS] [CHANNEL]", [&](Role& role, const GmArgs& args) {
    // 3 seconds unless told otherwise, and kept between 1 and 8.
    const double seconds = std::clamp(static_cast<double>(args.Int(0, 3)), 1.0, 8.0);
    const Role* speaker = server.FindRole(std::string_view("s1.紫烟"));
    const uint32_t speaker_id = speaker ? speaker->id : 8;
    // The length goes into the name in tenths of a second: 3 seconds from speaker 8 give
    // sound_TIME_8_30.amr. The same speaker and length within the same second give the same name,
    // and the later clip replaces the earlier.
    const std::string name =
        fmt::format("sound_{}_{}_{}.amr", server.UnixTime(), speaker_id, static_cast<int>(seconds * 10));
    // Stored before any line goes out, because the line carries only the file name and the clip
    // must be there when a client asks for it.
    server.State<SoundClips>().files[name] = ToneClip(seconds);
    const auto channel = static_cast<CHANNEL_TYPE>(args.Int(1, static_cast<int>(CHANNEL_TYPE::WORLD)));
    SCChannelChatAck line{.channel_type = channel,
                          .role_id = speaker_id,
                          .name = "s1.紫烟",
                          .content = name,
                          .content_type = CHAT_CONTENT_TYPE::AUDIO,
                          .sex = 1};
    // A private line has its own message type and goes to the caller alone, while the other
    // channels are broadcast.
    if (channel == CHANNEL_TYPE::PRIVATE) {
      return role.Send(SCPrivateChat{.role_id = speaker_id,
                                     .name = line.name,
                                     .content = name,
                                     .content_type = CHAT_CONTENT_TYPE::AUDIO,
                                     .sex = 1});
    }
    server.Broadcast(line);
  });
  server.Gm("cleanchat [CHANNEL]", [](Role& role, const GmArgs& args) {
    // Only the caller's chat is cleaned; the other players get no message.
    role.Send(SCCleanUpChat{.channel_id = static_cast<CHANNEL_TYPE>(args.Int(0, 255))});
  });
}

}  // namespace tavo::sandbox
