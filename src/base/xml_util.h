// Named tags in a text, such as "<prof1>...</prof1>". Tags have no attributes, and only the first of a name counts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavo::XmlUtil {

std::optional<std::string> GetTagContent(std::string_view text, std::string_view tag);
// Puts `content` in place of the whole tag. A text without the tag is unchanged.
std::string ReplaceTag(std::string_view text, std::string_view tag, std::string_view content);

}  // namespace tavo::XmlUtil
