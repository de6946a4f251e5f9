// The shared parts of the boss hall's pages.
#include "game/newly_boss/boss_page_kit.h"

#include "base/format.h"
#include "base/time_util.h"
#include "core/frame_time.h"
#include "game/boss/boss_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"

namespace tavo::BossPage {

void MakeModel(std::optional<ModelAnimate>& model, const Placeholder& spot) {
  model.emplace(ResPath::GetMonsterAnimPath, spot.parent.get(), GameMath::DirDown);
  model->SetFrameInterval(FrameTime::RoleStand);
  model->SetZOrder(100);
}

void ShowModel(ModelAnimate& model, const Placeholder& spot, int monster_id, int show_x, int show_y,
               std::optional<float> scale) {
  const MonsterConfig& monster = BossData::GetMosterCfg(monster_id);
  model.Show(monster.modelid);
  model.SetVisible(monster.modelid > 0);
  model.SetAnimPosition(spot.Position() + Vec2(static_cast<float>(show_x), static_cast<float>(show_y)));
  model.GetAnimNode()->setScale(scale.value_or(BossData::GetMosterModelCfg(monster.modelid).value_or(1)));
}

std::vector<std::string> NumeralPaths(int number, const CommonDataManager::DigitImages& digits) {
  return CommonDataManager::GetPathList2(number > 0 && number <= 99 ? number : 0, digits,
                                         CommonDataManager::kTenAsZero);
}

std::string CountText(int64_t count) {
  if (count < 10000) return std::to_string(count);
  return std::to_string(count / 10000) + Language::Common::Wan;
}

bool MeetsRequirement(int circle, int level) {
  const RoleData& role = RoleData::Instance();
  if (circle > 0) return role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE) >= circle;
  if (level > 0) return role.GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= level;
  return true;
}

std::string RequirementText(int circle, int level) {
  const char* color = MeetsRequirement(circle, level) ? COLORSTR::GREEN : COLORSTR::RED;
  if (circle > 0) return Format(Language::Boss::Text_2, color, std::to_string(circle) + Language::Common::Zhuan);
  if (level > 0) return Format(Language::Boss::Text_2, color, std::to_string(level) + Language::Common::Ji);
  return "";
}

double FreeSeconds(int cal_time_type, int scene_id) {
  const auto record = BossData::GetSceneLeftTime(cal_time_type);
  if (!record || record->scene_id != scene_id || scene_id == 0) return 0;
  return std::max(0.0, static_cast<double>(record->end_time) - TimeCtrl::GetServerTime());
}

std::string FreeText(double seconds) {
  return Format("{color;%s;%s（%s）}", COLORSTR::GREEN, TimeUtil::FormatSecond(seconds, 3), Language::Common::Free);
}

}  // namespace tavo::BossPage
