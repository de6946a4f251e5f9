/*
 * Keeps the last record from the server and derives the step's name, cost, attributes, exchange
 * row and red dots from it and the config. The stored grade and level both count from 0, with
 * seven levels to a grade, while names and attribute rows count grades from 1. A new record is
 * stored first, then announced, then the red dots are recounted.
 */
#include "game/lunhui/lunhui_data.h"

#include "base/lookup.h"
#include "game/common/remind_manager.h"
#include "game/common/tip_hub.h"
#include "game/lunhui/lunhui_strings.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// A step without a listed cost or count reads as 1, which the page treats as a breakthrough.
int64_t FirstCount(const std::vector<Consume>& consumes) {
  return consumes.empty() ? 1 : consumes.front().count.value_or(1);
}

}  // namespace

// Six grades share a prefix. Value 42 gives grade 7 and step 0, so prefix 1 and grade 1 within it:
// "天·一阶·零重". An index outside its table adds an empty text.
std::string LunHuiData::GetStepName(int server_level) {
  using namespace Language::LunHui;
  const auto at = [](const auto& texts, int index) {
    const auto* text = FindAt(texts, index);
    return std::string(text ? *text : "");
  };
  const auto [grade, step] = GetGradeAndLevelBySeverLevel(server_level);
  const int prefix = (grade - 1) / 6;
  const int in_prefix = grade % 6 == 0 ? 6 : grade % 6;
  return at(GradePrefix, prefix) + at(GradeTab, in_prefix) + "·" + at(LevelTab, step);
}

LunHuiData::LunHuiData() {
  Own(TipHub::LimitTexts().Add(UseCondition::ucLunhui, GetStepName));
  for (const char* name : {RemindName::CanLunHui, RemindName::CanExchangeLunHui}) {
    Own(RemindManager::Instance().RegisterCheckRemind(name, [this, name] { return GetLunHuiRemind(name); }));
  }
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [](const AttrChange& change) {
    if (change.key == OBJ_ATTR::ACTOR_COIN || change.key == OBJ_ATTR::CREATURE_LEVEL) {
      RecountRemind(RemindName::CanExchangeLunHui);
    }
  });
}

void LunHuiData::SetAllData(const SCLunHuiResult& message) {
  // Must precede the event and the recounts, since their handlers read the stored record.
  lunhui_info_ = message.lunhui_info;
  DispatchEvent(LUNHUI_DATA_CHANGE);
  RecountRemind(RemindName::CanLunHui);
  RecountRemind(RemindName::CanExchangeLunHui);
}

bool LunHuiData::IsLunHuiMax() const {
  const auto& limit = Config(LunHui).MaxLimit;
  // The limit counts grades from 1 and the record from 0: with a limit of {12, 6}, the top is
  // stored grade 11 at level 6. Without a limit there is no top.
  return limit && lunhui_info_.lh_grade >= (*limit)[0] - 1 && lunhui_info_.lh_level >= (*limit)[1];
}

std::optional<int> LunHuiData::GetLunHuiMaxLevel() const {
  const auto& limit = Config(LunHui).MaxLimit;
  return limit ? std::optional((*limit)[1]) : std::nullopt;
}

int64_t LunHuiData::GetNextLevelConsumeNum() const {
  const auto& steps = Config(LunHui).LunHuiConsumes;
  const auto* grade = FindAt(steps, lunhui_info_.lh_grade);
  if (const LunHuiStep* step = grade ? FindAt(*grade, lunhui_info_.lh_level) : nullptr)
    return FirstCount(step->consumes);
  // Past the last step listed for this grade, the cost is that of the next grade's first step; if
  // that is absent too, 1.
  const auto* next_grade = FindAt(steps, lunhui_info_.lh_grade + 1);
  if (const LunHuiStep* step = next_grade ? FindAt(*next_grade, 0) : nullptr) return FirstCount(step->consumes);
  return 1;
}

LunHuiAttrRows LunHuiData::GetRoleLunHuiAttrCfg(std::optional<int> grade, std::optional<int> level,
                                                std::optional<int> prof) const {
  const auto table = FindConfig(LunHuiAddProp, prof.value_or(RoleData::Instance().GetProf()));
  const auto row = [&table](int g, int l) {  // counted from 1, as the table's positions are
    const auto* of_grade = table ? FindAt(*table, g - 1) : nullptr;
    const auto* found = of_grade ? FindAt(*of_grade, l - 1) : nullptr;
    return found ? *found : std::vector<TypedAttr>{};
  };
  // Stored grade 0, level 6 becomes g 1, l 7: the current row is (1, 7) and the next one (2, 1). A
  // row missing from the table comes back as an empty list.
  int g = grade.value_or(lunhui_info_.lh_grade) + 1;
  int l = level.value_or(lunhui_info_.lh_level) + 1;
  if (l > kLevelsPerGrade) {
    ++g;
    l = 1;
  }
  LunHuiAttrRows rows{.current = row(g, l)};
  if (l + 1 > kLevelsPerGrade) {
    ++g;
    l = 0;
  }
  rows.next = row(g, l + 1);
  return rows;
}

const LunHuiExchangeRow* LunHuiData::GetExchangeCfg() {
  const auto& rows = Config(LunHui).LunHuiValueExchange.exchange;
  if (rows.empty()) return nullptr;
  const int level = RoleData::Instance().GetLevel();
  // A role below the first row still gets that row, so the page can show the level it needs.
  // CanExchange therefore tests minlv again.
  if (rows.front().minlv && *rows.front().minlv > level) return &rows.front();
  const LunHuiExchangeRow* found = nullptr;
  for (const LunHuiExchangeRow& row : rows) {
    // An absent bound is open, and where ranges overlap the last matching row wins.
    if ((!row.minlv || *row.minlv <= level) && (!row.maxlv || level <= *row.maxlv)) found = &row;
  }
  return found;
}

int LunHuiData::GetSeverLevelByGradeAndLevel(std::optional<int> grade, std::optional<int> level) const {
  return grade.value_or(lunhui_info_.lh_grade) * kLevelsPerGrade + level.value_or(lunhui_info_.lh_level);
}

// Not the exact inverse of GetSeverLevelByGradeAndLevel: stored grade 1, level 0 makes 7, and 7
// comes back as {2, 0}.
std::pair<int, int> LunHuiData::GetGradeAndLevelBySeverLevel(int server_level) {
  return {server_level / kLevelsPerGrade + 1, server_level % kLevelsPerGrade};
}

bool LunHuiData::CanExchange() const {
  const LunHuiExchangeRow* row = GetExchangeCfg();
  return lunhui_info_.lh_left_exchange_num > 0 && row &&
         (!row->minlv || *row->minlv <= RoleData::Instance().GetLevel());
}

int LunHuiData::GetLunHuiRemind(std::string_view remind_name) const {
  if (IsLunHuiMax()) return 0;
  if (remind_name == RemindName::CanLunHui) {
    return RoleData::Instance().GetLevel() >= Config(LunHui).LunHuiValueExchange.lvLimit &&
                   GetNextLevelConsumeNum() <= lunhui_info_.lh_consume
               ? 1
               : 0;
  }
  if (remind_name == RemindName::CanExchangeLunHui) return CanExchange() ? 1 : 0;
  return 0;
}

}  // namespace tavo
