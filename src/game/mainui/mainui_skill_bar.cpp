/*
 * Runs a wheel of skill and item buttons that turns under the finger, and a common attack button
 * beside it. Both share one touch record, so one finger is followed until it lifts or is
 * cancelled. A drag changes angle_, from which UpdatePos places and hides the cells; after
 * release, Update walks angle_ to the nearest whole step. A tap on a cell casts a skill, arms an
 * area skill or uses a bag item, while a swipe on the common button selects a role or a monster.
 * Events keep the cells' contents, counts and cool-downs current.
 */
#include "game/mainui/mainui_skill_bar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/clock.h"
#include "base/runner.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/auto_play.h"
#include "game/common/events/app_event_type.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/setting_event_type.h"
#include "game/common/hud_skills.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_strings.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/character.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/xui.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// Measured from the layout's origin at the right edge, which is itself lifted by kWheelLift: the
// button stands 90 left of the edge and 175 above the bottom.
constexpr Vec2 kCommonCellAt = {-90, 100};
// The wheel's origin stands this far above the corner, so that the lowest cell of the arc, at 234 degrees and 34.45
// below the origin, is whole above the screen's bottom edge.
constexpr float kWheelLift = 75;
// The wheel must turn this far before a touch stops counting as a tap, so a trembling finger still
// casts.
constexpr float kDragDegrees = 3;
// How far, in degrees, a drag may pull the wheel past either end of its range.
constexpr float kOverRun = 20;
constexpr float kSwipePixels = 40;
constexpr float kSnapStepOutside = 4;
constexpr float kSnapStep = 1.8f;
constexpr float kVisibleUpTo = 240;

float Normalise(float angle) {
  // fmod keeps the sign of its first argument, hence the correction: -30 becomes 330, and 725
  // becomes 5.
  const float wrapped = std::fmod(angle, 360.0f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

// The bearing of a point about the corner, in [0, 360).
float Bearing(Vec2 point) { return Normalise(std::atan2(point.y, point.x) * 180 / std::numbers::pi_v<float>); }

float FloorTo2(double value) { return static_cast<float>(std::floor(value * 100) / 100); }

// Phase 1 is sent when a finger goes down, and 2 when it lifts, is cancelled or starts to drag.
// Cells with an item or nothing send none.
void FireTouchSkill(const MainuiSkillItem& cell, int phase) {
  if (cell.HoldsSkill()) Listener::Fire(OtherEventType::USER_TOUCH_SKILL_ICON, phase, cell.GetData()->id);
}

// The target of a player's attack, or null after telling why there is none.
SceneObj* PickTarget() {
  if (SceneObj* target = AutoPlay::AttackTarget(true)) return target;
  // Reached when auto-play offers no target. A selected role is accepted even so; another selected
  // object and no selection each get their own message.
  if (SceneObj* selected = AutoPlay::Selected()) {
    if (selected->IsRole()) return selected;
    SysMsgCtrl::FloatingTopRightText(Language::Mainui::IsNotAttackTarget);
    return nullptr;
  }
  SysMsgCtrl::FloatingTopRightText(Language::Mainui::NotAttackTarget);
  return nullptr;
}

}  // namespace

MainuiSkillBar::MainuiSkillBar(MainuiView& view) {
  const MainuiMultiLayout& part = view.GetPartLayout(LAYOUT_PART::BOTTOM_RIGHT);
  mt_layout_skill_ =
      MainuiMultiLayout::CreateMultiLayout({part.getContentSize().width, kWheelLift}, XUI::RIGHT_BOTTOM, {}, part, 10);
  common_cell_ = std::make_unique<MainuiSkillCommonItem>(mt_layout_skill_);
  common_cell_->GetMtView().setPosition(kCommonCellAt);
  const auto common_layer = common_cell_->GetMtView().TextureLayout();
  common_layer->setTouchEnabled(true);
  common_layer->addTouchEventListener(
      [this](Widget&, TouchPhase phase, const Touch& touch) { OnTouchCommonCell(phase, touch); });
  for (int index = 1; index <= CELL_COUNT; ++index) {
    // Indices count from 1 and the array from 0: cell 3 lies in slot 2, two intervals past
    // BEGIN_ANGLE. The touch listener below keeps a reference to the cell, so a slot must not be
    // given a new cell while its listener lives.
    auto& cell = cell_list_[index - 1] =
        std::make_unique<MainuiSkillItem>(mt_layout_skill_, index, BEGIN_ANGLE + ANGLE_INTERVAL * (index - 1));
    const auto layer = cell->GetMtView().TextureLayout();
    layer->setTouchEnabled(true);
    layer->addTouchEventListener(
        [this, &cell = *cell](Widget&, TouchPhase phase, const Touch& touch) { OnTouchSkillCell(cell, phase, touch); });
  }
  UpdatePos();

  Bind(OtherEventType::INIT_SKILL_LIST, [this] { FlushSkillCd(); });
  // The skill data starts the cool-downs on this event as well.
  Bind(ObjectEventType::MAIN_ROLE_USE_SKILL, [this](int) { FlushSkillCd(); });
  Bind(SettingEventType::SKILL_BAR_CHANGE, [this] { OnSkillBarChange(); });
  Bind(OtherEventType::AREA_SKILL_ID_CHANGE, [this](int) { OnAreaSkillIdChange(); });
  Bind(KnapsackEventType::KNAPSACK_ITEM_USE, [this](int item_id, int result) { OnUseItemSuc(item_id, result); });
  // The bag is bound only once the game has started: at once if that has happened, otherwise on
  // the event.
  if (GAME_START_COMPLETE) {
    BindBag();
  } else {
    Bind(AppEventType::GAME_START_COMPLETE, [this] { BindBag(); });
  }
}

MainuiSkillBar::~MainuiSkillBar() = default;

void MainuiSkillBar::BindBag() {
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) { OnItemChange(notice); });
}

