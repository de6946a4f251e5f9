#include "game/fuben/fuben_ctrl.h"

#include "game/fuben/fuben_scene_logics.h"

#include "game/common/dungeon_bar.h"
#include "game/common/dungeon_floors.h"
#include "game/fuben/fuben_mutil_data.h"

namespace tavo {

FubenCtrl::FubenCtrl() {
  // The dungeons' rules, which the scene asks for as it enters one.
  Own(SceneLogic::Makers().Add(10, FubenSceneLogics::Make));
  Own(DungeonFloors::TeamFloors().Add(0, [](int scene_id) -> std::optional<DungeonFloors::Floor> {
    const std::optional<int> layer = FubenMutilData::FubenMutilLayer(scene_id);
    if (!layer) return std::nullopt;
    constexpr auto kTeam = FubenMutilType::Team;
    return DungeonFloors::Floor{.awards = FubenMutilData::GetFubenShowAwards(kTeam, *layer),
                                .kills = FubenMutilData::GetNeedKilledNum(kTeam, *layer),
                                .seconds = FubenMutilData::GetTurnsRefreshTimes(kTeam, *layer)};
  }));
  // The dungeon bar stands aside on the team dungeons' floors, starts the guild's forbidden area and leaves.
  Own(DungeonBar::Stands().Add(30, [](int scene_id, int, const DungeonBar::Room& room) -> std::optional<Vec2> {
    if (!FubenMutilData::FubenMutilLayer(scene_id)) return std::nullopt;
    return room.aside;
  }));
  Own(DungeonBar::Starts().Add(0, [this]() -> std::optional<DungeonBar::TeamStart> {
    return DungeonBar::TeamStart{.started = data_.hhjd_is_second || data_.hhjd_area_state != HHJD_AREA_STATE::WAIT,
                                 .leader = data_.leads_hhjd_team};
  }));
  Bind(DungeonBar::LEAVE_DUNGEON, [](int fuben_id) { OutFubenReq(fuben_id); });
  Bind(DungeonBar::START_TEAM_DUNGEON, [] { StartHhjdReq(); });
}

}  // namespace tavo
