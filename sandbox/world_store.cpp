/*
 * Keeps the state of game servers in one SQLite table, each row keyed by server, owner and kind;
 * owner 0 is the server itself. Load gathers a server's rows into one GameServer::Stored for
 * Restore, and Save turns what Store returns back into rows. Both share written_, the copy of what
 * the file holds, so that Save writes just the differences, in one transaction. Load a server
 * before its first Save, or stale rows in the file go unnoticed and stay. Without a database both
 * return false and do nothing.
 */
#include "sandbox/world_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <system_error>

#include "base/clock.h"
#include "base/log.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {
namespace {

// Raised when the layout of the tables changes; a file of another version is set aside.
constexpr int kSchemaVersion = 1;

// The server's own row, and the row of a role, have no kind.
constexpr char kOwnRow[] = "";

// Save fills this by position, so the order of the fields matters. A changed made_roles or a jump
// of clock_offset gets the row written; a changed now alone does not.
struct ServerRow {
  int64_t clock_offset = 0;
  double now = 0;
  uint32_t made_roles = 0;
};

struct RoleRow {
  std::string name;
  AttrSet attr;
};

// One statement, with its values bound as parameters.
class Statement {
 public:
  // SQL that does not compile leaves the handle null: Ok is then false and Step gives
  // SQLITE_MISUSE, which Ask turns into an empty string.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Ok() const { return statement_ != nullptr; }
  Statement& Bind(int index, int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
  }
  Statement& Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& BindBlob(int index, std::string_view bytes) {
    sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // SQLITE_ROW while there is a row, SQLITE_DONE at the end.
  int Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE; }
  // Runs it to the end and makes it ready for new values.
  bool Run() {
    // One step only, so a statement that yields a row counts as failed. That suits the writes and
    // the transaction commands.
    const int result = Step();
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    return result == SQLITE_DONE;
  }
  void Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  int64_t Int(int column) { return sqlite3_column_int64(statement_, column); }
  std::string Text(int column) {
    // The pointer is SQLite's and lasts only until the next step, hence the copy. Numbers come out
    // as text too, so Ask can compare a count with "0".
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
  }
  std::string Blob(int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

using RowKey = std::tuple<int, uint32_t, std::string>;

}  // namespace

struct WorldStore::Database {
  sqlite3* db = nullptr;
  std::unique_ptr<Statement> begin, commit, rollback, put, erase;

