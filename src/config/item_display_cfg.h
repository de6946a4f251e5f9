// How items are presented: values for descriptions, effects under drops, and lists for previews.
#pragma once

#include <span>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

// What fills the description of a cutting-skill item.
struct QieGeSkillValues {
  std::string value1;
  std::optional<std::string> value2;

  void Fields(TableReader& r) { r("value1", value1)("value2", value2); }
};
// By the skill's type, then by its level.
inline constexpr ClientTable<std::map<int, std::map<int, QieGeSkillValues>>> ClientQieGeSkillCfg{"client_skill_cfg"};

struct DropEffectCfg {
  std::map<int, int> CleintItemEffectCfg;      // Item id to effect id. A file lists the items of each effect.
  std::map<int, Vec2> CleintItemEffectPosCfg;  // An effect's offset from the item's sprite.

  void Fields(TableReader& r);
};
inline constexpr ClientTable<DropEffectCfg> kDropEffectCfg{"cleint_item_effect_cfg"};

struct SceneShowCfg {
  std::set<int> ClientSceneCanShow;
  std::set<int> ClientItemIdCanShow;

  // Whether picking that item up in that scene sends it flying to the role's portrait.
  bool FliesToPortrait(int scene_id, int item_id) const {
    return ClientSceneCanShow.contains(scene_id) && ClientItemIdCanShow.contains(item_id);
  }
  void Fields(TableReader& r) {
    r("ClientSceneCanShow", ClientSceneCanShow)("ClientItemIdCanShow", ClientItemIdCanShow);
  }
};
inline constexpr ClientTable<SceneShowCfg> kSceneShowCfg{"client_scene_show_cfg"};

// The lines of the battle-pattern overview.
inline constexpr ClientTable<std::vector<std::array<Award, 5>>> kBattleFuwenAllCfg{"battle_fuwen_all_cfg"};

// The items that the treasure hunt shows off, by the server's age and the role's circle.
struct DreamStage {
  std::array<int, 2> open_day{};                // The first open-server day, and the day after the last.
  std::vector<std::vector<ItemStack>> circles;  // From circle 0.

  void Fields(TableReader& r) { r("open_day", open_day)("circles", circles); }
};
inline constexpr ClientTable<std::vector<DreamStage>> kDreamTable{"dream"};

std::vector<ItemStack> DreamItems(std::span<const DreamStage> stages, int open_server_day, int circle);

}  // namespace tavo
