/*
 * Gathers item records from three sources (generated equipment, generated gems and the
 * hand-written lists) and writes one JSON file for each item. Every record passes through a single
 * Catalogue, which fills in defaults, checks the record by reading it as an ItemConfig, and
 * replaces its name and description with keys. The texts and the icon rules pile up inside the
 * Catalogue while items are added, and Finish writes them out once at the end. A bad record
 * throws, with its source and id in the message, and ends the run.
 */
#include "tools/generate/item_records.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "base/table_reader.h"
#include "config/item_config.h"
#include "tools/generate/equipment.h"
#include "tools/generate/growth_tables.h"
#include "tools/generate/output.h"

namespace tavo::generate {
namespace {

namespace fs = std::filesystem;

// The colour of the name for the qualities 1 to 6.
constexpr int kNameColors[] = {0x00FF00, 0x36C4FF, 0xDE00FF, 0xFF8A00, 0xFF0000, 0xFFFF00};

template <class T, class Convert>
Value ListOf(const std::vector<T>& elements, Convert convert) {
  Value list = Value::Array();
  for (const T& element : elements) list.Push(convert(element));
  return list;
}

Value AttrEntry(const Attr& attr) {
  // An amount in thousandths becomes a fraction in the file: 12 is written as 0.012. Other amounts
  // stay whole numbers.
  const Value amount = attr.thousandths ? Value(static_cast<double>(attr.amount) / 1000) : Value(attr.amount);
  return Value::Object({{"type", attr.code}, {"value", amount}});
}

Value CondEntry(const Cond& cond) { return Value::Object({{"cond", cond.code}, {"value", cond.value}}); }

Value ToRecord(const Equipment& piece) {
  Value record = Value::Object({
      {"id", piece.id},
      {"type", static_cast<int>(piece.type)},
      {"name", piece.name},
      {"desc", piece.desc},
      {"showQuality", piece.quality},
      {"icon", piece.icon},
      {"shape", piece.shape},
      {"suitType", piece.suit_type},
      {"suitId", piece.tier},
      {"orderType", piece.order},
      {"sellBuyType", piece.sell_buy_type},
      {"recommend_price", piece.price},
      {"contri", piece.contri},
      {"dropBroadcast", piece.drop_broadcast},
      {"dealPrice", 10},
      {"dup", 1},
      {"dura", 50000},
      {"staitcAttrs", ListOf(piece.attrs, AttrEntry)},
      {"conds", ListOf(piece.conds, CondEntry)},
      {"flags", ListOf(piece.flags, [](const std::string& flag) { return Value(flag); })},
  });
  // The two effect keys are left out altogether when the piece has no such effect.
  if (piece.effect) record.Set("effectId", *piece.effect);
  if (piece.tip_effect) record.Set("tip_effect_id", *piece.tip_effect);
  return record;
}

// Takes records that hold their own texts, and writes them in the form that the client loads.
class Catalogue {
 public:
  explicit Catalogue(fs::path output) : output_(std::move(output)) {}

  // The order of the steps matters: defaults go in before the check, the icon rules and texts are
  // taken from the checked record, and only then are the texts replaced by keys.
  void Add(Value record, const std::string& source) {
    const int id = record["id"].AsInt();
    const auto fail = [&](std::string_view problem) {
      throw std::runtime_error(fmt::format("{}: item {}: {}", source, id, problem));
    };
    // The set spans all sources, so an id may occur once in the whole catalogue, not just once in
    // its list. An id of zero or less fails before it is inserted.
    if (id <= 0 || !ids_.insert(id).second) fail("the id is missing or already taken");

    const int quality = record["showQuality"].AsInt();
    // The quality is used as an index just below, so it is checked first. Quality 4 takes
    // kNameColors[3], which is 0xFF8A00.
    if (quality < 1 || quality > std::ssize(kNameColors)) fail("showQuality must be 1 to 6");
    // Defaults fill only what the record leaves open; a colour, background or icon of its own is
    // kept.
    if (!record.Has("color")) record.Set("color", kNameColors[quality - 1]);
    if (!record.Has("showQualityBg")) record.Set("showQualityBg", quality);
    if (!record.Has("icon")) record.Set("icon", id);

    // The reader reports problems through the string instead of throwing, and fail then adds the
    // source and the id.
    std::string error;
    ItemConfig checked;
    TableReader(record, error).Read(checked);
    if (!error.empty()) fail(error);

    if (record.Has("emoji")) AddIconRule(checked.icon, record);
    // A card of the handbook shows its own beast on the face of its picture.
    if (record.Has("emoji") && checked.type == ItemType::itPokedex) AddCardRule(checked.icon, record);
    // These keys serve the icon rules alone, so they go once the rules are made and do not reach
    // the item's file.
    for (const char* key : {"emoji", "icon_style", "icon_color", "icon_text"}) record.Erase(key);
    record.Set("name", AddText(fmt::format("n{}", id), checked.name));
    record.Set("desc", AddText(fmt::format("i{}", id), checked.desc));
    WriteFile(FileOf(ItemConfigTable(id).Key(id)), record.ToJson());
  }

