/*
 * Decides whether this player may dig one corpse, draws the awards over it and runs the timed dig.
 * Flush is the gate: the first time the corpse qualifies it builds the layout, and Excavate
 * refuses to start until that layout exists. A running dig ends when the bar fills, which sends
 * the request, or when the role steps away, which cancels it. The step subscription outlives a
 * full bar, so the first step afterwards still clears the digging state held by DiamondPetCtrl.
 */
#include "game/diamond_pet/excavate_boss_view.h"

#include "base/log.h"
#include "core/figure_types.h"
#include "core/render_unit.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/res_path.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/draw_obj.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "game/widgets/cell_list.h"
#include "gameui/layout_generator.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr Size kPanelSize{676, 443};
constexpr Vec2 kPanelOffset{15, 380};
constexpr Vec2 kCorpseEffectOffset{-13, 50};
constexpr int kBarTailEffect = 2144;
constexpr float kBarTailOffset = -20;
constexpr Size kBarBgSize{330, 24};
constexpr Size kBarSize{320, 14};
constexpr Vec2 kBarInset{3, 5};
// Below and near the screen's centre.
constexpr float kBarBelowCentre = 150;
constexpr float kDigEffectBelowCentre = 40;

}  // namespace

// The awards over a corpse are only shown: a tap on one opens nothing.
class ExcavateAwardCell : public ActBaseCell {
 public:
  ExcavateAwardCell() { SetIsShowTips(false); }
};

ExcavateBossView::ExcavateBossView(ObjId obj_id) : obj_id_(obj_id) {
  // The event arrives for other objects too, hence the id test. Only a change that makes this
  // player the owner leads to a redraw here.
  Bind(ObjectEventType::OBJ_ASCRIPTION_CHANGE, [this](SceneObj& obj, int64_t) {
    const auto* boss = dynamic_cast<Monster*>(&obj);
    if (obj.GetObjId() == obj_id_ && boss && boss->GetVo().ascription == RoleData::Instance().GetRoleName()) Flush();
  });
}

ExcavateBossView::~ExcavateBossView() {
  // The step subscription goes first, so no step can call OnMoved while the bar and its nodes are
  // being taken apart.
  moved_ = {};
  awards_.reset();
  bar_.reset();
  // These nodes hang on the render unit's UI, not on the corpse, so they must be taken off by
  // hand. They are null before the first dig, and both bar nodes are null again after a completed
  // one.
  for (const NodePtr& node : {NodePtr(bar_view_), NodePtr(bar_bg_), NodePtr(dig_effect_)}) {
    if (node) node->removeFromParent();
  }
  // Also after a dig whose request is out: the step that would have shown the mark again no longer comes.
  Listener::Fire(OtherEventType::SETTING_GUAJI_TYPE_SHOW, true);
  Announce(false);
}

// The corpse is looked up by id at each use and its pointer is never kept, because it can leave
// the scene between two calls. The result is null without a scene, or when the id belongs to
// something other than a monster.
Monster* ExcavateBossView::FindCorpse() const {
  return Scene::Find() ? dynamic_cast<Monster*>(Scene::Instance().GetObjectByObjId(obj_id_)) : nullptr;
}

bool ExcavateBossView::IsShown() const { return parent_ && parent_->isVisible(); }

double ExcavateBossView::GetDigPercent() const { return bar_ ? bar_->GetCurPercent() : 0; }

void ExcavateBossView::SetVisible(bool visible) {
  if (parent_) parent_->setVisible(visible);
}

// A corpse is offered while it stands announced on the HUD; one that hides withdraws itself, so that nobody walks to
// it for nothing.
void ExcavateBossView::Announce(bool shown) {
  // Listeners get one "add" and one "delete" in turn, however often Flush runs. A corpse that was
  // never announced sends no "delete" either.
  if (shown == announced_) return;
  announced_ = shown;
  Listener::Fire(OtherEventType::EXCAVATE_BOSS, obj_id_, std::string(shown ? "add" : "delete"));
}

void ExcavateBossView::Flush() {
  Monster* corpse = FindCorpse();
  if (!corpse) return Log("怪物不存在");
  const std::string& owner = corpse->GetVo().ascription;
  const std::string& me = RoleData::Instance().GetRoleName();
  const DiamondPetsTable::Level* row = DiamondPetData::CurrentLevel();
  const int limit = row ? row->limit : 0;
  // Without a level row the limit is 0, which refuses even a count of 0. With a limit of 3, a
  // count of 2 passes and 3 refuses. Getting past this test also means that row is not null, which
  // the award loop below relies on.
  if (limit <= DiamondPetData::GetDiamondPetData().excavate_times || me != owner) {
    SetVisible(false);
    Announce(false);
    corpse->ForbidExcavation();
    return;
  }
  if (!parent_) Build(*corpse);
  SetVisible(true);
  Announce(true);

  LayerAnim look;
  look.anim = ResPath::GetEffectUiAnimPath(kCorpseEffect);
  look.frame_time = FrameTime::Effect;
  look.position = kCorpseEffectOffset;
  corpse->GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, look);

  std::vector<Award> shown;
  // Entries without a show_type are left out of the display only; the table itself is untouched.
  for (const auto& award : row->rateAwards) {
    if (award.show_type) shown.push_back(award.award);
  }
  awards_->SetAwards(shown);
}

