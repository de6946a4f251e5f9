#include "game/activity/activity_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "config/daily_activity_cfg.h"
#include "game/common/events/other_event_type.h"
#include "gameui/tools/rich_text_util.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

bool IsSceneOf(int scene_id, std::initializer_list<int> activities) {
  const auto& rows = Config(StdActivityCfg);
  return std::ranges::any_of(activities, [&](int activity) {
    const auto* row = FindIn(rows, activity);
    return row && row->sceneId && *row->sceneId == scene_id;
  });
}

}  // namespace

bool ActivityData::IsInActivityScene(int scene_id) {
  using namespace DAILY_ACTIVITY_TYPE;
  return IsSceneOf(scene_id, {BI_GUAN, DUO_BAO_QI_BING, WULIN_ZHENG_BA, HANG_HUI_BOSS, ZHEN_YING});
}

std::vector<ItemDataWrapper> ActivityData::GetOneTypeActivityAwardCfg(int type) {
  const auto* row = FindIn(Config(StdActivityCfg), type);
  std::vector<ItemDataWrapper> items;
  if (!row) return items;
  for (const RichTextUtil::Piece& piece : RichTextUtil::Parse2Table(row->rewardicon)) {
    const auto* mark = std::get_if<Mark>(&piece);
    if (!mark || !mark->Has(3)) continue;
    items.push_back({.item_id = mark->Int(2), .num = mark->Int(3), .is_bind = 0});
  }
  return items;
}

bool ActivityData::IsInZhenyingActivityScene(int scene_id) {
  return IsSceneOf(scene_id, {DAILY_ACTIVITY_TYPE::HANG_HUI_BOSS, DAILY_ACTIVITY_TYPE::ZHEN_YING});
}

bool ActivityData::IsInEscortActivityScene(int scene_id) {
  const auto* row = FindIn(Config(StdActivityCfg), DAILY_ACTIVITY_TYPE::YA_SONG);
  return row && std::ranges::find(row->DartsSceneId, scene_id) != row->DartsSceneId.end();
}

void ActivityData::SetEscortState(int state) {
  const bool entered = state == 1 && escort_state_ != 1;
  escort_state_ = state;
  if (state == 0) is_auto_yabiao_ = false;
  if (entered) GlobalEventSystem().Fire(OtherEventType::ENTER_ESCORT_VALID);
}

}  // namespace tavo
