/*
 * Keeps an object of the map in step with its record, its tile, its drawing and the map's zone
 * marks. Both position setters end in MoveTo, which runs the tile hooks and then passes the
 * position on to the model and the block marks. Init must follow construction, since only there is
 * the tile read from the record. Remove ends it by dropping the presence token, which the object's
 * own methods and outside holders read as its sign of life.
 */
#include "game/scene/scene_obj.h"

#include <utility>

#include "base/timer_quest.h"
#include "core/game_map_helper.h"
#include "engine/sprite.h"
#include "game/common/color.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene.h"
#include "game/scene/scene_area.h"
#include "gameui/board/name_board.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {
namespace {

constexpr float kBoardGap = 10;
constexpr int kOpacityInShadow = 127;

// Roles and monsters mark their tile only where the current area does not let their kind be
// crossed, so the answer can change with the area.
bool BlocksItsTile(SceneObjType type) {
  if (type != SceneObjType::Role && type != SceneObjType::Monster) return false;
  const auto crossable = type == SceneObjType::Role ? MapAreaAttribute::aaCrossMan : MapAreaAttribute::aaCrossMonster;
  return !Scene::Instance().GetCurAreaInfo().attr_t.contains(crossable);
}

}  // namespace

SceneObj::SceneObj(SceneObjType type, std::shared_ptr<BaseVo> vo)
    : obj_type_(type),
      vo_(std::move(vo)),
      model_(std::make_unique<DrawObj>(this)),
      presence_(std::make_shared<char>()) {}

SceneObj::~SceneObj() = default;

void SceneObj::Init() {
  LoadInfoFromVo();
  CreateBoard();
  InitAnimation();
}

void SceneObj::Remove() {
  if (IsRemoved()) return;
  // Dropped first, so that a Remove called again from OnRemove returns at once and a late move
  // writes no new block mark.
  presence_.reset();
  OnRemove();
  CancelOwned();
  // Its callback holds a bare this, so it must not outlast the object.
  make_gray_delay_timer_.Cancel();
  model_->Release();
  if (GameMap* map = HandleGameMapHandler().GetGameMap()) map->resetZoneInfo(logic_pos_);
}

void SceneObj::LoadInfoFromVo() { SetLogicPos({vo_->pos_x, vo_->pos_y}); }

void SceneObj::SetLogicPos(Tile tile) { MoveTo(tile, RenderUnit::LogicToWorld(tile)); }

void SceneObj::SetRealPos(Vec2 position) { MoveTo(RenderUnit::WorldToLogic(position), position); }

void SceneObj::MoveTo(Tile tile, Vec2 position) {
  // Replaced at every move, even within a tile: going from tile (3,4) to (4,4) leaves (3,4) as the
  // old one and shifts the mark, while the next pixel step inside (4,4) makes old and new equal,
  // so UpdateZoneInfo does nothing.
  old_logic_pos_ = std::exchange(logic_pos_, tile);
  real_pos_ = position;
  if (logic_pos_ != old_logic_pos_) {
    OnLogicPosChange();
    // This reads the zone before UpdateModelPos writes the object's own block mark on the tile.
    CheckShadow();
  }
  UpdateModelPos();
}

void SceneObj::UpdateModelPos() {
  model_->SetPos(real_pos_);
  if (!IsRemoved()) UpdateZoneInfo();
}

void SceneObj::UpdateZoneInfo() {
  if (logic_pos_ == old_logic_pos_ || !BlocksItsTile(obj_type_)) return;
  GameMap* map = HandleGameMapHandler().GetGameMap();
  if (!map) return;
  map->resetZoneInfo(old_logic_pos_);
  map->setZoneInfo(logic_pos_, ZONE_TYPE_BLOCK);
}

bool SceneObj::IsInBlock() const { return GameMapHelper::IsBlock(logic_pos_); }