// Runs once per view, and later flushes only refill the cells. The award list is made even when
// the layout record or its "ph_cells" is missing, because Flush uses awards_ without a null test.
void ExcavateBossView::Build(Monster& corpse) {
  parent_ = XUI::CreateLayout({}, kPanelSize);
  parent_->setAnchorPoint({0.5f, 0.5f});
  corpse.GetModel().AttachNode(parent_, kPanelOffset, GRQ_SCENE_OBJ, InnerLayerType::ExcavateBoss);
  if (const LayoutPtr record = LoadLayout("diamond_pet_ui_cfg", 3)) XUI::GeneratorUI(record, parent_, 0, names_);
  awards_ = std::make_unique<CellList<ExcavateAwardCell>>();
  if (names_.FindPh("ph_cells")) awards_->Create(names_.Ph("ph_cells"), {.interval = 25, .center = true});
}

void ExcavateBossView::Excavate() {
  Monster* corpse = FindCorpse();
  if (!parent_ || !corpse || DiamondPetCtrl::HasBeenExcavated(obj_id_)) return;
  DiamondPetCtrl::SetExcavatState(true);
  digging_ = true;
  // The matching true comes from OnMoved or the destructor, not from the filling of the bar.
  Listener::Fire(OtherEventType::SETTING_GUAJI_TYPE_SHOW, false);

  RenderUnit& stage = HandleRenderUnit();
  const Vec2 centre{stage.GetWidth() / 2, stage.GetHeight() / 2};
  // The effect is made once and kept. StopDig stops its actions as well as hiding it, so a later
  // dig has to set the animation again and not just show the node.
  if (!dig_effect_) {
    dig_effect_ = RenderUnit::CreateEffect(kDigEffect, nullptr, {.position = centre - Vec2{0, kDigEffectBelowCentre}});
    stage.AddUi(dig_effect_, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  } else {
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(kDigEffect);
    dig_effect_->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    dig_effect_->setVisible(true);
  }

  if (!bar_) {
    const Vec2 at = centre - Vec2{0, kBarBelowCentre};
    bar_bg_ = XUI::CreateImageViewScale9(at, kBarBgSize, ResPath::GetCommon("prog_125"), {8, 9, 12, 5});
    bar_bg_->setName("excavate_bar_bg");
    stage.AddUi(bar_bg_, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
    // The shift is 330 / 2 − 3 − 320 / 2 = 2 to the left, which puts the bar's left edge 3 inside
    // the background's when both are placed by their centres.
    bar_view_ = XUI::CreateLoadingBar(at - Vec2{kBarBgSize.width / 2 - kBarInset.x - kBarSize.width / 2, 0},
                                      ResPath::GetCommon("prog_125_progress"), {}, kBarSize, {6, 6, 5, 2});
    bar_view_->setName("excavate_bar");
    stage.AddUi(bar_view_, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT + 1);
    bar_ = std::make_unique<ProgressBar>();
    bar_->SetView(bar_view_);
    bar_->SetTailEffect(kBarTailEffect, {.hide_when_idle = true});
    bar_->SetEffectOffsetX(kBarTailOffset);
    bar_->SetTotalTime(kDigSeconds);
    bar_->SetPercent(0, false);
    bar_->SetCompleteCallback([this] { OnBarComplete(); });
  } else {
    // A cancelled dig leaves its bar hidden for reuse, so it only needs showing and setting back
    // to 0.
    bar_bg_->setVisible(true);
    bar_view_->setVisible(true);
    bar_->SetPercent(0, false);
  }
  // The bar is the dig's clock: it runs to 100 over kDigSeconds, and its completion callback sends
  // the request.
  bar_->SetPercent(100);

  // A walk that ends here starts the dig as its last step begins: the step to where the role is bound is no move.
  dig_tile_ = Scene::Instance().GetMainRole().GetServerPos();
  // The subscription is still there if the last dig completed and the role has not stepped since.
  // It is then reused, and compares against the tile just stored.
  if (!moved_) {
    moved_ = GlobalEventSystem().Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int x, int y) {
      if (Tile{x, y} != dig_tile_) OnMoved();
    });
  }
}

// Any step of the role cancels a dig, and after one it ends the wait for the server's count.
void ExcavateBossView::OnMoved() {
  moved_ = {};
  StopDig();
  if (bar_) {
    bar_->RemoveCountDown();
    bar_->SetPercent(0, false);
    bar_bg_->setVisible(false);
    bar_view_->setVisible(false);
  }
  // DiamondPetCtrl holds one digging state for all corpses. It is reset only if it names this
  // corpse or none, so a step seen here does not end the dig of another.
  if (DiamondPetCtrl::GetObjId() == obj_id_ || DiamondPetCtrl::GetObjId() == 0) {
    DiamondPetCtrl::SetObjId(0);
    DiamondPetCtrl::SetExcavatState(false);
  }
  Listener::Fire(OtherEventType::SETTING_GUAJI_TYPE_SHOW, true);
}

void ExcavateBossView::StopDig() {
  digging_ = false;
  if (dig_effect_) {
    dig_effect_->stopAllActions();
    dig_effect_->setVisible(false);
  }
}

void ExcavateBossView::OnBarComplete() {
  StopDig();
  // A bar that stops short of 100 asks for nothing, though the digging flag and the effect are
  // already cleared by then.
  if (!bar_ || bar_->GetCurPercent() < 100) return;
  DiamondPetCtrl::SendExcavateMonsterCorpseReq(obj_id_);
  bar_view_->removeFromParent();
  bar_bg_->removeFromParent();
  bar_view_ = nullptr;
  bar_bg_ = nullptr;
  bar_.reset();  // a later dig makes a new one
}

}  // namespace tavo
