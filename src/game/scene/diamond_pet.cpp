/*
 * Walks a pet after the main role and sends it to fetch drops. A path is found for the whole
 * journey but walked a tile at a time: DoMoveByPos stores it, MoveTo announces and begins one
 * step, and MoveEnd then picks the next step, Arrive or ResetAllAction. These share the errand,
 * the drop's id and the end tile, which must change together. Only the main role's own pet gets
 * the timer and follows by itself.
 */
#include "game/scene/diamond_pet.h"
#include "game/scene/scene_hub.h"

#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "core/game_map_helper.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/sys_settings.h"
#include "game/scene/draw_obj.h"
#include "game/scene/fall_item.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/scene/scene_search.h"

namespace tavo {
namespace {

// Tiles from the main role: the pet rests within the first, and never leaves the second.
constexpr int kHeelRange = 3;
constexpr int kLeashRange = 14;
constexpr double kTickSeconds = 0.5;
// A drop that was asked for and is still there is tried again after this long.
constexpr double kRetrySeconds = 1;
constexpr size_t kRetriesPerTick = 20;

// Measured from the same tile that AutoFollow heads for.
bool IsNearOwner(Tile tile, int range) {
  return GameMath::GetStepDistance(tile, Scene::Instance().GetMainRole().GetServerPos()) <= range;
}

// Null also when the id belongs to an object of another kind.
FallItem* FindDrop(ObjId obj_id) { return dynamic_cast<FallItem*>(Scene::Instance().GetObjectByObjId(obj_id)); }

bool ArePetsHidden() { return SysSettings::IsSet(SETTING_TYPE::DIAMOND_PET); }

}  // namespace

DiamondPet::DiamondPet(std::shared_ptr<MonsterVo> vo) : Character(SceneObjType::DiamondPet, std::move(vo)) {
  height_ = COMMON_CONSTS::MONSTER_HEIGHT;
  is_own_ = GetOwnerObjId() == Scene::Instance().GetMainRole().GetObjId();
  if (!is_own_) return;
  Scene::Instance().SetDiamondPetObj(GetObjId());
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this] { ResetAllAction(); });
  AddRunQuest([this] { Tick(); }, kTickSeconds);
}

void DiamondPet::LoadInfoFromVo() {
  Character::LoadInfoFromVo();
  SetMoveSpeed(GetAttr(OBJ_ATTR::CREATURE_MOVE_SPEED));
  GetModel().SetVisible(!ArePetsHidden());
}

void DiamondPet::RefreshAnimation() {
  GetModel().SetVisible(!ArePetsHidden());
  if (ArePetsHidden()) return;

  const GameMath::ResDirection facing = GetResDirNumAndFlipFlag();
  LayerAnim request = TimedAnim();
  request.flip = IsPetFlipped(facing);
  request.frame_time = FrameTime::Effect;
  request.position = Vec2(0, 50);
  // The model id is its back, and the next one its front.
  const int back = PartId(OBJ_ATTR::ENTITY_MODEL_ID);
  // With model id 40 the back view draws 40 and the front 41. An id of 0 stays 0 and is not turned
  // into model 1.
  pet_figure_.Draw(GetModel(), back == 0 || IsBackView(facing.dir) ? back : back + 1, request);
}

// --- Errands

bool DiamondPet::IsRested(double seconds) const { return NOW_TIME >= last_pick_time_ + seconds; }

bool DiamondPet::IsReadyToPick() const { return action_type_ != Errand::Fetching && IsRested(PICK_ITEM_CD); }

void DiamondPet::Tick() {
  // Also frees a pet whose errand began no step: a fetch that finds no path stays Fetching until
  // this resets it.
  if (!IsMove() && GetActionCount() == 0 && IsRested(PICK_ITEM_CD)) ResetAllAction();
  if (IsRested(kRetrySeconds)) CheckPetIgnoreList();
}

void DiamondPet::CheckPetIgnoreList() {
  // Only those within reach count, so that far ones cannot use up every tick.
  std::vector<FallItem*> retries;
  for (const ObjId obj_id : FallItem::GetPetIgnoreList()) {
    FallItem* drop = FindDrop(obj_id);
    if (drop && IsNearOwner(drop->GetLogicPos(), kLeashRange)) retries.push_back(drop);
    if (retries.size() == kRetriesPerTick) break;
  }
  // Done after the walk through the list, in case clearing the flag takes a drop out of it.
  for (FallItem* drop : retries) drop->SetPetIgnore(false);
}

void DiamondPet::ResetAllAction() {
  item_obj_id_ = COMMON_CONSTS::INVALID_OBJID;
  pet_end_pos_.reset();
  // Must be Idle before AutoFollow. DoMoveByPos resets any other errand when the path leaves the
  // leash, which would lead straight back here.
  action_type_ = Errand::Idle;
  if (is_own_) AutoFollow();
}

