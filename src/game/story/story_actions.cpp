// What a story's actors do: each verb of the story language, by the kind of actor.
#include <cmath>
#include <numbers>

#include "base/log.h"
#include "base/lookup.h"
#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/game_vo.h"
#include "game/common/game_vo_manager.h"
#include "game/common/setting_type.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/fall_item.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/npc.h"
#include "game/scene/role.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "game/story/story_ctrl.h"
#include "game/story/story_dialog.h"
#include "game/time/time_ctrl.h"
#include "gameui/common/common_action.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_214_guide.h"

namespace tavo {
namespace {

// Carries out the commands of a story cue on the actor that the cue names. DoAct takes them in
// order and hands them to the method for their verb. ActBorn makes scene objects or bare nodes,
// and AddNewBorn records them in new_born_list_ and, when the actor has an id, in the actor cache.
// Later verbs find such an actor again through GetActor, so its birth has to come first; the main
// role and the camera need none. The cache also carries the old position from a move or jump to
// its return.
constexpr uint32_t kMonsterNameColor = 0xff2828;
constexpr int kStoryFallItemId = 999;
constexpr double kFallTimeBefore = 0.1;
constexpr int kDefaultMaxHp = 100;
constexpr int kDefaultMoveMs = 2000;

// The attribute names a script may use in ActChangeObjAttr; a name that is not here changes
// nothing. The hit point entries name the low halves, and ActChangeObjAttr writes the high halves
// itself.
constexpr std::pair<std::string_view, OBJ_ATTR> kSettableAttrs[] = {
    {"max_hp", OBJ_ATTR::CREATURE_MAX_HP_L},
    {"hp", OBJ_ATTR::CREATURE_HP_L},
    {"max_inner", OBJ_ATTR::ACTOR_MAX_INNER},
    {"inner", OBJ_ATTR::ACTOR_INNER},
};

// Gives the scene only once its main role exists, so callers may use GetMainRole() after a null
// check on the scene alone.
Scene* PlayingScene() {
  Scene* scene = Scene::Find();
  return scene && scene->IsCreateMainRole() ? scene : nullptr;
}

// Turns a script's screen value into a position on the current screen, measured against the width
// or the height. The size is read on each call, so nothing here goes stale when the screen
// changes. ScreenSize does the same for lengths.
float Screen(double value, bool horizontal) {
  const Size screen = HandleRenderUnit().GetSize();
  return static_cast<float>(StoryScreenPosition(value, horizontal ? screen.width : screen.height));
}

float ScreenSize(double value, bool horizontal) {
  const Size screen = HandleRenderUnit().GetSize();
  return static_cast<float>(StoryScreenSize(value, horizontal ? screen.width : screen.height));
}

// Reads the tile from two neighbouring values, x at x_position and y right after it. A missing
// value counts as 0, and fractions are cut off: 12.9 becomes 12.
Tile TileOf(const StoryCommand& command, int x_position) {
  return Tile(static_cast<int>(command.Number(x_position).value_or(0)),
              static_cast<int>(command.Number(x_position + 1).value_or(0)));
}

// Where content of that size sits in a box, by the align word.
Vec2 GetAdjustAlignPos(Rect box, Size content, std::string_view align) {
  // The three known words centre the content vertically. In a box at (0, 0) of 400 by 100, content
  // of 100 by 20 gets y 40, and x 0, 150 or 300 for left, center and right. Another word, or none,
  // gives the box's own origin with no centring. Content wider than the box gets a start left of
  // it under center and right.
  const float middle_y = box.y + (box.height - content.height) / 2;
  if (align == "left") return Vec2(box.x, middle_y);
  if (align == "center") return Vec2(box.x + (box.width - content.width) / 2, middle_y);
  if (align == "right") return Vec2(box.x + box.width - content.width, middle_y);
  return box.Origin();
}

// Stands still, and moves at the story's pace.
void PrepareWalker(Character& character, double move_ms) {
  character.SetSpecialMoveSpeed(move_ms);
  character.SetMoveSpeed(0);
  character.DoStand();
}

}  // namespace

// Looks the actor up afresh for each command. The main role comes from the scene and not from the
// cache, so it is found without having been born by the story; without a playing scene it is
// missing. Other actors need an id and a cache entry, and callers must be ready for an empty
// result.
std::optional<StoryCtrl::ActorRef> StoryCtrl::GetActor(const StoryCue& cue) const {
  if (cue.actor.id == ActorId::MainRole) {
    Scene* scene = PlayingScene();
    if (!scene) return {};
    return ActorRef{.obj_id = scene->GetMainRole().GetObjId(), .type = ActorType::MainRole};
  }
  if (!cue.actor.id) return {};
  const auto found = actor_cache_list_.find(*cue.actor.id);
  if (found == actor_cache_list_.end()) return {};
  return found->second.actor_obj;
}

// Gives null for an actor that is not a character, such as a fallen item. The IsCharacter() check
// is what makes the static_cast valid, so it must stay before it.
Character* StoryCtrl::GetCharacter(const ActorRef& actor) const {
  SceneObj* obj = GetSceneObj(actor);
  return obj && obj->IsCharacter() ? static_cast<Character*>(obj) : nullptr;
}

// A scene object knows its tile; a bare node only has a world position, which is converted. The
// node is held weakly, so one that is gone yields the default tile.
Tile StoryCtrl::GetActorLogicPos(const ActorRef& actor) const {
  if (const SceneObj* obj = GetSceneObj(actor)) return obj->GetLogicPos();
  if (const NodePtr node = actor.node.lock()) return RenderUnit::WorldToLogic(node->getPosition());
  return {};
}

// Files a new actor under its object id. Bare nodes come with id 0 and would overwrite each other
// under that key, so they get a fresh client id, or, without a scene, the negated list size plus
// one: -1 for the first in an empty list. Only the key changes; the stored reference keeps its id
// 0. An actor without an id in the script is listed but cannot be found by GetActor.
void StoryCtrl::AddNewBorn(const StoryCue& cue, ActorRef actor) {
  ObjId key = actor.obj_id;
  if (key == 0)
    key = Scene::Find() ? Scene::Instance().GetClientObjId() : -static_cast<ObjId>(new_born_list_.size() + 1);
  new_born_list_[key] = actor;
  if (cue.actor.id) CacheOf(cue).actor_obj = actor;
}

// --- Dispatch.

void StoryCtrl::DoAct(const StoryCue& cue) {
  // Remembered before the loop because a command can end this story and another can start within
  // the same call. is_storing_ would then be true again, and only the comparison shows that the
  // remaining commands belong to the old story.
  const auto story = cur_story_;
  for (const StoryCommand& command : cue.commands) {
    // An action that ended the story leaves the rest undone; one that moved it on does not.
    if (cur_story_ != story || !is_storing_) return;
    switch (command.verb) {
      case ActorAction::Dialog: ActDialog(cue, command); break;
      case ActorAction::Born: ActBorn(cue, command); break;
      case ActorAction::AutoFight:
        // Stopping the walk needs a scene with a main role; switching the mode does not, and
        // happens either way.
        if (Scene* scene = PlayingScene()) scene->GetMainRole().StopMove();
        GuajiCtrl::SetGuajiType(GuajiType::Auto);
        break;
      case ActorAction::Appear: ActAppear(cue, command, true); break;
      case ActorAction::Disappear: ActAppear(cue, command, false); break;
      case ActorAction::Move: ActMove(cue, command, false); break;
      case ActorAction::MoveBack: ActMove(cue, command, true); break;
      case ActorAction::RunAction: ActRunAction(cue, command); break;
      case ActorAction::Fly: ActFly(cue, command, false); break;
      case ActorAction::FlyBack: ActFly(cue, command, true); break;
      case ActorAction::Shake:
        ActShake(static_cast<int>(command.Number(0).value_or(0)));
        // A player who has switched shakes off sees none, and the show that waits for its end goes on.
        if (SettingData::GetOneSysSetting(SETTING_TYPE::SHIELD_SHAKE)) SignalShowEnd();
        break;
      case ActorAction::DoAttack: ActDoAttack(cue, command); break;
      case ActorAction::ChangeObjAttr: ActChangeObjAttr(cue, command); break;
      case ActorAction::CreateScene: ActCreateScene(static_cast<int>(command.Number(0).value_or(0))); break;
      case ActorAction::ServerStartPlay: Send(CSServerStartPlay{}); break;
      case ActorAction::NextShow: NextShow(); break;
      case ActorAction::DoNothing:
      case ActorAction::Unknown: break;
    }
  }
}

// --- The verbs.

void StoryCtrl::ActDialog(const StoryCue& cue, const StoryCommand& command) {
  // The main role's portrait is built from the player's sex and base profession, replacing the
  // cue's own: sex 1 and profession 3 give "1_1_3". Without role data the cue's portrait stays.
  // The first callback goes on to the next show and the second ends the story.
  std::string head = cue.actor.portrait;
  if (cue.actor.type == ActorType::MainRole && RoleData::Find()) {
    const RoleData& role = RoleData::Instance();
    head = Format("1_%d_%d", role.GetAttr(OBJ_ATTR::ACTOR_SEX), role.GetRoleBaseProf());
  }
  dialog_view_->Open();
  dialog_view_->DoDialog(
      head, command.Text(0), [this] { NextShow(); }, [this] { EndStory(); });
}

// Creates the actor by its type, with the meaning of the command's positions depending on that
// type. Cases that make scene objects return at once without a playing scene, which `fill` relies
// on since it uses the scene unchecked. Curtains, pictures, subtitles and effects are nodes and do
// without one.
void StoryCtrl::ActBorn(const StoryCue& cue, const StoryCommand& command) {
  Scene* scene = PlayingScene();
  const auto number = [&](int position, double fallback = 0) { return command.Number(position).value_or(fallback); };
  const auto integer = [&](int position, double fallback = 0) { return static_cast<int>(number(position, fallback)); };

  // A role, a clone of the main role or a monster: the record's common values, from the x position on. Hit points
  // are whole, with their high halves 0, and a script that gives none is at full health.
  const auto fill = [&](CharacterVo& vo, int first) {
    // Values run from `first`: x, y, direction, full hit points, current hit points. The walking
    // time follows at first + 5, so a role or monster, filled from 2, has it at 7, and a clone,
    // filled from 0, at 5. Changing one layout means changing both numbers. With full hit points
    // of 500 and no current value the actor gets 500 of 500; with neither, 100 of 100.
    vo.obj_id = scene->GetClientObjId();
    vo.pos_x = integer(first);
    vo.pos_y = integer(first + 1);
    vo.dir = integer(first + 2);
    const auto max_hp = static_cast<int64_t>(number(first + 3, kDefaultMaxHp));
    vo.attr.SetWide(OBJ_ATTR::CREATURE_MAX_HP_L, max_hp);
    vo.attr.SetWide(OBJ_ATTR::CREATURE_HP_L, static_cast<int64_t>(number(first + 4, static_cast<double>(max_hp))));
  };
  // Shared end of the walking births: the character must be standing and have its pace before it
  // is recorded, and a creation that failed records nothing.
  const auto walker = [&](Character* character, int ms_position) {
    if (!character) return;
    PrepareWalker(*character, number(ms_position, kDefaultMoveMs));
    AddNewBorn(cue, ActorRef{.obj_id = character->GetObjId(), .type = cue.actor.type});
  };

  switch (cue.actor.type) {
    case ActorType::Role: {
      if (!scene) return;
      auto vo = GameVoManager::CreateVo<RoleVo>();
      vo->name = command.Text(0);
      vo->attr.Set(OBJ_ATTR::ENTITY_MODEL_ID, number(1));
      fill(*vo, 2);
      vo->attr.Set(OBJ_ATTR::ACTOR_PROF, number(8));
      vo->attr.Set(OBJ_ATTR::ACTOR_SEX, number(9));
      vo->attr.Set(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE, number(10));
      vo->attr.Set(OBJ_ATTR::ACTOR_WING_APPEARANCE, number(11));
      return walker(scene->CreateRole(std::move(vo)), 7);
    }
    case ActorType::CloneMainRole: {
      if (!scene) return;
      // The record is copied, so the position, hit points and new object id that `fill` writes do
      // not touch the main role's own. The new id matters: with the copied one, the clone and the
      // main role would share an id.
      auto vo = std::make_shared<RoleVo>(static_cast<const RoleVo&>(scene->GetMainRole().GetVo()));
      fill(*vo, 0);
      return walker(scene->CreateRole(std::move(vo)), 5);
    }
    case ActorType::Monster: {
      if (!scene) return;
      auto vo = GameVoManager::CreateVo<MonsterVo>();
      vo->name = command.Text(0);
      vo->monster_id = 0;
      vo->monster_race = EntityType::Monster;
      vo->entity_type = EntityType::Monster;
      vo->monster_type = MONSTER_TYPE::COMMON;
      vo->attr.Set(OBJ_ATTR::ENTITY_MODEL_ID, number(1));
      fill(*vo, 2);
      Monster* monster = scene->CreateMonster(std::move(vo));
      if (!monster) return;
      // The board that showing the name makes reads the colour, and takes the name set after it.
      monster->SetNameColor(kMonsterNameColor, 0);
      monster->SetNameLayerShow(true);
      monster->SetName(command.Text(0));
      return walker(monster, 7);
    }
    case ActorType::Npc: {
      if (!scene) return;
      auto vo = GameVoManager::CreateVo<NpcVo>();
      vo->obj_id = scene->GetClientObjId();
      vo->name = command.Text(0);
      vo->attr.Set(OBJ_ATTR::ENTITY_MODEL_ID, number(1));
      vo->pos_x = integer(2);
      vo->pos_y = integer(3);
      vo->npc_type = 0;
      if (Npc* npc = scene->CreateNpc(std::move(vo)))
        AddNewBorn(cue, ActorRef{.obj_id = npc->GetObjId(), .type = cue.actor.type});
      return;
    }
    case ActorType::FallItem: {
      if (!scene) return;
      auto vo = GameVoManager::CreateVo<FallItemVo>();
      vo->obj_id = scene->GetClientObjId();
      vo->item_id = kStoryFallItemId;
      vo->entity_type = EntityType::FallItem;
      vo->icon_id = integer(0);
      vo->name = command.Text(1);
      // Packs the three channels as 0xRRGGBB: (255, 40, 40) becomes 0xff2828. Text that gives no
      // colour leaves the record's value as it was created.
      if (const std::optional<Color3B> color = ToColor(command.Text(2)))
        vo->color = uint32_t{color->r} << 16 | uint32_t{color->g} << 8 | color->b;
      vo->pos_x = integer(3);
      vo->pos_y = integer(4);
      vo->fall_time = TimeCtrl::GetServerTime() - kFallTimeBefore;
      if (FallItem* item = scene->CreateFallItem(std::move(vo)))
        AddNewBorn(cue, ActorRef{.obj_id = item->GetObjId(), .type = cue.actor.type});
      return;
    }
    case ActorType::Curtain: {
      // The values go on as optionals without a fallback, so a missing one stays distinct from a
      // written 0.
      const NodePtr curtain =
          ActBornCurtain(command.Number(0), command.Number(1), command.Number(2), command.Number(3), command.Number(4));
      return AddNewBorn(cue, ActorRef{.node = curtain, .type = ActorType::Curtain});
    }
    case ActorType::Patting: {
      const Vec2 at(Screen(number(0), true), Screen(number(1), false));
      const std::string path = "res/" + command.Text(2);
      // A part of the picture, from its top-left corner, where the last four values give one.
      const PixelRect part{integer(4), integer(5), integer(6), integer(7)};
      NodePtr image;
      // A width or height of 0, which is also what missing values give, means the whole picture.
      if (part.width != 0 && part.height != 0) {
        // The part is counted from the frame's own corner, as the frame may lie inside a larger
        // texture, and is clipped to it. In a frame of 200 by 100 at (0, 0), the part 150, 50,
        // 100, 100 shrinks to 50 by 50. A part wholly outside leaves an empty frame, but the node
        // is still made and recorded. `frame` is a local copy, so other users of the picture keep
        // theirs.
        SpriteFrame frame = TextureCache::getInstance().getFrame(path);
        const PixelRect whole = frame.rect;
        frame.rect = whole.intersection({whole.x + part.x, whole.y + part.y, part.width, part.height});
        frame.cap_insets.reset();
        image = Sprite::create(frame.rect.empty() ? SpriteFrame() : std::move(frame));
        image->setPosition(at);
      } else {
        image = XUI::CreateImageView(at, path);
      }
      image->setScale(static_cast<float>(number(3, 1)));
      HandleRenderUnit().GetCoreScene().addChildToRenderGroup(image, GRQ_UI_UP);
      return AddNewBorn(cue, ActorRef{.node = image, .type = ActorType::Patting});
    }
    case ActorType::Subtitle: {
      const Rect box(Screen(number(0), true), Screen(number(1), false), ScreenSize(number(2), true),
                     ScreenSize(number(3), false));
      // The box size and the align word outlive this command because ActMove places the text in
      // its box again at the target.
      ActorCache& cache = CacheOf(cue);
      cache.width = box.width;
      cache.height = box.height;
      cache.align = command.Text(4);
      auto rich = XUI::CreateRichText(Vec2(), box.Extent());
      rich->setAnchorPoint(Vec2(0.5f, 0.5f));
      if (cache.align == "center") XUI::RichTextSetCenter(rich);
      if (cache.align == "right") XUI::RichTextSetRight(rich);
      RichTextUtil::ParseRichText(rich, command.Text(5));
      HandleRenderUnit().GetCoreScene().addChildToRenderGroup(rich, GRQ_UI_UP);
      // The text must be laid out before its size is read, so the refresh comes after parsing and
      // before measuring.
      rich->refreshView();
      const Size content = rich->getInnerContainerSize();
      // GetAdjustAlignPos gives the top-left or bottom-left corner as the box counts it, while the
      // node is anchored at its middle, hence the added half size. Content of 200 by 40 centred in
      // a box at (100, 50) of 400 by 100 starts at (200, 80) and is placed at (300, 100).
      rich->setPosition(GetAdjustAlignPos(box, content, cache.align) + Vec2(content.width / 2, content.height / 2));
      return AddNewBorn(cue, ActorRef{.node = rich, .type = ActorType::Subtitle});
    }
    case ActorType::Effect: {
      std::optional<float> frame_time;
      if (const std::optional<double> given = command.Number(4)) frame_time = static_cast<float>(*given);
      return ActBornEffect(cue, TileOf(command, 0), integer(2), integer(3, 1), frame_time, command.Number(5),
                           integer(6));
    }
    // Nothing to create: the main role belongs to the scene, and the camera is moved through the
    // map handler.
    case ActorType::MainRole:
    case ActorType::Camera:
    case ActorType::Unknown: return;
  }
}

// Effect 0 means none. A profession other than 0 limits the effect to players of that base
// profession, so a script can list one per profession and have one shown; with no role data the
// limit is not applied.
void StoryCtrl::ActBornEffect(const StoryCue& cue, Tile tile, int effect_id, int loops, std::optional<float> frame_time,
                              std::optional<double> scale, int prof) {
  if (effect_id == 0) return;
  if (prof != 0 && RoleData::Find() && prof != RoleData::Instance().GetRoleBaseProf()) return;
  auto sprite =
      RenderUnit::CreateAnimSprite(ResPath::GetEffectAnimPath(effect_id), frame_time.value_or(FrameTime::Atk), loops);
  sprite->setPosition(RenderUnit::LogicToWorld(tile));
  if (scale) sprite->setScale(static_cast<float>(*scale));
  HandleRenderUnit().GetCoreScene().addChildToRenderGroup(sprite, GRQ_SCENE_OBJ);
  AddNewBorn(cue, ActorRef{.node = sprite, .type = ActorType::Effect});
}

void StoryCtrl::ActAppear(const StoryCue& cue, const StoryCommand& command, bool appear) {
  std::optional<ActorRef> actor = GetActor(cue);
  if (!appear && cue.actor.type == ActorType::MainRole && PlayingScene())
    actor = ActorRef{.obj_id = Scene::Instance().GetMainRole().GetObjId(), .type = ActorType::MainRole};
  if (!actor) return;
  const int mode = static_cast<int>(command.Number(0).value_or(0));
  if (mode == 1) {
    // The actor leaves any running fade first, or that fade could go on changing the opacity set
    // next. Full opacity is restored on hiding too, so a later plain appearance does not show a
    // half-faded actor.
    RemoveFromFadeInOut(*actor);
    SetActorOpacity(*actor, 255);
    return SetActorVisible(*actor, appear);
  }
  if (mode != 2) return;
  const double duration = command.Number(2).value_or(0.5);
  appear ? FadeIn(*actor, duration) : FadeOut(*actor, duration);
  const int effect_id = static_cast<int>(command.Number(1).value_or(0));
  // The effect plays once on the actor's tile. It gets an empty cue because the actor's own would
  // make AddNewBorn put the effect in the actor's cache entry, and later verbs would then find the
  // effect.
  ActBornEffect(StoryCue{}, GetActorLogicPos(*actor), effect_id, 1, {}, {}, 0);
}

// Moves the actor over time, to the script's target or back to the position saved in the cache. On
// the way back the command has no coordinates, so its speed stands at 0 and not at 2. A return
// does not clear the saved position, and without one it does nothing.
void StoryCtrl::ActMove(const StoryCue& cue, const StoryCommand& command, bool back) {
  ActorCache* cache = cue.actor.id ? &CacheOf(cue) : nullptr;
  Vec2 target;
  std::optional<double> speed;
  if (back) {
    if (!cache || !cache->old_pos) return;
    target = Vec2(static_cast<float>(cache->old_pos->x), static_cast<float>(cache->old_pos->y));
    speed = command.Number(0);
  } else {
    target = Vec2(static_cast<float>(command.Number(0).value_or(0)), static_cast<float>(command.Number(1).value_or(0)));
    speed = command.Number(2);
  }
  // Only pictures and subtitles stand on the screen; everything else moves between tiles.
  if (cue.actor.type == ActorType::Patting || cue.actor.type == ActorType::Subtitle)
    target = Vec2(Screen(target.x, true), Screen(target.y, false));
  const Tile tile(static_cast<int>(target.x), static_cast<int>(target.y));

  switch (cue.actor.type) {
    case ActorType::MainRole:
      if (Scene* scene = PlayingScene()) scene->GetMainRole().DoMoveByPos(tile, 0);
      return;
    case ActorType::Monster:
    case ActorType::CloneMainRole:
    case ActorType::Role: {
      const std::optional<ActorRef> actor = GetActor(cue);
      Character* character = actor ? GetCharacter(*actor) : nullptr;
      if (!character) return;
      // Read before the move starts, since this is the tile that a later return goes to.
      const Tile from = character->GetLogicPos();
      if (speed && *speed > 0) {
        double ms = *speed;
        // The longer axis decides the distance, and beyond 2 the given time is spread over it.
        // With 2000 from (10, 10) to (20, 10), d is 10.5 and the pace becomes 2000 / 10.5 * 1.5,
        // about 286. One tile to the right gives d 1.5 and keeps 2000. Without a positive speed
        // the character keeps the pace it had.
        const double d = std::max(std::abs(tile.x - from.x + 0.5), std::abs(tile.y - from.y + 0.5));
        if (d > 2) ms = ms / d * 1.5;
        character->SetSpecialMoveSpeed(ms);
        character->SetMoveSpeed(0);
      }
      character->DoMove(tile);
      if (!back && cache) cache->old_pos = from;
      return;
    }
    case ActorType::Camera: {
      const Tile from = RenderUnit::WorldToLogic(HandleGameMapHandler().GetViewCenterPoint());
      MoveCamera(RenderUnit::LogicToWorld(tile), speed, back);
      if (!back && cache) cache->old_pos = from;
      return;
    }
    case ActorType::Patting: {
      const std::optional<ActorRef> actor = GetActor(cue);
      if (const NodePtr node = actor ? actor->node.lock() : nullptr)
        node->runAction(EaseSineIn(MoveTo(static_cast<float>(speed.value_or(0)), target)));
      return;
    }
    case ActorType::Subtitle: {
      const std::optional<ActorRef> actor = GetActor(cue);
      const auto rich = actor ? std::dynamic_pointer_cast<XRichText>(actor->node.lock()) : nullptr;
      if (!rich || !cache) return;
      rich->refreshView();
      const Size content = rich->getInnerContainerSize();
      // The target is the new corner of the box, not of the text. The box size and alignment come
      // from the birth, so the text sits in the moved box as it did in the first.
      const Vec2 at = GetAdjustAlignPos(Rect(target, Size(cache->width, cache->height)), content, cache->align);
      rich->runAction(MoveTo(static_cast<float>(speed.value_or(0)), at + Vec2(content.width / 2, content.height / 2)));
      return;
    }
    case ActorType::Effect: {
      const std::optional<ActorRef> actor = GetActor(cue);
      const NodePtr node = actor ? actor->node.lock() : nullptr;
      if (!node) return;
      const Vec2 to = RenderUnit::LogicToWorld(tile);
      const Vec2 way = to - node->getPosition();
      // Turns the effect along its way: 0 for a way along +y, 90 along +x and -90 along -x. The
      // position must be read before the move begins.
      node->setRotation(static_cast<float>(90 - std::atan2(way.y, way.x) * 180 / std::numbers::pi));
      node->runAction(MoveTo(static_cast<float>(speed.value_or(0)), to));
      return;
    }
    default: return;
  }
}

// Puts the actor on the tile at once, with no movement between. It shares old_pos with ActMove, so
// either verb's return can undo the other's way out.
void StoryCtrl::ActFly(const StoryCue& cue, const StoryCommand& command, bool back) {
  ActorCache* cache = cue.actor.id ? &CacheOf(cue) : nullptr;
  Tile tile;
  if (back) {
    if (!cache || !cache->old_pos) return;
    tile = *cache->old_pos;
  } else {
    tile = TileOf(command, 0);
  }
  std::optional<Tile> from;
  switch (cue.actor.type) {
    case ActorType::MainRole:
    case ActorType::Monster:
    case ActorType::Role: {
      const std::optional<ActorRef> actor = GetActor(cue);
      if (SceneObj* obj = actor ? GetSceneObj(*actor) : nullptr) {
        from = obj->GetLogicPos();
        obj->SetLogicPos(tile);
      }
      break;
    }
    case ActorType::Camera:
      if (Scene* scene = PlayingScene()) {
        // The point the camera follows is the role's own; the offset is added only where the centre is set.
        from = RenderUnit::WorldToLogic(scene->GetMainRole().GetRealPos());
        HandleGameMapHandler().setViewCenterPoint(RenderUnit::LogicToWorld(tile));
        scene->CheckClientObj();
      }
      break;
    default: break;
  }
  // `from` is set only when something was really moved, so a missing actor does not overwrite the
  // saved position. The jump has no duration, so the end of the show is signalled right here, also
  // when the actor was not found.
  if (!back && from && cache) cache->old_pos = from;
  SignalShowEnd();
}

// Plays up to three parts one after the other on a picture or subtitle: growing while fading in,
// shaking, then drifting while fading out. Parts that the text leaves out are skipped, and with
// none of them no action is run.
void StoryCtrl::ActRunAction(const StoryCue& cue, const StoryCommand& command) {
  if (cue.actor.type != ActorType::Patting && cue.actor.type != ActorType::Subtitle) return;
  const std::optional<ActorRef> actor = GetActor(cue);
  const NodePtr node = actor ? actor->node.lock() : nullptr;
  if (!node) return;
  const StorySequence sequence = StorySequence::Parse(command.Text(0));
  std::vector<Action> steps;
  if (const auto& part = sequence.scale_fade_in) {
    // Set before the action runs, so the node is not seen at its old scale and opacity first. The
    // tavo:: prefix below picks the engine's action, as the class's own FadeIn would otherwise
    // hide it.
    node->setScale(static_cast<float>(part->from));
    node->setOpacity(0);
    steps.push_back(Spawn(EaseExponentialIn(ScaleTo(static_cast<float>(part->time), static_cast<float>(part->to))),
                          tavo::FadeIn(part->from / 2)));
  }
  if (const auto& part = sequence.shake) {
    // The call only starts the shake and is over at once; the delay after it holds back the
    // fade-out for as long as the shake lasts. The call runs later, when `sequence` is gone, so it
    // carries its own copy of the part and a hold on the node.
    steps.push_back(Call([node, part = *part] {
      CommonAction::ShowShakeAction(
          node, {.duration = part.time, .strength = static_cast<int>(part.strength), .times = part.count});
    }));
    steps.push_back(Delay(static_cast<float>(part->time)));
  }
  if (const auto& part = sequence.fade_out) {
    steps.push_back(Spawn(
        MoveBy(static_cast<float>(part->move_time), Vec2(static_cast<float>(part->dx), static_cast<float>(part->dy))),
        tavo::FadeOut(part->fade_time)));
  }
  if (!steps.empty()) node->runAction(Sequence(std::move(steps)));
}

void StoryCtrl::ActDoAttack(const StoryCue& cue, const StoryCommand& command) {
  const std::optional<ActorRef> actor = GetActor(cue);
  Character* character = actor ? GetCharacter(*actor) : nullptr;
  if (!character) return;
  const int prof = static_cast<int>(command.Number(2).value_or(0));
  const bool is_own = cue.actor.type == ActorType::MainRole || cue.actor.type == ActorType::CloneMainRole;
  // The profession limit applies to the main role and its clone alone, as their attacks depend on
  // the player: a command for profession 2 is passed over by a player of profession 3. For other
  // actors the value is ignored.
  if (prof != 0 && is_own && RoleData::Find() && prof != RoleData::Instance().GetRoleBaseProf()) return;
  character->DoAttack(static_cast<int>(command.Number(0).value_or(0)), 1, 0);
  if (const std::optional<double> dir = command.Number(1)) character->SetDirNumber(static_cast<int>(*dir));
}

void StoryCtrl::ActChangeObjAttr(const StoryCue& cue, const StoryCommand& command) {
  const std::optional<ActorRef> actor = GetActor(cue);
  Character* character = actor ? GetCharacter(*actor) : nullptr;
  if (!character) return;
  const std::string name = command.Text(0);
  // Direction and name have calls of their own, and a new direction needs the animation refreshed.
  // Everything else goes through the table, where a missing value is written as 0.
  if (name == "dir") {
    character->SetDirNumber(static_cast<int>(command.Number(1).value_or(0)));
    return character->RefreshAnimation();
  }
  if (name == "name") return character->SetName(command.Text(1));
  const std::optional<OBJ_ATTR> attr = ValueOf(kSettableAttrs, name);
  if (!attr) return;
  character->SetAttr(*attr, command.Number(1).value_or(0));
  // Hit points are two halves, and a character takes them once both have come; a script writes one number.
  if (*attr == OBJ_ATTR::CREATURE_HP_L) character->SetAttr(OBJ_ATTR::CREATURE_HP_H, 0);
  if (*attr == OBJ_ATTR::CREATURE_MAX_HP_L) character->SetAttr(OBJ_ATTR::CREATURE_MAX_HP_H, 0);
}

void StoryCtrl::ActCreateScene(int scene_id) {
  Scene* scene = PlayingScene();
  if (!scene) return;
  // Checked before anything changes, so an unknown scene id leaves the current map and
  // real_scene_info_ alone.
  if (!ConfigManager::Instance().GetSceneConfig(scene_id))
    return Log("[Story] create_scene names scene {}, which has no record", scene_id);
  // Kept from the first change only. Going from scene 101 to 205 and then to 206 still leaves 101
  // here, not the story's own 205.
  if (!real_scene_info_) real_scene_info_ = scene->GetSceneId();
  GameMapHelper& map_helper = HandleGameMapHandler();
  map_helper.ChangeScene(scene_id);
  // The world size comes from the map that ChangeScene has just put in place, so this cannot move
  // above it.
  if (const GameMap* map = map_helper.GetGameMap())
    HandleRenderUnit().UpdateWorldSize(map->getLogicWidth(), map->getLogicHeight());
  map_helper.OnLoadingSceneQuit();
  scene->CheckClientObj();
}

}  // namespace tavo
