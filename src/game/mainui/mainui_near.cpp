/*
 * Shows a panel of roles taken from the scene and turns a tap on a row into a selection. Rows
 * carry ids rather than pointers, so each use looks the role up again and copes with one that has
 * left. NearOpen toggles the panel, refills it and binds the events if none are bound; Close hides
 * it and drops the events and any waiting refresh. Arrivals and departures share a short timer,
 * while the other triggers refill the list at once. A tap fires BE_SELECT, and the listener for
 * that same event redraws the marks on the rows.
 */
#include "game/mainui/mainui_near.h"

#include <algorithm>

#include "base/timer_quest.h"
#include "engine/widgets/x_check_box.h"
#include "engine/widgets/x_list_view.h"
#include "game/common/auto_play.h"
#include "game/common/events/object_event_type.h"
#include "game/common/hud_battles.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_strings.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/role.h"
#include "game/scene/scene.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr Size kRowSize = {235, 50};
constexpr int kMaxLines = 3;
// Arrivals and departures within this delay are answered by one rebuild of the list.
constexpr double kRefreshDelay = 0.1;

}  // namespace

void MainuiNearItem::CreateChildCallBack() {
  const auto view = GetView();
  view->setContentSize(kRowSize);
  view->addChild(
      XUI::CreateImageViewScale9(kRowSize.Center(), kRowSize, ResPath::GetCommon("btn_108_select"), {15, 15, 25, 25}));
  AddName("rich_near", view->addChild(XUI::CreateRichText(kRowSize.Center(), {kRowSize.width, 40})));
  XUI::RichTextSetCenter(Get<XRichText>("rich_near"));
  AddName("img_near_select",
          view->addChild(XUI::CreateImageViewScale9(kRowSize.Center(), kRowSize, ResPath::GetCommon("img9_120")), 999));
  SetShown("img_near_select", false);
}

void MainuiNearItem::OnFlush(const NearRoleRow& row) {
  // The named nodes used below are made in CreateChildCallBack, so the children must exist before
  // the first lookup.
  CreateChild();
  const auto rich = Get<XRichText>("rich_near");
  // Cleared before the role is looked up, so that a row whose role has left shows no stale name.
  rich->removeAllElements();
  const auto* role = Scene::Instance().FindObj<Role>(row.obj_id);
  if (!role) return;
  int lines = 0;
  for (const BoardEntry& entry : Scene::Instance().GetSceneLogic().GetRoleNameBoardText(role->GetVo()).entries) {
    const auto* text = std::get_if<BoardText>(&entry);
    // Counts kept texts only, so empty ones take no place and add no space: "A", "", "B" reads "A
    // B".
    if (!text || text->text.empty() || lines == kMaxLines) continue;
    RichTextUtil::AddText(rich, (lines > 0 ? " " : "") + text->text, 22, text->color);
    ++lines;
  }
  rich->refreshView();
  UpdateSelectEffect();
}

void MainuiNearItem::UpdateSelectEffect(std::optional<bool> flag) {
  // Without a flag the mark follows the role's own selected state; a missing row or role counts as
  // not selected.
  if (!flag) {
    const auto* role = GetData() ? Scene::Instance().FindObj<Role>(GetData()->obj_id) : nullptr;
    flag = role && role->IsSelect();
  }
  SetShown("img_near_select", *flag);
}

MainuiNear::MainuiNear(MainuiView& view) : main_view_(view) {}

MainuiNear::~MainuiNear() = default;

// Hiding through here keeps the listeners, and the check for an empty list stops the next opening
// from binding them twice. The refill does nothing when this call has just hidden the panel.
void MainuiNear::NearOpen() {
  if (!view_) {
    Build();
  } else {
    view_->setVisible(!view_->isVisible());
  }
  UpdateNearList();
  if (listeners_.empty()) Listen();
}

