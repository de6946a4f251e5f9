// The shared parts of the boss hall's pages.
#include "game/newly_boss/boss_page_kit.h"

#include "base/format.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "config/client_global_cfg.h"
#include "core/frame_time.h"
#include "game/boss/boss_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo::BossPage {

// Calling it again replaces the former model, as emplace destroys the old value first. The model
// hangs on the placeholder's parent, so ShowModel must be given a spot with the same parent for
// its position to fit.
void MakeModel(std::optional<ModelAnimate>& model, const Placeholder& spot) {
  model.emplace(ResPath::GetMonsterAnimPath, spot.parent.get(), GameMath::DirDown);
  model->SetFrameInterval(FrameTime::RoleStand);
  model->SetZOrder(100);
}

// The model must have been made by MakeModel. The scale is the caller's if given, else the one
// listed for the model, else 1.
void ShowModel(ModelAnimate& model, const Placeholder& spot, int monster_id, int show_x, int show_y,
               std::optional<float> scale) {
  const MonsterConfig& monster = BossData::GetMosterCfg(monster_id);
  model.Show(monster.modelid);
  // A model id of 0 or less hides the node, so the model of the boss chosen before does not stay
  // on the stand.
  model.SetVisible(monster.modelid > 0);
  model.SetAnimPosition(spot.Position() + Vec2(static_cast<float>(show_x), static_cast<float>(show_y)));
  model.GetAnimNode()->setScale(scale.value_or(BossData::GetMosterModelCfg(monster.modelid).value_or(1)));
}

// Numbers outside 1 to 99, such as -3 or 100, are passed on as 0.
std::vector<std::string> NumeralPaths(int number, const CommonDataManager::DigitImages& digits) {
  return CommonDataManager::GetPathList2(number > 0 && number <= 99 ? number : 0, digits,
                                         CommonDataManager::kTenAsZero);
}

// The division drops the remainder rather than rounding: 9999 stays as it is, and 25999 becomes 2
// with the unit.
std::string CountText(int64_t count) {
  if (count < 10000) return std::to_string(count);
  return std::to_string(count / 10000) + Language::Common::Wan;
}

// A circle requirement replaces the level one: with circle 2 and level 80 the level is not looked
// at. RequirementText picks its text in the same order, so the two must change together.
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

// The record holds an end time, so the result shrinks as server time advances, and an end already
// passed gives 0 rather than a negative number. Scene id 0 is refused even if the record also
// holds 0.
double FreeSeconds(int cal_time_type, int scene_id) {
  const auto record = BossData::GetSceneLeftTime(cal_time_type);
  if (!record || record->scene_id != scene_id || scene_id == 0) return 0;
  return std::max(0.0, static_cast<double>(record->end_time) - TimeCtrl::GetServerTime());
}

std::string FreeText(double seconds) {
  return Format("{color;%s;%s（%s）}", COLORSTR::GREEN, TimeUtil::FormatSecond(seconds, 3), Language::Common::Free);
}

namespace {

class LineRender : public Render<BossLine> {
  void OnFlush(const BossLine& line) override { SetText("lbl_1", Format("%s线(%s人)", line.number, line.count)); }
  // Replaces the default selection effect with a small tick above the entry's other parts; a
  // failed image leaves the entry without a mark.
  NodePtr CreateSelectEffect() override {
    auto hook = XUI::CreateImageView({14, 10}, ResPath::GetCommon("bg_checkbox_hook2"));
    return hook ? GetView()->addChild(hook, 10) : nullptr;
  }
};

}  // namespace

struct LineChoice::Impl {
  GridScroll<LineRender> list;
  std::function<void()> on_select;
  // Whether lines are on display; SelectedScene relies on it rather than on the list's own
  // selection.
  bool shown = false;
};

LineChoice::LineChoice() = default;
LineChoice::~LineChoice() = default;

// The rest of the class does nothing until this has run, apart from the static helpers. The list
// starts hidden and appears at a Rebuild that finds lines. Its callback holds this object's
// address, which is why the class cannot be copied.
void LineChoice::Create(const Placeholder& spot, const Placeholder& item, std::function<void()> on_select) {
  impl_ = std::make_unique<Impl>();
  impl_->on_select = std::move(on_select);
  impl_->list.Create(spot, {.row = item.record, .line_dis = item.h, .zorder = 99});
  impl_->list.SetSelectCallBack([this](LineRender&) {
    if (impl_->on_select) impl_->on_select();
  });
  impl_->list.GetView()->setVisible(false);
}

bool LineChoice::IsCreated() const { return impl_ != nullptr; }

std::vector<BossLine> LineChoice::LinesOf(int scene_id) {
  std::vector<BossLine> lines;
  const auto* scenes = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).boss_line_cfg, scene_id);
  for (size_t i = 0; scenes && i < scenes->size(); ++i) {
    const int line_scene = (*scenes)[i];
    lines.push_back({static_cast<int>(i) + 1, line_scene, BossData::GetOnlineCount(line_scene).value_or(0)});
  }
  return lines;
}

// Counts of 9, 8 and 3 give position 2, since 8 is not below kRoomy.
int LineChoice::FirstRoomy(const std::vector<BossLine>& lines) {
  const auto roomy = std::ranges::find_if(lines, [](const BossLine& line) { return line.count < kRoomy; });
  return roomy == lines.end() ? 0 : static_cast<int>(roomy - lines.begin());
}

// The shown flag and the data are set before the selection, because selecting calls on_select, and
// a listener that asks SelectedScene there must get the new line.
void LineChoice::Rebuild(int scene_id, bool shown) {
  if (!impl_) return;
  const std::vector<BossLine> lines = shown ? LinesOf(scene_id) : std::vector<BossLine>{};
  impl_->shown = !lines.empty();
  impl_->list.GetView()->setVisible(impl_->shown);
  impl_->list.SetDataList(lines);
  if (!impl_->shown) return impl_->list.CancleSelect();
  impl_->list.SelectItemByIndex(FirstRoomy(lines));
}

std::optional<int> LineChoice::SelectedScene() const {
  if (!impl_ || !impl_->shown) return std::nullopt;
  const LineRender* item = impl_->list.GetSelectItem();
  return item && item->GetData() ? std::optional(item->GetData()->scene_id) : std::nullopt;
}

}  // namespace tavo::BossPage
