/*
 * Decides which servers an account sees, which are offered first, and how they are grouped and
 * named. The constructor filters the full list, then picks the recommended server and from it the
 * fallback for the last one, so that order matters. Groups and the labels work on the filtered
 * list only.
 */
#include "game/login/server_list.h"

#include <algorithm>
#include <ranges>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "game/login/login_strings.h"

namespace tavo {
namespace {

constexpr int kRecommendedFlag = 1;
constexpr int kHiddenFlag = 4;
// Ids from here on are not shifted by the offset, and from kFirstTestId on they are test servers.
constexpr int kFirstSpecialId = 1500;
constexpr int kFirstTestId = 2000;

// "A-1" belongs to group "A"; a test server has no group even with a dash in its name.
std::optional<std::string> GroupNameOf(const ServerRecord& server) {
  const size_t dash = server.name.find('-');
  if (server.id >= kFirstTestId || dash == server.name.npos) return std::nullopt;
  return server.name.substr(0, dash);
}

}  // namespace

AccountServers::AccountServers(const ServerInfo& info, bool is_test_account, const std::string& last_login)
    : offset_(info.server_offset < kFirstSpecialId ? info.server_offset : 0) {
  for (const ServerRecord& server : info.server_list) {
    // A test account sees everything. For others, an offset of 100 drops id 100 and keeps 101. Of
    // two records with the same id the later one stays.
    if (is_test_account || (server.flag != kHiddenFlag && server.id > offset_)) server_list_[server.id] = server;
  }
  recommend_server_ = Recommend(info.last_server > 0 ? info.last_server : 1);
  const std::optional<int> kept = ToInt(last_login);
  last_server_ = kept.value_or(1);
  // Text that is not a number was read as server 1 above, which stands if it is in the list.
  if (last_login.empty() || !Find(last_server_)) last_server_ = recommend_server_;
  if (!last_login.empty() && (!kept || !Find(*kept))) {
    Log("the last server kept, {}, is not in the list; {} is offered", last_login, last_server_);
  }
}

const ServerRecord* AccountServers::Find(int id) const {
  const auto found = server_list_.find(id);
  return found != server_list_.end() ? &found->second : nullptr;
}

int AccountServers::Recommend(int suggested) const {
  if (const ServerRecord* server = Find(suggested); server && server->open_time <= Clock::Wall()) return suggested;
  int64_t latest = 0;
  for (const auto& [id, server] : server_list_) {
    // On equal opening times the server visited later wins.
    if (server.flag != kRecommendedFlag || server.open_time < latest) continue;
    latest = server.open_time;
    suggested = id;
  }
  // Without a flagged server the suggestion comes back even if it is not in the list, so callers
  // look it up with Find.
  return suggested;
}

int AccountServers::NumberOf(int id) const {
  // With an offset of 100, id 105 gives 5. Id 1503 gives 3, while 1500 and 2001 stay as they are.
  if (id < kFirstSpecialId && id > offset_) return id - std::max(offset_, 0);
  return id > kFirstSpecialId && id < kFirstTestId ? id % 10 : id;
}

std::string AccountServers::PageLabel(const std::vector<ServerRecord>& page) const {
  // The page must not be empty. Its servers run from the highest id to the lowest, so the low end
  // is at the back.
  const int low = NumberOf(page.back().id);
  const int high = NumberOf(page.front().id);
  return (low == high ? Format("%d", low) : Format("%d-%d", low, high)) + Language::Login::Fu;
}

std::vector<ServerGroup> AccountServers::Groups() const {
  std::vector<ServerGroup> pages, prefixed;
  ServerGroup test{Language::Login::TestServer};
  for (const auto& [id, server] : server_list_) {
    ServerGroup* group = &test;
    if (const auto name = GroupNameOf(server)) {
      const auto found = std::ranges::find(prefixed, *name, &ServerGroup::label);
      // The pointer is used within this pass only, as a later emplace_back may move the groups.
      group = found != prefixed.end() ? &*found : &prefixed.emplace_back(ServerGroup{*name});
    } else if (id < kFirstTestId) {
      if (pages.empty() || std::ssize(pages.back().servers) == LOGIN_SEVER_GROUP) pages.emplace_back();
      group = &pages.back();
    }
    group->servers.insert(group->servers.begin(), server);
  }

  // The roles tab has no servers and must stay first, as the panel selects it by index 0.
  std::vector<ServerGroup> groups = {{"已有角色"}};
  for (const ServerGroup& page : pages | std::views::reverse) groups.push_back({PageLabel(page.servers), page.servers});
  // Named groups are ordered by their highest id, which is at the front, the highest first.
  std::ranges::sort(prefixed, std::greater(), [](const ServerGroup& group) { return group.servers.front().id; });
  groups.insert(groups.end(), prefixed.begin(), prefixed.end());
  if (!test.servers.empty()) groups.push_back(std::move(test));
  return groups;
}

std::string ServerItemText(const ServerRecord& server) {
  const std::string name = GroupNameOf(server) ? server.name.substr(server.name.find('-') + 1) : server.name;
  // The first time still ahead is shown, opening before pause; once both have passed, the name
  // stands alone.
  for (const int64_t time : {server.open_time, server.pause_time}) {
    if (time <= GLOBAL_CONFIG.ServerTimeNow()) continue;
    const Date date = ToDate(time);
    return Format(Language::Login::ServerOpenTips, date.month, date.day, date.hour, date.min) + name;
  }
  return name;
}

std::string ChosenServerText(const ServerRecord& server) {
  // Other servers show their full name without a time.
  return server.id == kFirstTestId || GroupNameOf(server) ? ServerItemText(server) : server.name;
}

}  // namespace tavo