Vec2 MainuiSkillBar::CalcPosByAngle(float angle) {
  const double radians = angle * std::numbers::pi / 180;
  // Angles run counter-clockwise from the right, so 90 lies straight above CENTER and 180 to its
  // left.
  return {FloorTo2(CENTER.x + RADIUS * std::cos(radians)), FloorTo2(CENTER.y + RADIUS * std::sin(radians))};
}

void MainuiSkillBar::UpdatePos() {
  for (const auto& cell : cell_list_) {
    const float shown = Normalise(angle_ + cell->GetAngle());
    cell->GetMtView().setPosition(CalcPosByAngle(shown));
    // Exactly 0 is hidden and exactly 240 is shown; a cell turned to -30 becomes 330 and is
    // hidden.
    cell->GetMtView().setVisible(shown > 0 && shown <= kVisibleUpTo);
  }
}

UiNodeAnswer MainuiSkillBar::OnGetUiNode(std::string_view name) {
  constexpr std::string_view kPrefix = "skill_cell";
  if (!name.starts_with(kPrefix) || name.size() == kPrefix.size()) return {};
  const char digit = name[kPrefix.size()];
  if (digit < '0' || digit > '9') return {};
  // Digit 0 names the common button and the others a cell by its index, so "skill_cell3" answers
  // with slot 2.
  if (digit == '0') return {common_cell_->GetMtView().TextureLayout()};
  if (digit - '0' > CELL_COUNT) return {};
  return {cell_list_[digit - '1']->GetMtView().TextureLayout()};
}

// --- Touches

