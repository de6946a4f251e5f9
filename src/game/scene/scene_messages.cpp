/*
 * Receives the server's messages about the scene and turns them into calls on Scene, its objects
 * and its areas. The constructor registers the handlers. Arrivals build a record from the message
 * and give it to one of the scene's Create methods, while most moves and changes go through
 * RegisterFor, which finds the object first. Where other code has to hear of a change, an event is
 * fired after the data has been written.
 */
#include "game/scene/scene_messages.h"

#include <optional>
#include <utility>

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "game/common/base_controller.h"
#include "game/common/color.h"
#include "game/common/cutscenes.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/scene/camp_label.h"
#include "game/scene/diamond_pet.h"
#include "game/scene/draw_obj.h"
#include "game/scene/fall_item.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/npc.h"
#include "game/scene/pk_requests.h"
#include "game/scene/scene.h"
#include "game/scene/scene_area.h"
#include "manager/audio_manager.h"
#include "platform/agent_adapter.h"
#include "protocolcommon/protocol/protocol_0_scene.h"

namespace tavo {
namespace {

// A name as it travels: pieces separated by backslashes, of which any may be missing.
class CompoundName {
 public:
  // The text Ann\Oak gives the Name Ann, and Oak as both Guild and Owner; Partner, the sixth
  // piece, is empty. Whether the second piece is a guild or an owner depends on the kind of object
  // that bears the name.
  explicit CompoundName(std::string_view text) : pieces_(Split(text, "\\")) {}

  std::string Name() const { return Piece(0); }
  std::string Guild() const { return Piece(1); }
  // Absent when the name has no second piece.
  std::optional<std::string> Owner() const { return pieces_.size() > 1 ? std::optional(pieces_[1]) : std::nullopt; }
  std::string Partner() const { return Piece(5); }

 private:
  // A missing piece reads as empty text, so a short name does not index past the end.
  std::string Piece(size_t index) const { return index < pieces_.size() ? pieces_[index] : ""; }