void MainuiNear::Build() {
  const MainuiMultiLayout& root = main_view_.GetRootLayout();
  const Size screen = root.getContentSize();
  view_ = XUI::CreateLayout({}, PANEL_SIZE);
  view_->setAnchorPoint(XUI::RIGHT_TOP);
  // The anchor is the top right corner: on a 1024 by 768 screen it stands at (784, 528), and the
  // panel spans 504 to 784 across.
  view_->setPosition({screen.width - 240, screen.height - 240});
  AddName("layout_near", view_.get());
  root.EffectLayout()->addChild(view_.get(), 100);
  view_->setTouchEnabled(true);
  view_->addTouchEventListener([this](Widget&, TouchPhase phase, const Touch& touch) { OnDrag(phase, touch); });
  view_->addChild(
      XUI::CreateImageViewScale9(PANEL_SIZE.Center(), PANEL_SIZE, ResPath::GetCommon("img9_121"), {27, 28, 6, 6}));
  auto close = XUI::CreateButton({255, 325}, ResPath::GetCommon("btn_close_2"));
  AddName("btn_near_close", view_->addChild(close, 10));
  XUI::AddClickEventListener(close, [this] { Close(); });
  check_only_atk_ = view_->addChild(XUI::CreateCheckBox(
      {60, 32}, {.box = ResPath::GetCommon("part_104"), .mark = ResPath::GetCommon("bg_checkbox_hook")}));
  AddName("check_only_atk", check_only_atk_.get());
  // Must be set before the first UpdateNearList, which reads it to choose the filter.
  check_only_atk_->setSelected(true);
  XUI::AddClickEventListener(check_only_atk_.get(), [this] { UpdateNearList(); });
  view_->addChild(XUI::CreateText({140, 315}, {200, 25}, TextHAlignment::Center, Language::Mainui::NearPlayer, 25,
                                  COLOR3B::OLIVE, TextVAlignment::Center));
  view_->addChild(XUI::CreateText({190, 32}, {200, 25}, TextHAlignment::Left, Language::Mainui::NearOnlyAttack, 25,
                                  COLOR3B::OLIVE, TextVAlignment::Center));
  list_view_.Create({.x = 140, .y = 175, .w = 240, .h = 210, .parent = view_.get()}, {.margin = 2});
  list_view_.GetView()->setName("near_list");
  list_view_.SetSelectCallBack([this](MainuiNearItem& row) {
    if (row.GetData()) OnSelectItemHandler(*row.GetData());
  });
}

void MainuiNear::Listen() {
  listeners_.push_back(Bind(ObjectEventType::BE_SELECT, [this](SceneObj&, SelectSource) {
    for (MainuiNearItem* row : list_view_.GetAllItems()) row->UpdateSelectEffect();
  }));
  const auto later = [this](SceneObj& obj) {
    // While a refresh is waiting, further arrivals and departures add nothing: twenty roles
    // appearing together cause one rebuild.
    if (obj.GetType() != SceneObjType::Role || update_near_timer_) return;
    update_near_timer_ = TimerQuest::Instance().AddDelayTimer(
        [this] {
          // Empties the handle first, since the test above takes a set handle for a refresh still
          // waiting.
          update_near_timer_.Cancel();
          UpdateNearList();
        },
        kRefreshDelay);
  };
  listeners_.push_back(Bind(ObjectEventType::OBJ_CREATE, later));
  listeners_.push_back(Bind(ObjectEventType::OBJ_DELETE, later));
  listeners_.push_back(
      AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_PK_MODE), [this] { UpdateNearList(); }));
  // The cross arena's standings change who stands on which side.
  listeners_.push_back(Bind(HudBattles::STANDINGS_CHANGE, [this] { UpdateNearList(); }));
}

void MainuiNear::Close() {
  if (view_) view_->setVisible(false);
  for (HandleRef& listener : listeners_) listener.Cancel();
  listeners_.clear();
  update_near_timer_.Cancel();
}

void MainuiNear::UpdateNearList() {
  // A hidden panel is not refilled; NearOpen brings it up to date when it is shown again.
  if (!IsShown()) return;
  Scene& scene = Scene::Instance();
  std::vector<NearRoleRow> rows;
  for (Role* role : scene.GetRoleList()) {
    if (role->GetVo().is_shadow == 1) continue;
    if (check_only_atk_->isSelected() && !scene.IsEnemy(role)) continue;
    rows.push_back({.obj_id = role->GetObjId(), .role_id = role->GetVo().role_id});
  }
  list_view_.SetDataList(std::move(rows));
}

void MainuiNear::OnSelectItemHandler(const NearRoleRow& row) {
  // The role may have left since the list was filled, so the id is resolved again and a failed
  // lookup ends the tap.
  SceneObj* obj = Scene::Instance().GetObjectByObjId(row.obj_id);
  if (!obj || !obj->IsRole()) return;
  Scene::Instance().GetMainRole().StopMove();
  AutoPlay::SetMode(GuajiType::Auto);
  Fire(ObjectEventType::BE_SELECT, *obj, SelectSource::Near);
}

// The grabbed point stays under the finger, and the panel on the screen.
void MainuiNear::OnDrag(TouchPhase phase, const Touch& touch) {
  const Node* parent = view_->getParent();
  if (!parent) return;
  // The grabbed point is kept in the panel's own coordinates for the whole drag.
  if (phase == TouchPhase::Began) drag_start_ = view_->convertToNodeSpace(touch.getLocation());
  const Size screen = main_view_.GetRootLayout().getContentSize();
  const Vec2 finger = parent->convertToNodeSpace(touch.getLocation());
  // Goes from the finger to the anchored corner: a grab at (100, 300) in the 280 by 350 panel puts
  // the corner 180 right of the finger and 50 above it. The clamp needs a screen at least as large
  // as the panel.
  const Vec2 corner = finger + Vec2(PANEL_SIZE.width - drag_start_.x, PANEL_SIZE.height - drag_start_.y);
  view_->setPosition(
      {std::clamp(corner.x, PANEL_SIZE.width, screen.width), std::clamp(corner.y, PANEL_SIZE.height, screen.height)});
}

}  // namespace tavo
