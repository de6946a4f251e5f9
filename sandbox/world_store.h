// The sandbox's world in an SQLite database, so that a player who comes back finds it as they left it. Each write is
// one transaction of what changed, so a kill at any moment leaves the last one whole.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>

namespace tavo::sandbox {

class GameServer;

class WorldStore {
 public:
  // Opens the file, or makes it and its folder. A file of another version of the store, or one that is damaged, is
  // set aside beside it with a log line, and a fresh world starts in its place; so does any file when `fresh`.
  WorldStore(const std::filesystem::path& file, bool fresh = false);
  ~WorldStore();

  // False, with a log line, when no file could be opened at all: the world then lives in memory alone.
  bool IsOpen() const;
  // Puts the server's stored world into it; false for a server that the file does not hold yet.
  bool Load(GameServer& server);
  // Writes what changed since the last Save or Load, in one transaction, and nothing when nothing did. False, with a
  // log line, when the write failed; the next one tries again.
  bool Save(std::span<GameServer* const> servers);

  // The rows of the last write: roles and states.
  size_t Rows() const { return written_.size(); }

 private:
  struct Database;
  bool OpenFile(bool fresh);
  void SetAside(std::string_view why);

  std::filesystem::path file_;
  std::unique_ptr<Database> db_;
  // What the file holds, by server, owner (0 the server, else a role; the role's own row has the kind "") and kind.
  std::map<std::tuple<int, uint32_t, std::string>, std::string> written_;
};

// Where `tavo-sandbox` keeps its world unless told: tavo-sandbox/world.db beside the client's data folder, under
// $XDG_DATA_HOME or ~/.local/share.
std::filesystem::path DefaultWorldFile();

}  // namespace tavo::sandbox
