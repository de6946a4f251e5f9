/*
 * Answers the level feature's questions from the config tables, the main role's level and circle,
 * and the bag. The queries are static and keep no results, so each call reflects the present
 * state. Changes of level, circle or bag ask for a delayed recount of the red dot, which comes
 * back through GetRemindNum to GetBoolCanUse.
 */
#include "game/level/level_data.h"

#include "base/format.h"
#include "base/lookup.h"
#include "base/text.h"
#include "game/bag/bag_data.h"
#include "game/common/common_strings.h"
#include "game/common/remind_manager.h"
#include "game/item/item_data.h"
#include "game/level/level_strings.h"
#include "game/level/level_view.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr double kRecountDelay = 0.5;

// The rows come from the first record of the vocation table. Null when that table is empty, which
// callers must test.
const std::vector<std::vector<double>>* LevelRows() {
  const auto& table = Config(VocationConfig);
  return table.empty() ? nullptr : &table.front().levelProp;
}

// No pill counts as none held, so callers need not test the id first.
int64_t Held(std::optional<int> item_id) {
  return item_id ? static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(*item_id)) : 0;
}

}  // namespace

LevelData::LevelData() : view_(std::make_unique<LevelView>()) {
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::LevelTabbar,
                                                    [] { return GetRemindNum(RemindName::LevelTabbar); }));
  // A fixed delay: bag changes come in bursts, and one recount after them is enough.
  const auto recount = [] { RecountRemind(RemindName::LevelTabbar, kRecountDelay); };
  // The circle matters as well as the level, because it decides the level cap.
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [recount](const AttrChange& change) {
    if (change.key == OBJ_ATTR::CREATURE_LEVEL || change.key == OBJ_ATTR::ACTOR_CIRCLE) recount();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, recount);
}

LevelData::~LevelData() = default;

std::optional<int> LevelData::GetCurLevelItemID(int level) {
  for (const GradeDanRow& row : Config(GradeDanTable)) {
    // The upper end is excluded: with bands 1 to 100 and 100 to 200, level 100 takes the second
    // band's pill. Rows with a nonzero not_is_show are passed over.
    if (row.not_is_show == 0 && row.minlevel <= level && level < row.maxlevel) return row.item_id;
  }
  return std::nullopt;
}

AttrList LevelData::GetAttrTypeValueFormat(int level) {
  const auto* rows = LevelRows();
  // Level 1 is the row at index 0. Levels below 1 are turned away before the lookup.
  const std::vector<double>* row = rows && level >= 1 ? FindAt(*rows, level - 1) : nullptr;
  return row ? LevelPropAttrs(*row) : AttrList{};
}

int LevelData::GetLevelCount() {
  const auto* rows = LevelRows();
  return rows ? static_cast<int>(rows->size()) : 0;
}

std::optional<int> LevelData::GetMaxLevel(int circle) {
  const int* cap = FindAt(Config(GlobalConfig).maxLevel, circle);
  return cap ? std::optional(*cap) : std::nullopt;
}

bool LevelData::GetBoolCanUse() {
  const RoleData& role = RoleData::Instance();
  const int level = role.GetLevel();
  const auto& caps = Config(GlobalConfig).maxLevel;
  const std::optional<int> cap = GetMaxLevel(role.GetCircle());
  // This must come before the next line, where caps.back() is evaluated even when the circle has
  // its own cap.
  if (!cap && caps.empty()) return false;
  // A circle beyond the table uses the last cap. The limits themselves fail: with a cap of 80,
  // level 79 passes and level 80 does not, and the last level row cannot be raised either.
  if (cap.value_or(caps.back()) <= level || level >= GetLevelCount()) return false;
  return Held(GetCurLevelItemID(level)) > 0;
}

const LevelBand* LevelData::GetListData() {
  const int level = RoleData::Instance().GetLevel();
  for (const LevelBand& band : Config(LevelTransportToNPC)) {
    // Both ends count here, unlike in the pill bands; where two bands share a level, the earlier
    // one in the table wins.
    if (band.levelLimit[0] <= level && level <= band.levelLimit[1]) return &band;
  }
  return nullptr;
}

int LevelData::GetRemindNum(std::string_view remind_name) {
  return remind_name == RemindName::LevelTabbar && GetBoolCanUse() ? 1 : 0;
}

std::string LevelData::GetCurLevelItemTxt(int level) {
  // At the top level there is no pill to name, so the text is the common word for none.
  if (level >= GetLevelCount()) return Language::Common::Wu;
  const std::optional<int> pill = GetCurLevelItemID(level);
  const int64_t count = Held(pill);
  return Format(
      count > 0 ? Language::Level::LevelDeify::EnoughDengjiDan : Language::Level::LevelDeify::NotEnoughDengjiDan,
      pill ? ItemData::GetItemConfig(*pill).name : "", count);
}

}  // namespace tavo