  ~Database() {
    // sqlite3_close refuses while a statement is open, and the members would be destroyed only
    // after this body, so they go first by hand.
    begin.reset(), commit.reset(), rollback.reset(), put.reset(), erase.reset();
    sqlite3_close(db);
  }
  bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  std::string Error() const { return sqlite3_errmsg(db); }
  // The first column of the first row, as text; empty on failure.
  std::string Ask(const char* sql) {
    Statement statement(db, sql);
    return statement.Step() == SQLITE_ROW ? statement.Text(0) : std::string();
  }
};

WorldStore::WorldStore(const std::filesystem::path& file, bool fresh) : file_(file) {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  if (fresh && std::filesystem::exists(file_)) SetAside("a fresh world was asked for");
  // The first try sets an unusable file aside, which clears the path for the second. If that fails
  // too, db_ becomes null and nothing is kept.
  if (!OpenFile(false) && !OpenFile(true)) {
    Log("[sandbox] the world cannot be kept in {}: it lives in memory until the sandbox ends", file_.string());
    db_.reset();
  }
}

// Defaulted here because Database is a complete type only in this file.
WorldStore::~WorldStore() = default;

bool WorldStore::IsOpen() const { return db_ != nullptr; }

bool WorldStore::OpenFile(bool after_setting_aside) {
  db_ = std::make_unique<Database>();
  // The connection is closed before SetAside moves the file under it. On the second try db_ stays
  // for the constructor to drop.
  const auto fail = [&](std::string why) {
    if (!after_setting_aside) {
      db_.reset();
      SetAside(why);
    } else {
      Log("[sandbox] a new world file {} cannot be made: {}", file_.string(), why);
    }
    return false;
  };
  if (sqlite3_open_v2(file_.c_str(), &db_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return fail(db_->Error());
  sqlite3_busy_timeout(db_->db, 2000);
  // A damaged file reads as no database, or fails its check.
  if (db_->Ask("PRAGMA quick_check") != "ok") return fail("it fails its check: " + db_->Error());
  const std::string version = db_->Ask("PRAGMA user_version");
  // A new file has version 0 and no tables, so it skips the version check. A file with tables and
  // version 2 is set aside.
  const bool empty = db_->Ask("SELECT count(*) FROM sqlite_master") == "0";
  if (!empty && version != std::to_string(kSchemaVersion))
    return fail("it is of version " + version + ", not " + std::to_string(kSchemaVersion));
  // With the write-ahead log a commit is one append, and a kill at any moment leaves the last commit whole.
  if (db_->Ask("PRAGMA journal_mode=WAL") != "wal" || !db_->Exec("PRAGMA synchronous=NORMAL"))
    return fail(db_->Error());
  if (empty && !db_->Exec("CREATE TABLE world(server INTEGER NOT NULL, owner INTEGER NOT NULL, kind TEXT NOT NULL, "
                          "data BLOB NOT NULL, PRIMARY KEY(server, owner, kind)) WITHOUT ROWID;"
                          "PRAGMA user_version=1")) {
    return fail(db_->Error());
  }
  static_assert(kSchemaVersion == 1, "the table above is of version 1");
  // IMMEDIATE takes the write lock at once, so a busy database fails at the start of a Save and
  // not halfway through.
  db_->begin = std::make_unique<Statement>(db_->db, "BEGIN IMMEDIATE");
  db_->commit = std::make_unique<Statement>(db_->db, "COMMIT");
  db_->rollback = std::make_unique<Statement>(db_->db, "ROLLBACK");
  db_->put = std::make_unique<Statement>(db_->db, "INSERT OR REPLACE INTO world VALUES (?, ?, ?, ?)");
  db_->erase = std::make_unique<Statement>(db_->db, "DELETE FROM world WHERE server = ? AND owner = ? AND kind = ?");
  // Preparing also tests the table: put needs exactly four columns, and erase needs the three key
  // columns by name.
  if (!db_->begin->Ok() || !db_->put->Ok() || !db_->erase->Ok()) return fail(db_->Error());
  return true;
}

void WorldStore::SetAside(std::string_view why) {
  std::filesystem::path aside;
  // With the clock at T the names tried end in .set-aside-T, then -T-1, then -T-2, until one is
  // unused, so an earlier copy is not overwritten.
  for (int attempt = 0; attempt == 0 || std::filesystem::exists(aside); ++attempt) {
    aside = file_;
    aside += ".set-aside-" + std::to_string(Clock::Wall()) + (attempt ? "-" + std::to_string(attempt) : "");
  }
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  // The log and the index of the write-ahead log belong to the file, and go with it.
  for (const char* part : {"-wal", "-shm"}) {
    std::filesystem::path from = file_, to = aside;
    from += part;
    to += part;
    std::error_code ignored;
    if (std::filesystem::exists(from)) std::filesystem::rename(from, to, ignored);
  }
  // A file that cannot be moved is deleted, so that the next open can start anew. The message is
  // logged first, since remove reuses error.
  if (error) {
    Log("[sandbox] the world in {} ({}) cannot be set aside: {}", file_.string(), why, error.message());
    std::filesystem::remove(file_, error);
  } else {
    Log("[sandbox] the world in {} is set aside as {}, as {}; a fresh world starts", file_.string(), aside.string(),
        why);
  }
}

bool WorldStore::Load(GameServer& server) {
  if (!db_) return false;
  Statement select(db_->db, "SELECT owner, kind, data FROM world WHERE server = ?");
  select.Bind(1, server.ServerId());
  GameServer::Stored stored;
  std::map<uint32_t, GameServer::StoredRole> roles;
  std::map<uint32_t, std::map<std::string, std::string>> role_states;
  bool found = false;
  while (select.Step() == SQLITE_ROW) {
    const auto owner = static_cast<uint32_t>(select.Int(0));
    std::string kind = select.Text(1), data = select.Blob(2);
    // Copied before kind and data are moved from below; Save compares against these bytes.
    written_[{server.ServerId(), owner, kind}] = data;
    found = true;
    if (!kind.empty()) {
      (owner == 0 ? stored.states : role_states[owner])[std::move(kind)] = std::move(data);
    } else if (owner == 0) {
      ServerRow row;
      if (!ReadKept(row, data)) Log("[sandbox] the stored calendar of server {} does not read", server.ServerId());
      stored.clock_offset = row.clock_offset;
      stored.now = row.now;
      stored.made_roles = row.made_roles;
    } else if (RoleRow row; ReadKept(row, data)) {
      roles[owner] = {.id = owner, .name = std::move(row.name), .attr = std::move(row.attr)};
    } else {
      Log("[sandbox] the stored role {} does not read, and is left out", owner);
    }
  }
  // Rows may come in any order, so states are joined to their roles only now. States without a
  // readable role row are not handed on.
  for (auto& [id, role] : roles) {
    role.states = std::move(role_states[id]);
    stored.roles.push_back(std::move(role));
  }
  if (found) server.Restore(std::move(stored));
  return found;
}

// The span must hold every server that was loaded: the rows of one left out count as gone and are
// erased.
bool WorldStore::Save(std::span<GameServer* const> servers) {
  if (!db_) return false;
  std::map<RowKey, std::string> rows;
  std::map<int, ServerRow> own_rows;
  for (GameServer* server : servers) {
    const int id = server->ServerId();
    GameServer::Stored stored = server->Store();
    own_rows[id] = {stored.clock_offset, stored.now, stored.made_roles};
    for (auto& [kind, bytes] : stored.states) rows[{id, 0, kind}] = std::move(bytes);
    for (GameServer::StoredRole& role : stored.roles) {
      rows[{id, role.id, kOwnRow}] = KeepBytes(RoleRow{std::move(role.name), std::move(role.attr)});
      for (auto& [kind, bytes] : role.states) rows[{id, role.id, kind}] = std::move(bytes);
    }
  }
  // Pointers into rows stay good while the own rows are added below, since a std::map does not
  // move its elements.
  std::vector<const std::pair<const RowKey, std::string>*> changed;
  for (const auto& row : rows) {
    const auto was = written_.find(row.first);
    if (was == written_.end() || was->second != row.second) changed.push_back(&row);
  }
  std::vector<RowKey> gone;
  for (const auto& [key, bytes] : written_) {
    // Own rows are not in rows yet, and would look gone without this test.
    const bool own = std::get<1>(key) == 0 && std::get<2>(key) == kOwnRow;
    if (!own && !rows.contains(key)) gone.push_back(key);
  }
  // The server's own row moves with the clocks: it is written with the rest, or when a GM line moved the calendar.
  for (const auto& [id, own] : own_rows) {
    // The offset is measured against the one in the file, so small drifts add up. With 100 stored,
    // 102 still counts as the same and 103 is written.
    const auto last = written_.find({id, 0, kOwnRow});
    ServerRow written;
    const bool same = last != written_.end() && ReadKept(written, last->second) &&
                      written.made_roles == own.made_roles && std::abs(written.clock_offset - own.clock_offset) <= 2;
    // Reusing the stored bytes keeps the row out of the write. Any other change, on whichever
    // server, refreshes the own rows of all servers in the span.
    rows[{id, 0, kOwnRow}] = same && changed.empty() && gone.empty() ? last->second : KeepBytes(own);
  }
  // A second pass, because adding to changed during the first would make the outcome depend on the
  // order of the servers.
  for (const auto& [id, own] : own_rows) {
    const auto row = rows.find({id, 0, kOwnRow});
    const auto was = written_.find(row->first);
    if (was == written_.end() || was->second != row->second) changed.push_back(&*row);
  }
  if (changed.empty() && gone.empty()) return true;

  bool ok = db_->begin->Run();
  for (const auto* row : changed) {
    const auto& [server, owner, kind] = row->first;
    ok = ok && db_->put->Bind(1, server).Bind(2, owner).Bind(3, kind).BindBlob(4, row->second).Run();
  }
  for (const auto& [server, owner, kind] : gone) {
    ok = ok && db_->erase->Bind(1, server).Bind(2, owner).Bind(3, kind).Run();
  }
  ok = ok && db_->commit->Run();
  // The error is read before the rollback can replace it. As written_ is left alone, the next Save
  // finds the same differences and tries again.
  if (!ok) {
    Log("[sandbox] the world could not be written to {}: {}", file_.string(), db_->Error());
    db_->put->Reset();
    db_->erase->Reset();
    db_->rollback->Run();
    return false;
  }
  // Only after the commit, so that written_ matches the file.
  written_ = std::move(rows);
  return true;
}

// An empty XDG_DATA_HOME counts as unset. With /data in it the file is
// /data/tavo-sandbox/world.db; with neither variable set, the path starts at the working
// directory.
std::filesystem::path DefaultWorldFile() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::filesystem::path(data) / "tavo-sandbox" / "world.db";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local" / "share" / "tavo-sandbox" / "world.db";
}

}  // namespace tavo::sandbox