  std::vector<std::string> pieces_;
};

Tile TileOf(const auto& message) { return {message.pos_x, message.pos_y}; }

template <class Vo>
std::shared_ptr<Vo> NewVo(ObjId obj_id, EntityType entity_type, std::string name, Tile tile) {
  auto vo = GameVoManager::CreateVo<Vo>();
  vo->obj_id = obj_id;
  vo->entity_type = entity_type;
  vo->name = std::move(name);
  vo->pos_x = tile.x;
  vo->pos_y = tile.y;
  return vo;
}

// From one of the two messages that bring a character into view.
template <class Vo>
std::shared_ptr<Vo> NewCharacterVo(const auto& message, EntityType entity_type) {
  const auto attr = [&](OBJ_ATTR index) { return static_cast<int>(message.attr.Get(index)); };
  // The place comes from the attribute list, and just the first piece of the name is used; callers
  // read the other pieces themselves.
  auto vo = NewVo<Vo>(message.obj_id, entity_type, CompoundName(message.all_name).Name(),
                      {attr(OBJ_ATTR::ENTITY_X), attr(OBJ_ATTR::ENTITY_Y)});
  vo->dir = attr(OBJ_ATTR::ENTITY_DIR);
  vo->attr.Merge(message.attr);
  vo->name_color = message.name_color;
  vo->effect_list = message.effect_list;
  return vo;
}

std::shared_ptr<MonsterVo> NewMonsterVo(const SCVisibleObjEnter& message) {
  auto vo = NewCharacterVo<MonsterVo>(message, message.entity_type);
  vo->owner_name = CompoundName(message.all_name).Owner().value_or("");
  vo->monster_race = message.monster_race;
  vo->monster_type = message.monster_type;
  vo->monster_id = message.monster_id;
  vo->ascription = message.ascription;
  vo->owner_obj_id = message.owner_obj_id;
  vo->is_hide_name = message.is_hide_name;
  vo->buff_list = message.buff_list;
  vo->mabi_race = message.mabi_race;
  return vo;
}

std::shared_ptr<NpcVo> NewNpcVo(const SCVisibleObjEnter& message) {
  auto vo = NewCharacterVo<NpcVo>(message, EntityType::Npc);
  vo->npc_id = message.npc_id;
  vo->npc_type = message.npc_type;
  vo->task_state = message.task_state;
  vo->is_special_model = message.is_special_model;
  return vo;
}

std::shared_ptr<EffectObjVo> NewEffectVo(const auto& message, ObjId deliverer, Tile from, Tile to) {
  // The invalid id makes the scene give the effect a client id when it is created.
  auto vo = NewVo<EffectObjVo>(COMMON_CONSTS::INVALID_OBJID, EntityType::Effect, "", from);
  vo->deliverer_obj_id = deliverer;
  vo->effect_type = message.effect_type;
  vo->effect_id = message.effect_id;
  vo->target_pos_x = to.x;
  vo->target_pos_y = to.y;
  vo->remain_time = message.remain_time;
  return vo;
}

void PlaySound(int sound_id) {
  if (sound_id > 0) AudioManager::Instance().PlayEffect(sound_id);
}

void PutBack(Character& character, Tile tile) {
  character.SetLogicPos(tile);
  character.ClearAction(true);
}

// The place of a death comes in 32 bits, where every other place has 16: one beyond those names no tile, and the role
// stays where it is.
void OnMainRoleDie(MainRole& role, const SCEntityDie& message) {
  const Tile tile = TileOf(message);
  // Tiles run from 0 to 65535, so a death at x 70000 is logged and the role's action is cleared
  // without a move.
  if (tile.x < 0 || tile.y < 0 || tile.x > 0xffff || tile.y > 0xffff) {
    Log("the main role died at no tile ({}, {})", tile.x, tile.y);
    return role.ClearAction(true);
  }
  PutBack(role, tile);
}

void OnChangeScene(const SCChangeScene& message) {
  Log("Scene:OnChangeScene, scene_id:{}", message.scene_id);
  // The record is filled before the event, so a listener that reads it sees the new map. Nothing
  // here changes the scene itself.
  MainRoleVo& vo = GameVoManager::Instance().GetMainRoleVo();
  vo.scene_id = message.scene_id;
  vo.scene_type = message.scene_type;
  vo.pos_x = message.pos_x;
  vo.pos_y = message.pos_y;
  vo.fb_id = message.fb_id;
  Listener::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, message.scene_id, message.scene_type, message.fb_id);
}

void OnEntityAttrChange(SceneObj& obj, const SCEntityAttrChange& message) {
  for (const auto& [index, value] : message.attr_list) {
    // Setting a value, or a listener to the event, may remove the object, so this is asked before
    // each attribute and the rest are dropped. The reference stays good until the handler returns.
    if (obj.IsRemoved()) return;
    obj.SetAttr(index, value);
    Listener::Fire(ObjectEventType::OBJ_ATTR_CHANGE, obj, index, value);
  }
}

void OnTransmitRole(SceneObj& obj, const SCTransmitRole& message) {
  BaseVo& vo = obj.GetVo();
  vo.pos_x = message.pos_x;
  vo.pos_y = message.pos_y;
  vo.dir = message.dir;
  obj.SetLogicPos(TileOf(message));
}

void OnMomentMove(SceneObj& obj, const SCMomentMove& message) {
  obj.SetLogicPos(TileOf(message));
  // A jump that keeps the direction needs no new animation and ends here, with the tile already
  // set.
  if (message.dir == obj.GetDirNumber()) return;
  obj.SetDirNumber(message.dir);
  obj.RefreshAnimation();
}

void OnBossAscriptionChange(Monster& boss, const SCBossAscriptionChange& message) {
  boss.GetVo().ascription = message.ascription;
  Listener::Fire(ObjectEventType::OBJ_ASCRIPTION_CHANGE, boss, message.role_id);
}

class SceneMessages : public BaseController {
 public:
  SceneMessages(Scene& scene, SceneAreas& areas) : scene_(scene) {
    RegisterArrivals();
    RegisterMoves();
    RegisterChanges();
    // This message and those below name no object that must exist first, so they bypass
    // RegisterFor and are handled even before there is a main role.
    RegisterProtocol<SCChangeScene>(OnChangeScene);
    RegisterProtocol(areas, &SceneAreas::OnAreaAttr);
    RegisterProtocol(areas, &SceneAreas::OnSceneAreaInfo);
    RegisterProtocol<SCPlayerPkReq>([this](const SCPlayerPkReq& message) { pk_requests_.Add(message.request); });
    RegisterProtocol<SCActScreenShake>([] { Cutscenes::Shake(1); });
    // The server sends these, and the client has no use for them.
    RegisterProtocol<SCCommonOperateAck>([] {});
    RegisterProtocol<SCXiaShuAttrChange>([] {});
    RegisterProtocol<SCXiaShuPosChange>([] {});
  }

