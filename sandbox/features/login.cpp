// The login road: accounts, their role lists, creating and deleting a role, and entering the game with one.
#include "base/log.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_255_login.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/accounts.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;

// Signs a session in to a named account and lets it list, create, delete and play that account's
// roles. The session's SignedIn holds the account name, and the role requests go from it through
// AccountOf to the Account, so a login has to come first. Accounts live in the server's state and
// hold pointers to roles that the server makes and deletes. Choosing a role leads to server.Enter,
// and the role's record goes out from the entry hook rather than from the request's handler.
constexpr size_t kMaxNameBytes = 48;
// CheckNewRole refuses once this count is reached, so a third role is made and a fourth is not.
// CreateAccountRole does not test it.
constexpr size_t kMaxRoles = 3;

struct Accounts {
  std::map<std::string, Account> by_name;
};

// Empty until the session has logged in.
struct SignedIn {
  std::string account;
};

// Null before login. The pointer leads into the server's account map, whose nodes stay put when
// other accounts are added.
Account* AccountOf(GameServer& server, Session& session) {
  const std::string& name = session.State<SignedIn>().account;
  return name.empty() ? nullptr : &GetAccount(server, name);
}

// Null without a login and for an id outside the session's own account, so callers need no
// ownership test of their own.
Role* OwnRole(GameServer& server, Session& session, uint32_t role_id) {
  const Account* const account = AccountOf(server, session);
  if (!account) return nullptr;
  const auto found = std::ranges::find(account->roles, role_id, &Role::id);
  return found == account->roles.end() ? nullptr : *found;
}

void SendRoleList(Session& session, const Account& account) {
  SCRoleListAck ack{.account_id = account.id};
  for (Role* role : account.roles) {
    const auto get = [role](OBJ_ATTR index) { return static_cast<int>(role->Get(index)); };
    ack.role_list.push_back({role->id, role->name, get(CREATURE_LEVEL), get(ACTOR_CIRCLE), get(ACTOR_SEX),
                             get(ACTOR_PROF), role->State<RoleFacts>().guild_name});
  }
  session.Send(ack);
}

void LogIn(GameServer& server, Session& session, const CSLoginReq& request) {
  // An empty name must not sign in, since AccountOf reads it as no login.
  if (request.account.empty()) return session.Send(SCLoginFailAck{.error_code = TAG_LOGIN_OP_ERROR::NOACCOUNT});
  for (Session* other : server.Sessions()) {
    // The session itself is passed over, so a repeated login to the same account does not kick the
    // one asking.
    if (other != &session && other->State<SignedIn>().account == request.account) {
      Kick(*other, CloseType::CT_OTHERLOGIN);
    }
  }
  session.State<SignedIn>().account = request.account;
  SendRoleList(session, GetAccount(server, request.account));
}

// Gives 0 when the role may be made, otherwise the first refusal. The account comes first because
// its roles are read at once; no login and a full account share one code. The name's length counts
// bytes, so 16 characters of three bytes each just fit in 48.
int CheckNewRole(GameServer& server, const Account* account, const CSCreateRoleReq& request) {
  if (!account || account->roles.size() >= kMaxRoles) return ERROR_DEFINITION::NOUSER;
  if (request.sex > GameEnum::FEMALE) return ERROR_DEFINITION::SEX;
  if (request.prof < GameEnum::ROLE_PROF_1 || request.prof > GameEnum::ROLE_PROF_3) return ERROR_DEFINITION::JOB;
  // A backslash would end the name in the main role's record.
  if (request.name.empty() || request.name.size() > kMaxNameBytes || Contains(request.name, "\\")) {
    return TAG_NAME_SERVER_OP_ERROR::INVALID_NAME;
  }
  return server.FindRole(request.name) ? TAG_NAME_SERVER_OP_ERROR::NAMEINUSE : 0;
}

void CreateRole(GameServer& server, Session& session, const CSCreateRoleReq& request) {
  SCCreateRoleAck ack{.result = CheckNewRole(server, AccountOf(server, session), request)};
  // A result of 0 also proves that the session is signed in, so the account name below is not
  // empty. A refusal is acknowledged too, without a new role_id.
  if (ack.result == 0) {
    const std::string& account = session.State<SignedIn>().account;
    ack.role_id = CreateAccountRole(server, account, request.name, request.prof, request.sex).id;
  }
  session.Send(ack);
}

