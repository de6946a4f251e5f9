/*
 * Builds an NPC's appearance from its record: figure, title, name board or badge, and the mark of
 * its task. UpdateAllShow first lets UpdateResId settle the scale, the looks and whether the
 * figure is humanoid, and the later steps rely on that. A statue takes its looks and name from a
 * role's record and is hidden while there is none. SetHeight places the badge and the task mark
 * again, because both stand above the figure.
 */
#include "game/scene/npc.h"

#include "base/clock.h"
#include "base/lookup.h"
#include "config/npc_cfg.h"
#include "game/common/events/object_event_type.h"
#include "game/common/game_math.h"
#include "game/scene/board/title_board.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene_hub.h"
#include "gameui/board/name_board.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr float kNpcScale = 1.3f;
constexpr float kStatueScale = 2;
constexpr float kHumanoidFrameTime = 0.1f;
constexpr float kBadgeLift = 25;
constexpr float kTaskMarkLift = 75;

// A state without a mark gives nullopt, on which FlushTaskState stops the layer.
std::optional<int> TaskMarkEffect(int task_state) {
  switch (task_state) {
    case GameEnum::TASK_STATUS_CAN_ACCEPT: return ResPath::ScrollOff;
    case GameEnum::TASK_STATUS_COMMIT: return ResPath::ScrollOn;
    case GameEnum::TASK_STATUS_ACCEPT_PROCESS: return ResPath::ScrollGray;
    default: return std::nullopt;
  }
}

}  // namespace

Npc::Npc(std::shared_ptr<NpcVo> vo)
    : SceneObj(SceneObjType::Npc, std::move(vo)),
      action_begin_time_(NOW_TIME),
      title_layer_(std::make_unique<RoleTitleBoard>()),
      tag_img_(XUI::CreateImageView({})) {
  GetModel().AttachNode(title_layer_->GetRootNode(), Vec2(), GRQ_SCENE_OBJ, InnerLayerType::Title);
  CreateShadow();
  // The badge is made for each NPC, even one that never shows it; later only its picture, place
  // and visibility change.
  GetModel().AttachNode(tag_img_, {}, GRQ_SCENE_OBJ, InnerLayerType::Name);
  tag_img_->setName("npc_badge");
  tag_img_->setVisible(false);
  XUI::AddClickEventListener(
      tag_img_, [this] { Fire(ObjectEventType::BE_SELECT, *this, SelectSource::Scene); }, true);
}

// Defined here, where the title board's type is complete, as its unique_ptr needs.
Npc::~Npc() = default;

void Npc::LoadInfoFromVo() {
  SceneObj::LoadInfoFromVo();
  UpdateAllShow();
}

void Npc::UpdateAllShow() {
  // Must come first: it may change the record's name and direction, and it sets the scale that the
  // title's height is worked out from.
  const NpcHumanConfig looks = UpdateResId();
  UpdateTitle();
  if (is_humanoid_) {
    DrawHumanoid(looks);
  } else {
    // An ordinary NPC is drawn facing right, whatever direction its record holds.
    GetModel().ChangeLayerResFrameAnim(
        GRQ_SCENE_OBJ, InnerLayerType::Main,
        {.anim = ResPath::GetNpcAnimPath(looks.res_id, SceneObjState::Stand, GameMath::DirRight),
         .frame_time = FrameTime::Stand});
  }
  FlushTaskState();
  UpdateVis();
}

// Both ends are included, so the statues' ids must form one run with no other NPC between them.
bool Npc::IsStatue() const { return GetNpcId() >= NPC_ID::MINGREN1 && GetNpcId() <= NPC_ID::MINGREN3; }

void Npc::TakeStatueRecord() {
  const RoleVo* role = SceneHub::StatueOf(GetNpcId());
  // Without a role the record is left as it is, and UpdateVis hides the statue with its shadow,
  // name and badge.
  can_click_ = role != nullptr;
  if (!role) return;

  GetVo().attr.Merge(role->attr);
  GetVo().dir = role->dir;
  GetVo().name = role->name;
  // Only a board that exists already needs renaming; one made later by SetHeight takes the name
  // from the record.
  if (NameBoard* board = GetNameBoard()) board->SetName(role->name, COLOR3B::GREEN);
  is_humanoid_ = true;
  SetScale(kStatueScale, true);
}

NpcHumanConfig Npc::UpdateResId() {
  if (IsStatue()) TakeStatueRecord();
  SetScale(IsStatue() ? kStatueScale : kNpcScale);

  // A listed NPC's looks win over its record. Direction and profession are written back so that
  // later readers of the record agree with the drawing.
  if (const NpcHumanConfig* listed = FindIn(Config(NPC_Human_List), GetNpcId())) {
    is_humanoid_ = true;
    GetVo().dir = listed->dir_num;
    GetVo().attr.Set(OBJ_ATTR::ACTOR_PROF, listed->prof);
    return *listed;
  }
  using enum OBJ_ATTR;
  // The hat is the upper half of the foot appearance: 0x00050003 gives 5. A missing profession
  // falls back to the first.
  return {.res_id = PartId(ENTITY_MODEL_ID),
          .wuqi_res_id = PartId(ACTOR_WEAPON_APPEARANCE),
          .chibang_res_id = PartId(ACTOR_WING_APPEARANCE),
          .douli_res_id = PartId(ACTOR_FOOT_APPEARANCE) >> 16 & 0xffff,
          .sex = PartId(ACTOR_SEX),
          .dir_num = GetDirNumber(),
          .prof = GetVo().attr.Has(ACTOR_PROF) ? PartId(ACTOR_PROF) : GameEnum::ROLE_PROF_1};
}

