/*
 * Edits one command line held as UTF-8 bytes with a byte cursor, walks a newest-first history, and
 * turns a typed text into the GM lines it stands for. The editing methods first pass the cursor
 * through SetPointerPos and then change text and cursor together. Walking the history replaces the
 * whole text, and Remember returns to the fresh line. ParseClientGmCmmond works from its arguments
 * and the tables above it alone, so it needs no GmLine object.
 */
#include "game/clientcmd/gm_line.h"

#include <algorithm>
#include <map>
#include <regex>
#include <span>

#include "base/format.h"
#include "base/log.h"

namespace tavo {
namespace {

// Compared with last - first: 1-10000 differs by 9999 and passes, 1-10001 is refused.
constexpr long long kMaxRangeLines = 10000;

// In UTF-8 the bytes after a character's first have 10 as their top bits: 0xE4 starts a character,
// 0xB8 continues one.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The whole text, typed, that stands for several lines.
const std::map<std::string, std::vector<std::string>, std::less<>>& Macros() {
  static const std::map<std::string, std::vector<std::string>, std::less<>> kMacros = {
      {"@max lv", {"@level 150"}},
      {"@max cl", {"@circle 12"}},
  };
  return kMacros;
}

// An unknown profession gets the empty list, so "@best equip" then yields no lines. An id listed
// twice yields two lines.
const std::vector<int>& BestEquip(int prof) {
  static const std::map<int, std::vector<int>> kByProf = {
      {1, {1499, 1559, 1560, 1911, 1912, 1913, 1913, 1914, 1914, 1915, 1916}},
      {2, {1500, 1561, 1562, 1917, 1918, 1919, 1919, 1920, 1920, 1921, 1922}},
      {3, {1501, 1563, 1564, 1923, 1924, 1925, 1925, 1926, 1926, 1927, 1928}},
  };
  static const std::vector<int> kNone;
  const auto found = kByProf.find(prof);
  return found == kByProf.end() ? kNone : found->second;
}

constexpr int kNeedChs[] = {2129, 2130, 2131, 2132, 2133, 2134, 2134, 2135, 2135, 2136, 2137};

std::vector<std::string> AddItems(std::span<const int> ids) {
  std::vector<std::string> lines;
  for (const int id : ids) lines.push_back(Format("@additem %d", id));
  return lines;
}

}  // namespace

void GmLine::Start() {
  text_.clear();
  pointer_pos_ = 0;
  AddString("@");
  cache_gm_str_index_ = 0;
}

void GmLine::Clear() {
  text_.clear();
  pointer_pos_ = 0;
}

void GmLine::SetPointerPos(size_t pos) {
  // A position inside a character falls back to its first byte: in "@中" (1 + 3 bytes) position 3
  // becomes 1.
  pointer_pos_ = std::min(pos, text_.size());
  while (pointer_pos_ > 0 && pointer_pos_ < text_.size() && IsContinuation(text_[pointer_pos_])) --pointer_pos_;
}

void GmLine::AddString(std::string_view text) {
  SetPointerPos(pointer_pos_);
  text_.insert(pointer_pos_, text);
  pointer_pos_ += text.size();
}

void GmLine::DeleteOneChar() {
  SetPointerPos(pointer_pos_);
  // Byte 0 stays out of reach, which keeps the "@" that Start puts there.
  if (text_.empty() || pointer_pos_ <= 1) return;
  size_t begin = pointer_pos_ - 1;
  while (begin > 1 && IsContinuation(text_[begin])) --begin;
  text_.erase(begin, pointer_pos_ - begin);
  pointer_pos_ = begin;
}

void GmLine::MoveLeft() {
  SetPointerPos(pointer_pos_);
  if (pointer_pos_ <= 1) return;
  --pointer_pos_;
  while (pointer_pos_ > 1 && IsContinuation(text_[pointer_pos_])) --pointer_pos_;
}

void GmLine::MoveRight() {
  SetPointerPos(pointer_pos_);
  if (pointer_pos_ >= text_.size()) return;
  ++pointer_pos_;
  while (pointer_pos_ < text_.size() && IsContinuation(text_[pointer_pos_])) ++pointer_pos_;
}

void GmLine::Show(std::string text) {
  text_ = std::move(text);
  pointer_pos_ = text_.size();
}

void GmLine::HistoryUp() {
  // Position n shows entry n - 1, so at the oldest entry the call changes nothing.
  const auto next = static_cast<size_t>(cache_gm_str_index_) + 1;
  if (next > cache_gm_text_str_t_.size()) return;
  cache_gm_str_index_ = static_cast<int>(next);
  Show(cache_gm_text_str_t_[next - 1]);
}

void GmLine::HistoryDown() {
  cache_gm_str_index_ = std::max(0, cache_gm_str_index_ - 1);
  Show(cache_gm_str_index_ == 0 ? std::string("@") : cache_gm_text_str_t_[cache_gm_str_index_ - 1]);
}

void GmLine::Remember(const std::string& text) {
  cache_gm_str_index_ = 0;
  if (text.empty() || text == "@") return;
  cache_gm_text_str_t_.insert(cache_gm_text_str_t_.begin(), text);
}

std::vector<std::string> GmLine::ParseClientGmCmmond(const std::string& text, int prof) {
  // "@additem 100-103 5": every id of the range, each with the count.
  static const std::regex kRange(R"(additem (\d+)-(\d+)(?!\d) *(\d+))");
  // The lookahead keeps the second number whole: "additem 100-1035" would otherwise match as 103
  // with count 5, but now goes out as typed.
  if (std::smatch match; text.find("additem") != text.npos && std::regex_search(text, match, kRange)) {
    std::vector<std::string> lines;
    // A number too big for long long makes stoll throw before a line is added, so nothing is sent.
    // A reversed range also gives no lines.
    try {
      const long long first = std::stoll(match[1]), last = std::stoll(match[2]), count = std::stoll(match[3]);
      // A slip of the finger (an extra digit) would otherwise make millions of lines and exhaust the memory.
      if (last - first >= kMaxRangeLines) {
        Log("[GmLine] {}: a range of more than {} ids sends nothing", text, kMaxRangeLines);
        return lines;
      }
      for (long long id = first; id <= last; ++id)
        lines.push_back(Format("@additem %d %d", static_cast<int64_t>(id), static_cast<int64_t>(count)));
    } catch (const std::out_of_range&) {
    }
    return lines;
  }
  if (const auto found = Macros().find(text); found != Macros().end()) return found->second;
  if (text == "@best equip") return AddItems(BestEquip(prof));
  if (text == "@need chs") return AddItems(kNeedChs);
  return {text};
}

}  // namespace tavo
