#include "game/guild/guild_data.h"

#include "game/common/dungeon_bar.h"
#include "game/common/made_up_buffs.h"
#include "game/guild/guild_strings.h"

namespace tavo {
namespace {

// The made-up buff that the role shows while it is in a guild.
constexpr int kGuildBuff = 64;

}  // namespace

GuildData::GuildData() {
  Own(MadeUpBuffs::Gifts().Add(20, [](int buff_id) -> std::optional<AttrList> {
    if (buff_id != kGuildBuff) return std::nullopt;
    const int level = GetGuildLevel();
    return level > 0 ? GetGuildLevelWelfare(level) : AttrList();
  }));
  Own(DungeonBar::Stands().Add(50, [](int scene_id, int fuben_id, const DungeonBar::Room&) -> std::optional<Vec2> {
    if (!IsGuildBossFuben(scene_id, fuben_id)) return std::nullopt;
    return Vec2(300, 320);
  }));
}

std::string GuildData::GetGuildPosition(int post) {
  return post >= 0 && post < static_cast<int>(std::size(Language::Guild::PositionName))
             ? Language::Guild::PositionName[post]
             : "";
}

}  // namespace tavo
