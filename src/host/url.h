// Making and reading web addresses.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavo {

// Appends the query, with every value percent-encoded once. What is signed is the raw values.
std::string WithQuery(std::string address, const std::vector<std::pair<std::string_view, std::string>>& query);

// The host of an http or https address, in lower case and without its port. Empty for any other address, and for one
// that could be read in two ways.
std::string WebHostOf(std::string_view url);

// Why the address cannot be asked over the web (another scheme or none, no host, a blank or control character);
// empty when it can.
std::string WebAddressFault(std::string_view url);

}  // namespace tavo