void Npc::UpdateTitle() {
  title_layer_->CreateTitleEffect(GetVo());
  title_layer_->SetTitleListOffsetY(GetFixedHeight());
}

void Npc::DrawHumanoid(const NpcHumanConfig& looks) {
  DrawObj& model = GetModel();
  const int dir = looks.dir_num;
  const auto [res_dir, flip] = GameMath::GetResDirNumAndFlipFlag(dir);
  // The parts share one begin time, which keeps body, weapon, wings and hat in step even when they
  // are redrawn separately.
  const auto standing = [this](const ResPath::ModelFolder& folder, int res_id, int facing) {
    return LayerAnim{.anim = folder(res_id, SceneObjState::Stand, facing),
                     .frame_time = kHumanoidFrameTime,
                     .begin_time = action_begin_time_};
  };
  const auto draw = [&](FigurePart& part, int layer, bool is_worn, const LayerAnim& request) {
    is_worn ? part.Draw(model, layer, request) : part.Clear(model);
  };

  // Unlike the other parts, a body with id 0 is not cleared; whatever the layer shows stays.
  if (looks.res_id != 0) {
    model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main,
                                  standing(ResPath::GetRoleAnimPath, looks.res_id, dir));
  }
  draw(wuqi_, GetWuqiLayer(looks.prof, SceneObjState::Stand, dir), looks.wuqi_res_id != 0,
       standing(ResPath::GetWuqiAnimPath, looks.wuqi_res_id, dir));

  LayerAnim wings = standing(ResPath::GetChibangAnimPath, looks.chibang_res_id, dir);
  wings.position = Vec2(0, -20);
  wings.scale = 1.5f;
  draw(chibang_, GetChibangLayer(res_dir), looks.chibang_res_id != 0, wings);

  // The hat's id is moved by the sex, so 5 with sex 1 loads 6. It takes the folded direction and a
  // flip, where the body and wings take the full direction. Whether it is worn is tested on the id
  // before the sex is added.
  LayerAnim hat = standing(ResPath::GetDouLiAnimPath, looks.douli_res_id + looks.sex, res_dir);
  hat.flip = flip;
  hat.position = Vec2(0, 17);
  draw(douli_, InnerLayerType::DouLi, looks.douli_res_id != 0, hat);
}

void Npc::UpdateVis() {
  GetModel().SetVisible(can_click_);
  SetShadowVisible(can_click_);
  SetNameBoardVis(can_click_);
  UpdateBadge();
}

// The usual scale of 1.3 leaves the height unchanged. A statue at scale 2 has the factor 1.7, so
// 100 becomes 170.
float Npc::GetFixedHeight() const { return fixed_height_ * (1 + GetModel().GetScale() - kNpcScale); }

float Npc::GetNameBoardPosY() const {
  const NameBoard* board = GetNameBoard();
  return board ? board->GetRootNode()->getPositionY() : GetModel().GetHeight();
}

void Npc::SetNameBoardVis(bool visible) {
  if (NameBoard* board = GetNameBoard()) board->SetVisible(visible);
}

void Npc::SetHeight(float height) {
  // An NPC with a positive type wears a badge instead of a name board. The board is made before
  // the badge is placed, since UpdateBadge measures from it.
  if (GetVo().npc_type <= 0 && !GetNameBoard() && !GetVo().name.empty()) {
    auto board = std::make_unique<NameBoard>();
    board->SetName(GetVo().name, COLOR3B::GREEN);
    SetNameBoard(std::move(board));
  }
  SceneObj::SetHeight(height);
  UpdateBadge();
  // Comes after UpdateBadge, because the mark stands higher when the badge is visible.
  if (GetVo().task_state != 0) FlushTaskState();
}

void Npc::UpdateBadge() {
  const int type = GetVo().npc_type;
  tag_img_->setPosition(0, GetNameBoardPosY() + kBadgeLift);
  tag_img_->setVisible(type > 0 && can_click_);
  if (type > 0) tag_img_->loadTexture(ResPath::GetScene("npc_name_" + std::to_string(type)));
}

void Npc::SetTaskState(int state) {
  GetVo().task_state = state;
  FlushTaskState();
}

void Npc::FlushTaskState() {
  const std::optional<int> effect = TaskMarkEffect(GetVo().task_state);
  if (!effect) return GetModel().StopLayer(GRQ_SCENE_OBJ, InnerLayerType::TaskMark);
  // At a height of 100 the mark stands at 175, or at 200 above a visible badge.
  const float y = height_ + kTaskMarkLift + (tag_img_->isVisible() ? kBadgeLift : 0);
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::TaskMark,
                                     {.anim = ResPath::GetEffectAnimPath(*effect), .position = Vec2(0, y)});
}

void Npc::OnClick() { ShowSelectRing(GetModel(), ResPath::SelectBlue); }

}  // namespace tavo
