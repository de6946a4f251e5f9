// The part of RoleData that turns attributes into texts.
#include <algorithm>
#include <cctype>

#include "base/format.h"
#include "base/lookup.h"
#include "base/text.h"
#include "config/skill_cfg.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/role/role_data.h"
#include "game/role/role_strings.h"
#include "manager/config_manager.h"

namespace tavo {

using enum GAME_ATTRIBUTE_TYPE;

namespace {

// Most codes have no name in the program.
constexpr int kWarningCodes[] = {83, 84, 164, 165};
// Values of these types count ten-thousandths, so 1250 is printed as 12.50%. FormatValueStr reads
// the list through IsTenThousandPerAttr, and a code missing from it falls through to the later
// cases.
constexpr int kTenThousandthCodes[] = {60, 61, 63, 83, 84, 164, 165, 186, 207, 225, 236, 239};
// Decides the split in GetSpecailAttr alone. It overlaps the two lists above but is read
// independently of them, so a code added there does not appear here.
constexpr int JiChuXingShuTypeCfg[] = {56, 57, 58, 59, 60, 63, 64, 83, 84, 164, 165};

bool IsAmong(GAME_ATTRIBUTE_TYPE type, std::span<const int> codes) {
  return std::ranges::find(codes, static_cast<int>(type)) != codes.end();
}

// Relies on consecutive codes: the result is the intended type only while the step stays inside
// the block of ranges.
GAME_ATTRIBUTE_TYPE Shifted(GAME_ATTRIBUTE_TYPE type, int by) {
  return static_cast<GAME_ATTRIBUTE_TYPE>(static_cast<int>(type) + by);
}

// Each of the five ranges has four codes: the flat minimum, its ratio, the flat maximum and its ratio.
constexpr int kCodesPerRange = 4;

// Which end of a range a type is, and the type at the other end.
struct RangeBound {
  bool is_low;
  GAME_ATTRIBUTE_TYPE partner;
};

std::optional<RangeBound> BoundOf(GAME_ATTRIBUTE_TYPE type) {
  // Codes outside the block of ranges have no partner, and the modulo below means something only
  // inside it.
  if (type < PHYSICAL_ATTACK_MIN_ADD || type > MAGIC_DEFENCE_MAX_POWER) return std::nullopt;
  // Offsets 0 and 1 in a group are the minimum and its ratio, 2 and 3 the maximum and its ratio.
  // Offset 5 gives 5 % 4 = 1, a low bound whose partner is at offset 7, so flat is paired with
  // flat and ratio with ratio.
  const bool is_low = (static_cast<int>(type) - static_cast<int>(PHYSICAL_ATTACK_MIN_ADD)) % kCodesPerRange < 2;
  return RangeBound{is_low, Shifted(type, is_low ? 2 : -2)};
}

// Collects what a profession has no use for: three fixed types, and the four codes of each attack
// range other than its own.
std::set<GAME_ATTRIBUTE_TYPE> IgnoredBesides(GAME_ATTRIBUTE_TYPE own_attack) {
  std::set ignored{ATTR_207, ATTR_245, ATTR_246};
  for (auto attack : {PHYSICAL_ATTACK_MIN_ADD, MAGIC_ATTACK_MIN_ADD, WIZARD_ATTACK_MIN_ADD}) {
    // The comparison sits in the loop condition, so for the profession's own range the loop ends
    // before its first insert.
    for (int i = 0; attack != own_attack && i < kCodesPerRange; ++i) ignored.insert(Shifted(attack, i));
  }
  return ignored;
}

AttrRow SingleRow(const TypedAttr& attr) {
  AttrRow row{.type_str = std::string(Language::Role::BuffAttrName(attr.type)),
              .value_str = RoleData::FormatValueStr(attr.type, attr.value),
              .type = attr.type,
              .value = attr.value};
  // Name and value turn red together; other rows keep the default colours of AttrRow.
  if (IsAmong(attr.type, kWarningCodes)) row.type_color = row.value_color = COLORSTR::RED;
  return row;
}

// The low end gives the row its name. Each end is formatted by its own type, so 0.1 and 0.2 of a
// fraction type read 10%-20%.
AttrRow RangeRow(const TypedAttr& low, const TypedAttr& high) {
  return {.type_str = std::string(Language::Role::BuffAttrRangeName(low.type)),
          .value_str =
              RoleData::FormatValueStr(low.type, low.value) + "-" + RoleData::FormatValueStr(high.type, high.value),
          .type = low.type,
          .value = low.value,
          .type_r = high.type,
          .value_r = high.value};
}

// An empty colour leaves the text bare instead of opening a colour tag with no colour in it.
std::string Coloured(const std::string& text, const std::string& color) {
  return color.empty() ? text : Format("{color;%s;%s}", color, text);
}

// How a role's totals are shown where they are not plain numbers.
enum class OBJ_ATTR_TYPE { NORAML, RATE };
// A total is multiplied by val_rate first. RATE then prints the product as a percentage with two
// decimals, NORAML as a plain number.
struct ObjAttrFormat {
  OBJ_ATTR_TYPE type;
  double val_rate;
};
constexpr ObjAttrFormat kFraction{OBJ_ATTR_TYPE::RATE, 1};
// 1250 becomes 0.125 and is shown as 12.50%.
constexpr ObjAttrFormat kTenThousandths{OBJ_ATTR_TYPE::RATE, 0.0001};
// 1500 is shown as 1.5.
constexpr ObjAttrFormat kMilliseconds{OBJ_ATTR_TYPE::NORAML, 0.001};

constexpr std::pair<OBJ_ATTR, ObjAttrFormat> OBJ_ATTR_FORMAT[] = {
    {OBJ_ATTR::ACTOR_HP_PER, kFraction},
    {OBJ_ATTR::CREATURE_ATTACK_SPEED, kMilliseconds},
    {OBJ_ATTR::ACTOR_CRITRATE, kTenThousandths},
    {OBJ_ATTR::ACTOR_RESISTANCECRITRATE, kTenThousandths},
    {OBJ_ATTR::ACTOR_RESISTANCE_CRIT_RATE, kTenThousandths},
    {OBJ_ATTR::ACTOR_BOSSCRITRATE, kTenThousandths},
    {OBJ_ATTR::ACTOR_ABSORBHPRATE, kTenThousandths},
    {OBJ_ATTR::ACTOR_DAMAGE_UP, kTenThousandths},
    {OBJ_ATTR::ACTOR_INNER_REDUCE_DAMAGE_ADD, kTenThousandths},
    {OBJ_ATTR::ACTOR_DIZZY_RATE_ADD, kTenThousandths},
    {OBJ_ATTR::ACTOR_DEF_DIZZY_RATE, kTenThousandths},
    {OBJ_ATTR::ACTOR_BROKEN_RELIVE_RATE, kTenThousandths},
    {OBJ_ATTR::ACTOR_FATAL_HIT_RATE, kTenThousandths},
    {OBJ_ATTR::ACTOR_REDUCE_FATAL_HIT_RATE, kTenThousandths},
    {OBJ_ATTR::ACTOR_PK_DAMAGE, kTenThousandths},
    {OBJ_ATTR::ACTOR_REDUCE_PK_DAMAGE, kTenThousandths},
    {OBJ_ATTR::ACTOR_REFLECT_RATE, kTenThousandths},
    {OBJ_ATTR::ACTOR_REDUCE_BAOJI_REAT, kTenThousandths},
};

// The client's name and the server's, in the order of CharIntAttrType.
constexpr std::pair<std::string_view, std::string_view> kFightAttrNames[] = {
    {"hp", "hp"},
    {"mp", "mp"},
    {"max_hp", "maxhp"},
    {"max_mp", "maxmp"},
    {"gong_ji", "gongji"},
    {"fang_yu", "fangyu"},
    {"ming_zhong", "mingzhong"},
    {"shan_bi", "shanbi"},
    {"bao_ji", "baoji"},
    {"jian_ren", "jianren"},
    {"move_speed", "movespeed"},
    {"fujia_shanghai", "fujia_shanghai"},
    {"dikang_shanghai", "dikang_shanghai"},
    {"base_max_hp", "maxhp"},
    {"base_gongji", "gongji"},
    {"base_fangyu", "fangyu"},
    {"base_mingzhong", "mingzhong"},
    {"base_shanbi", "shanbi"},
    {"base_baoji", "baoji"},
    {"base_jianren", "jianren"},
    {"base_move_speed", "move_speed"},
    {"base_fujia_shanghai", "fujia_shanghai"},
    {"base_dikang_shanghai", "dikang_shanghai"},
};
// The name lookups index the table by the enum's value, so a new kind needs its row at the same
// position. This catches a missing or extra row, but not two that are swapped.
static_assert(std::size(kFightAttrNames) ==
              static_cast<size_t>(CharIntAttrType::BASE_CHARINTATTR_TYPE_DIKANG_SHANGHAI) + 1);

}  // namespace

// Filters twice: by job, where the role's own base profession counts even if `prof` names another,
// and then by the ignore set for `prof`. What is left is shown singly or folded into ranges.
std::vector<AttrRow> RoleData::FormatRoleAttrStr(const AttrList& attrs, bool pair, std::optional<int> prof) {
  AttrList own = attrs;
  const int base_prof = Instance().GetRoleBaseProf();
  // An entry without a job concerns every profession and stays.
  std::erase_if(own, [&](const TypedAttr& attr) { return attr.job && attr.job != base_prof; });

  std::map<GAME_ATTRIBUTE_TYPE, double> last_values;
  // If a type occurs twice, its last value serves as the partner's. The map is not changed after
  // this loop, so the pointers taken from it below stay valid.
  for (const TypedAttr& attr : own) last_values[attr.type] = attr.value;

  const auto& ignored = ProfIgnoreAttrList(prof);
  std::vector<AttrRow> rows;
  for (const TypedAttr& attr : own) {
    if (ignored.contains(attr.type)) continue;
    const auto bound = pair ? BoundOf(attr.type) : std::nullopt;
    // Null when pairing is off, when the type is no range bound, or when the other end is not in
    // the list. In all three cases the entry gets a row of its own.
    const double* partner_value = bound ? FindIn(last_values, bound->partner) : nullptr;
    if (!partner_value) {
      rows.push_back(SingleRow(attr));
    } else if (bound->is_low) {
      // The range stands where its low end stood, and a high end with a partner adds nothing, or
      // the range would show twice. A minimum of 10 and a maximum of 20 give the one row 10-20,
      // whichever comes first.
      rows.push_back(RangeRow(attr, {bound->partner, *partner_value}));
    }
  }
  return rows;
}

// Applies neither the job filter nor the ignore set, so rows and entries match one to one, in
// order.
std::vector<AttrRow> RoleData::FormatRoleAttrStrNotCombination(const AttrList& attrs) {
  std::vector<AttrRow> rows;
  for (const TypedAttr& attr : attrs) rows.push_back(SingleRow(attr));
  return rows;
}

std::string RoleData::FormatAttrContent(const AttrList& attrs, const AttrContentOptions& options,
                                        std::string_view split) {
  std::vector<std::string> lines;
  for (const AttrRow& row : FormatRoleAttrStr(attrs, true, options.prof_ignore)) {
    lines.push_back(Coloured(row.type_str, options.type_str_color) + "：" +
                    Coloured(row.value_str, options.value_str_color));
  }
  return Join(lines, split);
}

const std::set<GAME_ATTRIBUTE_TYPE>& RoleData::ProfIgnoreAttrList(std::optional<int> prof) {
  static const std::set<GAME_ATTRIBUTE_TYPE> kNone;
  // Built once, on the first call, and kept until the program ends, so a caller may hold on to the
  // returned reference.
  static const std::map<int, std::set<GAME_ATTRIBUTE_TYPE>> kIgnored{
      {GameEnum::ROLE_PROF_1, IgnoredBesides(PHYSICAL_ATTACK_MIN_ADD)},
      {GameEnum::ROLE_PROF_2, IgnoredBesides(MAGIC_ATTACK_MIN_ADD)},
      {GameEnum::ROLE_PROF_3, IgnoredBesides(WIZARD_ATTACK_MIN_ADD)},
  };
  const auto* ignored = FindIn(kIgnored, prof ? *prof : Instance().GetProf());
  return ignored ? *ignored : kNone;
}

bool RoleData::IsTenThousandPerAttr(GAME_ATTRIBUTE_TYPE type) { return IsAmong(type, kTenThousandthCodes); }

// The first kind that fits decides. A fraction type stores 0.15 for 15%, a ten-thousandth type
// 1500 for 15.00%.
std::string RoleData::FormatValueStr(GAME_ATTRIBUTE_TYPE type, double value) {
  if (IsFloatAttr(type)) return NumberText(value * 100) + "%";
  if (IsTenThousandPerAttr(type)) return Format("%.2f%%", value / 100);
  if (type == DIE_REFRESH_HP_PRO || type == Dizzy || type == CONTROL_SKILL_IMMUNE) {
    return NumberText(value) + Language::Common::TimeList::s;
  }
  if (type == ADD_SKILL_LEVEL) {
    // One number packs the skill's id and the levels added to it. If no such skill is configured,
    // the name is left out and a bonus of 2 reads +2.
    const auto [skill_id, level] = UnpackSkillLevelBonus(Truncate(value));
    const auto skill = FindSkill(ConfigManager::Instance(), skill_id);
    return Format("%s+%d", skill ? skill->name : "", level);
  }
  return NumberText(value);
}

std::string RoleData::FormatObjAttrValueStr(OBJ_ATTR key, double value) {
  // A key without an entry in the table is shown unscaled, as a plain number.
  const auto format = ValueOf(OBJ_ATTR_FORMAT, key).value_or(ObjAttrFormat{OBJ_ATTR_TYPE::NORAML, 1});
  value *= format.val_rate;
  return format.type == OBJ_ATTR_TYPE::RATE ? Format("%.2f%%", value * 100) : NumberText(value);
}

std::pair<AttrList, AttrList> RoleData::GetSpecailAttr(const AttrList& attrs) {
  AttrList special, others;
  for (const TypedAttr& attr : attrs) (IsAmong(attr.type, JiChuXingShuTypeCfg) ? special : others).push_back(attr);
  return {std::move(special), std::move(others)};
}

Color3B RoleData::GetAttrColorByType(GAME_ATTRIBUTE_TYPE type) {
  // Flat amounts and ratios alternate within the ranges, so the parity of the code tells them
  // apart. The test depends on the enum's numbering; even codes and those outside the span are
  // red.
  const bool is_plain = type >= MAX_HP_ADD && type <= MAGIC_DEFENCE_MAX_ADD && static_cast<int>(type) % 2 == 1;
  return is_plain ? Str2C3b("f4edc3") : COLOR3B::RED;
}

std::string RoleData::GetLevelString(int level, std::optional<int> circle) {
  // 2085 splits into level 85 and circle 2. A circle of 0 still counts as given, and then the
  // level is not split.
  if (!circle) return GetLevelString(level % 1000, level / 1000);
  return Format(Language::Common::LevelFormat, level, *circle);
}

std::string RoleData::SubRoleName(std::string_view name) {
  // The cast matters because std::isdigit is undefined for a negative char, which a byte of
  // Chinese text can be.
  if (name.size() < 3 || name[0] != 's' || !std::isdigit(static_cast<unsigned char>(name[1]))) return std::string(name);
  // Finds the first byte after the digits: index 3 in "s12.Tom", so the name starts at 4. The
  // search yields npos when only digits follow, and the minimum keeps the index inside the string.
  const size_t separator = std::min(name.find_first_not_of("0123456789", 1), name.size() - 1);
  // A name such as "s1小明" has no prefix, and dropping one byte of it would cut a character in two.
  if (static_cast<unsigned char>(name[separator]) >= 0x80) return std::string(name);
  return std::string(name.substr(separator + 1));
}

std::string RoleData::GetProfNameByType(int prof) {
  const auto* name = FindAt(Language::Common::ProfName, prof);
  return name ? *name : "";
}

// The view points at a literal in the table and so stays valid for the whole run.
std::string_view RoleData::GetRoleAttrNameByType(CharIntAttrType type) {
  const auto* names = FindAt(kFightAttrNames, static_cast<int>(type));
  return names ? names->first : "";
}

// These names are not unique: the maximum HP and its base kind both give "maxhp", so a name cannot
// be turned back into one kind.
std::string_view RoleData::GetServerRoleAttrNameByType(CharIntAttrType type) {
  const auto* names = FindAt(kFightAttrNames, static_cast<int>(type));
  return names ? names->second : "";
}

}  // namespace tavo