 private:
  // A message about one object, which is ignored unless the scene holds an Obj of its id.
  template <class Message, class Obj, class Handler>
  void RegisterFor(Handler handler) {
    RegisterProtocol<Message>([this, handler](const Message& message) {
      // FindObj also checks the class: SCEntityDie asks for a MainRole, so a monster's id finds
      // null and the message is ignored. Until the main role has been created the message is
      // dropped too, whatever object it names.
      if (Obj* obj = scene_.FindObj<Obj>(message.obj_id); obj && scene_.IsCreateMainRole()) handler(*obj, message);
    });
  }

  void RegisterArrivals() {
    RegisterProtocol(*this, &SceneMessages::OnVisibleObjEnter);
    RegisterProtocol(*this, &SceneMessages::OnVisibleObjEnterRole);
    RegisterProtocol(*this, &SceneMessages::OnSpecialEntity);
    RegisterProtocol(*this, &SceneMessages::OnVisibleObjEnterFallItem);
    RegisterProtocol(*this, &SceneMessages::OnAddSceneEffect);
    RegisterProtocol<SCVisibleObjLeave>([this](const SCVisibleObjLeave& message) { scene_.DeleteObj(message.obj_id); });
  }

  void RegisterMoves() {
    const auto walk = [this](Character& character, const auto& message) {
      if (&character == scene_.GetDiamondPetObj()) return;  // The client leads its own pet.
      // Cleared before the new walk starts; after DoMove, the clearing could undo it.
      character.ClearAction(true);
      character.DoMove(TileOf(message));
    };
    const auto push = [](Character& character, const auto& message) {
      character.DoSpecialMove(TileOf(message), message.move_speed);
    };
    RegisterFor<SCObjMove, Character>(walk);
    RegisterFor<SCObjRun, Character>(walk);
    RegisterFor<SCObjMoveForward, Character>(push);
    RegisterFor<SCObjMoveBack, Character>(push);
    RegisterFor<SCTransmitRole, SceneObj>(OnTransmitRole);
    RegisterFor<SCMomentMove, SceneObj>(OnMomentMove);
    RegisterFor<SCEntityDie, MainRole>(OnMainRoleDie);
    RegisterProtocol(*this, &SceneMessages::OnRestPos);
    RegisterProtocol(*this, &SceneMessages::OnRestDiamondPetPos);
  }

  void RegisterChanges() {
    RegisterFor<SCEntityAttrChange, SceneObj>(OnEntityAttrChange);
    RegisterFor<SCBossAscriptionChange, Monster>(OnBossAscriptionChange);
    RegisterFor<SCChangeName, SceneObj>([this](SceneObj& obj, const auto& message) { OnChangeName(obj, message); });
    RegisterFor<SCAddEffect, Character>([this](Character& obj, const auto& message) { OnAddEffect(obj, message); });
    RegisterFor<SCRemoveEffect, Character>(
        [](Character& obj, const auto& message) { obj.RemoveEffect(message.effect_id, message.effect_type); });
    RegisterFor<SCChangeRoleNameColor, Character>(
        [](Character& obj, const auto& message) { obj.SetNameColor(message.name_color, message.name_color_state); });
    // The message's content is not read; its arrival alone sets the lock time to 0.
    RegisterFor<SCFallItemReviseTime, FallItem>([](FallItem& item, const auto&) { item.SetLockTime(0); });
    RegisterFor<SCNpcTaskState, Npc>([](Npc& npc, const auto& message) { npc.SetTaskState(message.task_state); });
    RegisterFor<SCObjCampChange, Monster>([this](Monster& monster, const SCObjCampChange& message) {
      // A camp without a label in this scene gives an empty text, which replaces the monster's
      // earlier one.
      const BoardText label = CampLabel(scene_.GetSceneId(), message.zy_id).value_or(BoardText{"", COLOR3B::RED});
      monster.SetNameLayer(label.text, label.color);
    });
  }

