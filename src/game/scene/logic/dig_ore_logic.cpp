/*
 * Fills the mining scene with an object for each slot of the mining table and keeps its look in
 * step with its record. Entering builds the records from the table and from what HudDig knows is
 * taken; leaving clears the objects and the map from slot numbers to object ids. An object owns a
 * panel that draws the same record, and UpdateShow is where a changed record reaches the panel,
 * the sparkle and the miner. The panels listen for the end of the main role's walk, which is how
 * arriving on a free slot opens the dig dialog.
 */
#include "game/scene/logic/dig_ore_logic.h"

#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "core/figure_types.h"
#include "core/render_unit.h"
#include "game/common/auto_play.h"
#include "game/common/events/object_event_type.h"
#include "game/common/hud_dig.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "game/scene/draw_obj.h"
#include "game/scene/figure_parts.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/base_render.h"
#include "manager/config_manager.h"
#include "protocolcommon/role_enums.h"

namespace tavo {

namespace {

bool StandsOn(const DigOreShowVo& slot) {
  return Scene::Instance().GetMainRole().GetLogicPos() == Tile{slot.pos_x, slot.pos_y};
}

// The role that stands on a free slot is offered the dig there.
void OfferDig(const DigOreShowVo& slot) {
  // An empty name marks a free slot. Each panel hears the same end of a walk, so the tile test is
  // what lets only the slot under the role answer.
  if (!slot.role_name.empty() || !StandsOn(slot)) return;
  // While a reward waits the slot is remembered, and its hiring dialog follows the claim.
  if (HudDig::RewardWaits()) {
    HudDig::Choose(slot);
    // When no reward dialog opens, control falls through and the hiring dialog comes at once.
    if (HudDig::OpenReward()) return;
  }
  HudDig::OpenAccount(slot);
}

}  // namespace

// The panel over a slot: who digs there and for how long, and the button that robs them.
class DigOreShowRender : public Render<DigOreShowVo> {
  void CreateChildCallBack() override {
    Bind(ObjectEventType::MAIN_ROLE_MOVE_END, [this] { OnMoveEnd(); });
    OnClick("btn_get", [this] { HudDig::OpenRob(GetData().value()); });
  }

  void OnFlush(const DigOreShowVo& slot) override {
    // These widgets show only on somebody else's slot: a free one has nobody to rob, and neither
    // has the player's own.
    const bool is_anothers = !slot.role_name.empty() && slot.role_name != RoleData::Instance().GetRoleName();
    for (const char* name : {"btn_get", "img_lbl_1", "lbl_time_tip"}) SetShown(name, is_anothers);
    SetText("role_name", slot.role_name.empty() ? "空闲矿位" : slot.role_name);
    // The timer has to exist before Tick is called. A freed slot has a start time of 0, so its end
    // is long past and that first Tick cancels the timer just made.
    resume_timer_ = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
    Tick();
  }

  void Tick() {
    // With a start at 1000, a finTimes of 600 and a server time of 1540, 60 seconds are left. At
    // 1600 nothing is left, so the timer stops and the label is no longer rewritten.
    const double left = GetData()->start_dig_time + Config(MiningActConfig).finTimes - TimeCtrl::GetServerTime();
    left > 0 ? SetText("lbl_time_tip", TimeUtil::FormatSecond(left)) : resume_timer_.Cancel();
  }

  void OnMoveEnd() const { OfferDig(GetData().value()); }

