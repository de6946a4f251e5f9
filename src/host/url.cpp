/*
 * Builds queries and examines web addresses by scanning their text; WebAddressFault relies on
 * WebHostOf to judge the host.
 */
#include "host/url.h"

#include <algorithm>

#include "base/text.h"
#include "host/http_client.h"

namespace tavo {

std::string WithQuery(std::string address, const std::vector<std::pair<std::string_view, std::string>>& query) {
  for (const auto& [key, value] : query) {
    // Tested for each pair, so an address that already has a query is continued: "a?x=1" with y =
    // 2 becomes "a?x=1&y=2".
    address += Contains(address, "?") ? '&' : '?';
    address.append(key).append("=").append(HttpClient::UrlEncode(value));
  }
  return address;
}

std::string WebHostOf(std::string_view url) {
  const std::string lower = ToLowerAscii(url);
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) return {};
  const size_t start = lower.find("//") + 2;
  const std::string authority = lower.substr(start, lower.find_first_of("/?#", start) - start);
  // Characters outside this set, such as '@', '%' or a backslash, make the whole address count as
  // having no host.
  if (authority.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-_:[]") != authority.npos) return {};
  // "a.b:80" gives "a.b". A bracketed host keeps its brackets; when the closing one is missing,
  // npos + 1 is 0 and the result is empty.
  return authority.substr(0, authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':'));
}

std::string WebAddressFault(std::string_view url) {
  const std::string lower = ToLowerAscii(url);
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
    return "it does not begin with http:// or https://";
  }
  // Taken as unsigned, because the bytes of non-ASCII text could otherwise be negative and pass
  // for control characters.
  if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
    return "it holds a blank or a control character";
  }
  if (WebHostOf(url).empty()) return "it names no host that can be read";
  return "";
}

}  // namespace tavo
