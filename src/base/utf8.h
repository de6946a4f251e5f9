// UTF-8 by whole characters. A byte that starts no valid character counts as one character, U+FFFD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavo::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The character at byte `offset`, which must be inside the text; moves `offset` past it.
char32_t Next(std::string_view text, size_t& offset);
// The byte offset of the character that ends at `offset`; 0 at the start.
size_t Previous(std::string_view text, size_t offset);

std::u32string Decode(std::string_view text);
std::string Encode(char32_t character);
std::string Encode(std::u32string_view characters);

bool IsValid(std::string_view text);
size_t Length(std::string_view text);
// The width in font units: 1 for an ASCII character, 2 for any other.
size_t FontCount(std::string_view text);
// `count` characters from the 0-based character `first`.
std::string_view Sub(std::string_view text, size_t first, size_t count = std::string_view::npos);
std::vector<std::string_view> Characters(std::string_view text);

}  // namespace tavo::Utf8
