/*
 * Finds the first opening tag of a name and the first closing tag after it, then returns what lies
 * between them or puts other content over the whole.
 */
#include "base/xml_util.h"

namespace tavo::XmlUtil {
namespace {

// Views into the searched text, valid only as long as it is.
struct Pieces {
  std::string_view before, content, after;
};

std::optional<Pieces> CutAtTag(std::string_view text, std::string_view tag) {
  const std::string opening = "<" + std::string(tag) + ">";
  const std::string closing = "</" + std::string(tag) + ">";
  const size_t open = text.find(opening);
  if (open == text.npos) return std::nullopt;
  const size_t content = open + opening.size();
  // Starting at the content passes over a closing tag that stands before the opening one.
  const size_t close = text.find(closing, content);
  if (close == text.npos) return std::nullopt;
  return Pieces{text.substr(0, open), text.substr(content, close - content), text.substr(close + closing.size())};
}

}  // namespace

std::optional<std::string> GetTagContent(std::string_view text, std::string_view tag) {
  const auto pieces = CutAtTag(text, tag);
  if (!pieces) return std::nullopt;
  return std::string(pieces->content);
}

std::string ReplaceTag(std::string_view text, std::string_view tag, std::string_view content) {
  const auto pieces = CutAtTag(text, tag);
  if (!pieces) return std::string(text);
  return std::string(pieces->before).append(content).append(pieces->after);
}

}  // namespace tavo::XmlUtil