  void OnVisibleObjEnter(const SCVisibleObjEnter& message) {
    // Npc and DiamondPet are tested before the general creature test, so they get their own
    // classes whatever that test says of them. An entity of a kind not covered here makes no
    // object.
    if (message.entity_type == EntityType::Npc) {
      scene_.CreateNpc(NewNpcVo(message));
    } else if (message.entity_type == EntityType::DiamondPet) {
      scene_.CreateDiamondPet(NewMonsterVo(message));
    } else if (IsCreatureByEntityType(message.entity_type)) {
      Monster* monster = scene_.CreateMonster(NewMonsterVo(message));
      // The monster is null when its id is taken, as no earlier object is deleted here.
      if (monster && monster->IsPet()) monster->GetModel().SetScale(1);
    }
    MainRoleVo& me = GameVoManager::Instance().GetMainRoleVo();
    // Notes the main role's own pet by its owner's id; the pets of others leave the record alone.
    if (message.entity_type == EntityType::Pet && message.owner_obj_id == me.obj_id) me.pet_obj_id = message.obj_id;
  }

  void OnVisibleObjEnterRole(const SCVisibleObjEnterRole& message) {
    const CompoundName name(message.all_name);
    auto vo = NewCharacterVo<RoleVo>(message, EntityType::Role);
    vo->guild_name = name.Guild();
    vo->partner_name = name.Partner();
    vo->name_color_state = message.name_color_state;
    vo->role_id = message.role_id;
    // CreateRole answers null for a taken id, so an earlier object under it has to go first.
    // Special objects and fallen items are handled in the same way.
    scene_.DeleteObj(message.obj_id);
    scene_.CreateRole(std::move(vo));
  }

  void OnSpecialEntity(const SCSpecialEntity& message) {
    auto vo = NewVo<SpecialVo>(message.obj_id, EntityTypeOfSpecialId(message.obj_id), message.name, TileOf(message));
    vo->model_id = message.model_id;
    scene_.DeleteObj(message.obj_id);
    scene_.CreateSpecialObj(std::move(vo));
  }

  void OnVisibleObjEnterFallItem(const SCVisibleObjEnterFallItem& message) {
    auto vo = NewVo<FallItemVo>(message.obj_id, EntityType::FallItem, message.item_name, TileOf(message));
    vo->dir = message.dir;
    vo->item_id = message.item_id;
    vo->item_num = message.item_num;
    vo->item_type = message.item_type;
    vo->level = message.level;
    vo->zhuan = message.zhuan;
    vo->zhuanshen_level = message.zhuanshen_level;
    vo->quanghua_level = message.quanghua_level;
    vo->icon_id = message.icon_id;
    vo->color = message.color;
    vo->is_remind = message.is_remind;
    vo->lock_time = static_cast<double>(message.lock_time);
    vo->fall_time = static_cast<double>(message.fall_time);
    vo->expire_time = static_cast<double>(message.expire_time);
    scene_.DeleteObj(message.obj_id);
    scene_.CreateFallItem(std::move(vo));
  }

  void OnRestPos(const SCRestPos& message) {
    MainRole& role = scene_.GetMainRole();
    // GetMainRole gives an object even before the first map, so the flag has to be asked.
    if (!scene_.IsCreateMainRole()) return;
    // A role that already stands there keeps its action, but the event fires in both cases.
    if (role.GetLogicPos() != TileOf(message)) PutBack(role, TileOf(message));
    Listener::Fire(ObjectEventType::MAIN_ROLE_PUT_BACK);
  }