void MainuiSkillBar::OnTouchSkillCell(MainuiSkillItem& cell, TouchPhase phase, const Touch& touch) {
  if (phase == TouchPhase::Began) {
    if (touch_.touch_id) return;
    // Fields not named here return to their defaults, so a drag mark from the last touch does not
    // carry over.
    touch_ = {.touch_id = touch.getId(),
              .touch_began_point = touch.getLocation(),
              .began_pos = cell.GetMtView().getPosition(),
              .began_angle = angle_};
    cell.GetMtView().setScale(1.1f);
    return FireTouchSkill(cell, 1);
  }
  // Another finger ends its own press on this cell but leaves the tracked touch and the wheel
  // alone.
  if (touch_.touch_id != touch.getId()) return FireTouchSkill(cell, 2);
  switch (phase) {
    case TouchPhase::Moved: {
      const float start = Bearing(touch_.began_pos);
      // The finger's movement is added to the cell's starting place, so a touch off the cell's
      // middle does not make the wheel jump. From bearing 100 to 110 with a starting angle of 20,
      // the target is 30.
      const float now = Bearing(touch_.began_pos + (touch.getLocation() - touch_.touch_began_point));
      const float target = touch_.began_angle + (now - start);
      const float over = target - MAX_ANGLE;
      const float under = target - MIN_ANGLE;
      const float step = target - angle_;
      // Past the end the wheel resists: at MAX_ANGLE, with a target 10 beyond, one event moves it
      // 10 / 12, about 0.83 degrees. When the finger turns back, step changes sign and the wheel
      // follows directly.
      if (over > 0 && step > 0) {
        angle_ = std::min(angle_ + step / (1.2f * over), MAX_ANGLE + kOverRun);
      } else if (under < 0 && step < 0) {
        angle_ = std::max(angle_ + step / (1.2f * -under), MIN_ANGLE - kOverRun);
      } else {
        angle_ = target;
      }
      // Becoming a drag ends the press at once. The mark stays for the rest of the touch, so
      // bringing the wheel back does not make it a tap again.
      if (!touch_.is_touch_moved && std::abs(angle_ - touch_.began_angle) >= kDragDegrees) {
        touch_.is_touch_moved = true;
        cell.GetMtView().setScale(1);
        FireTouchSkill(cell, 2);
      }
      return UpdatePos();
    }
    case TouchPhase::Ended: {
      // A drag has already sent phase 2, so listeners can receive it twice for one touch.
      FireTouchSkill(cell, 2);
      const bool tapped = !touch_.is_touch_moved;
      // The touch is released before the click acts; is_touch_moved outlives the reset, but the
      // tap was decided above anyway.
      touch_.touch_id.reset();
      cell.GetMtView().setScale(1);
      AutoNormalSkillAngle();
      if (tapped) OnClickSkillCell(cell);
      return;
    }
    case TouchPhase::Canceled:
      touch_.touch_id.reset();
      FireTouchSkill(cell, 2);
      cell.GetMtView().setScale(1);
      return AutoNormalSkillAngle();
    case TouchPhase::Began: return;
  }
}

float MainuiSkillBar::GetSnapAngle(float angle) {
  // With an interval of 30, 50 leaves 20 and goes up to 60, while 45 goes down to 30. For -10 the
  // remainder is corrected to 20, which gives 0. The clamp also brings an overrun wheel back into
  // range.
  float rest = std::fmod(angle, ANGLE_INTERVAL);
  if (rest < 0) rest += ANGLE_INTERVAL;
  // Half a step goes down.
  return std::clamp(rest > ANGLE_INTERVAL / 2 ? angle + ANGLE_INTERVAL - rest : angle - rest, MIN_ANGLE, MAX_ANGLE);
}

void MainuiSkillBar::AutoNormalSkillAngle() {
  const float target = GetSnapAngle(angle_);
  normal_angle_ = target;
  if (target != angle_) {
    snap_runner_ = Runner::Instance().AddRunObj([this](double, double) { Update(); });
  } else {
    normal_angle_.reset();
  }
}

// A step a frame, whatever the frame's length.
void MainuiSkillBar::Update() {
  // A later release that finds the wheel already on a step clears the target while the runner is
  // still going; this stops it.
  if (!normal_angle_ || *normal_angle_ == angle_) {
    normal_angle_.reset();
    snap_runner_.Cancel();
    return;
  }
  const float target = *normal_angle_;
  const float step = angle_ < MIN_ANGLE || angle_ > MAX_ANGLE ? kSnapStepOutside : kSnapStep;
  if (angle_ < target) {
    // Stops exactly on the target, so the equality test below is sure to end the run: 5 degrees at
    // 1.8 a frame take three frames, the last one shorter.
    angle_ = std::min(angle_ + step, target);
  } else {
    angle_ = std::max(angle_ - step, target);
  }
  if (angle_ == target) {
    normal_angle_.reset();
    snap_runner_.Cancel();
  }
  UpdatePos();
}

void MainuiSkillBar::OnTouchCommonCell(TouchPhase phase, const Touch& touch) {
  if (phase == TouchPhase::Began) {
    if (touch_.touch_id) return;
    touch_ = {.touch_id = touch.getId(), .touch_began_point = touch.getLocation()};
    return common_cell_->PlayInsideEffect();
  }
  if (touch_.touch_id != touch.getId()) return;
  const float dy = touch.getLocation().y - touch_.touch_began_point.y;
  if (phase == TouchPhase::Moved) {
    // Set once and kept, so a finger that slides 40 and returns is no tap.
    if (std::abs(dy) >= kSwipePixels) touch_.is_touch_moved = true;
    return;
  }
  touch_.touch_id.reset();
  common_cell_->StopInsideEffect();
  if (phase == TouchPhase::Ended && !touch_.is_touch_moved) OnClickCommonCell();
  common_cell_->GetMtView().setScale(1);
  // The net distance at the end chooses the swipe: 50 selects among roles, -50 among monsters.
  if (dy > kSwipePixels) {
    OnClickCommonUp();
  } else if (dy < -kSwipePixels) {
    OnClickCommonDown();
  }
}

