#include "tools/generate/formula_tables.h"

#include "config/item_display_cfg.h"
#include "config/role_cfg.h"
#include "tools/generate/output.h"

namespace tavo::generate {
namespace {

Value RoleExp() {
  constexpr int kTopLevel = 1000;
  Value rows = Value::Array();
  for (int level = 1; level <= kTopLevel; ++level) {
    rows.Push(Value::Object({{"level", level}, {"exp", 100 * level * level}}));
  }
  return Value::Object({{"exp_config", rows}});
}

Value CuttingSkillValues(int type, int level) {
  const auto percent = [](int whole) { return Format("%d.00%%", whole); };
  const std::string steady = percent(5 + 3 * (level - 1));
  if (type == 1) {
    const int count = level <= 4 ? (level + 1) / 2 : std::min(level - 2, 8);
    return Value::Object({{"value1", "一定"}, {"value2", std::to_string(count)}});
  }
  if (type <= 4) {
    const int chance = level <= 10 ? 10 + 5 * (level - 1) : 57 + 2 * (level - 11);
    return Value::Object({{"value1", percent(chance)}, {"value2", steady}});
  }
  return Value::Object({{"value1", type <= 7 ? steady : percent(3 * level)}});
}

Value CuttingSkills() {
  Value types = Value::Array();
  for (int type = 1; type <= 9; ++type) {
    Value& levels = types.Push(Value::Array());
    for (int level = 1; level <= 20; ++level) levels.Push(CuttingSkillValues(type, level));
  }
  return types;
}

}  // namespace

void WriteFormulaTables(const std::filesystem::path& output) {
  const auto write = [&](const std::string& key, const Value& table) {
    WriteFile(output / (key + ".json"), table.ToJson());
  };
  write(kRoleExpAuto.Key(), RoleExp());
  write(ClientQieGeSkillCfg.Key(), CuttingSkills());
}

}  // namespace tavo::generate
