#include "game/mainui/mainui_data.h"

#include <algorithm>
#include <ranges>

#include "base/event_system.h"
#include "base/log.h"
#include "base/text.h"
#include "config/mainui_cfg.h"
#include "engine/director.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "host/user_default.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr char kScaleKey[] = "MAINUI_SCALE_VAL";
// At full size the corner groups of a tablet run into each other.
constexpr double kTabletScale = 0.9;
// A tablet's screen in design pixels: 4:3 at the tall design height.
constexpr double kTabletWidth = 896.0 * 4 / 3;

bool IsTabletShaped() {
  const Size frame = Director::getInstance().getFrameSize();
  return PLATFORM == Platform::IPad || (frame.height >= 768 && frame.width * 3 <= frame.height * 4);
}

// A screen narrower than a tablet's, as a 4:3 window under 768 pixels tall gets (1024 design pixels wide), draws the
// HUD no wider, for its share of the width, than a tablet does: at full size the top icon rows of the right corner
// would lie on the head bar of the left one.
double NarrowScreenScale() {
  const double width = Director::getInstance().getWinSize().width;
  return std::max(MainuiData::UI_MIN_SCALE, kTabletScale * width / kTabletWidth);
}

}  // namespace

MainuiData::MainuiData() { UpdateMainuiScale(); }

void MainuiData::UpdateMainuiScale() {
  // The setter's range holds for what was kept as well: a scale of 0 would hide the HUD and the setting that mends it.
  const std::string kept = UserDefault::getInstance().getStringForKey(kScaleKey);
  ui_scale_ = ToNumber(kept).value_or(UI_NORAML_SCALE);
  if (!(ui_scale_ >= UI_MIN_SCALE && ui_scale_ <= UI_MAX_SCALE)) {
    Log("the kept HUD scale {} is not {} to {}; {} is used", kept, UI_MIN_SCALE, UI_MAX_SCALE, UI_NORAML_SCALE);
    ui_scale_ = UI_NORAML_SCALE;
  }
  if (ui_scale_ > kTabletScale && IsTabletShaped()) {
    ui_scale_ = kTabletScale;
    SaveMainuiScale();
  }
  // Not saved: the same player's next, wider window draws the HUD at the size chosen before.
  ui_scale_ = std::min(ui_scale_, NarrowScreenScale());
}

void MainuiData::SetMainuiScale(double scale) {
  double& current = Instance().ui_scale_;
  if (!(scale >= UI_MIN_SCALE && scale <= UI_MAX_SCALE) || scale == current) return;
  current = scale;
  GlobalEventSystem().Fire(MainUIEventType::UI_SCALE_CHANGE, scale);
}

void MainuiData::SaveMainuiScale() {
  UserDefault::getInstance().setStringForKey(kScaleKey, NumberText(GetMainuiScale()));
}

void MainuiData::SetAreaSkillId(int skill_id) {
  Instance().area_skill_id_ = skill_id;
  GlobalEventSystem().Fire(OtherEventType::AREA_SKILL_ID_CHANGE, skill_id);
}

const AdvanceMonsterRow* MainuiData::GetMonsterRewardCfg(int monster_id) {
  for (const AdvanceMonsterRow& row : std::views::reverse(Config(AdvanceMonsterEquipCfg))) {
    if (row.id == monster_id) return &row;
  }
  return nullptr;
}

}  // namespace tavo
