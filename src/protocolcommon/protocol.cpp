/*
 * Hands each outgoing frame from Send to the registered hooks once answer_guard lets it pass, and
 * logs messages that fail to decode.
 */
#include "protocolcommon/protocol.h"

#include "base/callback_list.h"
#include "base/log.h"
#include "protocolcommon/answer_guard.h"

namespace tavo {
namespace {

CallbackList<ByteSpan>& SendHooks() {
  // Built on first use, so a hook added during static initialisation elsewhere finds the list
  // ready.
  static CallbackList<ByteSpan> hooks;
  return hooks;
}

}  // namespace

void wire_detail::ReportDropped(MsgType type, const char* reason) {
  Log("message ({}, {}) is dropped: {}", GetSysId(type), GetCmdId(type), reason);
}

void wire_detail::SendFrame(MsgType type, ByteSpan frame) {
  if (frame.empty() || !answer_guard::MaySend(type, frame, NOW_TIME)) return;
  LogT("Send[{}  {}]", GetSysId(type), GetCmdId(type));
  SendHooks().Call(frame);
}

Handle AddSendHook(std::function<void(ByteSpan)> hook) { return SendHooks().Add(std::move(hook)); }

}  // namespace tavo
