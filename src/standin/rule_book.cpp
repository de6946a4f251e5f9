/*
 * Loads the rules and tables while the book is built and leaves them unchanged afterwards, so Find
 * reads them without a lock. Find tries the key against each rule, keeps the closest match, and
 * works out that rule's parameters on top of what the holes caught. Styles are read later, on
 * demand, and are the one part that a mutex guards.
 */
#include "standin/rule_book.h"

#include <set>

#include "base/log.h"
#include "base/value.h"
#include "host/files.h"

namespace tavo::standin {
namespace {

std::string ReadRequired(const std::filesystem::path& file) {
  std::optional<std::string> text = ReadFile(file.string());
  if (!text) throw StyleError(fmt::format("cannot read {}", file.filename().string()));
  return std::move(*text);
}

}  // namespace

RuleBook::RuleBook(const std::vector<std::string>& folders) : styles_folder_(folders.at(0) + "/styles") {
  // A directory is listed in no set order. Sorting by path makes it certain which of two equally
  // close rules comes first.
  std::set<std::filesystem::path> files;
  for (const std::string& folder : folders) {
    // With an error code to fill, a folder that cannot be opened counts as empty instead of
    // throwing.
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(folder, absent)) {
      if (entry.path().extension() == ".json") files.insert(entry.path());
    }
  }
  if (files.empty()) ErrorLog("stand-in rules: there are none in {}", folders[0]);
  std::map<std::string, std::string, std::less<>> first_files;
  for (const auto& file : files) {
    try {
      Load(file, first_files);
    } catch (const StyleError& fault) {
      ErrorLog("stand-in rules {}: {}", file.filename().string(), fault.what());
    }
  }
}

void RuleBook::Load(const std::filesystem::path& file, std::map<std::string, std::string, std::less<>>& first_files) {
  std::string error;
  const auto content = Value::ParseJson(ReadRequired(file), &error);
  if (!content) throw StyleError(error);
  for (const auto& [name, table] : (*content)["tables"].Members()) {
    // Tables of all files merge, and a later file replaces an equal key. They are consulted in
    // Find, so a rule may name a table from a file loaded after its own.
    for (const auto& [key, value] : table.Members()) tables_[name][key] = value.AsString();
  }
  const std::string name = file.filename().string();
  for (const Value& line : (content->IsArray() ? *content : (*content)["rules"]).Items()) {
    try {
      // Reading comes before the path is claimed, so a faulty line does not block a good one with
      // the same path further on.
      Rule rule = ReadRule(line);
      // Among rules of one spelling the first draws, so a second would never be seen: it is a slip, not a choice.
      if (const auto [first, fresh] = first_files.try_emplace(line["path"].AsString(), name); !fresh) {
        throw StyleError(fmt::format("the path is ruled already in {}, whose rule draws", first->second));
      }
      rules_.push_back(std::move(rule));
    } catch (const StyleError& fault) {
      ErrorLog("stand-in rules {}: {} in {}", name, fault.what(), line.ToJson());
    }
  }
}

RuleBook::Rule RuleBook::ReadRule(const Value& line) {
  if (!line["path"].IsString()) throw StyleError("no path");
  Rule rule{.pattern = PathPattern(line["path"].AsString())};
  for (const auto& [name, value] : line.Members()) {
    // A size of [64, 48] becomes w = 64 and h = 48. An array of another length falls through to
    // the error below.
    if (name == "size" && value.Items().size() == 2) {
      rule.parameters.emplace_back("w", value.Items()[0].AsString());
      rule.parameters.emplace_back("h", value.Items()[1].AsString());
    } else if (!value.IsString() && !value.IsNumber()) {
      throw StyleError(fmt::format("a bad \"{}\"", name));
    } else if (name != "path") {
      rule.parameters.emplace_back(name, value.AsString());
    }
  }
  return rule;
}

std::optional<Scope> RuleBook::Find(std::string_view key) const {
  const Rule* best = nullptr;
  PathPattern::Match best_match;
  for (const Rule& rule : rules_) {
    auto match = rule.pattern.Fit(key, tables_);
    if (!match || (best && match->precision <= best_match.precision)) continue;
    best = &rule;
    best_match = std::move(*match);
  }
  if (!best) return std::nullopt;
  Scope& scope = best_match.holes;
  // Parameters are worked out in the order of the list, so each can use the holes and the
  // parameters before it. One that shares a hole's name replaces its value.
  for (const auto& [name, text] : best->parameters) scope[name] = Interpolate(text, scope);
  return std::move(scope);
}

const Element& RuleBook::Style(std::string_view name) const {
  // The lock is held while the file is read, so a style is parsed once. References stay good as
  // long as the book, since map nodes do not move and nothing is erased. A failed read stores
  // nothing and is tried again next time.
  const std::lock_guard lock(styles_mutex_);
  if (const auto found = styles_.find(name); found != styles_.end()) return found->second;
  return styles_.emplace(name, ParseStyle(ReadRequired(styles_folder_ / fmt::format("{}.svg", name)))).first->second;
}

}  // namespace tavo::standin
