// A signed query to the operator's backend, as the pages that sell for money and the price lists send it:
//
//   HttpClient::Instance().Request(SignedBackendUrl("/api/pay_phase.php", {{"spid", spid}, {"time", now},
//       {"sign", ""}, {"sid", sid}, {"role_id", id}}, {spid, sid, id, now}), on_reply);
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavo {

// The operator's backend address for `path` with the query in its order; the value of the key "sign" is the MD5 of
// `signed_values` joined without separators and ended by the key (the operator's signing key by default).
std::string SignedBackendUrl(std::string_view path, std::vector<std::pair<std::string_view, std::string>> query,
                             std::span<const std::string> signed_values, std::optional<std::string_view> key = {});
std::string SignOf(std::span<const std::string> values, std::string_view key);

// The price lists' query of the main role: "?spid=...&time=...&sign=...&sid=...&role_id=...", signed over spid, sid,
// role id and time.
std::string SignedPriceListUrl(std::string_view path);

}  // namespace tavo
