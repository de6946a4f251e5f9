/*
 * Reads layout tables into trees of records that are shared and constant once read. LoadLayout
 * gets a whole file from ConfigManager and picks one root by its number. Within a record the type
 * word is read first, because it decides which keys are known and which pictures are required.
 * Mistakes are reported through the reader, with the node's name where the type or a key is
 * unknown.
 */
#include "gameui/layout_record.h"

#include <algorithm>

#include "base/log.h"
#include "base/table_reader.h"
#include "base/text.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The order of picture_keys is the order of LayoutRecord::pictures, and the first
// required_pictures of them must be given. So "btn2" needs "pn" and "ps", while "pd" may be
// missing.
struct TypeWord {
  std::string_view word;
  LayoutType type;
  std::vector<std::string_view> picture_keys;
  size_t required_pictures = 0;
};

// The result points into a static table and stays valid; it is null for an unknown word.
const TypeWord* FindTypeWord(std::string_view word) {
  static const TypeWord kWords[] = {
      {"ph", LayoutType::Placeholder},
      {"layout", LayoutType::Layout},
      {"btn", LayoutType::Button, {"pn", "ps", "pd"}, 1},
      {"btn2", LayoutType::Button, {"pn", "ps", "pd"}, 2},
      {"btn3", LayoutType::Button, {"pn", "ps", "pd"}, 3},
      {"toggle", LayoutType::Toggle, {"pn", "ps", "pd"}, 2},
      {"img", LayoutType::Image, {"p"}},
      {"img9", LayoutType::Image9, {"p"}, 1},
      {"text", LayoutType::Text},
      {"check", LayoutType::CheckBox, {"normal1", "select1", "disable1", "normal2", "disable2"}, 2},
      {"scroll", LayoutType::Scroll},
      {"list", LayoutType::List},
      {"page", LayoutType::Page},
      {"prog", LayoutType::Progress, {"progress", "bg"}, 1},
      {"prog9", LayoutType::Progress9, {"progress"}, 1},
      {"slider", LayoutType::Slider, {"ball", "progress", "bar"}, 3},
      {"rich", LayoutType::Rich},
      {"edit", LayoutType::Edit, {"p"}, 1},
  };
  const auto found = std::ranges::find(kWords, word, &TypeWord::word);
  return found != std::end(kWords) ? found : nullptr;
}

// Picture keys count only for their own type: "p" is known for "img" but not for "btn".
bool IsKnownKey(std::string_view key, const TypeWord& type) {
  static constexpr std::string_view kKeys[] = {"t",   "n",     "x",  "y",   "w",   "h",   "hidden",
                                               "sx",  "sy",    "cx", "cy",  "cw",  "ch",  "txt",
                                               "tfs", "color", "ta", "tva", "dir", "ifg", "children"};
  return std::ranges::count(kKeys, key) > 0 || std::ranges::count(type.picture_keys, key) > 0;
}

// "common/btn_103" is short for "res/xui/common/btn_103.png".
std::string PicturePath(const std::string& name) {
  // An empty name has to stay empty, or a picture not given would become "res/xui/.png".
  if (name.empty() || name.starts_with("res/")) return name;
  return "res/xui/" + name + (Contains(name, ".") ? "" : ".png");
}

// The enumerator whose number is the position of the key's text in `words`.
template <class Enum>
std::optional<Enum> ReadWord(TableReader& reader, std::string_view key, const std::vector<std::string>& words) {
  // A missing key is no error, but a word outside the list is reported; both give no value. The
  // list must follow the order of the enumerators, as "right" in third place becomes number 2.
  if (!reader.value().Has(key)) return std::nullopt;
  const auto found = std::ranges::find(words, reader.value()[key].AsString());
  if (found != words.end()) return static_cast<Enum>(found - words.begin());
  reader.Fail(fmt::format("needs one of {} as \"{}\"", Join(words, ", "), key));
  return std::nullopt;
}

// Moves the contents out, so the caller's record must not be used afterwards.
LayoutPtr Share(LayoutRecord& record) { return std::make_shared<const LayoutRecord>(std::move(record)); }

}  // namespace

void LayoutRecord::Read(TableReader& reader) {
  std::string word;
  reader("t", word).Opt("n", name);
  const TypeWord* known = FindTypeWord(word);
  // Stops here, which leaves the record a placeholder without pictures or children.
  if (!known) return reader.Fail(fmt::format("(node \"{}\") has the unknown type \"{}\"", name, word));
  type = known->type;
  for (const auto& [key, value] : reader.value().Members()) {
    if (!IsKnownKey(key, *known)) reader.Fail(fmt::format("(node \"{}\") has the unknown key \"{}\"", name, key));
  }

  reader.Opt("x", x).Opt("y", y).Opt("w", w).Opt("h", h).Opt("hidden", hidden).Opt("sx", scale.x).Opt("sy", scale.y);
  reader.Opt("cx", cap_insets.x).Opt("cy", cap_insets.y).Opt("cw", cap_insets.width).Opt("ch", cap_insets.height);
  reader.Opt("txt", text)("tfs", font_size)("color", color).Opt("dir", scroll_dir).Opt("ifg", input_flag);
  // Stays empty when not given, so that it can be told from an explicit "left"; the vertical
  // alignment falls back to its default instead.
  align = ReadWord<TextHAlignment>(reader, "ta", {"left", "center", "right"});
  vertical_align = ReadWord<TextVAlignment>(reader, "tva", {"top", "center", "bottom"}).value_or(vertical_align);

  for (const std::string_view key : known->picture_keys) {
    std::string picture;
    // One entry is added per key, so the size is the index of the current key. For "btn3" it runs
    // 0, 1, 2, all below 3, and each is required.
    pictures.size() < known->required_pictures ? reader(key, picture) : reader.Opt(key, picture);
    pictures.push_back(PicturePath(picture));
  }

  // Read as plain records first, since the shared ones are constant and can't be filled in later.
  std::vector<LayoutRecord> read_children;
  reader.Opt("children", read_children);
  for (LayoutRecord& child : read_children) children.push_back(Share(child));
}

void LayoutFile::Read(TableReader& reader) {
  std::map<int, LayoutRecord> roots;
  reader.Read(roots);
  for (auto& [key, root] : roots) records[key] = Share(root);
}

// The answer shares ownership of the record, so the tree lives on without its file. In the log,
// "fail 1" means that the file could not be had, "fail 2" that it has no such record.
LayoutPtr LoadLayout(const std::string& file, int key) {
  const auto layouts = ConfigManager::Instance().GetUiConfig<LayoutFile>(file, Lookup::Quiet);
  if (!layouts) {
    ErrorLog("LoadUiConfig fail 1:{} {}", file, key);
    return nullptr;
  }
  const auto found = layouts->records.find(key);
  if (found != layouts->records.end()) return found->second;
  ErrorLog("LoadUiConfig fail 2:{} {}", file, key);
  return nullptr;
}

}  // namespace tavo
