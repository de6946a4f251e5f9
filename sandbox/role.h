// A role on the sandbox. It lives as long as the server, whether or not a client is playing it.
#pragma once

#include <functional>
#include <string>

#include "protocolcommon/attr_set.h"
#include "sandbox/session.h"

namespace tavo::sandbox {

// The kinds of a system message, whose `tips_type` is their sum: the notice at the top right, and a line of the chat's
// system channel.
inline constexpr int kNoticeTip = 2;
inline constexpr int kChatLineTip = 4;
inline constexpr int kNoticeAndChatLine = kNoticeTip | kChatLineTip;

class Role : public StateSlots {
 public:
  Role(uint32_t role_id, std::string role_name);
  Role(const Role&) = delete;
  Role& operator=(const Role&) = delete;

  // Null while the role is offline, as a scripted role always is.
  Session* GetSession() const { return session_; }

  // Does nothing while the role is offline.
  template <NotificationMessage Message>
  void Send(const Message& message) {
    if (session_) session_->Send(message);
  }

  // A line in the client's hint strip, as the server's refusals are shown.
  void Hint(std::string text);

  int64_t Get(OBJ_ATTR index) const { return attr.Get(index); }

  // These tell the client. Changes made in a row travel in one message, ahead of the next reply.
  void Set(OBJ_ATTR index, int64_t value);
  void SetWide(OBJ_ATTR low, int64_t value);
  void Add(OBJ_ATTR index, int64_t amount) { Set(index, Get(index) + amount); }
  // Takes the amount if the role has that much, and then tells `spent`.
  bool Spend(OBJ_ATTR index, int64_t amount);
  // Hears every amount that Spend takes, whichever feature spends it: the day's consumption counts the gold.
  std::function<void(OBJ_ATTR index, int64_t amount)> spent;

  const uint32_t id;
  const ObjId obj_id;
  std::string name;
  AttrSet attr;  // Writing here directly tells no client.

 private:
  friend class GameServer;
  friend class Session;
  void SendAttrChanges();

  Session* session_ = nullptr;
  AttrSet changed_;
};

}  // namespace tavo::sandbox
