/*
 * Runs the sandbox world in steps. An update moves the clock, takes in new clients, hands their
 * requests to the handlers that features registered, runs due tasks and tick hooks, and at the end
 * sends attribute changes and drops closed sessions. A playing session and its role point at each
 * other, and Enter and Leave change both ends together, so a role counts as online while it has a
 * session. Roles are owned here, and a stored world is put back in two passes, roles first and
 * their states second.
 */
#include "sandbox/game_server.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "host/files.h"
#include "sandbox/features.h"
#include "sandbox/tcp.h"

namespace tavo::sandbox {
namespace {

// A role id carries its server's id above these bits.
constexpr int kRoleSerialBits = 20;

}  // namespace

GameServer::GameServer(const GameServerOptions& options)
    : server_id_(options.server_id),
      start_time_(options.start_time.value_or(Clock::Wall())),
      tables_(TableCache::PackageReader(ExecutableFolder())),
      listener_(std::make_unique<TcpListener>(options.port)) {
  // Features add their handlers and hooks here, before the first Update, so no request can come
  // ahead of its handler.
  InstallFeatures(*this);
}

// Defined here because the header only declares TcpListener, and a unique_ptr needs the whole type
// to delete it.
GameServer::~GameServer() = default;

int GameServer::Port() const { return listener_->Port(); }

void GameServer::Update(double elapsed) {
  now_ += elapsed;
  while (auto connection = listener_->Accept()) {
    sessions_.push_back(std::make_unique<Session>(*this, std::move(connection)));
  }
  for (const auto& session : sessions_) {
    if (!silent_) HandleRequests(*session);
  }
  // After the requests, so a task that a handler adds with a delay of 0 still runs in this update.
  RunDueTasks();
  for (const auto& hook : tick_hooks_) hook(elapsed);
  for (const auto& session : sessions_) {
    if (session->role_) session->role_->SendAttrChanges();
    if (!silent_) session->connection_->Flush();
  }
  RemoveClosedSessions();
}

void GameServer::HandleRequests(Session& session) {
  session.connection_->Receive(session.splitter_);
  // Asked again before each frame: once a handler closes the session, its remaining frames are
  // left unhandled.
  while (!session.closing_) {
    const std::optional<WireFrame> frame = session.splitter_.Next();
    if (!frame) break;
    const auto found = handlers_.find(frame->type);
    if (found == handlers_.end()) {
      LogT("[sandbox] skipped request ({}, {})", GetSysId(frame->type), GetCmdId(frame->type));
      continue;
    }
    for (const auto& handler : found->second) handler(session, frame->body);
  }
  if (session.splitter_.Broken()) session.Close();
}

void GameServer::RunDueTasks() {
  // Taken out first, so that a task which a task adds waits for the next update.
  std::vector<std::function<void()>> due;
  // Ordered by due time, so the first task that is not due ends the search: at now_ 10, tasks for
  // 8 and 10 run and one for 12 waits.
  while (!tasks_.empty() && tasks_.begin()->first <= now_) {
    due.push_back(std::move(tasks_.extract(tasks_.begin()).mapped()));
  }
  for (const auto& task : due) task();
}

void GameServer::RemoveClosedSessions() {
  for (const auto& session : sessions_) {
    if (session->closing_) session->connection_->Close();
    // Before the erase below, so that no role is left pointing at a destroyed session.
    if (!session->connection_->IsOpen()) Leave(*session);
  }
  std::erase_if(sessions_, [](const auto& session) { return !session->connection_->IsOpen(); });
}

void GameServer::DropConnections() {
  for (const auto& session : sessions_) session->Close();
}

void GameServer::Gm(std::string_view usage, GmHandler handler) {
  const std::string word(usage.substr(0, usage.find(' ')));
  if (!gm_words_.try_emplace(word, GmWord{std::string(usage), std::move(handler)}).second) {
    ErrorLog("[sandbox] two features add the GM word \"{}\"", word);
  }
}

bool GameServer::RunGm(Role& role, std::string_view line) {
  if (line.starts_with('@')) line.remove_prefix(1);
  std::istringstream words{std::string(line)};
  std::string word;
  words >> word;
  const auto found = gm_words_.find(word);
  if (found == gm_words_.end()) return false;
  GmArgs args;
  while (words >> word) args.words.push_back(word);
  found->second.handler(role, args);
  return true;
}

std::vector<std::string> GameServer::GmUsages() const {
  std::vector<std::string> usages;
  for (const auto& [word, entry] : gm_words_) usages.push_back(entry.usage);
  return usages;
}

Role& GameServer::CreateRole(std::string name, const AttrSet& attr) {
  // On server 1 the first role gets (1 << 20) + 1 = 1048577; the serial starts at 1 and has 20
  // bits before it runs into the next server's ids.
  const auto id = static_cast<uint32_t>((server_id_ << kRoleSerialBits) + ++made_roles_);
  Role& role = *roles_.emplace_back(std::make_unique<Role>(id, std::move(name)));
  role.attr.Merge(attr);
  for (const RoleHook& hook : created_hooks_) hook(role);
  return role;
}

Role& GameServer::AdoptRole(const Role& visitor) {
  Role& role = *roles_.emplace_back(std::make_unique<Role>(visitor.id, visitor.name));
  ++made_roles_;
  role.attr = visitor.attr;
  for (const RoleHook& hook : created_hooks_) hook(role);
  return role;
}

GameServer::Stored GameServer::Store() const {
  Stored stored{.clock_offset = UnixTime() - Clock::Wall(), .now = now_, .made_roles = made_roles_, .states = Kept()};
  for (const auto& role : roles_) stored.roles.push_back({role->id, role->name, role->attr, role->Kept()});
  return stored;
}

void GameServer::Restore(Stored stored) {
  // now_ comes first because SetUnixTime takes it off: for a calendar of 1000 and now_ 300,
  // start_time_ becomes 700 and UnixTime() answers 1000 again. The max keeps the clock from
  // running backwards.
  now_ = std::max(now_, stored.now);
  SetUnixTime(Clock::Wall() + stored.clock_offset);
  made_roles_ = std::max(made_roles_, stored.made_roles);
  const RoleFinder find = [](const void* server, uint32_t id) {
    return static_cast<const GameServer*>(server)->FindRole(id);
  };
  std::vector<std::pair<Role*, std::map<std::string, std::string>>> roles;
  for (StoredRole& kept : stored.roles) {
    // A role already here under that id is filled in place rather than doubled.
    Role* role = FindRole(kept.id);
    if (!role) role = roles_.emplace_back(std::make_unique<Role>(kept.id, kept.name)).get();
    role->name = std::move(kept.name);
    role->attr = std::move(kept.attr);
    roles.emplace_back(role, std::move(kept.states));
  }
  // Once every role is back, so that a state may name any of them.
  StateSlots::Restore(std::move(stored.states), find, this);
  for (auto& [role, states] : roles) role->Restore(std::move(states), find, this);
}

void GameServer::TakeInVisitor(Role& here, Role& home) {
  for (const auto& hook : visit_hooks_) hook(here, home);
}

void GameServer::DeleteRole(Role& role) {
  const auto found = std::ranges::find(roles_, role.id, &Role::id);
  if (found == roles_.end()) return;
  deleted_roles_.push_back(std::move(*found));
  roles_.erase(found);
}

std::vector<Session*> GameServer::Sessions() const {
  std::vector<Session*> sessions;
  for (const auto& session : sessions_) sessions.push_back(session.get());
  return sessions;
}

Role* GameServer::FindRole(uint32_t role_id) const {
  const auto found = std::ranges::find(roles_, role_id, &Role::id);
  return found == roles_.end() ? nullptr : found->get();
}

Role* GameServer::FindRole(std::string_view name) const {
  const auto found = std::ranges::find(roles_, name, &Role::name);
  return found == roles_.end() ? nullptr : found->get();
}

std::vector<Role*> GameServer::Roles() const {
  std::vector<Role*> roles;
  for (const auto& role : roles_) roles.push_back(role.get());
  return roles;
}

std::vector<Role*> GameServer::OnlineRoles() const {
  std::vector<Role*> roles = Roles();
  std::erase_if(roles, [](const Role* role) { return !role->GetSession(); });
  return roles;
}

void GameServer::Enter(Session& session, Role& role) {
  // Leaving first also covers a session that enters the role it already plays: the role's link is
  // cleared, so the session is not taken for another one and closed.
  Leave(session);
  if (Session* other = role.session_) {
    // Leaves at once, so the role is free before the new session takes it, and the later removal
    // finds no role to leave a second time.
    Leave(*other);
    other->Close();
  }
  session.role_ = &role;
  role.session_ = &session;
  for (const RoleHook& hook : entered_hooks_) hook(role);
}

void GameServer::Leave(Session& session) {
  // The exchange makes a second call for the same session do nothing, so the left hooks run once.
  Role* const role = std::exchange(session.role_, nullptr);
  if (!role) return;
  role->session_ = nullptr;
  role->changed_ = {};
  for (const RoleHook& hook : left_hooks_) hook(*role);
}

}  // namespace tavo::sandbox