// --- Taps

void MainuiSkillBar::OnClickSkillCell(MainuiSkillItem& cell) {
  cell.OnClick();
  const auto& data = cell.GetData();
  if (!data) return;
  if (!data->IsItem()) {
    if (OnUseSkill(data->id)) Fire(MainUIEventType::SKILL_CAST_BY_HAND);
    return;
  }
  // The cell knows the item's id, but the use is sent with the series of one found in the bag;
  // with none left nothing is sent.
  if (const ItemRef item = BagData::Instance().GetOneItem(data->id)) BagCtrl::Instance().SendUseItem(item->series);
}

// True means that the skill was cast or, for an area skill, armed; only then does the tap count as
// a cast by hand.
bool MainuiSkillBar::OnUseSkill(int skill_id) {
  if (!HudSkills::Has(skill_id)) return false;
  const std::optional<SKILL_SPELL_TYPE> spell = HudSkills::SpellType(skill_id);
  if (!spell) return false;
  const bool is_area = spell == SKILL_SPELL_TYPE::AREA;
  // A second tap puts an armed area skill down again. It comes before the check, so a skill that
  // could not be cast now can still be put down.
  if (is_area && MainuiData::GetAreaSkillId() == skill_id) {
    MainuiData::SetAreaSkillId(0);
    return false;
  }
  const HudSkills::CastCheck check = HudSkills::Check(skill_id);
  // Message and permission are separate: a cast that is allowed may still show a text.
  if (!check.message.empty()) SysMsgCtrl::FloatingTopRightText(check.message);
  if (!check.allowed) return false;
  if (is_area) {
    // Nothing is cast yet. The range goes in before the id, so that it already fits when the skill
    // becomes the armed one.
    MainuiData::SetAreaSkillRange(check.distance);
    MainuiData::SetAreaSkillId(skill_id);
    return true;
  }
  SceneObj* target = nullptr;
  // Skills of type SELF or NONE go out with a null target; the rest need one, and PickTarget has
  // told the player why if it is missing.
  if (spell != SKILL_SPELL_TYPE::SELF && spell != SKILL_SPELL_TYPE::NONE) {
    target = PickTarget();
    if (!target) return false;
  }
  AutoPlay::Cast(skill_id, target);
  return true;
}

void MainuiSkillBar::OnClickCommonCell() {
  common_cell_->PlayExteriorEffect();
  SceneObj* target = PickTarget();
  // PickTarget runs before the cool-down test, so a tap without a target gets its message even
  // during the cool-down.
  if (!target || MainuiSkillCommonItem::IsInCD()) return;
  common_cell_->OnClick();
  DoCommonAttack(*target);
}

void MainuiSkillBar::DoCommonAttack(SceneObj& target) {
  const auto ready = [](int skill_id) { return AutoPlay::CanCast(skill_id); };
  // Stays -1 when nothing is ready, and then nothing is cast. Since 0 is a real skill, the test at
  // the end is >= 0. The first profession falls back to 0 without asking whether it is ready,
  // while the second uses 14 only when it is also the armed area skill.
  int skill_id = -1;
  switch (BaseProf(RoleData::Instance().GetProf())) {
    case GameEnum::ROLE_PROF_1: skill_id = ready(3) ? 3 : 0; break;
    case GameEnum::ROLE_PROF_2:
      if (ready(14) && MainuiData::GetAreaSkillId() == 14) {
        skill_id = 14;
      } else if (ready(12)) {
        skill_id = 12;
      }
      break;
    default:
      if (ready(22)) skill_id = 22;
      break;
  }
  if (skill_id >= 0) AutoPlay::Cast(skill_id, &target);
}

void MainuiSkillBar::OnClickCommonUp() {
  common_cell_->PlayUpEffect();
  // Takes living roles of either side; the effect on the ground shows that none was found.
  if (!SelectObj(SceneObjType::Role, SelectType::Alive)) {
    Scene::Instance().GetMainRole().PlaySelectAreaEffect(ResPath::GetPainting("select_area_yellow"));
  }
}

