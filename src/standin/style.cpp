/*
 * Turns markup text into a tree of elements by recursive descent, and works out attributes against
 * a Scope. ReadElement eats text from the front of rest_ and calls itself for children, while
 * source_ stays whole so that Fail can count lines. Malformed markup ends the parse with a
 * StyleError; there is no partial result.
 */
#include "standin/style.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavo::standin {
namespace {

constexpr int kMaxDepth = 32;

class Parser {
 public:
  explicit Parser(std::string_view source) : source_(source), rest_(source) {}

  Element ReadElement(int depth = 0) {
    // The root has depth 0, so 33 levels pass and the next one fails. The limit bounds the
    // recursion.
    if (depth > kMaxDepth || !Take("<")) Fail();
    Element element{.name = ReadUntil(" \n/>"), .attributes = {}, .children = {}};
    while (!Take(">")) {
      if (Take("/>")) return element;
      std::string name = ReadUntil("=<>");
      if (!Take("=\"")) Fail();
      std::string value = ReadUntil("\"");
      // A list broken over lines can then still be split at spaces.
      std::ranges::replace(value, '\n', ' ');
      // Drops the closing quote, where ReadUntil stopped.
      rest_.remove_prefix(1);
      element.attributes.emplace_back(std::move(name), std::move(value));
    }
    while (!Take("</")) element.children.push_back(ReadElement(depth + 1));
    // A longer closing name fails too: for an element g, gg leaves a g where > must stand.
    if (!Take(element.name) || !Take(">")) Fail();
    return element;
  }

 private:
  [[noreturn]] void Fail() const {
    const auto line = 1 + std::ranges::count(source_.substr(0, source_.size() - rest_.size()), '\n');
    throw StyleError(fmt::format("bad markup on line {}", line));
  }

  void SkipBlanksAndComments() {
    for (;;) {
      rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size()));
      if (!rest_.starts_with("<!--")) return;
      const size_t end = rest_.find("-->");
      if (end == std::string_view::npos) Fail();
      rest_.remove_prefix(end + 3);
    }
  }

  bool Take(std::string_view token) {
    SkipBlanksAndComments();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  std::string ReadUntil(std::string_view stops) {
    const size_t end = rest_.find_first_of(stops);
    if (end == std::string_view::npos) Fail();
    std::string text(rest_.substr(0, end));
    rest_.remove_prefix(end);
    return text;
  }

  std::string_view source_;
  std::string_view rest_;
};

}  // namespace

Scope Element::Evaluate(const Scope& scope) const {
  Scope values;
  for (const auto& [key, text] : attributes) values.emplace(key, Interpolate(text, scope));
  return values;
}

void Element::AddDefaultsTo(Scope& scope) const {
  for (const auto& [key, text] : attributes) {
    // A value already in the scope wins over the default.
    if (!scope.contains(key)) scope.emplace(key, Interpolate(text, scope));
  }
}

Element ParseStyle(std::string_view source) { return Parser(source).ReadElement(); }

}  // namespace tavo::standin