void DeleteRole(GameServer& server, Session& session, const CSDelRoleReq& request) {
  SCDelRoleAck ack{.role_id = request.role_id};
  Role* const role = OwnRole(server, session, request.role_id);
  // A role that still has a session cannot be deleted, and is refused with the same code as an id
  // that is not the account's.
  if (!role || role->GetSession()) {
    ack.result = ERROR_DEFINITION::SELACTOR;
  } else if (!role->State<RoleFacts>().guild_name.empty()) {
    ack.result = ERROR_DEFINITION::GUILD;
  } else {
    // OwnRole found the role, so the account is not null here. The pointer leaves the list before
    // the role is deleted, or the list would keep a dangling one.
    std::erase(AccountOf(server, session)->roles, role);
    server.DeleteRole(*role);
  }
  session.Send(ack);
}

void SendMainRole(const GameServer& server, Role& role) {
  RoleFacts& facts = role.State<RoleFacts>();
  // The name's literal yields two backslashes, then three: A, G and P become A\\G\\\P, so a split
  // at each backslash finds the guild at index 2 and the partner at index 5. std::exchange returns
  // the old has_played while setting it, which makes first_sign true at the first entry only.
  role.Send(SCCreateMainRole{
      .obj_id = role.obj_id,
      .attr = role.attr,
      .all_name = fmt::format("{}\\\\{}\\\\\\{}", role.name, facts.guild_name, facts.partner_name),
      .create_time = static_cast<uint32_t>(facts.create_time),
      .primary_server_id = server.ServerId(),
      .first_sign = !std::exchange(facts.has_played, true),
  });
}

}  // namespace

Account& GetAccount(GameServer& server, const std::string& name) {
  auto& accounts = server.State<Accounts>().by_name;
  // An existing account is returned unchanged, and the id built for it is dropped. A new one gets
  // the count so far plus one: the first is 1. Ids stay unique only while accounts are not erased
  // from the map.
  return accounts.try_emplace(name, Account{.id = static_cast<uint32_t>(accounts.size() + 1)}).first->second;
}

Role& CreateAccountRole(GameServer& server, const std::string& account, std::string name, int prof, int sex) {
  Role& role = server.CreateRole(std::move(name), {{ACTOR_PROF, 1.0 * prof}, {ACTOR_SEX, 1.0 * sex}});
  // Set after CreateRole has returned, so code that runs during the creation does not see this
  // time yet.
  role.State<RoleFacts>().create_time = server.UnixTime();
  return *GetAccount(server, account).roles.emplace_back(&role);
}

void Kick(Session& session, CloseType reason) {
  // The notice has to go before the close, while the session can still carry the reason.
  session.Send(SCDisconnectServerNotice{.reason = reason});
  session.Close();
}

void InstallLogin(GameServer& server) {
  server.On<CSLoginReq>([&](Session& session, const CSLoginReq& request) { LogIn(server, session, request); });
  server.On<CSRoleListReq>([&](Session& session, const CSRoleListReq&) {
    if (const Account* account = AccountOf(server, session)) SendRoleList(session, *account);
  });
  server.On<CSCreateRoleReq>([&](Session& session, const auto& request) { CreateRole(server, session, request); });
  server.On<CSDelRoleReq>([&](Session& session, const auto& request) { DeleteRole(server, session, request); });

  // The client repeats this request whenever its role arrives, so a second answer would never end.
  server.On<CSLoginRoleReq>([&](Session& session, const CSLoginRoleReq& request) {
    Role* const role = OwnRole(server, session, request.role_id);
    if (role && !session.GetRole()) server.Enter(session, *role);
  });
  server.OnRoleEntered([&](Role& role) { SendMainRole(server, role); });

  server.On<CSChatReq>([&](Role& role, const CSChatReq& line) {
    // RunGm is reached only for a line that starts with '@', and the log only when it returns
    // false.
    if (line.content.starts_with('@') && !server.RunGm(role, line.content))
      Log("[sandbox] no GM word: {}", line.content);
  });
  server.Gm("kick [CLOSE_TYPE]", [](Role& role, const GmArgs& args) {
    const auto reason = static_cast<CloseType>(args.Int(0, static_cast<int>(CloseType::CT_GMKICKOUT)));
    if (Session* session = role.GetSession()) Kick(*session, reason);
  });
}

}  // namespace tavo::sandbox
