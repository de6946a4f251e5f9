/*
 * Splits a rule's path into literal text and holes once, in the constructor, and then matches
 * paths against it from left to right. Fit walks the holes through FitFrom, which calls itself for
 * the next hole and backs out when the rest does not fit. Fill weighs what one piece of a path
 * stands for, and the weights add up on the way back into the precision.
 */
#include "standin/path_pattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "base/text.h"

namespace tavo::standin {
namespace {

// What each character of the path adds to a match's precision, by what stood for it.
constexpr int kAnyNumber = 1;
constexpr int kInRange = 2;
constexpr int kListed = 3;
constexpr int kLiteral = 4;

// The whole text has to be digits: an empty piece, "12a" or a number beyond 64 bits gives nothing,
// while "07" counts as 7.
std::optional<uint64_t> WholeNumber(std::string_view text) {
  uint64_t number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

bool InRange(std::string_view piece, std::string_view range) {
  const size_t dash = range.find('-');
  if (dash == std::string_view::npos) return false;
  const auto number = WholeNumber(piece), low = WholeNumber(range.substr(0, dash)),
             high = WholeNumber(range.substr(dash + 1));
  return number && low && high && *low <= *number && *number <= *high;
}

struct Filling {
  int weight = 0;
  std::string_view value;
};

// The first choice that fits decides the weight: with "#,5" the piece "5" weighs 1, with "5,#" it
// weighs 3. A missing table is passed over like a word that differs.
std::optional<Filling> Fill(const std::vector<std::string>& choices, std::string_view piece, const Tables& tables) {
  if (choices.empty()) return Filling{0, piece};
  for (std::string_view choice : choices) {
    if (choice == piece) return Filling{kListed, piece};
    if (InRange(piece, choice)) return Filling{kInRange, piece};
    if (choice == "#" && WholeNumber(piece)) return Filling{kAnyNumber, piece};
    if (!choice.starts_with('@')) continue;
    const auto table = tables.find(choice.substr(1));
    if (table == tables.end()) continue;
    if (const auto entry = table->second.find(piece); entry != table->second.end())
      return Filling{kListed, entry->second};
  }
  return std::nullopt;
}

}  // namespace

PathPattern::PathPattern(std::string_view pattern) {
  const std::string spelt = ReplaceAll(pattern, "*", "{}");
  std::string_view rest = spelt;
  for (size_t open; (open = rest.find('{')) != std::string_view::npos;) {
    const size_t close = rest.find('}', open);
    if (close == std::string_view::npos) throw StyleError(fmt::format("\"{}\" lacks a closing brace", pattern));
    const std::string_view inside = rest.substr(open + 1, close - open - 1);
    const size_t colon = inside.find(':');
    Hole& hole = holes_.emplace_back();
    hole.before = rest.substr(0, open);
    hole.name = inside.substr(0, colon);
    if (colon != std::string_view::npos) {
      for (const auto& choice : Split(inside.substr(colon + 1), ",")) hole.choices.emplace_back(choice);
    }
    rest.remove_prefix(close + 1);
  }
  tail_ = rest;
}

std::optional<PathPattern::Match> PathPattern::Fit(std::string_view path, const Tables& tables) const {
  // A cheap early no. FitFrom still compares the tail, or "ab*b" would take "ab", whose "b" the
  // text before the hole has used up.
  return path.ends_with(tail_) ? FitFrom(0, path, tables) : std::nullopt;
}

std::optional<PathPattern::Match> PathPattern::FitFrom(size_t index, std::string_view rest,
                                                       const Tables& tables) const {
  if (index == holes_.size()) {
    if (rest != tail_) return std::nullopt;
    return Match{kLiteral * static_cast<int>(rest.size()), {}};
  }
  const Hole& hole = holes_[index];
  if (!rest.starts_with(hole.before)) return std::nullopt;
  rest.remove_prefix(hole.before.size());
  // The shortest piece that lets the rest fit wins, so "{a}_{b}" splits "x_y_z" into "x" and
  // "y_z". A piece may be empty, but it ends at a slash.
  for (size_t length = 0; length <= std::min(rest.find('/'), rest.size()); ++length) {
    const auto filling = Fill(hole.choices, rest.substr(0, length), tables);
    auto match = filling ? FitFrom(index + 1, rest.substr(length), tables) : std::nullopt;
    if (!match) continue;
    // "cell_{n:1-6}" on "cell_3" scores 5 * 4 + 2 * 1 = 22, against 24 for a plain "cell_3" and 20
    // for "cell_*".
    match->precision += kLiteral * static_cast<int>(hole.before.size()) + filling->weight * static_cast<int>(length);
    if (!hole.name.empty()) match->holes.emplace(hole.name, std::string(filling->value));
    return match;
  }
  return std::nullopt;
}

}  // namespace tavo::standin
