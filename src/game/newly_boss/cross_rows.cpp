/*
 * Presents cross-server boss rows as the FieldBossConfig records that the boss pages read. Each
 * row is converted on first request and cached, so Of goes from row to record and Source goes
 * back. The map does not move its elements, so a pointer from Of stays valid while further rows
 * are added.
 */
#include "game/newly_boss/cross_rows.h"

#include "config/scene_config.h"
#include "manager/config_manager.h"

namespace tavo {

const FieldBossConfig* CrossRows::Of(const CrossBossRow* row) {
  if (!row) return nullptr;
  auto [at, fresh] = rows_.try_emplace(row);
  if (fresh) {
    FieldBossConfig& cfg = at->second;
    static_cast<BossCondition&>(cfg) = *row;
    cfg.BossId = row->BossId;
    cfg.type = row->type;
    cfg.BossName = row->BossName;
    cfg.bosslv = row->bosslv;
    cfg.show = row->show;
    cfg.show_x = row->show_x;
    cfg.show_y = row->show_y;
    cfg.consumes = row->consumes;
    cfg.drops = row->drops;
    cfg.SceneName = row->SceneName;
    // A row that names no scene takes the name of the scene that it stands in.
    if (cfg.SceneName.empty()) {
      if (const auto scene = ConfigManager::Instance().GetSceneConfig(row->ScencId)) cfg.SceneName = scene->name;
    }
    cfg.ratio = static_cast<int>(row->ratio);
  }
  return &at->second;
}

// Compares addresses, not contents, so a copy of a converted record finds nothing.
const CrossBossRow* CrossRows::Source(const FieldBossConfig* cfg) const {
  for (const auto& [row, converted] : rows_) {
    if (&converted == cfg) return row;
  }
  return nullptr;
}

int CrossRows::ScenePosition(int tab, int scene_id) {
  const auto table = FindConfig(CrossConfig);
  // Tabs count from 1: tab 7 reads element 6. A tab out of range gets the default position.
  if (!table || tab < 1 || tab > static_cast<int>(table->crossFBConfigList.size())) return 1;
  const auto& rows = table->crossFBConfigList[tab - 1].SceneInfo;
  if (!rows) return 1;
  for (size_t i = 0; i < rows->size(); ++i) {
    if ((*rows)[i].ScencId == scene_id) return static_cast<int>(i) + 1;
  }
  return 1;
}

bool IsCrossBossLink(std::string_view link) { return link.starts_with("CrossBoss#"); }

}  // namespace tavo
