// The part of CommonDataManager that calculates with attributes.
#include <algorithm>
#include <cmath>

#include "base/lookup.h"
#include "base/text.h"
#include "config/client_global_cfg.h"
#include "config/role_cfg.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_struct.h"
#include "game/common/game_vo_manager.h"
#include "manager/config_manager.h"
#include "protocolcommon/role_enums.h"

namespace tavo::CommonDataManager {

using enum GAME_ATTRIBUTE_TYPE;

namespace {

using Amounts = std::map<GAME_ATTRIBUTE_TYPE, double>;

const AttrSet& RoleAttrs() { return GameVoManager::Instance().GetMainRoleVo().attr; }

int ProfOrOwn(int prof) { return prof != 0 ? prof : static_cast<int>(RoleAttrs().Get(OBJ_ATTR::ACTOR_PROF)); }

// Depends on the numbering of the enum: inside this range only odd values count as flat bounds, so
// renumbering the types would change the order of every sorted list.
bool IsFlatBound(GAME_ATTRIBUTE_TYPE type) {
  return type >= PHYSICAL_ATTACK_MIN_ADD && type <= MAGIC_DEFENCE_MAX_ADD && static_cast<int>(type) % 2 == 1;
}

// A type listed twice keeps its later value: 5 and then 8 gives 8, not 13.
Amounts LastAmounts(const AttrList& attrs) {
  Amounts amounts;
  for (const TypedAttr& attr : attrs) amounts[attr.type] = attr.value;
  return amounts;
}

AttrList Sorted(const Amounts& amounts) {
  AttrList attrs;
  for (const auto& [type, value] : amounts) attrs.push_back({type, value});
  std::ranges::sort(attrs, SortAttr);
  return attrs;
}

// What a piece's basePlus raises when it is scored: the flat hit and magic points and the flat bounds of the five
// attack and defence ranges.
constexpr GAME_ATTRIBUTE_TYPE BASE_ATTR_TYPES[] = {MAX_HP_ADD,
                                                   MAX_MP_ADD,
                                                   PHYSICAL_ATTACK_MIN_ADD,
                                                   PHYSICAL_ATTACK_MAX_ADD,
                                                   MAGIC_ATTACK_MIN_ADD,
                                                   MAGIC_ATTACK_MAX_ADD,
                                                   WIZARD_ATTACK_MIN_ADD,
                                                   WIZARD_ATTACK_MAX_ADD,
                                                   PHYSICAL_DEFENCE_MIN_ADD,
                                                   PHYSICAL_DEFENCE_MAX_ADD,
                                                   MAGIC_DEFENCE_MIN_ADD,
                                                   MAGIC_DEFENCE_MAX_ADD};

// Every field of a record, with the names under which table rows give it, the preferred one first.
struct RecordField {
  // A pointer to the member lets adding, scaling and reading share one table instead of naming
  // each field.
  double Attribute::*member;
  std::vector<std::string_view> names;
};

// A field added to Attribute needs a row here; without one, AddAttributeAttr keeps only the left
// record's value and MulAttribute leaves it unscaled. A field with no names, like move_speed, is
// added and scaled but never read from a table row.
const std::vector<RecordField>& RecordFields() {
  static const std::vector<RecordField> kFields{
      {&Attribute::max_hp, {"max_hp", "maxhp", "hp", "qixue"}},
      {&Attribute::gong_ji, {"gong_ji", "attack", "gongji"}},
      {&Attribute::fang_yu, {"fang_yu", "fangyu"}},
      {&Attribute::ming_zhong, {"ming_zhong", "mingzhong"}},
      {&Attribute::shan_bi, {"shan_bi", "shanbi"}},
      {&Attribute::bao_ji, {"bao_ji", "baoji"}},
      {&Attribute::jian_ren, {"jian_ren", "jianren", "baoji_shanghai"}},
      {&Attribute::fujia_shanghai, {"fujia_shanghai", "fujiashanghai"}},
      {&Attribute::dikang_shanghai, {"dikang_shanghai", "dikangshanghai"}},
      {&Attribute::move_speed, {}},
  };
  return kFields;
}

// From profession 1. A field that is 0 is not scaled.
constexpr Attribute kEvenRates{.max_hp = 1, .gong_ji = 1, .fang_yu = 1};
constexpr Attribute PROF_ATTR_RATE[] = {kEvenRates, kEvenRates, kEvenRates, kEvenRates};

}  // namespace

bool SortAttr(const TypedAttr& a, const TypedAttr& b) {
  // False sorts before true, so the negated test puts the flat bounds first; the type then decides
  // within each group.
  return std::pair(!IsFlatBound(a.type), a.type) < std::pair(!IsFlatBound(b.type), b.type);
}

// The two sides treat repeats differently: 5 and 8 of one type in `a` with 2 and 3 of it in `b`
// give 8 + 2 + 3 = 13. A type found only in `b` starts from 0.
AttrList AddAttr(const AttrList& a, const AttrList& b) {
  Amounts sum = LastAmounts(a);
  for (const TypedAttr& attr : b) sum[attr.type] += attr.value;
  return Sorted(sum);
}

AttrList LerpAttributeAttr(const AttrList& old, const AttrList& next) {
  Amounts before = LastAmounts(old);
  Amounts gains;
  for (const auto& [type, value] : LastAmounts(next)) {
    // Looking up a type that `old` lacks inserts 0, so a new attribute counts in full. From 10 to
    // 15 gives 5; a type that stays equal, falls or is missing from `next` is left out.
    if (value > before[type]) gains[type] = value - before[type];
  }
  return Sorted(gains);
}

AttrList ScreenJobOtherAttr(const AttrList& attrs, int prof) {
  prof = ProfOrOwn(prof);
  AttrList own;
  for (const TypedAttr& attr : attrs) {
    // An entry without a job counts for every profession. Repeated types are not merged, and the
    // stable sort below keeps them in their given order.
    if (!attr.job || attr.job == prof) own.push_back({attr.type, attr.value});
  }
  std::ranges::stable_sort(own, SortAttr);
  return own;
}

AttrList MulAtt(const AttrList& attrs, double factor) {
  AttrList scaled;
  for (const TypedAttr& attr : attrs) {
    // The amount before scaling decides the rounding: 1.5 by 0.5 becomes 0, while 0.5 by 3 stays
    // 1.5. Exactly 1 is treated as a ratio.
    scaled.push_back({attr.type, attr.value > 1 ? std::floor(attr.value * factor) : attr.value * factor});
  }
  return scaled;
}

AttrList GetBaseAttrs(const AttrList& attrs) {
  AttrList base;
  for (const TypedAttr& attr : attrs) {
    if (std::ranges::find(BASE_ATTR_TYPES, attr.type) != std::end(BASE_ATTR_TYPES)) base.push_back(attr);
  }
  return base;
}

AttrList GetSpecialAttr(const AttrList& attrs) {
  double rate = 0;
  for (const TypedAttr& attr : attrs) {
    // The last MAX_HP_POWER entry wins; several are not summed.
    if (attr.type == MAX_HP_POWER) rate = attr.value;
  }
  if (rate == 0) return {};
  const double raised_by = 1 + RoleAttrs().Find(OBJ_ATTR::ACTOR_HP_PER).value_or(0);
  if (raised_by <= 0) return {};
  // The role's maximum already contains its percentage bonus, so that is divided out before the
  // rate applies: 12000 with a bonus of 0.2 and a rate of 0.1 gives 12000 / 1.2 * 0.1 = 1000. The
  // check above keeps the divisor positive.
  return {{MAX_HP_ADD, RoleAttrs().GetWide(OBJ_ATTR::CREATURE_MAX_HP) / raised_by * rate}};
}

int AddAttrStr(std::vector<AttrRow>& rows, const std::vector<AttrRow>& added) {
  size_t width = 0;
  for (AttrRow& row : rows) {
    for (const AttrRow& gain : added) {
      if (gain.type != row.type) continue;
      // If several added rows share the type, the last one's text stays. The width measures the
      // row's own name and value, not the added text, and is 0 when nothing matches.
      row.add_value_str = gain.value_str;
      width = std::max(width, row.type_str.size() + row.value_str.size());
    }
  }
  return static_cast<int>(width);
}

int64_t GetAttrSetScore(const AttrList& attrs, int prof) {
  const Valuation* valuation = FindIn(Config(EquipValuation), ProfOrOwn(prof));
  if (!valuation) return 0;
  double sum = 0;
  // The percentage of hit points is first turned into flat points and merged with the list's own,
  // so that it is valued like any other MAX_HP_ADD. A type without a unit value adds nothing.
  for (const TypedAttr& attr : AddAttr(attrs, GetSpecialAttr(attrs))) {
    if (const double* unit_value = FindIn(valuation->unit_values, attr.type)) sum += attr.value * *unit_value;
  }
  // The sum is rounded to the nearest whole number before the rate applies, and the product is cut
  // off: 10.6 at a rate of 1.5 becomes 11, then 16.5, then 16.
  return Truncate(std::floor(sum + 0.5) * Config(CLIENT_GAME_GLOBAL_CFG).power_rate);
}

std::map<GAME_ATTRIBUTE_TYPE, double> GetValuaionMap(int prof) {
  const Valuation* valuation = FindIn(Config(EquipValuation), ProfOrOwn(prof));
  return valuation ? valuation->unit_values : std::map<GAME_ATTRIBUTE_TYPE, double>{};
}

std::vector<std::pair<GAME_ATTRIBUTE_TYPE, double>> GetEquipValuaion() {
  std::vector<std::pair<GAME_ATTRIBUTE_TYPE, double>> list;
  if (const Valuation* valuation = FindIn(Config(EquipValuation), ProfOrOwn(0))) {
    for (const Valuation::Row& row : valuation->rows) list.emplace_back(row.attrId, row.unitVal);
  }
  return list;
}

Attribute AddAttributeAttr(const Attribute& a, const Attribute& b) {
  Attribute sum = a;
  for (const RecordField& field : RecordFields()) sum.*field.member += b.*field.member;
  return sum;
}

Attribute MulAttribute(const Attribute& record, double factor) {
  Attribute scaled = record;
  for (const RecordField& field : RecordFields()) scaled.*field.member *= factor;
  return scaled;
}

Attribute GetAttributteByClass(const Value& source) {
  Attribute record;
  for (const RecordField& field : RecordFields()) {
    // The first listed name that the row has wins, so a row with both "max_hp" and "hp" is read by
    // "max_hp". A field found under no name keeps its default.
    const auto name = std::ranges::find_if(field.names, [&](std::string_view key) { return source.Has(key); });
    if (name != field.names.end()) record.*field.member = source[*name].AsDouble();
  }
  return record;
}

// Only a field with a rate other than 0 is scaled and rounded down: at a rate of 1, 10.7 for
// "gongji" gives 10. A name that matches no such field, or a profession without rates, returns the
// value untouched, fraction included.
double GetProfAttrValue(double value, std::string_view name) {
  const Attribute* rates = FindAt(PROF_ATTR_RATE, BaseProf(ProfOrOwn(0)) - 1);
  if (!rates) return value;
  for (const RecordField& field : RecordFields()) {
    const double rate = rates->*field.member;
    if (rate != 0 && std::ranges::count(field.names, name) > 0) return std::floor(value * rate);
  }
  return value;
}

// The last term multiplies jian_ren by bao_ji, so either one alone adds nothing. For example,
// max_hp 1000, fang_yu 100 and gong_ji 100 give 100 + 112.2 + 179.5 = 391.7, shown as 391.
int64_t GetCapability(const Attribute& record) {
  return Truncate(std::floor(0.1 * record.max_hp + 1.122 * record.fang_yu + 1.795 * record.gong_ji +
                             1.36 * record.fujia_shanghai + 5.714 * record.jian_ren * record.bao_ji / 10000));
}

}  // namespace tavo::CommonDataManager
