#include "game/zs_task/zs_task_data.h"

#include <algorithm>

#include "base/format.h"
#include "game/common/hud_icons.h"
#include "game/common/res_path.h"

namespace tavo {
namespace {

constexpr int kPicturePlace = 30;

// The icon shows the index of the big task gift.
std::optional<std::string> GiftPicture(const std::string& link) {
  if (link != "ZsTaskView") return std::nullopt;
  return ResPath::GetMainUiImg(Format("zs_task_icon_%d", std::max(ZsTaskData::GetBigTaskIndex(), 1)));
}

}  // namespace

ZsTaskData::ZsTaskData() { Own(HudIcons::Pictures().Add(kPicturePlace, GiftPicture)); }

}  // namespace tavo
