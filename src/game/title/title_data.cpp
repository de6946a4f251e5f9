#include "game/title/title_data.h"

#include <utility>

#include "game/common/made_up_buffs.h"
#include "game/scene/scene_hub.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The made-up buffs that the titles show while they are active, and their titles.
constexpr std::pair<int, int> kTitleBuffs[] = {{56, 42}, {57, 44}, {58, 43}, {62, 33}, {81, 47}, {82, 48}, {83, 49}};

std::optional<int> TitleOfBuff(int buff_id) {
  for (const auto& [buff, title] : kTitleBuffs) {
    if (buff == buff_id) return title;
  }
  return std::nullopt;
}

}  // namespace

TitleData::TitleData() {
  Own(SceneHub::TitleEffects().Add(0, [](int title_id, std::optional<uint32_t> role_id) {
    return std::optional(GetTitleEffId(title_id, role_id));
  }));
  Own(MadeUpBuffs::Showing().Add(10, [](int buff_id) -> std::optional<bool> {
    const std::optional<int> title = TitleOfBuff(buff_id);
    if (!title) return std::nullopt;
    return GetTitleActive(*title) != 0;
  }));
  Own(MadeUpBuffs::Gifts().Add(10, [](int buff_id) -> std::optional<AttrList> {
    const std::optional<int> title = TitleOfBuff(buff_id);
    if (!title) return std::nullopt;
    return GetHeadTitleBuff(*title);
  }));
}

std::shared_ptr<const HeadTitleConfig> TitleData::GetHeadTitleConfig(int title_id) {
  return FindConfig(kHeadTitleTable, title_id);
}

AttrList TitleData::GetHeadTitleBuff(int title_id) {
  const auto config = GetHeadTitleConfig(title_id);
  return config ? config->staitcAttrs : AttrList();
}

}  // namespace tavo