  // Call this after the last Add. Texts and icon rules added later would be missing from both
  // files, though the item files would already refer to the texts.
  void Finish() const {
    WriteFile(FileOf(Lang::Item.Key()), texts_.ToJson());
    WriteFile(output_ / "standin/item_icons.json", icon_rules_.ToJson());
  }

 private:
  fs::path FileOf(const std::string& key) const { return output_ / (key + ".json"); }

  // Hands the key back so that the caller can put it where the text was: item 1351 gets the name
  // "n1351" and the description "i1351".
  std::string AddText(std::string key, const std::string& text) {
    texts_.Set(key, text);
    return key;
  }

  // An item's icon is its emoji on a halo, unless the record names a style of its own, a colour and a word for it.
  void AddIconRule(int icon, const Value& record) {
    Value rule = Value::Object({{"path", fmt::format("xui/item/{}", icon)},
                                {"style", record.Has("icon_style") ? record["icon_style"] : Value("item")},
                                {"emoji", record["emoji"]}});
    if (record.Has("icon_color")) rule.Set("color", record["icon_color"]);
    if (record.Has("icon_text")) rule.Set("text", record["icon_text"]);
    icon_rules_.Push(std::move(rule));
  }

  void AddCardRule(int icon, const Value& record) {
    icon_rules_.Push(Value::Object({{"path", fmt::format("xui/card_img/card_{}", icon)},
                                    {"style", "tile"},
                                    {"size", Value::Array({150, 190})},
                                    {"emoji", record["emoji"]}}));
  }

  fs::path output_;
  std::set<int> ids_;
  Value texts_ = Value::Object();
  Value icon_rules_ = Value::Array();
};

// A list is made of groups: the fields that the items of a group share, then one item a line.
void AddList(Catalogue& catalogue, const fs::path& path) {
  const Value groups = ReadJson(path);
  if (!groups.IsArray()) throw std::runtime_error(path.string() + ": must be a list of groups");
  for (const Value& group : groups.Items()) {
    for (const Value& item : group["items"].Items()) {
      Value record = group["shared"];
      // The item's fields are set after the shared ones, so where both give a field the item's
      // value wins.
      for (const auto& [key, value] : item.Members()) record.Set(key, value);
      catalogue.Add(std::move(record), path.string());
    }
  }
}

}  // namespace

void WriteItemRecords(const fs::path& sources, const fs::path& output) {
  Catalogue catalogue(output);
  // Generated items go in before the lists, so a hand-written item that repeats a generated id is
  // the one reported, with the path of its list.
  for (const auto& family : {BaseEquipment(), WarmBloodEquipment(), LuxuryEquipment()}) {
    for (const Equipment& piece : family) catalogue.Add(ToRecord(piece), "generated equipment");
  }
  for (Value& gem : GemItems()) catalogue.Add(std::move(gem), "generated gems");
  // Sorted, so that every build writes the same files.
  const std::set<fs::path> lists(fs::directory_iterator(sources), fs::directory_iterator{});
  for (const fs::path& list : lists) {
    if (list.extension() == ".json") AddList(catalogue, list);
  }
  catalogue.Finish();
}

}  // namespace tavo::generate
