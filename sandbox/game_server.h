// The sandbox's game server: it speaks the real protocol over loopback sockets, and leaves the rules
// to the feature files in sandbox/features/. A feature is one function that hooks itself in:
//
//   void InstallLantern(GameServer& server) {
//     server.OnRoleEntered([](Role& role) { role.Send(role.State<SCLanternInfo>()); });
//     server.On<CSLanternUpReq>([](Role& role, const CSLanternUpReq&) {
//       if (role.Spend(OBJ_ATTR::ACTOR_COIN, 100)) ++role.State<SCLanternInfo>().level;
//       role.Send(role.State<SCLanternInfo>());
//     });
//   }
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/table_cache.h"
#include "sandbox/gm_args.h"
#include "sandbox/role.h"
#include "sandbox/session.h"

namespace tavo::sandbox {

class TcpListener;

struct GameServerOptions {
  int port = 0;  // 0 takes any free port.
  int server_id = 1;
  std::optional<int64_t> start_time;  // The Unix time at the start; by default the calendar's.
};

class GameServer : public StateSlots {
 public:
  using RoleHook = std::function<void(Role&)>;
  using GmHandler = std::function<void(Role&, const GmArgs&)>;

  // Starts listening, with every feature installed.
  explicit GameServer(const GameServerOptions& options = {});
  ~GameServer();

  // 0 when the server could not listen.
  int Port() const;
  int ServerId() const { return server_id_; }

  // Advances the clock, accepts clients, handles their requests, runs the ticks and writes the
  // replies. It never blocks, and nothing happens between two calls.
  void Update(double elapsed);

  // Seconds since the start. A cool-down in a message ends at `Now() + seconds`.
  double Now() const { return now_; }
  int64_t UnixTime() const { return start_time_ + static_cast<int64_t>(now_); }
  // Moves the calendar, forward or back; `Now()` and the tasks waiting on it are not moved.
  void SetUnixTime(int64_t time) { start_time_ = time - static_cast<int64_t>(now_); }

  // The tables that the client reads too: `server.Tables().Keep(LanternConfig)`.
  TableCache& Tables() { return tables_; }

  // Handles a request with `handler(Role&, const Request&)`, which is skipped before a role has
  // entered, or with `handler(Session&, const Request&)`. A request that nobody handles is skipped.
  // Several features may handle one request, each picking the variants that are its own.
  template <RequestMessage Request, class Handler>
  void On(Handler handler) {
    handlers_[Request::msg_type].push_back([this, handler](Session& session, ByteSpan body) {
      Request request;
      if (!Decode(request, body, now_)) return;
      if constexpr (std::is_invocable_v<Handler, Role&, const Request&>) {
        if (Role* role = session.GetRole()) handler(*role, request);
      } else {
        handler(session, request);
      }
    });
  }

  // Hooks run in the order of the feature table.
  void OnRoleCreated(RoleHook hook) { created_hooks_.push_back(std::move(hook)); }
  void OnRoleEntered(RoleHook hook) { entered_hooks_.push_back(std::move(hook)); }
  void OnRoleLeft(RoleHook hook) { left_hooks_.push_back(std::move(hook)); }
  // What a role of another server brings with it each time it comes to play here, before it enters: hook(here, home).
  void OnRoleVisits(std::function<void(Role& here, Role& home)> hook) { visit_hooks_.push_back(std::move(hook)); }
  void OnTick(std::function<void(double elapsed)> hook) { tick_hooks_.push_back(std::move(hook)); }
  // Sees every frame that is sent to any client, as it goes out.
  void OnSent(std::function<void(ByteSpan frame)> tap) { sent_taps_.push_back(std::move(tap)); }

  // Runs the task once, in the first update that is at least so many seconds later.
  void After(double seconds, std::function<void()> task) { tasks_.emplace(now_ + seconds, std::move(task)); }

  // Adds a GM word. The usage starts with the word, as in "level N".
  void Gm(std::string_view usage, GmHandler handler);
  // Runs a line such as "level 50" or "@level 50". False when its first word is no GM word.
  bool RunGm(Role& role, std::string_view line);
  std::vector<std::string> GmUsages() const;

  // Makes a role with a new id and the given attributes, and runs the hooks that equip it.
  Role& CreateRole(std::string name, const AttrSet& attr = {});
  // A role of another server, for a while on this one: the same id, name and attributes.
  Role& AdoptRole(const Role& visitor);
  // Runs the hooks of OnRoleVisits for the role that stands here for `home`.
  void TakeInVisitor(Role& here, Role& home);
  // It can no longer be found, but a pointer to it stays good.
  void DeleteRole(Role& role);
  Role* FindRole(uint32_t role_id) const;
  Role* FindRole(std::string_view name) const;
  std::vector<Role*> Roles() const;
  std::vector<Role*> OnlineRoles() const;

  // The session starts to play the role. Another session that is playing it is closed.
  void Enter(Session& session, Role& role);

  template <NotificationMessage Message>
  void Broadcast(const Message& message) {
    for (Role* role : OnlineRoles()) role->Send(message);
  }

  // --- The stored world (world_store.h): every role with its attributes and states, the server's states and its
  // calendar. What lives only while the server runs (connections, the world's objects, tasks waiting) is made anew.
  struct StoredRole {
    uint32_t id = 0;
    std::string name;
    AttrSet attr;
    std::map<std::string, std::string> states;  // by kind
  };
  struct Stored {
    int64_t clock_offset = 0;  // the calendar less the wall clock, which GM lines move
    double now = 0;            // Now(), which the deadlines of features count on
    uint32_t made_roles = 0;
    std::map<std::string, std::string> states;
    std::vector<StoredRole> roles;
  };
  Stored Store() const;
  // Puts a stored world back before any client comes. A role comes back as it was, without the hooks that equip a
  // new one.
  void Restore(Stored stored);

  // Network trouble on demand. A silent server keeps its connections, but neither reads nor writes.
  void DropConnections();
  void SetSilent(bool silent) { silent_ = silent; }
  std::vector<Session*> Sessions() const;
  size_t SessionCount() const { return sessions_.size(); }

 private:
  struct GmWord {
    std::string usage;
    GmHandler handler;
  };

  void HandleRequests(Session& session);
  void RunDueTasks();
  void Leave(Session& session);
  void RemoveClosedSessions();
  friend class Session;

  int server_id_;
  int64_t start_time_;
  uint32_t made_roles_ = 0;  // ids given, deleted roles and visitors among them
  double now_ = 0;
  bool silent_ = false;
  TableCache tables_;
  std::unique_ptr<TcpListener> listener_;
  std::vector<std::unique_ptr<Session>> sessions_;
  std::vector<std::unique_ptr<Role>> roles_, deleted_roles_;
  std::map<MsgType, std::vector<std::function<void(Session&, ByteSpan)>>> handlers_;
  std::map<std::string, GmWord> gm_words_;
  std::vector<RoleHook> created_hooks_, entered_hooks_, left_hooks_;
  std::vector<std::function<void(Role&, Role&)>> visit_hooks_;
  std::vector<std::function<void(double)>> tick_hooks_;
  std::vector<std::function<void(ByteSpan)>> sent_taps_;
  std::multimap<double, std::function<void()>> tasks_;
};

}  // namespace tavo::sandbox
