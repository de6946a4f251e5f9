/*
 * Turns the files of the features folder into one view tree and two keyed tables. The constructor
 * sends each JSON file through Add and each .txt list through AddLaterViews; both build nodes with
 * Reach, which also makes missing ancestors. A link's place among its siblings is fixed when it is
 * first reached, so the order of files and entries matters.
 */
#include "game/common/feature_tables.h"

#include <utility>

#include "base/log.h"
#include "base/table_reader.h"
#include "base/text.h"
#include "host/file_utils.h"
#include "host/util_ex.h"

namespace tavo {
namespace {

struct FeatureFile {
  std::map<std::string, ViewRecord> views;
  std::map<std::string, Value> conditions;
  std::map<std::string, ReminderRecord> reminders;

  void Fields(TableReader& r) { r.Opt("views", views).Opt("conditions", conditions).Opt("reminders", reminders); }
};

void ReportDuplicate(const std::string& file_name, const std::string& key) {
  ErrorLog("{}: {} is already defined in another file", file_name, key);
}

// From and To differ because the member maps compare with std::less<> and the parsed ones do not.
template <class From, class To>
void Merge(From& from, To& to, const std::string& file_name) {
  for (auto& [key, record] : from) {
    if (!to.emplace(key, std::move(record)).second) ReportDuplicate(file_name, key);
  }
}

}  // namespace

void ReminderRecord::Fields(TableReader& r) { r.Opt("groups", groups).Opt("cond_def", cond_def); }

FeatureTables::FeatureTables() {
  const FileUtils& files = FileUtils::getInstance();
  for (const std::string& name : files.listFiles("features")) {
    const std::string text = UtilEx::readText(files.fullPathForFilename(name)).value_or("");
    std::string error;
    if (name.ends_with(".txt")) {
      AddLaterViews(text);
    } else if (const auto file = Value::ParseJson(text, &error)) {
      Add(*file, name);
    } else {
      ReportBadTable(name, error);
    }
  }
}

void FeatureTables::Add(const Value& file, const std::string& file_name) {
  auto feature = ReadTable<FeatureFile>(file, file_name);
  if (!feature) return;
  // In the file's order, which is the order of a node's children.
  for (const auto& [link, written] : file["views"].Members()) {
    ViewNode& node = Reach(link);
    if (std::exchange(node.is_defined, true)) {
      ReportDuplicate(file_name, link);
    } else {
      // Replaces just the ViewRecord part, since Reach may have made this node earlier as an
      // ancestor of another link.
      static_cast<ViewRecord&>(node) = feature->views.at(link);
    }
  }
  Merge(feature->conditions, conditions_, file_name);
  Merge(feature->reminders, reminders_, file_name);
}

void FeatureTables::AddLaterViews(std::string_view lines) {
  for (const std::string& line : Split(lines, "\n")) {
    const std::string link(Trim(line));
    // The node is not marked as defined, so a JSON file may still fill it without a duplicate
    // report.
    if (!link.empty() && !link.starts_with("//")) Reach(link);
  }
}

ViewNode* FeatureTables::FindView(std::string_view link) {
  const auto found = views_.find(link);
  return found != views_.end() ? &found->second : nullptr;
}

ViewNode& FeatureTables::Reach(const std::string& link) {
  const auto [place, is_new] = views_.try_emplace(link);
  ViewNode& node = place->second;
  if (!is_new) return node;
  node.link = link;
  // "a#b#c" reaches "a#b", which reaches "a"; a link without '#' becomes a root. The recursion
  // inserts into views_, but std::map keeps `node` valid.
  if (const size_t mark = link.rfind('#'); mark != link.npos) node.parent = &Reach(link.substr(0, mark));
  (node.parent ? node.parent->child_group : roots_).push_back(&node);
  return node;
}

}  // namespace tavo
