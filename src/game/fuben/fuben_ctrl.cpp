#include "game/fuben/fuben_ctrl.h"

#include "game/common/dungeon_floors.h"
#include "game/fuben/fuben_mutil_data.h"

namespace tavo {

FubenCtrl::FubenCtrl() {
  Own(DungeonFloors::TeamFloors().Add(0, [](int scene_id) -> std::optional<DungeonFloors::Floor> {
    const std::optional<int> layer = FubenMutilData::FubenMutilLayer(scene_id);
    if (!layer) return std::nullopt;
    constexpr auto kTeam = FubenMutilType::Team;
    return DungeonFloors::Floor{.awards = FubenMutilData::GetFubenShowAwards(kTeam, *layer),
                                .kills = FubenMutilData::GetNeedKilledNum(kTeam, *layer),
                                .seconds = FubenMutilData::GetTurnsRefreshTimes(kTeam, *layer)};
  }));
}

}  // namespace tavo