  Handle resume_timer_;
};

DigOreShow::DigOreShow(std::shared_ptr<DigOreShowVo> vo) : SceneObj(SceneObjType::DirOreObj, std::move(vo)) {}

DigOreShow::~DigOreShow() = default;

void DigOreShow::CreateBoard() {
  const LayoutPtr layer = LoadLayout("scene_obj_ui", 1);
  show_ = std::make_unique<DigOreShowRender>();
  show_->SetUiConfig(layer && !layer->children.empty() ? layer->children.front() : nullptr);
  show_->SetData(GetVo());
  show_->SetAnchorPoint({0.5, 0});
  GetModel().AttachNode(show_->GetView(), Vec2(), GRQ_SCENE_OBJ, InnerLayerType::Name);
}

void DigOreShow::InitAnimation() {
  act_eff_ = RenderUnit::CreateEffect(135);
  act_eff_->setScale(0.8f);
  GetModel().AttachNode(act_eff_, Vec2(), GRQ_SCENE_OBJ, InnerLayerType::Select);
}

// The null pointer left here also makes a later UpdateShow return at once.
void DigOreShow::OnRemove() { show_.reset(); }

// The empty name is what frees the slot. During a duel the record is still cleared, but the look
// stays until a later UpdateShow.
void DigOreShow::InitVo() {
  DigOreShowVo& slot = GetVo();
  slot.quality = 0;
  slot.start_dig_time = 0;
  slot.role_name.clear();
  slot.gilde_name.clear();
  UpdateShow();
}

void DigOreShow::UpdateShow() {
  // Returning before is_dug_ changes keeps the switch from free to dug for a later call, which
  // then still brings out the miner.
  if (HudDig::DuelOn() || !show_) return;
  show_->SetData(GetVo());
  const bool was_dug = std::exchange(is_dug_, !GetVo().role_name.empty());
  if (is_dug_ && !was_dug) ShowMiner();
  act_eff_->setVisible(!is_dug_);
  // Both sprites are null until the slot has first been dug.
  for (const auto& sprite : {body_, wuqi_}) {
    if (sprite) sprite->setVisible(is_dug_);
  }
}

void DigOreShow::ShowMiner() {
  const MiningTable& mining = Config(MiningActConfig);
  const MiningTable::MinerLook* miner = FindIn(mining.ClientResCfg, GetVo().quality);
  // Slots count from 1 and the table from 0, so slot 3 reads entry 2.
  const MiningTable::Slot* slot = FindAt(mining.miningPos, GetVo().slot - 1);
  if (!miner || !slot) return;

  // The miner is a figure on the tile, in the layers of a role's body and weapon: the labels' layer above would lift
  // him off the ground with the panel whenever another name stood in the panel's way.
  const auto hack = [this](std::shared_ptr<AnimateSprite>& sprite, int layer, const ResPath::Anim& anim) {
    // The sprites are made once and kept, hidden while the slot is free. The layer therefore
    // matters on the first call only; later ones just change the animation.
    if (!sprite) {
      sprite = AnimateSprite::create();
      sprite->setScale(1.1f);
      GetModel().AttachNode(sprite, Vec2(), GRQ_SCENE_OBJ, layer);
    }
    sprite->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  };
  const int sex = HudDig::DiggerSex(GetVo().slot);
  hack(body_, InnerLayerType::Main, ResPath::GetRoleAnimPath(miner->res_id + sex, "atk1", slot->dir_num));
  const int wuqi_layer = GetWuqiLayer(GameEnum::ROLE_PROF_1, "atk1", slot->dir_num);
  hack(wuqi_, wuqi_layer, ResPath::GetWuqiAnimPath(miner->wuqi_res_id, "atk1", slot->dir_num));
}

void DigOreShow::GoDig() {
  // A role that stands there already takes no step, and so never ends a walk.
  if (StandsOn(GetVo())) return OfferDig(GetVo());
  AutoPlay::MoveToObj(*this, 0, 0);
}

bool DigOreShow::IsClick(Vec2 world_point) const {
  // A square of 60 by 60 around the object's position, edges included: an offset of (30, -12) hits
  // and (31, 0) misses.
  const Vec2 offset = world_point - GetRealPos();
  return std::abs(offset.x) <= 30 && std::abs(offset.y) <= 30;
}

void BaseDigOreLogic::Enter(int old_scene_type, int new_scene_type) {
  BaseSceneLogic::Enter(old_scene_type, new_scene_type);
  int number = 0;
  for (const MiningTable::Slot& slot : Config(MiningActConfig).miningPos) {
    const DigOreShowVo* taken = HudDig::Taken(++number);
    // The object gets its own copy of the taken record. Slot number and tile are then written from
    // the table, whatever the copy held.
    const auto vo = std::make_shared<DigOreShowVo>(taken ? *taken : DigOreShowVo());
    vo->slot = number;
    vo->pos_x = slot.x;
    vo->pos_y = slot.y;
    // A slot whose object could not be made gets no entry, and GetDigShowByIdx answers null for
    // it.
    if (const DigOreShow* show = Scene::Instance().CreateObj<DigOreShow>(vo)) idx2obj_list_[number] = show->GetObjId();
  }
}

void BaseDigOreLogic::Out(int old_scene_type, int new_scene_type) {
  BaseSceneLogic::Out(old_scene_type, new_scene_type);
  Scene::Instance().ClearDigOreShow();
  idx2obj_list_.clear();
}

DigOreShow* BaseDigOreLogic::GetDigShowByIdx(int slot) const {
  // Ids are kept instead of pointers, so an object that has left the scene is looked up as missing
  // and not reached through a stale pointer.
  const ObjId* id = FindIn(idx2obj_list_, slot);
  return id ? Scene::Instance().FindObj<DigOreShow>(*id) : nullptr;
}

DigOreShow* BaseDigOreLogic::GetNearPlayerObj() const {
  const auto distance = [here = Scene::Instance().GetMainRole().GetLogicPos()](const DigOreShow& show) {
    const Tile way = show.GetLogicPos() - here;
    // The squared distance is enough for comparing: a way of (3, 4) counts as 25.
    return way.x * way.x + way.y * way.y;
  };
  DigOreShow* nearest = nullptr;
  for (const auto& [slot, id] : idx2obj_list_) {
    DigOreShow* show = GetDigShowByIdx(slot);
    if (!show || HudDig::Taken(slot)) continue;
    // The map runs in slot order and the comparison is strict, so of two equally near slots the
    // lower number wins.
    if (!nearest || distance(*show) < distance(*nearest)) nearest = show;
  }
  return nearest;
}

}  // namespace tavo