  void OnRestDiamondPetPos(const SCDiamondPetPos& message) {
    DiamondPet* pet = scene_.GetDiamondPetObj();
    // A pet that is already on the tile is left to go on with what it does.
    if (!pet || pet->GetLogicPos() == TileOf(message)) return;
    PutBack(*pet, TileOf(message));
    pet->ResetAllAction();
  }

  void OnChangeName(SceneObj& obj, const SCChangeName& message) {
    const CompoundName name(message.name);
    obj.SetName(name.Name());
    if (obj.GetType() == SceneObjType::Monster) {
      // A monster whose new name has no second piece keeps its old owner, whereas a role without
      // one gets an empty guild name.
      if (const auto owner = name.Owner()) static_cast<Monster&>(obj).SetOwnerName(*owner);
    } else if (obj.IsRole()) {
      static_cast<Role&>(obj).SetGuildName(name.Guild());
      if (obj.IsMainRole()) SubmitRoleDataOnce(obj);
      static_cast<Role&>(obj).SetPartnerName(name.Partner());
    }
  }

  void SubmitRoleDataOnce(const SceneObj& role) {
    AgentAdapter* channel = AgentAdapter::Find();
    // The order matters: without a channel the flag stays false and a later name change tries
    // again. With one, exchange sets the flag and lets just the first call through.
    if (!channel || std::exchange(role_data_submitted_, true)) return;
    const UserVo& user = GameVoManager::Instance().GetUserVo();
    // A server with the id 12 and the name Oak is sent as 12服-Oak.
    channel->SubmitRoleData({.role_id = role.GetAttr(OBJ_ATTR::ENTITY_ID),
                             .role_name = role.GetVo().name,
                             .level = static_cast<int>(role.GetAttr(OBJ_ATTR::CREATURE_LEVEL)),
                             .server_id = user.plat_server_id,
                             .server_name = std::to_string(user.plat_server_id) + "服-" + user.plat_server_name});
  }

  void OnAddEffect(Character& target, const SCAddEffect& message) {
    // For this type the effect id goes to the floating text, with no sound and no check of the
    // effect limits.
    if (message.effect_type == EffectType::leftTopFloatTxt) return target.FloatingAttrTxt(message.effect_id);
    // Comes before the limit is checked, so the sound is heard even when the effect is not shown.
    PlaySound(message.sound_id);
    if (!scene_.CanPlayEffect(message.effect_id, target.IsMainRole())) return;
    if (message.effect_type != EffectType::Throw && message.effect_type != EffectType::Fly) {
      if (target.GetModel().IsVisible()) target.AddEffect(message.effect_id, message.effect_type, message.remain_time);
    } else if (const SceneObj* from = scene_.GetObjectByObjId(message.deliverer_obj_id)) {
      // Flies from the deliverer's tile to the target's, both as they are now. When the deliverer
      // is not in the scene, no effect is made.
      scene_.CreateEffectObj(NewEffectVo(message, message.deliverer_obj_id, from->GetLogicPos(), target.GetLogicPos()));
    }
  }

  void OnAddSceneEffect(const SCAddSceneEffect& message) {
    if (!scene_.CanPlayEffect(message.effect_id)) return;
    scene_.CreateEffectObj(NewEffectVo(message, message.obj_id, TileOf(message), TileOf(message)));
    // Comes after the limit check, unlike in OnAddEffect, so a refused effect is silent here.
    PlaySound(message.sound_id);
    // The lowest bit of param asks for the shake: 1 and 3 shake, 0 and 2 do not.
    if (message.effect_type != EffectType::leftTopFloatTxt && (message.param & 1) != 0) Cutscenes::Shake(1);
  }

  Scene& scene_;
  PkRequests pk_requests_;
  bool role_data_submitted_ = false;
};

}  // namespace

// The pointer is to void, so callers need not know the class, and shared_ptr still runs its real
// destructor. It must be dropped before the scene and the areas go, since the handlers keep
// references to both.
std::shared_ptr<void> ListenToSceneMessages(Scene& scene, SceneAreas& areas) {
  return std::make_shared<SceneMessages>(scene, areas);
}

}  // namespace tavo
