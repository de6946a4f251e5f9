// The rules and styles that say what stands in for a path.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/path_pattern.h"
#include "standin/style.h"

namespace tavo {
class Value;
}

namespace tavo::standin {

// Any thread may ask.
class RuleBook {
 public:
  // Reads every "*.json" of the folders; the first also holds the styles. A bad file or rule, or a second rule of a
  // path that one spells already, is logged and left out.
  explicit RuleBook(const std::vector<std::string>& folders);

  // The parameters given by the rule that spells `key` most closely; among equals, by the first.
  std::optional<Scope> Find(std::string_view key) const;
  // "styles/<name>.svg", read when first asked for.
  const Element& Style(std::string_view name) const;

 private:
  struct Rule {
    PathPattern pattern;
    std::vector<std::pair<std::string, std::string>> parameters;
  };

  // `first_files` names the file of each path ruled so far.
  void Load(const std::filesystem::path& file, std::map<std::string, std::string, std::less<>>& first_files);
  static Rule ReadRule(const Value& line);

  std::filesystem::path styles_folder_;
  std::vector<Rule> rules_;
  Tables tables_;
  mutable std::mutex styles_mutex_;
  mutable std::map<std::string, Element, std::less<>> styles_;
};

}  // namespace tavo::standin