bool SceneObj::IsOnBlockedGround() const {
  if (!IsInBlock()) return false;
  const GameMap* map = HandleGameMapHandler().GetGameMap();
  // The tile is blocked now but was not in the loaded map, so the block is a mark set since then.
  const bool own_mark = BlocksItsTile(obj_type_) && map && map->getLoadedZoneInfo(logic_pos_) != ZONE_TYPE_BLOCK;
  return !own_mark;
}

void SceneObj::CheckShadow() {
  const GameMap* map = HandleGameMapHandler().GetGameMap();
  if (map && IsNeedCheckShadow()) ShadowChange(map->getZoneInfo(logic_pos_).value_or(0) >= ZoneType::ShadowBegin);
}

void SceneObj::ShadowChange(bool in_shadow) {
  // Opacity is touched only when the shadow state flips, so one set elsewhere survives moves that
  // stay in or out of shadow.
  if (std::exchange(is_shadow_, in_shadow) != in_shadow)
    SetOpacity(in_shadow ? kOpacityInShadow : DrawObj::DEF_OPACITY);
}

void SceneObj::CreateShadow() {
  shadow_ = Sprite::create(ResPath::GetOther("shadow"));
  model_->AttachNode(shadow_, Vec2(), GRQ_SHADOW, InnerLayerType::Shadow);
}

void SceneObj::SetShadowVisible(bool visible) {
  if (shadow_) shadow_->setVisible(visible);
}

void SceneObj::OnMainAnimateCallback(AnimateEventType event) {
  if (event == AnimateEventType::Start) OnMainAnimateStart();
  if (event == AnimateEventType::Stop) OnMainAnimateStop();
}

void SceneObj::OnMainAnimateStart() { SetHeight(model_->GetHeight()); }

int SceneObj::GetLocalZOrder() const { return model_->GetLocalZOrder(); }

void SceneObj::SetNameBoard(std::unique_ptr<NameBoard> board) {
  if (name_board_) name_board_->GetRootNode()->removeFromParent();
  name_board_ = std::move(board);
  if (!name_board_) return;
  model_->AttachNode(name_board_->GetRootNode(), Vec2(0, GetFixedHeight() + kBoardGap), GRQ_SCENE_OBJ_NAME,
                     InnerLayerType::Name);
  // A board made after the body's animation started (a monster named once it is tapped or fights) takes its own
  // offset at once, not at the next change of height: until then its name would lie on the HP bar.
  name_board_->SetHeight(GetFixedHeight() + kBoardGap);
}

void SceneObj::SetHeight(float height) {
  height_ = height;
  // The board follows GetFixedHeight, by default 130 + 10 = 140, and not the height passed in,
  // unless a subclass answers otherwise.
  if (name_board_) name_board_->SetHeight(GetFixedHeight() + kBoardGap);
}

void SceneObj::SetScale(float scale, bool force) {
  if (scale == model_->GetScale()) return;
  model_->SetScale(scale, force);
  SetHeight(model_->GetHeight());
}

void SceneObj::SetOpacity(int opacity) { model_->SetOpacity(opacity); }

void SceneObj::SetModelColor(uint32_t color) {
  const Color3B tint = color == 0 ? Color3B() : UInt2C3b(color);
  // Equal channels count as grey: 0x808080 gives 128 three times, 0xFF8080 does not.
  const bool gray = color != 0 && tint.r == tint.g && tint.g == tint.b;
  // The grey reaches only layers that exist, and those of a new object are made later in this frame.
  make_gray_delay_timer_ = GlobalTimerQuest().AddDelayTimer([this, gray] { model_->MakeGray(gray); }, 0);
  model_->SetColor(tint);
}

bool SceneObj::IsClick(Vec2 world_point) const { return CanClick() && model_->IsClick(world_point); }

void SceneObj::CancelSelect() { model_->StopLayer(GRQ_SCENE_OBJ, InnerLayerType::Select); }

}  // namespace tavo
