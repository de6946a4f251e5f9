/*
 * Reads and writes UTF-8 one character at a time. Next is the only decoder: the counting, slicing
 * and decoding functions all step with it, so they agree on where characters begin, also in
 * malformed text. It moves by at least one byte, which is what ends their loops.
 */
#include "base/utf8.h"

#include <algorithm>

namespace tavo::Utf8 {
namespace {

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

size_t Skip(std::string_view text, size_t offset, size_t count) {
  for (; count > 0 && offset < text.size(); --count) Next(text, offset);
  return offset;
}

}  // namespace

char32_t Next(std::string_view text, size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;
  // Refuses stray continuation bytes, 0xC0 and 0xC1, which could only begin overlong forms, and
  // leads that would pass U+10FFFF. Only this one byte is consumed.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (text.size() - offset < extra) return kReplacement;
  // The mask keeps 5, 4 or 3 bits of the lead. For C3 A9 that is 3, then 3 << 6 | 0x29 = U+00E9.
  char32_t character = lead & (0x3F >> extra);
  for (const char byte : text.substr(offset, extra)) {
    if (!IsContinuation(byte)) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  constexpr char32_t kLowest[] = {0, 0x80, 0x800, 0x10000};
  const bool is_surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kLowest[extra] || character > 0x10FFFF || is_surrogate) return kReplacement;
  // Moved only after every check, so a broken sequence is retried from its second byte.
  offset += extra;
  return character;
}

size_t Previous(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  if (offset == 0) return 0;
  size_t start = offset - 1;
  while (start > 0 && offset - start < 4 && IsContinuation(text[start])) --start;
  // A character found by stepping back must end exactly at the offset. In "a" followed by a stray
  // 0x80, it ends one byte short, so the stray byte counts alone.
  return Skip(text, start, 1) == offset ? start : offset - 1;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += Next(text, offset);
  return characters;
}

std::string Encode(char32_t character) {
  if (character < 0x80) return {static_cast<char>(character)};
  if (character > 0x10FFFF) character = kReplacement;
  const int extra = character >= 0x10000 ? 3 : character >= 0x800 ? 2 : 1;
  // The low byte of the shifted constant is C0, E0 or F0. U+20AC has extra = 2 and becomes E2 82
  // AC.
  std::string text(1, static_cast<char>(0xFF80 >> extra | character >> 6 * extra));
  for (int i = extra - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  return text;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += Encode(character);
  return text;
}

// A bad byte comes back as the three bytes of U+FFFD and so differs, while a genuine U+FFFD
// survives the round trip.
bool IsValid(std::string_view text) { return Encode(Decode(text)) == text; }

size_t Length(std::string_view text) {
  size_t length = 0;
  for (size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
  return length;
}

size_t FontCount(std::string_view text) {
  size_t units = 0;
  for (size_t offset = 0; offset < text.size();) units += Next(text, offset) < 0x80 ? 1 : 2;
  return units;
}

std::string_view Sub(std::string_view text, size_t first, size_t count) {
  const size_t begin = Skip(text, 0, first);
  return text.substr(begin, Skip(text, begin, count) - begin);
}

std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (size_t offset = 0; offset < text.size(); offset += characters.back().size()) {
    characters.push_back(Sub(text.substr(offset), 0, 1));
  }
  return characters;
}

}  // namespace tavo::Utf8
