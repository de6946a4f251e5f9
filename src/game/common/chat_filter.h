// The forbidden words: the shipped list, and the operator's once its query has answered.
#pragma once

#include <string>
#include <vector>

#include "base/handle.h"
#include "base/singleton.h"

namespace tavo {

class ChatFilter : public Singleton<ChatFilter> {
 public:
  ChatFilter();

  // Each word becomes one "*" a character, longer words first. What stands in braces is left alone.
  std::string Filter(std::string_view text) const;
  // For names and lines alike. A word inside braces counts.
  bool IsIllegal(std::string_view text) const;
  // A random role name without forbidden words; empty when the name table gives none.
  std::string GetSensitiveTheSuffix(int sex = 1) const;

 private:
  void AddWords(const std::vector<std::string>& words);
  void OnKeywords(const std::string& body);
  std::string Mask(std::string text) const;

  std::vector<std::string> filter_list_;  // the longest first
  Handle request_;
};

}  // namespace tavo
