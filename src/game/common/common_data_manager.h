// The arithmetic of attributes and fight power, and the ways in which numbers and placeholders are shown.
// "The role" is the main role.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocolcommon/attribute_type.h"

namespace tavo {

class Node;
class Value;
class XRichText;
namespace CommonStruct {
struct Attribute;
}

using AttrList = std::vector<TypedAttr>;

// One line of an attribute display, as RoleData::FormatRoleAttrStr makes it.
struct AttrRow {
  std::string type_str;
  std::string value_str;
  GAME_ATTRIBUTE_TYPE type{};  // Of a range, the minimum.
  double value = 0;
  std::optional<GAME_ATTRIBUTE_TYPE> type_r;  // Of a range, the maximum.
  std::optional<double> value_r;
  std::optional<std::string> type_color;  // "rrggbb", for the few attributes that stand out.
  std::optional<std::string> value_color;
  std::optional<std::string> add_value_str;  // What the next level adds; see AddAttrStr.
};

namespace CommonDataManager {

// Attribute lists. A profession of 0 means the role's own. A sorted result has no `job`.

// The order of sorted lists: the flat attack and defence bounds first, then by type.
bool SortAttr(const TypedAttr& a, const TypedAttr& b);
// Sorted, one entry a type: the last of that type in `a` plus all of that type in `b`.
AttrList AddAttr(const AttrList& a, const AttrList& b);
// Sorted: what `next` has more of than `old`.
AttrList LerpAttributeAttr(const AttrList& old, const AttrList& next);
// Sorted: the entries that count for a profession.
AttrList ScreenJobOtherAttr(const AttrList& attrs, int prof = 0);
// Amounts above 1 are rounded down; ratios keep their fraction.
AttrList MulAtt(const AttrList& attrs, double factor);
// The entries that an item's `basePlus` raises.
AttrList GetBaseAttrs(const AttrList& attrs);
// The hit points that the list's MAX_HP_POWER would give the role now, as one entry; empty without one.
AttrList GetSpecialAttr(const AttrList& attrs);
// Gives each row the value text of the added row of its type. Answers the most bytes of name and value among those.
int AddAttrStr(std::vector<AttrRow>& rows, const std::vector<AttrRow>& added);

// The fight power of a list, as it is shown.
int64_t GetAttrSetScore(const AttrList& attrs, int prof = 0);
// What a unit of each attribute is worth to a profession; empty for one that has no valuation.
std::map<GAME_ATTRIBUTE_TYPE, double> GetValuaionMap(int prof = 0);
// The role's own profession's valuation, as its file lists it: attribute and worth of a unit.
std::vector<std::pair<GAME_ATTRIBUTE_TYPE, double>> GetEquipValuaion();

// Attribute records.

using CommonStruct::Attribute;
Attribute AddAttributeAttr(const Attribute& a, const Attribute& b);
Attribute MulAttribute(const Attribute& record, double factor);
// From a table row, which may spell the fields in several ways.
Attribute GetAttributteByClass(const Value& source);
// Scales an attack, defence or hit-point value, named as in such a row, by the rate of the role's profession.
double GetProfAttrValue(double value, std::string_view field);
int64_t GetCapability(const Attribute& record);

// Each fills the labels "lbl_<key>_val" or "lbl_<key>_add" that lie below `root`, and the movement label when
// `speed_percent` is given. The latter two hide a label, and its "img_<key>_add", when the field is 0.
void FlushAttrView(Node& root, const Attribute& record, std::optional<double> speed_percent = {});
void FlushNextAttrView(Node& root, const Attribute& record, std::optional<double> speed_percent = {});
void FlushArrowsNextAttrView(Node& root, const Attribute& record, std::optional<double> speed_percent = {});

// Numbers.

// "9999", "1.00万", "1.00亿"; never rounded up.
std::string ConverMoney(int64_t amount);
// A monster's hit points or a score: "9999", "1.2万", "3.4亿".
std::string FormatMonsterVal(int64_t value);
// From 0 to 99; "" for any other number.
std::string GetSimplifiedCHNNum(int number, bool traditional = false);

// A set of digit pictures: "res/xui/<folder>/<prefix><digit>.png". The set's signs and words share its prefix:
// "point" for ".", "minus" for "-", "colon" for ":", "10" for "/", and words such as "yuan", "jie" or "layer".
struct DigitImages {
  std::string prefix;
  std::string folder = "common";
  std::string lead;   // The path of a picture that stands before the digits; empty for none.
  std::string trail;  // A word of the set that stands after them, as "yuan" for "<prefix>yuan"; empty for none.
  std::string size;   // The size of each picture in a rich text, as "20,20"; empty for the pictures' own.
  // Pixels added after each digit or sign in a rich text, as a number bar's spacing; negative sets them closer. The
  // lead and the trailing word keep their room.
  float space = 0;
};
// The sets that pages also set in number bars with a negative spacing (−7 to −10), for the room about each digit that
// their pictures keep: a run of them in a rich text stands as close, so that one number reads as one there too.
inline const DigitImages kSceneDigits{.prefix = "zdl_y_", .folder = "scene", .space = -8};
inline const DigitImages kLargeDigits{.prefix = "num_4_", .space = -8};
// The set of the guard pieces' orders, which their number bars set as close, and of the inner-power level.
inline const DigitImages kOrderDigits{.prefix = "num_2_", .space = -8};
// One picture for each character, then the trailing word.
std::vector<std::string> GetPathList(std::string_view text, const DigitImages& digits);

// How a set of numeral pictures names its signs; the digits are "<prefix><digit>" in every form.
struct NumeralNames {
  std::string ten = "10";
  std::string hundred = "100";
  bool one_before_ten = false;  // 12 is one, ten, two rather than ten, two
  bool zero_alone = false;      // 0 is the picture of zero rather than nothing
};
// Ten is the set's "0" (num_8_0, daxie_0): 10 is ten, 12 ten and two, 20 two and ten. Up to 99.
inline const NumeralNames kTenAsZero{.ten = "0"};
// The furnace's capitals: "shi" and "bai", the tens digit always written, and 0 drawn.
inline const NumeralNames kFurnaceNumerals{.ten = "shi", .hundred = "bai", .one_before_ten = true, .zero_alone = true};
// From 1 to 999 as it is spoken, then the trailing word: 25 is two, ten, five; 105 is one, hundred, zero, five.
std::vector<std::string> GetPathList2(int number, const DigitImages& digits, const NumeralNames& names = {});

// The pictures as rich-text image marks, with the set's size.
std::string GetImageMarks(const std::vector<std::string>& paths, const DigitImages& digits);
// With the set's spacing: each digit stands in a room of its width and the spacing, centred.
void SetUiLabelAtlasImage(std::string_view text, XRichText& rich, const DigitImages& digits, bool append = false);
std::shared_ptr<XRichText> CreateLabelAtlasImage(std::string_view text);

// Placeholders.

std::string GetGameName();
// Fills "$GAMENAME$".
std::string ParseGameName(std::string_view text);
// From the channel's row of the contact table; "" when it has none.
std::string GetAgentGameName();
std::string GetAgentContectGroup();
std::string GetAgentContectGroup2();
// Whether the chosen server is among the ids joined by "#".
bool IsSpecAgentContect(std::string_view server_list);
// Fills "{contectgroup;}" and "{contectgroup_2;}".
std::string ParseContectGroup(std::string_view text);
// Fills the tag <player_name>, and keeps of the <sexN> and <campN> tags the content of the role's own.
std::string ParseTagContent(std::string_view text, int font_size = 32);

}  // namespace CommonDataManager
}  // namespace tavo