void MainuiSkillBar::OnClickCommonDown() {
  common_cell_->PlayDownEffect();
  if (!SelectObj(SceneObjType::Monster, SelectType::Enemy)) {
    Scene::Instance().GetMainRole().PlaySelectAreaEffect(ResPath::GetPainting("select_area_red"));
  }
}

// Repeated calls step outwards through the candidates, with a separate memory for each type. With
// A, B and C at distances 2, 5 and 9, four calls pick A, B, C and A again.
SceneObj* MainuiSkillBar::SelectObj(SceneObjType type, SelectType select_type) {
  Scene& scene = Scene::Instance();
  const Tile me = scene.GetMainRole().GetLogicPos();
  std::vector<std::pair<int64_t, SceneObj*>> kept;
  for (SceneObj* obj : scene.GetObjListByType(type)) {
    bool passes = false;
    switch (select_type) {
      case SelectType::Friend: passes = scene.IsFriend(obj); break;
      case SelectType::Enemy: passes = static_cast<bool>(scene.IsEnemy(obj)); break;
      case SelectType::Alive: {
        const auto* character = dynamic_cast<const Character*>(obj);
        passes = !character || !character->IsRealDead();
        break;
      }
    }
    if (passes) kept.emplace_back(GameMath::GetSquaredDistance(me, obj->GetLogicPos()), obj);
  }
  if (kept.empty()) return nullptr;
  // Squared distances order the same as real ones, and the stable sort keeps the scene's order
  // among equals.
  std::ranges::stable_sort(kept, {}, &std::pair<int64_t, SceneObj*>::first);
  std::set<ObjId>& visited = select_obj_group_list_[type];
  const auto fresh =
      std::ranges::find_if(kept, [&](const auto& entry) { return !visited.contains(entry.second->GetObjId()); });
  SceneObj* picked = kept.front().second;
  if (fresh != kept.end()) {
    picked = fresh->second;
  } else {
    // All candidates have been visited, so a new round starts with the nearest, which is then the
    // one id remembered.
    visited.clear();
  }
  visited.insert(picked->GetObjId());
  Fire(ObjectEventType::BE_SELECT, *picked, SelectSource::Select);
  return picked;
}

// --- Keeping the cells up to date

void MainuiSkillBar::FlushSkillCd() {
  MainuiSkillCommonItem::SetCDTime(HudSkills::GlobalCoolDown());
  for (const auto& cell : cell_list_) {
    // Item cells are passed over, as their cool-down comes from OnUseItemSuc.
    if (cell->HoldsSkill()) cell->SetCDTime(HudSkills::CoolDown(cell->GetData()->id));
  }
}

void MainuiSkillBar::OnSkillBarChange() {
  for (const auto& cell : cell_list_) {
    cell->SetData(HudSkills::OnButton(cell->GetIndex()));
    // Wipes the time left by the cell's former content; FlushSkillCd below then restores it for
    // skills, and must come after SetData because it reads the new data.
    cell->ClearCDTime();
  }
  common_cell_->SetData(HudSkills::NormalAttack());
  FlushSkillCd();
  MainuiData::SetAreaSkillId(0);
}

void MainuiSkillBar::OnAreaSkillIdChange() {
  for (const auto& cell : cell_list_) {
    if (!cell->GetData()) continue;
    if (cell->HoldsSkill() && HudSkills::IsFirewall(cell->GetData()->id)) {
      cell->SetData(cell->GetData());
    } else {
      cell->RemoveIconEffect();
    }
  }
}

// Any answer starts the group's cool-down, whether the use succeeded or not.
void MainuiSkillBar::OnUseItemSuc(int item_id, int /*result*/) {
  const int group = ItemData::GetItemConfig(item_id).colGroup;
  // Group 0 shares no cool-down, so the use affects no cell.
  if (group == 0) return;
  for (const auto& cell : cell_list_) {
    if (!cell->HoldsItem()) continue;
    const ItemConfig& config = ItemData::GetItemConfig(cell->GetData()->id);
    // Each cell of the group takes the length from its own item, in milliseconds: a cdTime of 5000
    // ends 5 seconds from now.
    if (config.colGroup == group) cell->SetCDTime(NOW_TIME + config.cdTime / 1000.0);
  }
}

// A whole list, as a login brings after the bar's own record, may change any count.
void MainuiSkillBar::OnItemChange(const BagNotice& notice) {
  for (const auto& cell : cell_list_) {
    if (cell->HoldsItem() && notice.MayAffect(cell->GetData()->id)) cell->FlushByItemId(cell->GetData()->id);
  }
}

}  // namespace tavo
