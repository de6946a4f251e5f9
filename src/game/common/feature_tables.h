// What the features declare in data/features/, one file each: their nodes of the view tree, their named conditions
// and their reminders. docs/adding-a-feature.md shows the format.
#pragma once

#include <map>

#include "base/singleton.h"
#include "base/value.h"
#include "game/common/view_def.h"

namespace tavo {

struct ReminderRecord {
  std::vector<std::string> groups;  // its count is added to each
  std::string cond_def;             // it counts only while this condition holds

  void Fields(TableReader& r);
};

class FeatureTables : public Singleton<FeatureTables> {
 public:
  // Reads every file. An entry that two of them give is reported, and the first holds.
  FeatureTables();

  // Adds the entries of one more file.
  void Add(const Value& file, const std::string& file_name);

  // Null when the tree has no such link.
  ViewNode* FindView(std::string_view link);
  const std::vector<ViewNode*>& roots() const { return roots_; }

  const std::map<std::string, Value, std::less<>>& conditions() const { return conditions_; }
  std::map<std::string, ReminderRecord, std::less<>>& reminders() { return reminders_; }

 private:
  // Makes the node and its ancestors when they are not there yet.
  ViewNode& Reach(const std::string& link);
  void AddLaterViews(std::string_view lines);

  std::map<std::string, ViewNode, std::less<>> views_;
  std::vector<ViewNode*> roots_;
  std::map<std::string, Value, std::less<>> conditions_;
  std::map<std::string, ReminderRecord, std::less<>> reminders_;
};

}  // namespace tavo