void DiamondPet::AutoFollow() {
  const MainRole& owner = Scene::Instance().GetMainRole();
  // Stays Idle when near enough or when no walk can begin. Speeds are milliseconds a tile, so the
  // larger is the slower: 400 against 300 gives 400.
  if (IsNearOwner(GetLogicPos(), kHeelRange) || !DoMoveByPos(owner.GetServerPos())) return;
  // The slower of the two.
  SetMoveSpeed(std::max(owner.GetAttr(OBJ_ATTR::CREATURE_MOVE_SPEED), GetAttr(OBJ_ATTR::CREATURE_MOVE_SPEED)));
  action_type_ = Errand::Following;
}

void DiamondPet::PickUpItem(FallItem& drop) {
  // Errand and id are set first, because Arrive and a failing DoMoveByPos find the drop through
  // them.
  action_type_ = Errand::Fetching;
  item_obj_id_ = drop.GetObjId();
  if (drop.GetLogicPos() == GetLogicPos()) return Arrive();
  if (DoMoveByPos(drop.GetLogicPos())) SetMoveSpeed(GetAttr(OBJ_ATTR::CREATURE_MOVE_SPEED));
}

FallItem* DiamondPet::GetFetchedItem() const {
  return action_type_ == Errand::Fetching ? FindDrop(item_obj_id_) : nullptr;
}

void DiamondPet::Arrive() {
  pet_end_pos_.reset();
  if (action_type_ == Errand::Fetching) {
    if (FallItem* drop = GetFetchedItem()) {
      SceneHub::PetPickUp(drop->GetObjId());
      last_pick_time_ = NOW_TIME;
      // Marked once it has been asked for, so that the pet turns to other drops.
      // CheckPetIgnoreList clears the mark later if the drop is still there.
      drop->SetPetIgnore(true);
    }
    item_obj_id_ = COMMON_CONSTS::INVALID_OBJID;
    // It waits where it is to be given the next one.
    const FallItem* next = SceneSearch::SelectMinRemindFallItemPet();
    // Following here only prevents the reset below, which would start the walk back to the role.
    if (next && IsNearOwner(next->GetLogicPos(), kLeashRange)) action_type_ = Errand::Following;
  }
  if (action_type_ != Errand::Following) ResetAllAction();
}

// --- Walking

bool DiamondPet::DoMoveByPos(Tile target) {
  GameMap* map = HandleGameMapHandler().GetGameMap();
  const Tile from = GetLogicPos();
  if (!map || from == target || GetActionCount() >= 2) return false;

  std::vector<Tile> path = map->findPath(from, target, 0);
  if (path.size() <= 1) {
    Log("萌宠寻路失败,请检查地图配置是否正确 场景:{} 当前坐标:x-{} y-{} 目的坐标:x-{} y-{}",
        Scene::Instance().GetSceneId(), from.x, from.y, target.x, target.y);
    return false;
  }
  path.erase(path.begin());
  // A single tile beyond the leash rejects the whole path, even if the target itself is within it.
  if (!std::ranges::all_of(path, [](Tile tile) { return IsNearOwner(tile, kLeashRange); })) {
    if (FallItem* drop = GetFetchedItem()) drop->SetPetIgnore(true);
    // When idle it was the way back to the role that failed.
    if (action_type_ != Errand::Idle) ResetAllAction();
    return false;
  }

  // This may replace a path in the middle of a step. MoveEnd then carries on with the new one from
  // its first tile.
  path_pos_list_ = std::move(path);
  path_pos_index_ = 0;
  // A step that is under way ends first.
  return std::exchange(pet_end_pos_, target).has_value() || MoveTo(path_pos_list_.front());
}

bool DiamondPet::MoveTo(Tile toward) {
  const Tile from = GetLogicPos();
  // Goes one tile only, however far `toward` is: from (5,5) towards (8,5) it steps to (6,5).
  const int dir = GameMath::GetDirectionNumber(toward - from);
  const Tile step = from + GameMath::DirOffset(dir);
  if (GameMapHelper::IsBlock(step)) {
    ResetAllAction();
    return false;
  }
  SceneHub::PetStep(from.x, from.y, dir);
  DoMove(step);
  return true;
}

bool DiamondPet::MoveEnd() {
  const Tile here = GetLogicPos();
  if (pet_end_pos_ == here) {
    Arrive();
  } else if (!pet_end_pos_ ||
             (action_type_ != Errand::Fetching && GameMath::GetStepDistance(here, *pet_end_pos_) <= kHeelRange)) {
    // The role may have moved on meanwhile.
    ResetAllAction();
  } else {
    const auto heading = [this] { return FindAt(path_pos_list_, path_pos_index_); };
    // Moves on only when it stands on the tile it was heading for. After a change of path it may
    // not, and then walks to that tile first.
    if (heading() && *heading() == here) ++path_pos_index_;
    if (heading()) MoveTo(*heading());
  }
  return false;
}

void DiamondPet::QuitStateMove(CharacterState next) {
  // Keeps an unfinished journey going when the move gives way to another state. If another move
  // follows, that one will call MoveEnd itself.
  if (pet_end_pos_ && next != CharacterState::Move) MoveEnd();
}

}  // namespace tavo
