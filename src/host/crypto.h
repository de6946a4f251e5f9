// Digests, Base64 and signatures. Binary data travels in plain strings.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tavo {

// 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view data);
std::string Md5Hex(std::istream& data);

// The standard alphabet, padded.
std::string Base64Encode(std::string_view data);
// Nothing for text that is not Base64. White space and missing padding are tolerated.
std::optional<std::string> Base64Decode(std::string_view text);

// Keys (32 bytes) and signatures (64 bytes) are Base64 texts, as settings and replies carry them.
namespace Ed25519 {

bool Verify(std::string_view public_key, std::string_view message, std::string_view signature);

// The signer's side, for servers and tests. Both answer "" for a malformed key.
std::string Sign(std::string_view private_key, std::string_view message);
std::string PublicKeyOf(std::string_view private_key);

}  // namespace Ed25519
}  // namespace tavo
